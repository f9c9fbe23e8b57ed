#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

class Font;

enum class HAlign { Left = 0, Center = 1, Right = 2 };
enum class VAlign { Top = 0, Center = 1, Bottom = 2 };

struct TextStyle {
    const Font* font = nullptr;
    float fontSize = 0;
    Size box{};  ///< a side of 0 follows the text
    HAlign hAlign = HAlign::Left;
    VAlign vAlign = VAlign::Top;
};

/// A text broken into lines and placed in its box, in design points.
struct TextLayout {
    struct Glyph {
        const Font* font;
        unsigned index;
        Point pen;  ///< on the baseline, from the box's lower-left corner
    };

    std::vector<Glyph> glyphs;
    Size size;      ///< of the box
    Size textSize;  ///< of the lines that are shown
    bool clipped = false;

    /// Lines break at line feeds and, to fit the box's width, after blanks, around Chinese
    /// characters or, failing those, within a word. Lines below the box are left out, but never
    /// the first. Bytes that are not UTF-8 show as a replacement character.
    static TextLayout of(std::string_view text, const TextStyle& style);
};

}  // namespace engine
