/*
 * Builds a sprite button in layers: the base button's frames, an optional icon, then a count
 * bubble that starts hidden. The caption is made only when setButtonString() first gets a text, so
 * label settings made earlier have no effect. The setters check that their part exists before they
 * touch it.
 */
#include "Common/Widgets/UIButton.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/CustomLabelTTF.h"

using namespace engine;

namespace {

constexpr float kFontSize = 18;
constexpr float kIconLift = 8, kCaptionLift = 2, kTipOverhang = 13;
constexpr Point kTipLabelPlace{19, 22};
constexpr Color kCaptionColor{148, 237, 255}, kTipColor{153, 253, 255};

}  // namespace

UIButton* UIButton::createWithIconName(std::string_view iconName, std::string_view name, std::string_view downName) {
    auto* button = engine::create<UIButton>();
    return button->initWithIconName(iconName, name, downName) ? button : nullptr;
}

bool UIButton::initWithIconName(std::string_view iconName, std::string_view name, std::string_view downName) {
    if (name.empty()) return false;
    // The base is set up first, because the icon and the bubble are placed by the content size.
    if (!(downName.empty() ? initWithFrameName(name) : initWithFrameNameAndDownFrameName(name, downName))) return false;
    if (!iconName.empty()) {
        icon_ = QylUtils::createSprite(iconName);
        icon_->setPosition(contentSize().center() + Point(0, kIconLift));
        addChild(icon_);
    }
    addTip();
    return true;
}

void UIButton::addTip() {
    tipBackground_ = QylUtils::createSprite("tip_bg.png");
    tipBackground_->setAnchor({1, 0});
    // The anchor is the bubble's bottom right corner. On a button of 100 by 40 it lands at (113,
    // 27), so the bubble overhangs the right edge and starts 13 below the top.
    tipBackground_->setPosition({contentSize().width + kTipOverhang, contentSize().height - kTipOverhang});
    tipBackground_->setVisible(false);
    addChild(tipBackground_);

    tipLabel_ = make<Label>("", "", kFontSize, Size(), HAlign::Center, VAlign::Center);
    tipLabel_->setPosition(kTipLabelPlace);
    tipLabel_->setColor(kTipColor);
    tipBackground_->addChild(tipLabel_);
}

void UIButton::setButtonString(std::optional<std::string_view> text) {
    if (text && !caption_) {
        caption_ = make<CustomLabelTTF>();
        caption_->initWithText(*text, "", kFontSize, {}, HAlign::Center, VAlign::Bottom);
        caption_->setColor(kCaptionColor);
        caption_->setAnchor({0.5, 0});
        caption_->setPosition({contentSize().width / 2, kCaptionLift});
        addChild(caption_);
    }
    // A missing text only hides the caption, which keeps its words and style for the next time.
    // With a text, the caption exists by now, so the next line needs no check of its own.
    if (caption_) caption_->setVisible(text.has_value());
    if (text) caption_->setText(*text);
}

void UIButton::setLabelColor(Color color) {
    if (caption_) caption_->setColor(color);
}

void UIButton::setLabelFontName(std::string_view name) {
    if (caption_) caption_->setFontName(name);
}

void UIButton::setLabelFontSize(int size) {
    if (caption_) caption_->setFontSize(static_cast<float>(size));
}

void UIButton::setLabelAnchor(Point fraction) {
    // Only the position moves; the caption still hangs from the middle of its bottom edge.
    if (caption_) caption_->setPosition(placeIn(contentSize(), fraction));
}

void UIButton::setIconAnchor(Point fraction) {
    if (icon_) icon_->setPosition(placeIn(contentSize(), fraction));
}

void UIButton::setTip(int count) {
    // The bubble and its label are made together in addTip(), so one check covers both.
    if (!tipLabel_) return;
    tipBackground_->setVisible(count > 0);
    if (count > 0) tipLabel_->setText(std::to_string(count));
}

void UIButton::setOpacity(uint8_t opacity) {
    SButton::setOpacity(opacity);
    if (icon_) icon_->setOpacity(opacity);
    if (caption_) caption_->setOpacity(opacity);
}
