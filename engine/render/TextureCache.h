#pragma once

#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

namespace engine {

/// Loads image files and keeps their textures.
class TextureCache {
public:
    /// Null when the file is missing, which callers probe for and so is not logged, or damaged, which is.
    Texture* load(std::string_view name);

    /// Frees the textures that nobody else holds.
    void removeUnused();

private:
    StringMap<Ref<Texture>> textures_;  ///< by full path
};

inline TextureCache& textures() { return service<TextureCache>(); }

}  // namespace engine
