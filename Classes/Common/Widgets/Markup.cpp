/*
 * Escapes foreign text for mark-up and cuts UTF-8 text to a byte count or a width without
 * splitting characters. showFitting() builds on head() and leaves the label holding the part whose
 * length it returns.
 */
#include "Common/Widgets/Markup.h"

#include <algorithm>

#include "engine/core/Parse.h"
#include "engine/core/Strings.h"
#include "engine/text/Label.h"

// By number, since RichTextLabel turns the named entities back into mark-up.
std::string escapeMarkup(std::string_view text) {
    constexpr std::string_view kSpecial = "&<>\"'";
    std::string escaped;
    for (const char byte : text) {
        if (kSpecial.find(byte) != kSpecial.npos) {
            // "<b>" becomes "&#60;b&#62;".
            escaped += engine::concat("&#", int{byte}, ';');
        } else if (byte != '\0') {
            escaped += byte;
        }
    }
    return escaped;
}

namespace markup {
namespace {

constexpr size_t kLongestCharacter = 4;
constexpr float kSmallestFont = 1, kLargestFont = 256;

// In UTF-8 the bytes after a character's first have 10 as their top bits.
bool isInsideCharacter(std::string_view text, size_t at) { return at < text.size() && (text[at] & 0xC0) == 0x80; }

std::string_view firstCharacter(std::string_view text) {
    size_t length = 1;
    while (length < kLongestCharacter && isInsideCharacter(text, length)) ++length;
    return text.substr(0, length);
}

}  // namespace

std::string_view head(std::string_view text, size_t bytes) {
    // Steps back at most three bytes, so a malformed run cannot pull the cut further. For "a" and
    // a two-byte character, a limit of 2 gives "a".
    for (size_t dropped = 1; dropped < kLongestCharacter && bytes > 0 && isInsideCharacter(text, bytes); ++dropped) {
        --bytes;
    }
    return text.substr(0, bytes);
}

size_t showFitting(engine::Label& label, std::string_view text, size_t bytes, float room, bool freshLine) {
    std::string_view part = head(text, std::min(bytes, kLongestRun));
    for (; !part.empty(); part = head(part, part.size() - 1)) {
        label.setText(part);
        if (label.contentSize().width <= room) return part.size();
    }
    // Nothing fitted. One character is shown although it is too wide, or the caller would never
    // move on.
    if (freshLine) part = firstCharacter(text);
    label.setText(part);
    return part.size();
}

float fontSize(std::string_view value) { return std::clamp(engine::parseFloat(value), kSmallestFont, kLargestFont); }

}  // namespace markup
