/*
 * Wraps a FreeType face that reads from memory. Measures are taken in the font's own units and
 * divided by its em size, while rasterise() works in pixels and turns coverage into a
 * premultiplied image. Although const, rasterise() changes the face's size and its glyph slot, so
 * two threads must not use one font at once.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

namespace engine {
namespace {

// FreeType counts sizes in 64ths of a pixel: 12.5 pixels are 800.
constexpr float kUnitsPerPixel = 64;
/// No sound glyph reaches this many times its font size.
constexpr float kLargestGlyph = 4;

FT_Library library() {
    static const FT_Library instance = [] {
        FT_Library made = nullptr;
        FT_Init_FreeType(&made);
        return made;
    }();
    return instance;
}

}  // namespace

std::unique_ptr<Font> Font::parse(std::string bytes) {
    // The bytes move into the font before the face is opened, because the face keeps pointing at
    // that buffer.
    std::unique_ptr<Font> font(new Font(std::move(bytes)));
    const auto* data = reinterpret_cast<const FT_Byte*>(font->bytes_.data());
    if (FT_New_Memory_Face(library(), data, FT_Long(font->bytes_.size()), 0, &font->face_)) return nullptr;
    // The em size divides every measure, so 0 is refused here.
    if (!FT_IS_SCALABLE(font->face_) || font->face_->units_per_EM == 0) return nullptr;
    return font;
}

Font::~Font() { FT_Done_Face(face_); }

float Font::ascent() const { return float(face_->ascender) / face_->units_per_EM; }

// The descender is normally negative: 800 and -200 in an em of 1000 give 1.
float Font::lineHeight() const { return float(face_->ascender - face_->descender) / face_->units_per_EM; }

unsigned Font::glyphOf(char32_t character) const { return FT_Get_Char_Index(face_, character); }

float Font::advance(unsigned glyph) const {
    // Stays 0 if FreeType cannot tell the advance.
    FT_Fixed units = 0;
    FT_Get_Advance(face_, glyph, FT_LOAD_NO_SCALE, &units);
    return float(units) / face_->units_per_EM;
}

Font::Bitmap Font::rasterise(unsigned glyph, float pixelSize, float shift) const {
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face_, 0, std::lround(pixelSize * kUnitsPerPixel), 0, 0) ||
        FT_Load_Glyph(face_, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const FT_GlyphSlot slot = face_->glyph;
    // Checked before rendering, so a damaged outline cannot demand a huge bitmap. At 20 pixels the
    // limit is 4 * 20 * 64 = 5120 units.
    if (std::max(slot->metrics.width, slot->metrics.height) > kLargestGlyph * pixelSize * kUnitsPerPixel) return {};
    // The outline has to move before it is rendered; a shift of 1/3 is 21 units.
    FT_Outline_Translate(&slot->outline, std::lround(shift * kUnitsPerPixel), 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT)) return {};

    Image image(int(slot->bitmap.width), int(slot->bitmap.rows));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Rows are pitch bytes apart, which can be more than the width.
            const uint8_t cover = slot->bitmap.buffer[y * slot->bitmap.pitch + x];
            image.at(x, y) = {cover, cover, cover, cover};
        }
    }
    return {std::move(image), slot->bitmap_left, slot->bitmap_top};
}

}  // namespace engine
