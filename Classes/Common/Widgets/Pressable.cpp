/*
 * Turns touches on a node into presses and clicks. beginTouch() checks visibility, area and
 * clipping before it presses; endTouch() releases, then clicks if the finger is still on the area.
 * While pressed, the node may be shrunk, and shrink_ remembers how to undo that. cancelPress()
 * ends a press without a click.
 */
#include "Common/Widgets/Pressable.h"

#include "Common/AudioPlayer.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/TouchClip.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace {

constexpr float kFingerSize = 64;
constexpr float kMinDownScale = 0.1f, kMaxDownScale = 10;

// Applies the node's own transform, so the result changes with its scale and position.
Point inParent(const Node& node, Point local) {
    const Matrix& matrix = node.toParentMatrix();
    return {matrix[0].x * local.x + matrix[1].x * local.y + matrix[3].x,
            matrix[0].y * local.x + matrix[1].y * local.y + matrix[3].y};
}

}  // namespace

void Pressable::setPriority(int priority) {
    if (std::exchange(priority_, priority) != priority) updateRegistration();
}

void Pressable::setRegistToTouch(bool registers) {
    if (std::exchange(registersItself_, registers) == registers) return;
    // The press ends before the registration changes, so the button is not left looking pressed.
    cancelPress();
    updateRegistration();
}

bool Pressable::touchInFrameRect(const Touch& touch) const {
    return frameRectForTouch().contains(node_.toLocal(touch));
}

bool Pressable::isParentVisible() const { return node_.areAncestorsVisible(); }

bool Pressable::isTouchable() const { return isTouchEnabled() && node_.isVisible() && isParentVisible(); }

Rect Pressable::scaleRectForTouch(Rect area) const {
    const Size scaled = QylUtils::getContentSizeScaled(&node_);
    const Size onScreen{std::abs(scaled.width), std::abs(scaled.height)};
    const Size narrower = onScreen.width < area.size.width ? onScreen : area.size;
    // A side of 40 gets a factor of 64 / 40 = 1.6; an empty side keeps 1.
    const auto factor = [](float side) { return side > 0 && side < kFingerSize ? kFingerSize / side : 1; };
    QylUtils::scaleRectRelativeToCenter(area, factor(narrower.width), factor(narrower.height));
    return area;
}

bool Pressable::beginTouch(const Touch& touch) {
    if (!isTouchable() || !touchInFrameRect(touch) || isClippedAway(node_, touch)) return false;
    buttonDown();
    return true;
}

void Pressable::endTouch(const Touch& touch) {
    // The click may make its owner drop the node, so this reference holds it until the function
    // returns.
    const Ref<Node> alive(&node_);
    buttonUp();
    if (touchInFrameRect(touch)) buttonClick();
}

void Pressable::buttonDown() {
    if (!enabled_ || std::exchange(pressed_, true)) return;
    showPress();
    if (downScale_ != 1 && scalesWhenPressed()) shrink();
}

void Pressable::cancelPress() {
    if (!std::exchange(pressed_, false)) return;
    unshrink();
    showPress();
}

void Pressable::playClick() const { AudioPlayer::getInstance()->play(sound_); }

void Pressable::callBack(std::optional<int> number) { getTapFunc()(&node_, TapData{.number = number}); }

void Pressable::Enabled(bool enabled) {
    if (!enabled) cancelPress();
    setGrayMode(!enabled);
    enabled_ = enabled;
}

void Pressable::setGrayMode(bool gray) {
    if (std::exchange(gray_, gray) != gray) showGray();
}

void Pressable::setDownScale(float factor) {
    // A factor outside the range is ignored and the earlier one stays.
    if (factor > kMinDownScale && factor < kMaxDownScale) downScale_ = factor;
}

Pressable::Placement Pressable::placement() const { return {node_.position(), {node_.scaleX(), node_.scaleY()}}; }

void Pressable::applyScale(Point scale) {
    // Equal factors go through setScale(), which a class such as LabelButton overrides.
    if (scale.x == scale.y) return node_.setScale(scale.x);
    node_.setScaleX(scale.x);
    node_.setScaleY(scale.y);
}

void Pressable::shrink() {
    const Placement before = placement();
    const Point center = inParent(node_, pressCenter());
    applyScale(before.scale * downScale_);
    // Scaling moves the press centre, and this shift puts it back. With the node at x 100 and the
    // centre 50 to its right, a factor of 0.9 moves the centre from 150 to 145, so the node goes
    // to 105.
    node_.setPosition(before.position + (center - inParent(node_, pressCenter())));
    shrink_ = {before, placement()};
}

void Pressable::unshrink() {
    // Taking the record out first makes a second call do nothing.
    const auto shrink = std::exchange(shrink_, std::nullopt);
    if (!shrink) return;
    // A scale or a place that somebody else has set meanwhile stays.
    const Placement now = placement();
    if (now.scale == shrink->after.scale) applyScale(shrink->before.scale);
    if (now.position == shrink->after.position) node_.setPosition(shrink->before.position);
}
