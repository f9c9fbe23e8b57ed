/*
 * Builds a button with an up and a down picture and a label in its corner. The label is made only
 * once the pictures are set, and without it setSuperscript() does nothing.
 */
#include "Common/Widgets/SSuperscriptButton.h"

#include "engine/text/Label.h"

namespace {

constexpr engine::Point kBadgeInset{20, 20};

}  // namespace

SSuperscriptButton* SSuperscriptButton::createWithFrameNameAndDownFrameName(std::string_view upName,
                                                                            std::string_view downName) {
    auto* button = engine::create<SSuperscriptButton>();
    if (!button->initWithFrameNameAndDownFrameName(upName, downName)) return nullptr;
    button->badge_ = button->addLabel();
    // A label area with its upper right corner at (100, 60) puts the text at (80, 40).
    button->badge_->setPosition(placeIn(button->labelArea(), {1, 1}) - kBadgeInset);
    return button;
}

void SSuperscriptButton::setSuperscript(std::string_view text) {
    if (badge_) badge_->setText(text);
}
