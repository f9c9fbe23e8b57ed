#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Strings.h"
#include "engine/render/Texture.h"

namespace engine {

/// Loads image files and keeps their textures. Main thread only.
class TextureCache {
public:
    /// Null when the file is missing, which callers probe for and so is not logged, or damaged, which is, once.
    Texture* load(std::string_view name);

    /// Decodes in the background. `done` gets what load() would give, exactly once and in a later
    /// frame, even when the texture is already here.
    void loadAsync(std::string_view name, Callback<Texture*> done);
    /// The requests that have not been answered yet.
    size_t pendingCount() const { return pendingCount_; }

    /// Frees the textures that nobody else holds, and gives damaged files another chance.
    void removeUnused();

private:
    /// The full path; null for a missing file, which is looked for anew each time as it may yet arrive.
    const std::string* locate(std::string_view name);
    Texture* store(const std::string& path, const std::optional<Image>& image);
    void finishDecoding(const std::string& path, const std::optional<Image>& image);
    void answer(Callback<Texture*> done, Ref<Texture> texture);

    StringMap<std::string> paths_;  ///< by name
    unsigned pathsRevision_ = 0;
    StringMap<Ref<Texture>> textures_;                    ///< by full path; null for a damaged file
    StringMap<std::vector<Callback<Texture*>>> waiting_;  ///< by the full path that is being decoded
    size_t pendingCount_ = 0;
};

inline TextureCache& textures() { return service<TextureCache>(); }

}  // namespace engine
