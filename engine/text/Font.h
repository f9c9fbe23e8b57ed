#pragma once

#include <memory>
#include <string>

#include "engine/render/Image.h"

struct FT_FaceRec_;

namespace engine {

/// One scalable typeface. Its measures are fractions of the font size and unhinted, so they hold at every scale.
class Font {
public:
    /// Premultiplied white, with the offset in pixels from the pen to its top-left corner.
    struct Bitmap {
        Image image;
        int left = 0, top = 0;
    };

    /// Null when the bytes are no scalable font.
    static std::unique_ptr<Font> parse(std::string bytes);
    Font(const Font&) = delete;
    ~Font();

    float ascent() const;
    float lineHeight() const;

    /// The character's glyph; 0, the "missing" box, when the face has none.
    unsigned glyphOf(char32_t character) const;
    float advance(unsigned glyph) const;
    /// The glyph at that size, moved right by `shift`, a fraction of a pixel. Empty for a blank or damaged one.
    Bitmap rasterise(unsigned glyph, float pixelSize, float shift) const;

private:
    explicit Font(std::string bytes) : bytes_(std::move(bytes)) {}

    std::string bytes_;  ///< the face reads from these for as long as it lives
    FT_FaceRec_* face_ = nullptr;
};

}  // namespace engine
