/*
 * Builds the ready-made actions, nearly all of them from one template. A factory packs its
 * parameters into a `begin` function; when a run starts, this reads the node's state and returns a
 * step, which is then applied with each progress. Starting values therefore belong to the run, not
 * to the moment of building. Relative moves also report their share as drift, which lets an
 * absolute move run beside them. Reverses are built only on request.
 */
#include "engine/actions/Actions.h"

#include <algorithm>
#include <optional>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace engine::actions {
namespace {

using Reverse = std::function<Ref<Action>()>;

/// `Begin` is given the node at the start of each run, and answers with the function that applies a progress to it.
template <class Subject, class Begin>
class Tween final : public TimedAction {
public:
    Tween(float seconds, Begin begin, Reverse reverse)
        : TimedAction(seconds), begin_(std::move(begin)), reverse_(std::move(reverse)) {}

    // Discards the step of an earlier run, or one copied along by copy(), since it refers to that
    // run's node. On a target that is no Subject the step stays empty: the action takes its time
    // and changes nothing.
    void start(Node& target) override {
        TimedAction::start(target);
        step_.reset();
        if (auto* subject = dynamic_cast<Subject*>(&target)) step_.emplace(begin_(*subject));
    }
    Ref<Action> copy() const override { return make<Tween>(*this); }
    Ref<Action> reversed() const override { return reverse_ ? reverse_() : nullptr; }

private:
    void apply(float progress) override {
        if (step_) (*step_)(progress);
    }

    Begin begin_;
    // A function and not a ready action, because the reverse of a moveBy is a moveBy with a
    // reverse of its own: building them at once would never end.
    Reverse reverse_;
    // Filled with emplace, as a lambda with captures cannot be assigned.
    std::optional<std::invoke_result_t<Begin, Subject&>> step_;
};

template <class Subject = Node, class Begin>
Ref<Action> tween(float seconds, Begin begin, Reverse reverse = {}) {
    return make<Tween<Subject, Begin>>(seconds, std::move(begin), std::move(reverse));
}

/// A tween of no duration is applied exactly once in a run.
template <class Subject = Node>
Ref<Action> instant(auto effect, Reverse reverse = {}) {
    // The effect waits for the first seek; starting the action only binds the node.
    const auto begin = [effect](Subject& subject) { return [&subject, effect](float) { effect(subject); }; };
    return tween<Subject>(0, begin, std::move(reverse));
}

Point mix(Point from, Point to, float t) { return {std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)}; }

// The clamp is needed because tintBy may aim beyond a channel's range and an easing may overshoot.
// From 200 towards 300, half way gives 250 and the end gives 255.
uint8_t mixChannel(float from, float to, float t) {
    return std::lround(std::clamp(std::lerp(from, to, t), 0.f, 255.f));
}

/// Moves a node along `path`, which gives the offset for a progress, on top of its other movements.
Ref<Action> follow(float seconds, auto path, Reverse reverse) {
    const auto begin = [path](Node& node) {
        return [&node, path, origin = node.position(), offset = Point()](float t) mutable {
            // Measuring from an origin, rather than adding up steps, lets an undisturbed move end exactly.
            origin += node.position() - (origin + offset);
            // Example in one dimension: from origin 10 an offset of 4 put the node at 14, and
            // something else moved it to 17. The origin is now 13, so a new offset of 8 leads to
            // 21 and both movements count.
            const Point before = std::exchange(offset, path(t));
            // Only this action's own share is reported; moveTo reads the sum to tell such moves
            // from its own.
            node.addDrift(offset - before);
            node.setPosition(origin + offset);
        };
    };
    return tween(seconds, begin, std::move(reverse));
}

auto scaling(Node& node, Point to) {
    return [&node, from = Point(node.scaleX(), node.scaleY()), to](float t) {
        const Point scale = mix(from, to, t);
        // A node that overrides the uniform setter should hear of a uniform scale.
        if (scale.x == scale.y) return node.setScale(scale.x);
        node.setScaleX(scale.x);
        node.setScaleY(scale.y);
    };
}

auto turning(Node& node, Point from, Point to) {
    return [&node, from, to](float t) {
        const Point angles = mix(from, to, t);
        node.setRotationX(angles.x);
        node.setRotationY(angles.y);
    };
}

