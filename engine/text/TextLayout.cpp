/*
 * Turns UTF-8 text into glyphs with pen positions. The text is decoded into characters that carry
 * their font, glyph and scaled advance, then cut into lines that fit the box's width. Lines are
 * spans into one vector of characters, which must stay alive and unchanged while they are in use.
 * Lines that do not fit the height are dropped before the text is measured, because alignment
 * works from the lines that are left.
 */
#include "engine/text/TextLayout.h"

#include <utf8.h>

#include <algorithm>
#include <span>

#include "engine/text/Fonts.h"

namespace engine {
namespace {

/// Rounding must not wrap a text in a box of its own measured width.
constexpr float kSlack = 0.01f;
/// Sizes come from mark-up too, which can hold any number.
constexpr float kLargestFontSize = 10000, kLargestBox = 1e6f;

struct Character {
    char32_t code;
    const Font* font = nullptr;
    unsigned glyph = 0;
    float advance = 0;
};

using Line = std::span<const Character>;

bool isBlank(char32_t code) { return code == U' ' || code == U'\u3000'; }

bool isIdeographic(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool canBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kOpening = U"([（【《「『“‘", kClosing = U")],.!?:;，。、！？：；）】》」』”’…";
    if (isBlank(before)) return true;
    if (kOpening.find(before) != kOpening.npos || kClosing.find(after) != kClosing.npos) return false;
    return isIdeographic(before) || isIdeographic(after);
}

// Glyph 0 counts as missing. When the fallback lacks the character too, glyph 0 of the style's own
// font stays and takes up its advance.
Character measure(char32_t code, const TextStyle& style) {
    const Font* font = style.font;
    unsigned glyph = font->glyphOf(code);
    if (const Font* fallback = glyph ? nullptr : fonts().fallback(); fallback && fallback->glyphOf(code)) {
        font = fallback;
        glyph = font->glyphOf(code);
    }
    return {code, font, glyph, font->advance(glyph) * style.fontSize};
}

std::vector<Character> decode(std::string_view text, const TextStyle& style) {
    // A cut-off last character makes replace_invalid() throw, so one more byte follows it.
    const std::string valid = utf8::replace_invalid(std::string(text) + ' ');
    std::vector<Character> characters;
    characters.reserve(text.size());
    for (auto at = valid.begin(); at < valid.end() - 1;) {
        const char32_t code = utf8::unchecked::next(at);
        if (code == U'\n') {
            // Has no font and no width. breakLines() leaves line feeds out of its lines, so the
            // null font never reaches a glyph.
            characters.push_back({code});
        } else if (code >= U' ' || code == U'\t') {
            characters.push_back(measure(std::max(code, U' '), style));
        }
    }
    return characters;
}

float widthOf(Line line) {
    float width = 0;
    for (const Character& character : line) width += character.advance;
    return width;
}

Line withoutTrailingBlanks(Line line) {
    while (!line.empty() && isBlank(line.back().code)) line = line.first(line.size() - 1);
    return line;
}

std::vector<Line> breakLines(Line text, float maxWidth) {
    std::vector<Line> lines;
    size_t start = 0, lastBreak = 0;
    float width = 0;
    // The pass at text.size() ends the last line as a line feed would, so there is always at least
    // one line.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i].code == U'\n') {
            const Line line = text.subspan(start, i - start);
            lines.push_back(width > maxWidth ? withoutTrailingBlanks(line) : line);
            start = i + 1;
            width = 0;
            continue;
        }
        // Blanks never force a wrap but hang over the edge, and no break falls before one, so a
        // wrapped line starts with a character that is not blank.
        if (i > start && !isBlank(text[i].code)) {
            if (canBreakBetween(text[i - 1].code, text[i].code)) lastBreak = i;
            // With advances of 10 and a limit of 50.01, "aaa bbb" overflows at the second b: "aaa"
            // is cut off at lastBreak = 4, and the width restarts at 10 for the first b.
            while (start < i && width + text[i].advance > maxWidth) {
                // A break at or before start belongs to an earlier line. The word is then cut
                // right before this character.
                const size_t end = lastBreak > start ? lastBreak : i;
                lines.push_back(withoutTrailingBlanks(text.subspan(start, end - start)));
                start = end;
                width = widthOf(text.subspan(start, i - start));
            }
        }
        width += text[i].advance;
    }
    return lines;
}

/// How much of the spare room lies before the text: none, half or all.
float offsetFor(auto alignment, float spare) { return std::floor(spare * float(alignment) / 2); }

}  // namespace

TextLayout TextLayout::of(std::string_view text, const TextStyle& style) {
    const auto side = [](float length) { return length > 0 ? std::min(length, kLargestBox) : 0; };
    const Size box(side(style.box.width), side(style.box.height));
    TextLayout layout;
    layout.size = box;
    // Negated as a whole, the range check also turns away NaN.
    if (text.empty() || !style.font || !(style.fontSize > 0 && style.fontSize <= kLargestFontSize)) return layout;

    const std::vector<Character> characters = decode(text, style);
    std::vector<Line> lines = breakLines(characters, box.width > 0 ? box.width + kSlack : INFINITY);
    const float lineHeight = std::max(1.0f, std::round(style.font->lineHeight() * style.fontSize));
    if (box.height > 0) {
        layout.clipped = style.fontSize > box.height;
        for (; lines.size() > 1 && lines.size() * lineHeight > box.height; lines.pop_back()) {
            // Dropping a line of blanks hides nothing, so it does not count as clipping.
            layout.clipped |= !withoutTrailingBlanks(lines.back()).empty();
        }
    }

    float widest = 0;
    for (const Line line : lines) widest = std::max(widest, widthOf(line));
    layout.clipped |= box.width > 0 && widest > box.width + kSlack;
    layout.textSize = {std::ceil(widest), lines.size() * lineHeight};
    if (box.width == 0) layout.size.width = layout.textSize.width;
    if (box.height == 0) layout.size.height = layout.textSize.height;

    // y grows upwards. With a height of 100, two centred lines of 24 and an ascent of 18, the
    // first baseline is 100 - 26 - 18 = 56 and the next is 32.
    float baseline = layout.size.height - offsetFor(style.vAlign, layout.size.height - layout.textSize.height) -
                     std::round(style.font->ascent() * style.fontSize);
    layout.glyphs.reserve(characters.size());
    for (const Line line : lines) {
        float x = offsetFor(style.hAlign, std::max(0.0f, layout.size.width - widthOf(line)));
        for (const Character& character : line) {
            if (!isBlank(character.code)) layout.glyphs.push_back({character.font, character.glyph, {x, baseline}});
            x += character.advance;
        }
        baseline -= lineHeight;
    }
    return layout;
}

}  // namespace engine
