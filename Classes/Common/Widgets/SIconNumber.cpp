/*
 * Puts a text label beside an icon sprite. initWithFrameName() makes the label; until then
 * setString(), setNumber() and setNumberColor() do nothing.
 */
#include "Common/Widgets/SIconNumber.h"

#include "Common/QylUtils.h"
#include "engine/core/Strings.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kGap = 10, kFontSize = 20;
constexpr Color kTextColor{209, 243, 244};

}  // namespace

SIconNumber* SIconNumber::createWithFrameName(std::string_view frameName) {
    auto* icon = create<SIconNumber>();
    return icon->initWithFrameName(frameName) ? icon : nullptr;
}

bool SIconNumber::initWithFrameName(std::string_view frameName) {
    // The icon comes first, because the label's place is worked out from its size.
    setIcon(frameName);
    if (!frame()) return false;
    // A repeated call replaces the old label instead of adding another.
    if (label_) label_->removeFromParent();
    label_ = create<Label>("", "MagistralC", kFontSize);
    // Anchored at its left edge, so a longer text grows away from the icon.
    label_->setAnchor({0, 0.5});
    label_->setPosition({contentSize().width + kGap, contentSize().height / 2});
    label_->setColor(kTextColor);
    addChild(label_);
    return true;
}

void SIconNumber::setNumber(int number, std::string_view suffix) { setString(concat(number, suffix)); }

void SIconNumber::setString(std::string_view text) {
    if (label_) label_->setText(text);
}

void SIconNumber::setNumberColor(Color color) {
    if (label_) label_->setColor(color);
}

void SIconNumber::setIcon(std::string_view frameName) { setFrame(QylUtils::createIconSprite(frameName)); }

Rect SIconNumber::getRect() const {
    // An icon 40 wide with a text 50 wide gives 90.
    const float textWidth = label_ ? label_->contentSize().width : 0;
    return {position(), Size(contentSize().width + textWidth, contentSize().height)};
}
