#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"

namespace engine {
class SpriteFrame;
}

/// The stock actions. One that needs an ability which its node lacks does nothing, but takes its time.
namespace engine::actions {

using List = std::vector<Ref<Action>>;

// Placement. moveBy and jumpBy add to whatever else moves the node meanwhile, moveTo included.

Ref<Action> moveTo(float seconds, Point place);
Ref<Action> moveBy(float seconds, Point offset);
Ref<Action> jumpBy(float seconds, Point offset, float height, int jumps);
Ref<Action> scaleTo(float seconds, float x, float y);
inline Ref<Action> scaleTo(float seconds, float scale) { return scaleTo(seconds, scale, scale); }
Ref<Action> scaleBy(float seconds, float xFactor, float yFactor);
inline Ref<Action> scaleBy(float seconds, float factor) { return scaleBy(seconds, factor, factor); }
/// Turns the shorter way round.
Ref<Action> rotateTo(float seconds, float degrees);
Ref<Action> rotateBy(float seconds, float degrees);

// Looks. fadeIn and fadeOut cover the whole range, whatever the opacity was; fadeTo starts from it.

Ref<Action> fadeIn(float seconds);
Ref<Action> fadeOut(float seconds);
Ref<Action> fadeTo(float seconds, uint8_t opacity);
Ref<Action> tintTo(float seconds, Color color);
/// A channel stops at the end of its range.
Ref<Action> tintBy(float seconds, int red, int green, int blue);
/// Shows the frames on a sprite in turn, at least once through, and leaves the last. Null without frames.
Ref<Action> animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, int loops = 1);
/// For a ProgressTimer, in percent.
Ref<Action> progressTo(float seconds, float to);
Ref<Action> progressFromTo(float seconds, float from, float to);

// Actions that take no time.

Ref<Action> place(Point position);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> flipX(bool flipped);
Ref<Action> flipY(bool flipped);
/// Takes the node from its parent, with clean-up.
Ref<Action> removeSelf();
/// The action does not keep the callback's target alive.
Ref<Action> call(const Callback<>& callback);
/// `function` is a member function of the target, or a closure.
template <class Target, class Function>
Ref<Action> call(Target* target, Function function) {
    return call(Callback<>(target, std::move(function)));
}

// Actions made of others. A null member is skipped, and a wrapper around null is null.

Ref<Action> delay(float seconds);

/// When one of its own members stops it, the instant members directly after that one still run.
/// So a sequence can remove its node and then report that it is done.
Ref<Action> sequence(const List& members);
Ref<Action> sequence(const std::convertible_to<Ref<Action>> auto&... members) { return sequence(List{members...}); }
Ref<Action> parallel(const List& members);
Ref<Action> parallel(const std::convertible_to<Ref<Action>> auto&... members) { return parallel(List{members...}); }

Ref<Action> repeat(Ref<Action> body, int times);
/// A body that takes no time runs once a frame.
Ref<Action> repeatForever(Ref<Action> body);

// Easings change an action's pace, not its duration. Rate 1 is an even pace. Around repeatForever
// they ease each round; any other endless action keeps its pace.

Ref<Action> easeIn(Ref<Action> action, float rate);
Ref<Action> easeOut(Ref<Action> action, float rate);
Ref<Action> easeInOut(Ref<Action> action, float rate);
/// Draws back before it sets off.
Ref<Action> easeBackIn(Ref<Action> action);
/// Overshoots and settles.
Ref<Action> easeBackOut(Ref<Action> action);

}  // namespace engine::actions
