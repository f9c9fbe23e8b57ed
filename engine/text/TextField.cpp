/*
 * Edits a label's text by appending and by deleting its last character, asking the delegate before
 * each change. The placeholder is shown through the overridden shownText() and shownColor(), so
 * text() stays empty meanwhile.
 */
#include "engine/text/TextField.h"

#include <algorithm>

namespace engine {
namespace {

constexpr Color kPlaceholderColor{127, 127, 127};

// UTF-8 continuation bytes have the form 10xxxxxx; "é" (C3 A9) therefore counts once.
bool startsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace

TextField::TextField(std::string_view placeholder, std::string_view fontName, float fontSize, Size box, HAlign hAlign,
                     VAlign vAlign)
    : Label("", fontName, fontSize, box, hAlign, vAlign) {
    // Lays out again, now with this class's shownText().
    setPlaceholder(placeholder);
}

void TextField::setPlaceholder(std::string_view placeholder) {
    placeholder_ = placeholder;
    layOut();
}

size_t TextField::characterCount() const { return size_t(std::ranges::count_if(text(), startsCharacter)); }

void TextField::insertText(std::string_view typed) {
    // "ab\ncd" inserts "ab" and drops "cd".
    const std::string_view line = typed.substr(0, typed.find('\n'));
    if (!line.empty()) {
        // A veto here also keeps a following break from detaching the field.
        if (vetoesInsert(line)) return;
        setText(text() + std::string(line));
    }
    if (line.size() < typed.size() && !vetoesInsert("\n")) detach();
}

void TextField::deleteBackward() {
    const std::string before = text();  // a copy, since the delegate may set another
    if (before.empty()) return;
    // Steps back to the character's first byte: "aé" is 61 C3 A9, so last goes from 2 to 1 and "a"
    // remains.
    size_t last = before.size() - 1;
    while (last > 0 && !startsCharacter(before[last])) --last;
    if (delegate_ && delegate_->onTextFieldDelete(*this, before.substr(last))) return;
    setText(before.substr(0, last));
}

Rgba TextField::shownColor() const {
    // The placeholder follows the node's opacity but not its tint.
    return text().empty() ? withAlpha(kPlaceholderColor, opacity()).premultiplied() : Label::shownColor();
}

}  // namespace engine
