#include "Common/Widgets/LabelButton.h"

#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr float kSmallestScale = 0.0001f;

}  // namespace

LabelButton::LabelButton() : label_(addLabel()) {}

LabelButton* LabelButton::createWithFrameNameAndLabel(std::string_view name, std::string_view text) {
    auto* button = engine::create<LabelButton>();
    button->initWithFrameNameAndLabel(name, text);
    return button;
}

LabelButton* LabelButton::createWithFrameNameAndDownFrameNameAndLabel(std::string_view name, std::string_view downName,
                                                                      std::string_view text) {
    auto* button = engine::create<LabelButton>();
    button->initWithFrameNameAndDownFrameNameAndLabel(name, downName, text);
    return button;
}

bool LabelButton::initWithLabel(std::string_view text) {
    label_->setText(text);
    label_->setPosition(placeIn(labelArea(), {0.5, 0.5}));
    return true;
}

bool LabelButton::initWithFrameNameAndLabel(std::string_view name, std::string_view text) {
    initWithFrameName(name);
    return initWithLabel(text);
}

bool LabelButton::initWithFrameNameAndDownFrameNameAndLabel(std::string_view name, std::string_view downName,
                                                            std::string_view text) {
    initWithFrameNameAndDownFrameName(name, downName);
    return initWithLabel(text);
}

void LabelButton::setLabel(std::string_view text) { label_->setText(text); }

void LabelButton::setLabelColor(Color color) { label_->setColor(color); }

void LabelButton::setLabelFontName(std::string_view name) { label_->setFontName(name); }

void LabelButton::setLabelFontSize(int size) { label_->setFontSize(static_cast<float>(size)); }

void LabelButton::setLabelAnchor(Point fraction) { label_->setPosition(placeIn(contentSize(), fraction)); }

void LabelButton::ignoreScaleLabel(bool ignores) {
    ignoresScale_ = ignores;
    if (!ignores) return label_->setScale(scale());
    if (std::abs(scale()) > kSmallestScale) label_->setScale(1 / scale());
}

void LabelButton::setScale(float scale) {
    SButton::setScale(scale);
    ignoreScaleLabel(ignoresScale_);
}
