#pragma once

#include "engine/core/Strings.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Value;

/// Sprite frames by name. A frame replaces an earlier one of the same name.
///
/// A sheet is a property list whose root dictionary holds:
///   "texture"   the image file, beside the list; by default the list's own name with ".png"
///   "frames"    a dictionary for each frame's name:
///       "rect"    "{{x,y},{w,h}}", the texels, from the image's top-left corner; never rotated
///       "offset"  "{x,y}", from the untrimmed picture's middle to the texels', y upwards; by default zero
///       "size"    "{w,h}", the untrimmed size; by default that of "rect"
class FrameCache {
public:
    /// Null, and no log line, when there is none.
    SpriteFrame* find(std::string_view name) const;
    /// A null frame is ignored.
    void add(std::string_view name, SpriteFrame* frame);

    /// False, with a log line, when anything is missing or damaged. The sound frames are still added.
    bool addSheet(std::string_view listFile);
    bool addSheet(const Value& sheet, Texture* texture);

    void clear() { frames_.clear(); }

private:
    bool addFrames(const Value& sheet, Texture* texture, std::string_view sheetName);

    StringMap<Ref<SpriteFrame>> frames_;
};

inline FrameCache& spriteFrames() { return service<FrameCache>(); }

}  // namespace engine
