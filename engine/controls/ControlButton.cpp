/*
 * Sizes a button from its label and shows the background and title colour that fit its current
 * state. The constructor records a look for Normal before the first layout, because lookFor()
 * falls back on that entry for a state without its own. Both setters end in layOut(), which
 * applies the looks.
 */
#include "engine/controls/ControlButton.h"

namespace engine {
namespace {

constexpr Size kMargin(12, 6);

auto lookFor(ControlButton::State state, const auto& looks) {
    return looks.at(looks.contains(state) ? state : ControlButton::State::Normal);
}

}  // namespace

ControlButton::ControlButton(Node& label, Node& background) : label_(&label) {
    const auto* title = dynamic_cast<Tintable*>(&label);
    titleColors_[State::Normal] = title ? title->color() : Color();
    label.setAnchor({0.5, 0.5});
    addChild(&label, 1);
    setBackground(State::Normal, background);
}

ControlButton::State ControlButton::state() const {
    // The order of the tests ranks the states: a button that is both disabled and selected reports
    // Disabled.
    if (!isEnabled()) return State::Disabled;
    if (isHighlighted()) return State::Highlighted;
    return isSelected() ? State::Selected : State::Normal;
}

void ControlButton::setBackground(State state, Node& background) {
    // The local reference keeps the replaced node alive until it has been detached.
    if (const Ref<Node> old = std::exchange(backgrounds_[state], &background)) removeChild(old);
    background.setAnchor({});
    background.setPosition({});
    addChild(&background, 0);
    layOut();
}

void ControlButton::setTitleColor(State state, Color color) {
    titleColors_[state] = color;
    layOut();
}

void ControlButton::layOut() {
    const Size text = label_->boundingBox().size;
    // The margin counts on both sides: a label of 100 by 20 makes a button of 124 by 32.
    setContentSize({text.width + 2 * kMargin.width, text.height + 2 * kMargin.height});
    label_->setPosition(contentSize().center());
    if (auto* title = dynamic_cast<Tintable*>(label_.get())) title->setColor(lookFor(state(), titleColors_));

    const Ref<Node> shown = lookFor(state(), backgrounds_);
    shown->setContentSize(contentSize());
    // Comparing nodes rather than states keeps the Normal background visible when it stands in for
    // a missing one.
    for (const auto& entry : backgrounds_) entry.second->setVisible(entry.second == shown);
}

}  // namespace engine
