/*
 * Turns icons and text into SVG path data by walking FreeType outlines. Both entry points pick a
 * font, place a pen in the picture and trace one glyph after another into a single path. Glyphs
 * are loaded in font units and scaled by the pen, so one loaded font serves all sizes. The fonts
 * and the icon table are opened at first use and kept, and one mutex is held throughout each call
 * because a font's glyph slot is overwritten by the next load.
 */
#include "ArtOutlines.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <utf8.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace assets {
namespace {

/// Writes glyphs, which are in font units with y upwards, as path data in a picture's points.
struct Pen {
    // The glyph's origin in the picture, and the picture's points per font unit.
    double x, y, scale;
    std::string path = {};

    static int add(void* self, const char* command, std::initializer_list<const FT_Vector*> points) {
        Pen& pen = *static_cast<Pen*>(self);
        pen.path += command;
        for (const FT_Vector* point : points) {
            char text[64];
            // SVG counts y downwards, hence the minus: with y 12 and scale 0.01, a point 700 units
            // up lands at 5.00.
            std::snprintf(text, sizeof text, "%.2f %.2f ", pen.x + point->x * pen.scale, pen.y - point->y * pen.scale);
            pen.path += text;
        }
        // Zero tells FreeType to go on with the outline.
        return 0;
    }

    void trace(FT_Outline& outline) {
        using Point = const FT_Vector*;
        // FreeType reports where a contour starts but not where it ends, so each start after the
        // first closes the one before with Z. As `path` is kept between calls, this also joins
        // glyph to glyph. The two zeros at the end leave the coordinates unshifted.
        static constexpr FT_Outline_Funcs kSteps{
            [](Point to, void* pen) { return add(pen, static_cast<Pen*>(pen)->path.empty() ? "M" : "ZM", {to}); },
            [](Point to, void* pen) { return add(pen, "L", {to}); },
            [](Point control, Point to, void* pen) {
                return add(pen, "Q", {control, to});
            },
            [](Point first, Point second, Point to, void* pen) {
                return add(pen, "C", {first, second, to});
            },
            0,
            0};
        FT_Outline_Decompose(&outline, &kSteps, this);
    }

    // Closes the last contour. Text without contours, such as a space, stays empty, as a lone Z is
    // not valid path data.
    std::string finish() const { return path.empty() ? path : path + 'Z'; }
};

class Font {
public:
    explicit Font(const std::string& file) {
        FT_Library library = nullptr;
        FT_Init_FreeType(&library);
        // Ownership passes before the face is opened, so the library is freed even if the
        // constructor throws.
        library_.reset(library);
        if (!library || FT_New_Face(library, file.c_str(), 0, &face_))
            throw std::runtime_error("cannot read the font " + file);
    }

    const FT_FaceRec* operator->() const { return face_; }

    /// Valid until the next call.
    FT_GlyphSlot glyph(char32_t code) {
        const FT_UInt index = FT_Get_Char_Index(face_, code);
        if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_NO_SCALE))
            throw std::runtime_error("the font has no \"" + utf8::utf32to8(std::u32string(1, code)) + '"');
        return face_->glyph;
    }

    FT_Pos kerning(char32_t left, char32_t right) {
        FT_Vector shift{};
        FT_Get_Kerning(face_, FT_Get_Char_Index(face_, left), FT_Get_Char_Index(face_, right), FT_KERNING_UNSCALED,
                       &shift);
        return shift.x;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  ///< freed with the library
};

/// The style sheet has `.mdi-NAME:before {` and, on the next line, `content: "\CODE";`.
std::map<std::string, char32_t> readIconCodes() {
    constexpr std::string_view kPrefix = ".mdi-";
    std::map<std::string, char32_t> codes;
    std::ifstream styles(ORVANTA_ICON_NAMES);
    for (std::string line, content; std::getline(styles, line);) {
        // From `.mdi-home:before {` comes the name "home". The code is on the following line, so
        // that line is consumed here too.
        if (!line.starts_with(kPrefix) || !std::getline(styles, content)) continue;
        // stoul starts after the backslash and stops at the closing quote, so `"\F123";` gives
        // 0xF123.
        if (const size_t escape = content.find('\\'); escape != std::string::npos)
            codes[line.substr(kPrefix.size(), line.find(':') - kPrefix.size())] =
                std::stoul(content.substr(escape + 1), nullptr, 16);
    }
    return codes;
}

// Covers all fonts and is held until the path is finished, since glyph() returns a slot that
// another thread's load would replace.
std::mutex fontsInUse;

}  // namespace

std::string iconOutline(const std::string& name, double x, double y, double size) {
    const std::lock_guard lock(fontsInUse);
    static Font font(ORVANTA_FONT_ICONS);
    static const auto codes = readIconCodes();
    const auto code = codes.find(name);
    if (code == codes.end()) throw std::runtime_error("there is no icon \"" + name + "\" in " ORVANTA_ICON_NAMES);

    // Icons are drawn on a square of one em, whose bottom lies an eighth below the baseline.
    constexpr double kMiddleAboveBaseline = 0.375;
    // An icon of size 16 around (8, 8) starts at x 0 with its baseline at 14. The em square then
    // reaches from 2 below the baseline to 14 above it, which is 16 to 0.
    Pen pen{x - size / 2, y + size * kMiddleAboveBaseline, size / font->units_per_EM};
    pen.trace(font.glyph(code->second)->outline);
    return pen.finish();
}

std::string letteringOutline(std::string_view text, const Lettering& style) {
    const std::lock_guard lock(fontsInUse);
    static Font regular(ORVANTA_FONT_REGULAR), bold(ORVANTA_FONT_BOLD);
    Font& font = style.bold ? bold : regular;
    std::u32string letters;
    // Malformed UTF-8 throws the library's own exception, which is not a `std::runtime_error`.
    utf8::utf8to32(text.begin(), text.end(), std::back_inserter(letters));

    Pen pen{style.x, style.y, style.size / font->units_per_EM};
    // How far the pen moves after letter i. The last letter gets neither kerning nor spacing, so
    // the sum is the width of the text.
    const auto advance = [&](size_t i) {
        const double own = font.glyph(letters[i])->advance.x * pen.scale;
        return i + 1 == letters.size() ? own
                                       : own + font.kerning(letters[i], letters[i + 1]) * pen.scale + style.spacing;
    };
    // The whole width must be known before the first glyph is traced. With advances of 10 and 12
    // and an anchor of 0.5, the pen starts 11 to the left of x.
    for (size_t i = 0; i < letters.size(); ++i) pen.x -= advance(i) * style.anchor;
    for (size_t i = 0; i < letters.size(); ++i) {
        pen.trace(font.glyph(letters[i])->outline);
        // This loads the glyph again into the same slot, which does no harm once its outline is
        // traced.
        pen.x += advance(i);
    }
    return pen.finish();
}

}  // namespace assets
