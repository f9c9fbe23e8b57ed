#include "Common/Widgets/SScale9Button.h"

#include "Common/AudioPlayer.h"
#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kLabelZOrder = 128;

Size pictureSize(std::string_view name) {
    const SpriteFrame* frame = QylUtils::createIconSprite(name);
    return frame ? frame->untrimmedSize() : Size();
}

}  // namespace

SScale9Button::SScale9Button() : Pressable(static_cast<Node&>(*this), kNineSliceButtonPriority) {
    setPushBackFlag(true);
    Layer::setTouchEnabled(true);
}

SScale9Button* SScale9Button::createWithFrame(std::string_view name, const Rect& inset) {
    SScale9Button* button = create();
    return button->initWithFrame(name, inset) ? button : nullptr;
}

SScale9Button* SScale9Button::createWithFrameAndDownFrame(std::string_view name, std::string_view downName,
                                                          const Rect& inset) {
    SScale9Button* button = create();
    return button->initWithFrameAndDownFrame(name, downName, inset) ? button : nullptr;
}

SScale9Button* SScale9Button::createWithFrame(std::string_view name) {
    SScale9Button* button = create();
    return button->initWithFrame(name) ? button : nullptr;
}

SScale9Button* SScale9Button::createWithFrameAndDownFrame(std::string_view name, std::string_view downName) {
    SScale9Button* button = create();
    return button->initWithFrameAndDownFrame(name, downName) ? button : nullptr;
}

bool SScale9Button::initWithFrame(std::string_view name, const Rect& inset) {
    if (!setUpFrame(name, inset)) return false;
    setContentSize(up_->untrimmedSize());
    return true;
}

bool SScale9Button::initWithFrameAndDownFrame(std::string_view name, std::string_view downName, const Rect& inset) {
    return initWithFrame(name, inset) && setDownFrame(downName, inset);
}

bool SScale9Button::initWithFrame(std::string_view name) {
    return initWithFrame(name, {pictureSize(name).width / 2, 0, 1, 1});
}

bool SScale9Button::initWithFrameAndDownFrame(std::string_view name, std::string_view downName) {
    return initWithFrameAndDownFrame(name, downName, {{}, pictureSize(name)});
}

void SScale9Button::forBothSprites(auto action) {
    if (up_) action(*up_);
    if (down_) action(*down_);
}

bool SScale9Button::setUpFrame(std::string_view name, const Rect& inset) {
    return createScale9Sprite(up_, name, inset);
}

bool SScale9Button::setDownFrame(std::string_view name, const Rect& inset) {
    return createScale9Sprite(down_, name, inset);
}

bool SScale9Button::createScale9Sprite(Ref<NineSliceSprite>& sprite, std::string_view name, const Rect& inset) {
    SpriteFrame* frame = QylUtils::createIconSprite(name);
    if (frame) {
        // One that is there is kept, so that it stays behind the children that came after it.
        if (!sprite) addChild(sprite = make<NineSliceSprite>());
        sprite->setFrame(frame);
        sprite->setCapInsets(inset);
        sprite->setContentSize(buttonSize_.value_or(frame->untrimmedSize()));
        QylUtils::setScale9SpriteGrayMode(sprite, IsGrayMode());
    } else if (sprite) {
        removeChild(std::exchange(sprite, nullptr));
    }
    showFlips();
    showPress();
    return frame != nullptr;
}

void SScale9Button::setFlipX(bool flipped) {
    flippedX_ = flipped;
    showFlips();
}

void SScale9Button::setFlipY(bool flipped) {
    flippedY_ = flipped;
    showFlips();
}

void SScale9Button::showFlips() {
    forBothSprites([this](Node& sprite) {
        sprite.setScaleX(flippedX_ ? -1 : 1);
        sprite.setScaleY(flippedY_ ? -1 : 1);
    });
}

void SScale9Button::setContentSize(Size size) {
    buttonSize_ = size;
    Layer::setContentSize(size);
    forBothSprites([size](Node& sprite) { sprite.setContentSize(size); });
}

Color SScale9Button::color() const { return up_ ? up_->color() : Color(); }

void SScale9Button::setColor(Color color) {
    forBothSprites([color](Tintable& sprite) { sprite.setColor(color); });
}

uint8_t SScale9Button::opacity() const { return up_ ? up_->opacity() : 0; }

void SScale9Button::setOpacity(uint8_t opacity) {
    forBothSprites([opacity](Tintable& sprite) { sprite.setOpacity(opacity); });
}

void SScale9Button::setLabel(std::string_view text) {
    if (!label_) {
        label_ = make<Label>();
        label_->setColor(IsGrayMode() ? palette::kGreyedLabel : palette::kLabel);
        addChild(label_, kLabelZOrder);
    }
    label_->setText(text);
}

std::string SScale9Button::getLabel() const { return label_ ? label_->text() : ""; }

void SScale9Button::setLabelColor(Color color) {
    labelColor_ = color;
    if (label_) label_->setColor(color);
}

void SScale9Button::setLabelFontName(std::string_view name) {
    if (label_) label_->setFontName(name);
}

void SScale9Button::setLabelFontSize(int size) {
    if (label_) label_->setFontSize(static_cast<float>(size));
}

void SScale9Button::setLabelPosition(Point position) {
    if (label_) label_->setPosition(position);
}

void SScale9Button::setCustomTouchSize(Size size) {
    if (size.width < 0) size.width = contentSize().width;
    if (size.height < 0) size.height = contentSize().height;
    touchArea_ = {-size.center(), size};
}

Rect SScale9Button::frameRectForTouch() const {
    const Size whole{std::trunc(contentSize().width), std::trunc(contentSize().height)};
    const Point corner{-std::trunc(whole.width / 2), -std::trunc(whole.height / 2)};
    return scaleRectForTouch(touchArea_.value_or(Rect(corner, whole)));
}

void SScale9Button::Enabled(bool enabled) {
    Pressable::Enabled(enabled);
    if (!enabled) return;
    setTouchEnabled(true);
    setLabelColor(labelColor_);
}

void SScale9Button::setPriority(int priority) {
    if (priority == getPriority()) return;
    Pressable::setPriority(priority);
    setTouchEnabled(true);
}

void SScale9Button::setTouchEnabled(bool enabled) {
    if (!enabled) cancelPress();
    Layer::setTouchEnabled(enabled);
}

void SScale9Button::buttonClick() {
    if (!getEnabled()) return AudioPlayer::getInstance()->play(Sound::Error);
    playClick();
    callBack(userData());
}

void SScale9Button::onExit() {
    cancelPress();
    Layer::onExit();
}

void SScale9Button::registerForTouches() {
    if (registersItself()) touches().addTargeted(this, getPriority());
}

void SScale9Button::updateRegistration() {
    if (!registersItself()) touches().remove(this);
    if (isTouchEnabled() && isRunning()) registerForTouches();
}

void SScale9Button::showPress() {
    const bool down = isPressed() && up_ && down_;
    if (up_) up_->setVisible(!down);
    if (down_) down_->setVisible(down);
}

void SScale9Button::showGray() {
    forBothSprites([this](Node& sprite) { QylUtils::setScale9SpriteGrayMode(&sprite, IsGrayMode()); });
    if (label_) label_->setColor(IsGrayMode() ? palette::kGreyedLabel : palette::kLabel);
}
