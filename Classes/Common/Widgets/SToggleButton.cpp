#include "Common/Widgets/SToggleButton.h"

#include "Common/Palette.h"
#include "Common/QylUtils.h"
#include "engine/text/Label.h"

using namespace engine;

SToggleButton* SToggleButton::createWithFrameNamePrefix(std::string_view prefix) {
    auto* button = engine::create<SToggleButton>();
    return button->initWithFrameNamePrefix(prefix) ? button : nullptr;
}

SToggleButton* SToggleButton::createWithFrameNamePrefixAndDownFrameNamePrefix(std::string_view prefix,
                                                                              std::string_view downPrefix) {
    auto* button = engine::create<SToggleButton>();
    return button->initWithFrameNamePrefixAndDownFrameNamePrefix(prefix, downPrefix) ? button : nullptr;
}

bool SToggleButton::initWithFrameNamePrefix(std::string_view prefix) {
    states_ = ToggleStates(prefix);
    if (states_.count == 0 || !setUpFrame(states_.frameName())) return false;
    if (!label_) label_ = addLabel();
    setLabelAnchor({0.5, 0.5});
    return true;
}

bool SToggleButton::initWithFrameNamePrefixAndDownFrameNamePrefix(std::string_view prefix,
                                                                  std::string_view downPrefix) {
    if (!initWithFrameNamePrefix(prefix)) return false;
    downPrefix_ = downPrefix;
    setDownFrame(ToggleStates::frameName(downPrefix, 0));
    return true;
}

void SToggleButton::setToggleIndex(int index) {
    states_.index = index;
    if (states_.count == 0) return;
    setUpFrame(states_.frameName());
    setFrame(getUpFrame());
    if (downPrefix_.empty()) return;
    if (const auto name = ToggleStates::frameName(downPrefix_, index); QylUtils::hasImage(name)) setDownFrame(name);
}

std::string SToggleButton::getLabel() const { return label_ ? label_->text() : ""; }

void SToggleButton::setLabel(std::string_view text) {
    if (label_) label_->setText(text);
}

void SToggleButton::setLabelFontSize(int size) {
    if (label_) label_->setFontSize(static_cast<float>(size));
}

void SToggleButton::setLabelAnchor(Point fraction) {
    if (label_) label_->setPosition(placeIn(labelArea(), fraction));
}

void SToggleButton::buttonClick() {
    if (!getEnabled()) return;
    setToggleIndex(states_.next());
    callBack({});
}

void SToggleButton::showGray() {
    SButton::showGray();
    if (label_) label_->setColor(IsGrayMode() ? palette::kGreyedLabel : Color());
}