auto fading(Tintable& node, uint8_t from, uint8_t to) {
    return [&node, from, to](float t) { node.setOpacity(mixChannel(from, to, t)); };
}

// The targets are ints because tintBy passes sums that a byte would wrap around.
auto tinting(Tintable& node, int red, int green, int blue) {
    return [=, &node, from = node.color()](float t) {
        node.setColor({mixChannel(from.r, red, t), mixChannel(from.g, green, t), mixChannel(from.b, blue, t)});
    };
}

auto filling(ProgressTimer& timer, float from, float to) {
    return [&timer, from, to](float t) { timer.setPercentage(std::lerp(from, to, t)); };
}

class Animation final : public TimedAction {
public:
    // The base is initialised before the members, so the size is read before `frames` is moved
    // from.
    Animation(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, int loops)
        : TimedAction(secondsPerFrame * frames.size() * loops),
          frames_(std::move(frames)),
          secondsPerFrame_(secondsPerFrame),
          loops_(loops) {}

    Ref<Action> copy() const override { return make<Animation>(*this); }
    Ref<Action> reversed() const override {
        return animate({frames_.rbegin(), frames_.rend()}, secondsPerFrame_, loops_);
    }

private:
    void apply(float progress) override {
        // A picture that is due on the dot must not come a frame late through rounding.
        constexpr double kSlack = 1e-3;
        const double count = static_cast<double>(frames_.size()) * loops_;
        // With 4 frames and 2 loops the count is 8. Progress 0.5 gives 4.001, the first picture of
        // the second loop. Progress 1 is held at 7, the last picture, where 8 would wrap to the
        // first.
        const auto index = static_cast<size_t>(std::clamp(progress * count + kSlack, 0.0, count - 1));
        if (auto* sprite = dynamic_cast<Sprite*>(&target())) sprite->setFrame(frames_[index % frames_.size()]);
    }

    std::vector<Ref<SpriteFrame>> frames_;
    float secondsPerFrame_;
    int loops_;
};

}  // namespace

// The position is set outright, plus the drift gathered since the start. Half way from 0 to 100,
// with a moveBy having added 5, the node is at 55. It has no reverse, since the starting place is
// known only in a run.
Ref<Action> moveTo(float seconds, Point place) {
    return tween(seconds, [place](Node& node) {
        return [&node, place, from = node.position(), drift = node.drift()](float t) {
            node.setPosition(mix(from, place, t) + (node.drift() - drift));
        };
    });
}

Ref<Action> moveBy(float seconds, Point offset) {
    const auto line = [offset](float t) { return offset * t; };
    return follow(seconds, line, [=] { return moveBy(seconds, -offset); });
}

// Each jump is a parabola over its own phase: at phase 0.5 it gives 4 * height * 0.25, the full
// height. With 2 jumps that is at t = 0.25, and at t = 1 the phase is 0, so the node lands exactly
// on the offset.
Ref<Action> jumpBy(float seconds, Point offset, float height, int jumps) {
    const auto arcs = [=](float t) {
        const float phase = t * jumps - std::floor(t * jumps);
        return offset * t + Point(0, 4 * height * phase * (1 - phase));
    };
    return follow(seconds, arcs, [=] { return jumpBy(seconds, -offset, height, jumps); });
}

Ref<Action> scaleTo(float seconds, float x, float y) {
    return tween(seconds, [=](Node& node) { return scaling(node, {x, y}); });
}

Ref<Action> scaleBy(float seconds, float xFactor, float yFactor) {
    const auto begin = [=](Node& node) { return scaling(node, {node.scaleX() * xFactor, node.scaleY() * yFactor}); };
    // A factor of 0 cannot be divided out again, so such an action has no reverse.
    if (xFactor == 0 || yFactor == 0) return tween(seconds, begin);
    return tween(seconds, begin, [=] { return scaleBy(seconds, 1 / xFactor, 1 / yFactor); });
}

Ref<Action> rotateTo(float seconds, float degrees) {
    return tween(seconds, [degrees](Node& node) {
        // Replaces the angle by an equal one within half a turn of the goal. From 350 to 10 the
        // remainder of 340 is -20, so the turn runs from -10 to 10 and not back through 340
        // degrees.
        const auto nearest = [degrees](float angle) { return degrees + std::remainder(angle - degrees, 360.f); };
        return turning(node, {nearest(node.rotationX()), nearest(node.rotationY())}, {degrees, degrees});
    });
}

