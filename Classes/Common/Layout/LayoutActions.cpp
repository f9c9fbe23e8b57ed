/*
 * Turns a layout's action elements into engine actions. LoadAction first settles the duration,
 * then has a childless element built from the table of kinds and one with children joined from its
 * members, each of which goes through LoadAction again. Repeating and easing are wrapped around
 * the result. The duration lives in the manager's actionTime_ and carries over from one element to
 * the next, so the order in which elements load decides what an action without a time gets. A null
 * from any stage drops that action.
 */
#include <cmath>

#include "Common/Layout/LayoutElement.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/WidgetActions.h"
#include "engine/actions/Actions.h"
#include "engine/core/Random.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

// Relative parts are measured against the design size and not the parent's, also where MoveBy and
// JumpBy use the result as an offset. An absent attribute counts as a default Point.
Point position(const Attributes& attributes) {
    return QylUtils::getPosByRel(attributes.point("Position").value_or(Point()),
                                 attributes.point("RelPos").value_or(Point()), view().designSize());
}

Color tint(const Attributes& attributes) { return attributes.color("TintColor").value_or(Color()); }
bool flip(const Attributes& attributes) { return attributes.flag("Flip").value_or(true); }
Size gridSize(const Attributes& attributes) { return attributes.size("Size").value_or(Size(100, 100)); }
uint32_t seed(const Attributes& attributes) { return attributes.integer("Seed").value_or(0); }

Ref<Action> animate(float time, const Attributes& attributes) {
    if (!attributes.require("FrameName")) return nullptr;
    const std::string_view prefix = *attributes.text("FrameName");
    // The animation ends at the first missing frame, which would otherwise show as the fallback picture.
    const int wanted = attributes.integer("FrameCount").value_or(1);
    // Frame numbers start at 01, so the name tested is one ahead of the count. With FrameCount 5
    // and frames 01 to 03 present, the test for 04 fails and count stays 3. A FrameCount of zero
    // or less leaves it at 0.
    int count = 0;
    while (count < wanted && QylUtils::hasImage(formatText("%s_%02d.png", prefix, count + 1))) ++count;
    Ref<Action> action = QylUtils::animateWithPrefixAndDelay(
        prefix, count, time, attributes.flag("IsTotal").value_or(false), attributes.integer("Loop").value_or(1));
    if (!action) attributes.report("the animation has no frames");
    return action;
}

Ref<Action> scaleTo(float time, const Attributes& attributes) {
    // A single Scale wins over the separate axes. Without it an absent axis takes 1, so ScaleX 2
    // alone gives 2 by 1.
    if (const auto scale = attributes.real("Scale")) return actions::scaleTo(time, *scale);
    return actions::scaleTo(time, attributes.real("ScaleX").value_or(1), attributes.real("ScaleY").value_or(1));
}

Ref<Action> fadeTo(float time, const Attributes& attributes) {
    // The sign is tested on the plain number first, so that a negative Alpha gives 0 whatever the
    // opacity conversion would make of it. An absent Alpha counts as 255.
    const bool negative = attributes.real("Alpha").value_or(1) < 0;
    return actions::fadeTo(time, negative ? 0 : attributes.opacity("Alpha").value_or(255));
}

Ref<Action> tintBy(float time, const Attributes& attributes) {
    const auto [red, green, blue] = tint(attributes);
    return actions::tintBy(time, red, green, blue);
}

Ref<Action> jumpBy(float time, const Attributes& attributes) {
    return actions::jumpBy(time, position(attributes), attributes.real("Height").value_or(10),
                           attributes.integer("Count").value_or(1));
}

/// From `low` up to but not including `high`, which a float's rounding could otherwise reach.
float randomTime(float low, float high) {
    // The sum is done in double and rounded to float just once, in the cast. A fraction of 0.5
    // between 1 and 3 gives 2.
    const double fraction = random::next() / 2147483648.0;
    const auto time = static_cast<float>(low + fraction * (double{high} - low));
    // A result rounded up to high becomes the nearest float below it. Equal or reversed bounds
    // skip this step, so equal ones give back that same value.
    return low < high && time >= high ? std::nextafter(high, low) : time;
}

struct ActionKind {
    std::string_view type;
    Ref<Action> (*build)(float time, const Attributes& attributes);
};

