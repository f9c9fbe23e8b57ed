#include "engine/render/TextureCache.h"

#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace engine {

Texture* TextureCache::load(std::string_view name) {
    const std::string path = files().fullPath(name);
    if (const auto found = textures_.find(path); found != textures_.end()) return found->second;
    const auto bytes = files().read(path);
    if (!bytes) return nullptr;
    auto image = Image::decode(*bytes);
    if (!image || std::max(image->width, image->height) > Texture::maxSide()) {
        log::error("The image ", path, image ? " is too large" : " is damaged");
        return nullptr;
    }
    image->premultiply();
    return textures_[path] = make<Texture>(*image);
}

void TextureCache::removeUnused() {
    std::erase_if(textures_, [](const auto& entry) { return entry.second->referenceCount() == 1; });
}

}  // namespace engine
