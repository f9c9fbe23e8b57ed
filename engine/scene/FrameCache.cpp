/*
 * Turns sprite sheets into named sprite frames and keeps them for lookup. Both ways of adding a
 * sheet, from a list file or from a dictionary already read, meet in addFrames(), which checks
 * each entry with readFrame() and stores the good ones. The map holds a Ref to each frame but
 * find() hands out a bare pointer, so whoever keeps a frame beyond clear() or a replacement needs
 * a Ref too.
 */
#include "engine/scene/FrameCache.h"

#include <filesystem>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Parse.h"
#include "engine/core/Value.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

/// Null when the entry does not describe a part of the texture.
Ref<SpriteFrame> readFrame(const Value& entry, Texture& texture) {
    const Rect rect = parseRect(entry["rect"].text()), whole({}, texture.size());
    const Size size = entry.has("size") ? parseSize(entry["size"].text()) : rect.size;
    if (rect.size.isEmpty() || size.isEmpty()) return nullptr;
    // Both corners are tested: in a texture 256 wide, a rect at x 200 and 64 wide ends at 264 and
    // is refused.
    if (!whole.contains(rect.origin) || !whole.contains({rect.maxX(), rect.maxY()})) return nullptr;
    return make<SpriteFrame>(texture, rect, parsePoint(entry["offset"].text()), size);
}

}  // namespace

SpriteFrame* FrameCache::find(std::string_view name) const {
    const auto found = frames_.find(name);
    return found == frames_.end() ? nullptr : found->second.get();
}

void FrameCache::add(std::string_view name, SpriteFrame* frame) {
    if (frame) frames_[std::string(name)] = frame;
}

bool FrameCache::addSheet(std::string_view listFile) {
    const Value sheet = readPropertyList(listFile);
    if (sheet.isNull()) return false;
    std::filesystem::path image = files().fullPath(listFile);
    if (sheet.has("texture")) {
        // Only the last part of the path changes, so "ui/menu.plist" naming "a.png" leads to
        // "ui/a.png".
        image.replace_filename(sheet["texture"].text());
    } else {
        image.replace_extension(".png");
    }
    return addFrames(sheet, textures().load(image.string()), listFile);
}

bool FrameCache::addSheet(const Value& sheet, Texture* texture) {
    return addFrames(sheet, texture, sheet["texture"].text());
}

bool FrameCache::addFrames(const Value& sheet, Texture* texture, std::string_view sheetName) {
    const Value::Dictionary& entries = sheet["frames"].entries();
    // A failed image load also ends here, as a null texture, and is reported before missing frames
    // are.
    if (!texture || !sheet.has("frames")) {
        log::error("The sprite sheet \"", sheetName, "\" has no ", texture ? "frames" : "image");
        return false;
    }
    bool sound = true;
    for (const auto& [name, entry] : entries) {
        if (const auto frame = readFrame(entry, *texture)) {
            add(name, frame);
        } else {
            log::error("The frame ", name, " of the sprite sheet \"", sheetName, "\" is damaged");
            sound = false;
        }
    }
    return sound;
}

}  // namespace engine
