/*
 * Actions that resize, count, reveal, tilt or talk. The timed ones work out each state from the
 * progress and from fixed end values instead of adding up steps, so skipped frames do not shift
 * the result. What depends on the target is read in start(), and copy() builds a fresh action from
 * the constructor's values alone.
 */
#include "Common/Widgets/WidgetActions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "Common/QylUtils.h"
#include "Common/Widgets/RichTextLabel.h"
#include "engine/core/Random.h"
#include "engine/text/Label.h"

using namespace engine;

Ref<Action> SizeToAction::create(float seconds, Size size) { return make<SizeToAction>(seconds, size); }

void SizeToAction::start(Node& target) {
    TimedAction::start(target);
    // Read at the start and not at construction, so the action sets out from the size that the
    // node has by then.
    from_ = target.contentSize();
}

void SizeToAction::apply(float progress) {
    const Size size(std::lerp(from_.width, to_.width, progress), std::lerp(from_.height, to_.height, progress));
    if (auto* label = dynamic_cast<Label*>(&target())) {
        label->setBox(size);
    } else {
        target().setContentSize(size);
    }
}

Ref<Action> CountStringTo::create(float seconds, int64_t from, int64_t to, bool abbreviated) {
    return make<CountStringTo>(seconds, from, to, abbreviated);
}

void CountStringTo::apply(float progress) {
    auto* label = dynamic_cast<Label*>(&target());
    if (!label) return;
    // A float would end on the wrong number from 17 million on.
    constexpr double kLargestExact = 1LL << 53;
    const double value = std::lerp(static_cast<double>(from_), static_cast<double>(to_), double{progress});
    // The clamp comes before the cast, because casting a double that int64_t cannot hold is
    // undefined. The cast drops the fraction: half way from 0 to 9 shows 4.
    const auto count = static_cast<int64_t>(std::clamp(value, 0.0, kLargestExact));
    label->setText(abbreviated_ ? QylUtils::GetCountString(count) : std::to_string(count));
}

Ref<Action> TurnOnTilesAction::create(float seconds, Size gridSize, uint32_t seed) {
    return make<TurnOnTilesAction>(seconds, gridSize, seed);
}

void TurnOnTilesAction::start(Node& target) {
    TileGridAction::start(target);
    // The sequence that srand48() would start, in a state of its own so that the game's chance is not reseeded.
    const uint32_t seed = seed_ == kUnseeded ? random::next() : seed_;
    std::array<uint16_t, 3> state{0x330E, static_cast<uint16_t>(seed), static_cast<uint16_t>(seed >> 16)};
    order_.resize(size_t(columns()) * rows());
    std::iota(order_.begin(), order_.end(), 0);
    // A Fisher-Yates shuffle from the back: each place swaps with one at or before it. An empty
    // grid skips the loop, so the remainder is never taken by 0.
    for (size_t count = order_.size(); count > 0; --count) {
        std::swap(order_[count - 1], order_[nrand48(state.data()) % count]);
    }
    // Counts every tile as on, so that apply(0) turns each of them off.
    shown_ = order_.size();
    apply(0);
}

void TurnOnTilesAction::apply(float progress) {
    const auto shown = static_cast<size_t>(order_.size() * (progress > 0 ? std::min(progress, 1.0f) : 0));
    // Touches only the tiles between the old count and the new one. Going from 3 to 6 turns on
    // places 3, 4 and 5 of the order; going back turns the same ones off.
    for (size_t i = std::min(shown, shown_); i < std::max(shown, shown_); ++i) {
        // Tiles are numbered column by column: with 4 rows, tile 9 is column 2, row 1.
        showTile(order_[i] / rows(), order_[i] % rows(), i < shown);
    }
    shown_ = shown;
}

Ref<Action> S3DRotateAction::create(float seconds, Point3 factors) { return make<S3DRotateAction>(seconds, factors); }

void S3DRotateAction::start(Node& target) {
    VertexGridAction::start(target);
    startRotation_ = {target.rotationX(), target.rotationY()};
    apply(0);
}

void S3DRotateAction::apply(float progress) {
    constexpr float kTurn = 90;
    target().setRotationX(startRotation_.x + kTurn * progress);
    target().setRotationY(startRotation_.y + kTurn * progress);

    const float height = untouchedVertex(1, 1).y;
    // With a height of 100 and factors (0.5, 0.75, 0.25) the shift is (12, 25, 6). The lower
    // corners move by it and the upper ones against it, which leaves the picture 50 high. A y
    // factor of 1 keeps the full height.
    const Point3 shift(std::abs(std::floor(factors_.x * height / 4)), height - factors_.y * height,
                       std::abs(std::floor(factors_.z * height / 4)));
    for (const int column : {0, 1}) {
        setVertex(column, 0, untouchedVertex(column, 0) + shift);
        setVertex(column, 1, untouchedVertex(column, 1) - shift);
    }
}

Ref<Action> RichTextTalk::create() { return make<RichTextTalk>(); }

void RichTextTalk::fire() {
    if (auto* label = dynamic_cast<RichTextLabel*>(&target())) label->TalkText(label->text());
}
