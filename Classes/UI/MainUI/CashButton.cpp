/*
 * Builds a plate with a value, a plus sign and either an icon or a title, and animates the value
 * and the icon. Both ways of creating it go through initBkg, which must load the frame first
 * because the positions are worked out from its size. The value is set at once or by a running
 * count, and the two replace each other. The icon's pulse runs apart from the value.
 */
#include "UI/MainUI/CashButton.h"

#include "Common/Layout/Attributes.h"
#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/WidgetActions.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr std::string_view kFont = "MagistralC.ttf";
constexpr float kValueFontSize = 20, kTitleFontSize = 15;
constexpr float kValueX = 40, kTitleX = 10, kIconMargin = 8, kPlusMargin = 2;
constexpr float kExtraTouchHeight = 20;

// Swells and shrinks by turns, growing slower and weaker. The ten steps take 3.9 seconds together
// and end at the normal scale of 1.
constexpr struct {
    float scale, seconds;
} kPulse[] = {{1.5f, 0.1f}, {1.2f, 0.2f}, {1.5f, 0.3f}, {1.2f, 0.3f}, {1.3f, 0.4f},
              {1.1f, 0.4f}, {1.3f, 0.5f}, {1.1f, 0.5f}, {1.2f, 0.6f}, {1.0f, 0.6f}};

}  // namespace

// The value label exists from here on, whereas icon_ and plus_ stay null until the init methods
// make them.
CashButton::CashButton() : value_(make<Label>("", kFont, kValueFontSize, Size(), HAlign::Left, VAlign::Center)) {}

CashButton* CashButton::createWithIcon(std::string_view frameName, int priority, std::string_view iconName) {
    auto* button = engine::create<CashButton>();
    button->setPriority(priority);
    return button->initWithIcon(frameName, iconName) ? button : nullptr;
}

CashButton* CashButton::createWithTitle(std::string_view frameName, int priority, std::string_view title) {
    auto* button = engine::create<CashButton>();
    button->setPriority(priority);
    return button->initWithTitle(frameName, title) ? button : nullptr;
}

Node* CashButton::createControl(int priority, const Attributes& attributes) {
    const std::string_view frameName = attributes.text("FrameName").value_or("resource_bg.png");
    CashButton* button = nullptr;
    // The icon wins when the layout gives both. With neither, no button is made and the result is
    // null.
    if (const auto icon = attributes.text("IconFrameName")) {
        button = createWithIcon(frameName, priority, *icon);
    } else if (const auto title = attributes.localized("Title")) {
        button = createWithTitle(frameName, priority, *title);
    }
    if (!button) return nullptr;
    if (const auto color = attributes.color("LabelColor")) button->setLabelColor(*color);
    if (const auto text = attributes.text("Text")) button->setLabel(*text);
    return button;
}

bool CashButton::initBkg(std::string_view frameName) {
    if (!initWithFrameName(frameName)) return false;
    setDownScale(0.95f);
    // The value and the plus sign share a line one unit off the plate's exact middle.
    const float middle = contentSize().height / 2 + 1;

    value_->setAnchor({0, 0.5});
    value_->setPosition({kValueX, middle});
    addChild(value_);

    plus_ = QylUtils::createSprite("resource_btn_plus.png");
    plus_->setAnchor({1, 0.5});
    plus_->setPosition({contentSize().width - kPlusMargin, middle});
    addChild(plus_);
    return true;
}

bool CashButton::initWithIcon(std::string_view frameName, std::string_view iconName) {
    if (!initBkg(frameName)) return false;
    icon_ = QylUtils::createSprite(iconName);
    icon_->setPosition({icon_->contentSize().width / 2 + kIconMargin, contentSize().height / 2});
    addChild(icon_);
    // Widens the touch area in height: a plate 40 high takes touches over 60.
    setCustomTouchSize({-1, contentSize().height + kExtraTouchHeight});
    return true;
}

bool CashButton::initWithTitle(std::string_view frameName, std::string_view title) {
    if (!initBkg(frameName)) return false;
    const auto label = make<Label>(title, kFont, kTitleFontSize, Size(), HAlign::Center, VAlign::Center);
    label->setColor(palette::kFigure);
    label->setPosition({kTitleX, contentSize().height / 2});
    addChild(label);
    return true;
}

void CashButton::setLabel(std::string_view text) {
    // A count still running would overwrite the new text at its next step.
    value_->stopAllActions();
    value_->setText(text);
}

void CashButton::setLabel(float seconds, int64_t from, int64_t to, bool abbreviated) {
    value_->stopAllActions();
    value_->runAction(actions::easeOut(CountStringTo::create(seconds, from, to, abbreviated), 2));
}

void CashButton::setLabelColor(Color color) { value_->setColor(color); }

void CashButton::beginAction() {
    // A plate with a title has no icon and so no pulse.
    if (!icon_) return;
    actions::List beats;
    for (const auto& [scale, seconds] : kPulse) beats.push_back(actions::scaleTo(seconds, scale));
    // Does not stop a pulse already under way, so callers use stopAction first.
    icon_->runAction(actions::sequence(beats));
}

void CashButton::stopAction() {
    if (!icon_) return;
    icon_->stopAllActions();
    // A pulse cut short leaves the icon at some scale in between, and the next one should start
    // from 1.
    icon_->setScale(1);
}

void CashButton::setTouchEnabled(bool enabled) {
    SButton::setTouchEnabled(enabled);
    // The check allows for calls made before initBkg has created the plus sign.
    if (plus_) plus_->setVisible(enabled);
}