// InitAction takes the first row whose type matches exactly, case included. The lambdas capture
// nothing, which lets them convert to the plain function pointer in ActionKind. Those that leave
// the time unnamed ignore the duration.
const ActionKind kActionKinds[] = {
    {"Animate", animate},
    {"RotateBy", [](float time, auto& a) { return actions::rotateBy(time, a.real("Angle").value_or(1)); }},
    {"SizeTo", [](float time, auto& a) { return SizeToAction::create(time, a.size("Size").value_or(Size())); }},
    {"ScaleTo", scaleTo},
    {"FadeTo", fadeTo},
    {"DelayTime", [](float time, auto&) { return actions::delay(time); }},
    {"TintTo", [](float time, auto& a) { return actions::tintTo(time, tint(a)); }},
    {"TintBy", tintBy},
    {"MoveTo", [](float time, auto& a) { return actions::moveTo(time, position(a)); }},
    {"MoveBy", [](float time, auto& a) { return actions::moveBy(time, position(a)); }},
    {"FlipX", [](float, auto& a) { return actions::flipX(flip(a)); }},
    {"FlipY", [](float, auto& a) { return actions::flipY(flip(a)); }},
    {"Hide", [](float, auto&) { return actions::hide(); }},
    {"Show", [](float, auto&) { return actions::show(); }},
    {"Place", [](float, auto& a) { return actions::place(position(a)); }},
    {"ProgressTo", [](float time, auto& a) { return actions::progressTo(time, a.real("Value").value_or(100)); }},
    {"JumpBy", jumpBy},
    {"FadeOutUpTiles", [](float time, auto& a) { return actions::fadeOutUpTiles(time, gridSize(a)); }},
    {"SplitRows", [](float time, auto& a) { return actions::splitRows(time, a.integer("RowCount").value_or(100)); }},
    {"TurnOffTiles", [](float time, auto& a) { return actions::turnOffTiles(time, gridSize(a), seed(a)); }},
    {"RichTextTalk", [](float, auto&) { return RichTextTalk::create(); }},
    {"TurnOnTiles", [](float time, auto& a) { return TurnOnTilesAction::create(time, gridSize(a), seed(a)); }},
};

}  // namespace

Ref<Action> LayoutManager::LoadAction(const LayoutElement& element) {
    const Attributes& attributes = element.attributes;
    // Time wins over RandomTime. With neither, the former value stays, so a Sequence's Time also
    // serves its members until one of them gives its own.
    if (const auto time = attributes.real("Time")) {
        actionTime_ = *time;
    } else if (const auto range = attributes.point("RandomTime")) {
        // The draw happens each time a tree is built, even from a cached layout, but not again on
        // each round of a repeating action.
        actionTime_ = randomTime(range->x, range->y);
    }

    const std::string_view type = attributes.text("Type").value_or("");
    // A Sequence or Spawn without children goes to InitAction, whose table has neither, and so is
    // reported and dropped.
    Ref<Action> action = element.children.empty() ? InitAction(type, attributes) : InitArrayAction(type, element);
    if (!action) return nullptr;
    if (attributes.flag("RepeatForver").value_or(false)) action = actions::repeatForever(action);
    if (const auto ease = attributes.text("EaseType")) action = InitEaseAction(*ease, action, attributes);
    // This must follow all the reading above. Any earlier, the easing attributes would still count
    // as unread.
    if (action) attributes.reportUnread();
    return action;
}

Ref<Action> LayoutManager::InitAction(std::string_view type, const Attributes& attributes) const {
    for (const ActionKind& kind : kActionKinds) {
        if (kind.type == type) return kind.build(actionTime_, attributes);
    }
    attributes.report(concat("no single action is called \"", type, '"'));
    return nullptr;
}

Ref<Action> LayoutManager::InitArrayAction(std::string_view type, const LayoutElement& element) {
    actions::List members;
    // Members load before the container's type is checked, so their own mistakes are reported even
    // when the type is wrong. A failed member is skipped and the others still run: three members
    // with one bad give a sequence of two.
    for (const LayoutElement& child : element.children) {
        if (Ref<Action> member = LoadAction(child)) members.push_back(std::move(member));
    }
    if (type != "Sequence" && type != "Spawn") {
        element.attributes.report("only a Sequence or a Spawn holds other actions");
        return nullptr;
    }
    if (members.empty()) return nullptr;
    return type == "Sequence" ? actions::sequence(members) : actions::parallel(members);
}

// An unknown easing gives null, which makes LoadAction drop the whole action instead of running it
// without easing.
Ref<Action> LayoutManager::InitEaseAction(std::string_view type, Ref<Action> action, const Attributes& attributes) {
    const float rate = attributes.real("EaseRate").value_or(1);
    if (type == "EaseIn") return actions::easeIn(std::move(action), rate);
    if (type == "EaseOut") return actions::easeOut(std::move(action), rate);
    if (type == "EaseInOut") return actions::easeInOut(std::move(action), rate);
    attributes.report(concat("no easing is called \"", type, '"'));
    return nullptr;
}
