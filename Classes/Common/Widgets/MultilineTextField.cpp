/*
 * Splits the field's string into lines_ and mirrors each line in a label inside a scrolling list.
 * Edits first change lines_, by wrapping the last line anew or trimming it, and refresh() then
 * brings labels, cursor and scrolling into step. The single-line field of the base stays hidden
 * but still receives the text. Touches go to both the field and the list, so a drag scrolls the
 * lines.
 */
#include "Common/Widgets/MultilineTextField.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/SButtonList.h"

using namespace engine;

namespace {

constexpr float kLineHeight = 25;
constexpr Color kPlaceholderColor{127, 127, 127};
constexpr int kListPriority = 1;  // behind any field, which hands its touches on

std::string_view firstCharacter(std::string_view text) {
    size_t end = 1;
    while (end < text.size() && (text[end] & 0xC0) == 0x80) ++end;
    return text.substr(0, end);
}

}  // namespace

MultilineTextField::MultilineTextField(Size size, std::string_view placeholder, std::string_view fontName,
                                       float fontSize)
    : CursorTextField(size, placeholder, fontName, fontSize), list_(make<SButtonList>()) {
    setReturnAsCloseIME(false);
    currentTextField()->setVisible(false);
    list_->setPriority(kListPriority);
    // The cursor lives in the list, so it scrolls with the lines.
    list_->addNode(&cursor());
    addChild(list_);
    // The qualified name shows that a constructor runs this class's version, not one from a class
    // derived from it.
    MultilineTextField::restyle();
}

MultilineTextField* MultilineTextField::textFieldWithPlaceHolder(int width, int height, std::string_view placeholder,
                                                                 std::string_view fontName, float fontSize) {
    return create<MultilineTextField>(Size(width, height), placeholder, fontName, fontSize);
}

void MultilineTextField::restyle() {
    list_->resize(static_cast<int>(contentSize().width), static_cast<int>(contentSize().height));
    list_->setPositionY(contentSize().height);
    // The ruler must have the current font before applyNewText() measures with it. Dropping the
    // old labels makes refresh() create them in that font, and also makes it update the scrolling.
    ruler_ = make<Label>("", getFontName(), getFontSize());
    for (const auto& label : std::exchange(labels_, {})) label->removeFromParent();
    applyNewText();
    refresh();
}

float MultilineTextField::widthOf(std::string_view text) const {
    ruler_->setText(text);
    return ruler_->contentSize().width;
}

void MultilineTextField::wrap(std::string_view piece) {
    const float room = contentSize().width - kTextOffset - kCursorWidth, width = widthOf(piece);
    if (piece.empty() || width < room) {
        lines_.back() = piece;
        return;
    }
    // The average width of a byte gives a first guess, which saves measuring the whole rest for
    // every line. For 100 bytes 1000 wide and a room of 205, the pitch is 10 and the budget 20 - 1
    // = 19 bytes. It is never less than 1.
    const auto bytePitch = std::max<size_t>(1, static_cast<size_t>(width) / piece.size());
    const size_t budget = std::max<size_t>(2, static_cast<size_t>(std::max(0.f, room)) / bytePitch) - 1;
    while (!piece.empty()) {
        std::string line(piece.substr(0, budget));
        QylUtils::NormalUtf8String(line);
        while (!line.empty() && widthOf(line) >= room) dropLastCharacter(line);
        // In a field narrower than a character, one is taken all the same, or the loop would not
        // end.
        if (line.empty()) line = firstCharacter(piece);
        // A line that uses up its budget counts as full even at the end of the piece, so an empty
        // line may follow it.
        const bool full = line.size() < piece.size() || line.size() == budget;
        lines_.back() = line;
        piece.remove_prefix(lines_.back().size());
        if (full) lines_.emplace_back();
    }
}

void MultilineTextField::applyNewText() {
    lines_ = {""};
    applyInsertText(getString());
}

void MultilineTextField::applyInsertText(std::string_view added) {
    // Only the last line is laid out again; "ab" with "c\nd" added becomes "abc" and "d". The copy
    // is needed because wrap() overwrites that line while it reads from this text.
    const std::string text = lines_.back() + std::string(added);
    for (std::string_view rest = text;; lines_.emplace_back()) {
        const size_t lineBreak = rest.find('\n');
        wrap(rest.substr(0, lineBreak));
        if (lineBreak == rest.npos) return;
        rest.remove_prefix(lineBreak + 1);
    }
}

void MultilineTextField::applyDeleteBackward() {
    if (!lines_.back().empty()) {
        dropLastCharacter(lines_.back());
        return CursorTextField::applyDeleteBackward();
    }
    // The first line stays even when empty, since lines_.back() and the cursor need one.
    if (lines_.size() > 1) lines_.pop_back();
    // A line that wrapping began has nothing in the text that goes with it.
    if (getString().ends_with('\n')) CursorTextField::applyDeleteBackward();
}

void MultilineTextField::refresh() {
    currentTextField()->setText(getString());
    const bool linesChanged = labels_.size() != lines_.size();
    for (; labels_.size() > lines_.size(); labels_.pop_back()) labels_.back()->removeFromParent();
    while (labels_.size() < lines_.size()) {
        Label* label = labels_.emplace_back(make<Label>("", getFontName(), getFontSize()));
        label->setAnchor({});
        // The new label is already counted, so the first line sits at -25 and the second at -50,
        // growing down from the list's zero.
        label->setPosition({kTextOffset, -kLineHeight * static_cast<float>(labels_.size())});
        list_->addNode(label);
    }
    for (size_t i = 0; i < lines_.size(); ++i) {
        labels_[i]->setText(showsPlaceholder() ? getPlaceHolder() : lines_[i]);
        labels_[i]->setColor(showsPlaceholder() ? kPlaceholderColor : color());
        labels_[i]->setOpacity(opacity());
    }
    const Label& last = *labels_.back();
    cursor().setPosition(last.position() + Point(last.contentSize().width + kCursorWidth / 2, kLineHeight / 2));
    // Typing within a line leaves the scroll position alone.
    if (linesChanged) updateScrollStatus();
}

void MultilineTextField::updateScrollStatus() {
    const float height = kLineHeight * static_cast<float>(lines_.size());
    // Three lines cover -75 to 0 and can be scrolled in a field less than 75 high.
    list_->setCustomRect({0, -height, contentSize().width, height});
    list_->setScrollEnabled(height > contentSize().height);
    list_->scrollToEnd();
}

bool MultilineTextField::onTouchBegan(Touch& touch) {
    if (!CursorTextField::onTouchBegan(touch)) return false;
    list_->onTouchBegan(touch);
    return true;
}

void MultilineTextField::onTouchMoved(Touch& touch) { list_->onTouchMoved(touch); }

void MultilineTextField::onTouchEnded(Touch& touch) {
    CursorTextField::onTouchEnded(touch);
    list_->onTouchEnded(touch);
}

void MultilineTextField::onTouchCancelled(Touch& touch) { list_->onTouchCancelled(touch); }