// Unlike rotateTo this takes no short way: 720 degrees are two full turns.
Ref<Action> rotateBy(float seconds, float degrees) {
    const auto begin = [degrees](Node& node) {
        const Point from(node.rotationX(), node.rotationY());
        return turning(node, from, from + Point(degrees, degrees));
    };
    return tween(seconds, begin, [=] { return rotateBy(seconds, -degrees); });
}

// Starts from 0 whatever the node's opacity is; fadeTo is the one that starts from the current
// value.
Ref<Action> fadeIn(float seconds) {
    const auto begin = [](Tintable& node) { return fading(node, 0, 255); };
    return tween<Tintable>(seconds, begin, [=] { return fadeOut(seconds); });
}

Ref<Action> fadeOut(float seconds) {
    const auto begin = [](Tintable& node) { return fading(node, 255, 0); };
    return tween<Tintable>(seconds, begin, [=] { return fadeIn(seconds); });
}

Ref<Action> fadeTo(float seconds, uint8_t opacity) {
    return tween<Tintable>(seconds, [=](Tintable& node) { return fading(node, node.opacity(), opacity); });
}

Ref<Action> tintTo(float seconds, Color color) {
    return tween<Tintable>(seconds, [=](Tintable& node) { return tinting(node, color.r, color.g, color.b); });
}

// The reverse subtracts the same amounts from the colour it then finds. A channel cut off at 255
// on the way from 200 by 100 comes back to 155.
Ref<Action> tintBy(float seconds, int red, int green, int blue) {
    const auto begin = [=](Tintable& node) {
        const Color from = node.color();
        return tinting(node, from.r + red, from.g + green, from.b + blue);
    };
    return tween<Tintable>(seconds, begin, [=] { return tintBy(seconds, -red, -green, -blue); });
}

// Refusing an empty list and raising loops to at least 1 keeps Animation's picture count above 0,
// which its clamp and its modulo rely on. Callers have to expect null.
Ref<Action> animate(std::vector<Ref<SpriteFrame>> frames, float secondsPerFrame, int loops) {
    if (frames.empty()) return nullptr;
    return make<Animation>(std::move(frames), secondsPerFrame, std::max(loops, 1));
}

Ref<Action> progressTo(float seconds, float to) {
    return tween<ProgressTimer>(seconds, [=](ProgressTimer& timer) { return filling(timer, timer.percentage(), to); });
}

// Both ends are known when it is built, so it can be reversed by swapping them; progressTo cannot.
Ref<Action> progressFromTo(float seconds, float from, float to) {
    const auto begin = [=](ProgressTimer& timer) { return filling(timer, from, to); };
    return tween<ProgressTimer>(seconds, begin, [=] { return progressFromTo(seconds, to, from); });
}

Ref<Action> place(Point position) {
    return instant([=](Node& node) { node.setPosition(position); });
}

Ref<Action> show() {
    return instant([](Node& node) { node.setVisible(true); }, hide);
}

Ref<Action> hide() {
    return instant([](Node& node) { node.setVisible(false); }, show);
}

// Sets the state and does not toggle it, so the reverse sets the opposite value, whatever the
// sprite had before.
Ref<Action> flipX(bool flipped) {
    return instant<Sprite>([=](Sprite& sprite) { sprite.setFlippedX(flipped); }, [=] { return flipX(!flipped); });
}

Ref<Action> flipY(bool flipped) {
    return instant<Sprite>([=](Sprite& sprite) { sprite.setFlippedY(flipped); }, [=] { return flipY(!flipped); });
}

// ActionRunner::update holds a reference to the node during the seek, so the node outlives its own
// removal there.
Ref<Action> removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

// A callback cannot be undone, so the reverse calls it as well.
Ref<Action> call(const Callback<>& callback) {
    return instant([=](Node&) { callback(); }, [=] { return call(callback); });
}

Ref<Action> delay(float seconds) {
    const auto begin = [](Node&) { return [](float) {}; };
    return tween(seconds, begin, [=] { return delay(seconds); });
}

}  // namespace engine::actions
