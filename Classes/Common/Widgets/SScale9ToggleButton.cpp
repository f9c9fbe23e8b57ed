/*
 * Steps a nine-slice button through pictures that share a name prefix. ToggleStates counts the
 * pictures and holds the current index, and a change of index swaps the up sprite's frame and
 * recolours the label. A tap goes through the same setter before the callback runs, so the handler
 * can already read the new state.
 */
#include "Common/Widgets/SScale9ToggleButton.h"

#include "Common/QylUtils.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"

using namespace engine;

SScale9ToggleButton* SScale9ToggleButton::createWithFrameNamePrefix(std::string_view prefix,
                                                                    std::optional<Rect> inset) {
    auto* button = engine::create<SScale9ToggleButton>();
    return button->initWithFrameNamePrefix(prefix, inset) ? button : nullptr;
}

SScale9ToggleButton* SScale9ToggleButton::createWithFrameNamePrefixAndDownFrameName(std::string_view prefix,
                                                                                    std::string_view downName,
                                                                                    std::optional<Rect> inset) {
    auto* button = engine::create<SScale9ToggleButton>();
    return button->initWithFrameNamePrefixAndDownFrameName(prefix, downName, inset) ? button : nullptr;
}

bool SScale9ToggleButton::initWithFrameNamePrefix(std::string_view prefix, std::optional<Rect> inset) {
    states_ = ToggleStates(prefix);
    // Without a first picture there is nothing to show, and the create functions turn this into
    // null.
    if (states_.count == 0) return false;
    return inset ? initWithFrame(states_.frameName(), *inset) : initWithFrame(states_.frameName());
}

bool SScale9ToggleButton::initWithFrameNamePrefixAndDownFrameName(std::string_view prefix, std::string_view downName,
                                                                  std::optional<Rect> inset) {
    if (!initWithFrameNamePrefix(prefix, inset)) return false;
    // The pressed picture borrows the cap insets of the up picture but takes its own untrimmed
    // size. If its frame cannot be set, the init still succeeds.
    if (setDownFrame(downName, upSprite()->capInsets())) downSprite()->setContentSize(downSprite()->untrimmedSize());
    return true;
}

void SScale9ToggleButton::setToggleIndex(int index) {
    if (!getEnabled()) return;
    states_.index = index;
    // Before an init has made the sprite and counted the pictures, just the index is kept.
    if (upSprite() && states_.count > 0) upSprite()->setFrame(QylUtils::createIconSprite(states_.frameName()));
    showLabelColor();
}

void SScale9ToggleButton::setLableColor(Color off, Color on) {
    offColor_ = off;
    onColor_ = on;
    showLabelColor();
}

void SScale9ToggleButton::buttonClick() {
    // A disabled toggle leaves the tap to the base class and does not step.
    if (!getEnabled()) return SScale9Button::buttonClick();
    playClick();
    setToggleIndex(states_.next());
    callBack({});
}

void SScale9ToggleButton::showLabelColor() {
    if (label()) label()->setColor(states_.index == 0 ? offColor_ : onColor_);
}
