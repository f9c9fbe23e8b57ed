/*
 * Scrolls a content node by placing it from one offset, which drags, flings and outside calls all
 * change through setRealPoint(). While a touch lasts, its moves set the offset and update()
 * samples the finger once a frame. On release those samples start a fling in motion_, from which
 * update() then takes the offset of each frame. The range comes from getRect() and the view's size
 * whenever it is needed, and the bar is laid out from the same values.
 */
#include "Common/Widgets/SScrollView.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "Common/Widgets/TouchPriority.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScissorScope.h"
#include "engine/render/Transform.h"
#include "engine/scene/NineSliceSprite.h"

using namespace engine;

namespace {

constexpr float kDragThreshold = 10;
constexpr size_t kFlingSamples = 3;
constexpr float kScrollDuration = 0.5;
constexpr float kOvershootShown = 0.5;
constexpr float kLongestThumb = 3;  // in lengths of its image
constexpr float kArcRadius = 770;
constexpr Point kArcCenter{-137, 20};  // from the middle of the view's left edge

class EmptyScrollView : public SScrollView {
    Rect getRect() const override { return {}; }
};

Ref<NineSliceSprite> makeBarPiece(std::string_view image) {
    auto piece = make<NineSliceSprite>(QylUtils::createIconSprite(image));
    // The 2 by 2 box in the middle is the part that stretches, so the ends keep their shape. For a
    // 10 by 30 image it starts at (4, 14).
    piece->setCapInsets({piece->untrimmedSize().center() - Point(1, 1), {2, 2}});
    piece->setAnchor({0.5, 1});
    return piece;
}

}  // namespace

SScrollView::SScrollView(int width, int height) : viewSize_(width, height), mask_(0, -height, width, height) {
    setContentSize(viewSize_);
    setTouchMode(TouchMode::Targeted);
    setTouchPriority(kScrollViewPriority);
    setTouchEnabled(true);
}

SScrollView* SScrollView::standIn() { return create<EmptyScrollView>(); }

void SScrollView::setContent(Node* content) {
    content_ = content;
    scrollEnabled_ = true;
    addChild(content);
}

void SScrollView::setMask(const Rect& rect) {
    mask_ = {{0, -rect.size.height}, rect.size};
    masked_ = true;
}

void SScrollView::resize(int width, int height) {
    const Size old = std::exchange(viewSize_, {width, height});
    if (old == viewSize_) return;
    setContentSize(viewSize_);
    // This puts the mask back to the whole view, whatever size setMask() gave it.
    mask_ = {{0, -height}, viewSize_};
    updateScroll();
    onSizeChanged(static_cast<int>(old.width), static_cast<int>(old.height));
}

float SScrollView::getRoomLen() const {
    const Size size = getRect().size;
    return isVertical() ? size.height : size.width;
}

SScrollView::Range SScrollView::range() const {
    // Content 300 long in a view of 100 gives 0 to 200 when vertical and -200 to 0 when
    // horizontal. Content that fits gives 0 to 0.
    const float excess = std::max(0.f, getRoomLen() - viewLength());
    return isVertical() ? Range{0, excess} : Range{-excess, 0};
}

int SScrollView::getMaxMin(float value, float bound1, float bound2) {
    return static_cast<int>(std::clamp(value, std::min(bound1, bound2), std::max(bound1, bound2)));
}

int SScrollView::getOffset(float value, float bound1, float bound2) {
    // For bounds 200 and 0, a value of 250 gives 50 and one of -30 gives -30.
    return static_cast<int>(value - std::clamp(value, std::min(bound1, bound2), std::max(bound1, bound2)));
}

void SScrollView::setRealPoint(float offset, bool notify, bool elastic) {
    if (!content_) return;
    const bool changed = std::exchange(offset_, offset) != offset;
    float shown = offset;
    // Past its far end, a horizontal view follows the finger fully.
    if (elastic && (isVertical() || offset > 0)) {
        const auto [min, max] = range();
        const float nearest = std::clamp(offset, min, max);
        // With a range of 0 to 200, offset 240 shows the content at 220, while offset_ and the
        // callback keep 240.
        shown = nearest + (offset - nearest) * kOvershootShown;
    }
    isVertical() ? content_->setPositionY(shown) : content_->setPositionX(shown);
    if (notify && changed) valueChanged_(this, {.number = static_cast<int>(offset)});
}

void SScrollView::scrollToBegin(bool animated, bool notify) { goTo(0, animated, notify); }

void SScrollView::scrollToEnd(bool animated, bool notify) {
    goTo(isVertical() ? getMaxPoint() : getMinPoint(), animated, notify);
}

void SScrollView::scrollTo(float position, bool animated, bool notify) {
    const auto [min, max] = range();
    goTo(std::trunc(std::clamp(-position, min, max)), animated, notify);
}

void SScrollView::goTo(float offset, bool animated, bool notify) {
    motion_.stop();
    // An animation is just started here. It is update() that moves the content along, so nothing
    // moves while scrolling is off.
    animated ? motion_.locateToAction(offset_, offset, kScrollDuration) : setRealPoint(offset, notify);
}

void SScrollView::onEnter() {
    scheduleUpdate();
    Layer::onEnter();
}

void SScrollView::onExit() {
    abandonTouch();
    unscheduleUpdate();
    Layer::onExit();
}

void SScrollView::update(float) {
    if (touching_ && !finger_) abandonTouch();  // its touches were turned off under the finger
    if (!scrollEnabled_) return;
    if (touching_) {
        // The oldest sample makes way, so a finger that rests before it lifts leaves equal samples
        // and no travel for a fling.
        if (samples_.size() == kFlingSamples) samples_.erase(samples_.begin());
        samples_.push_back(lastTouch_);
    } else {
        updateView();
    }
    updateShowItem();
    updateScroll();
}

void SScrollView::updateView() { setRealPoint(motion_.run(offset_)); }

void SScrollView::drawTree() {
    if (!masked_) return Layer::drawTree();
    const ScissorScope clip(boxAround(renderer().matrix(), mask_));
    Layer::drawTree();
}

bool SScrollView::isTouchMe(const Touch& touch) const {
    if (masked_) return mask_.contains(toLocal(touch));
    return content_ && getRect().contains(content_->toLocal(touch));
}

float SScrollView::getTouchPoint(const Touch& touch) const {
    const Point place = toLocal(touch);
    return std::trunc(isVertical() ? place.y : place.x);
}

bool SScrollView::onTouchBegan(Touch& touch) {
    if (!isVisible() || !isParentVisible() || !isTouchEnabled() || !isTouchMe(touch)) return false;
    // Another finger is swallowed only while the first one scrolls. With scrolling off, the newest
    // finger takes over.
    if (finger_ && finger_->id() != touch.id() && touching_) return true;
    finger_ = &touch;
    touching_ = scrollEnabled_;
    dragged_ = false;
    if (!touching_) return true;
    motion_.stop();
    lastTouch_ = getTouchPoint(touch);
    // This ties the finger to the content: touched at -80 with offset 50 it is -130, so a move to
    // -60 gives offset 70.
    grabOffset_ = lastTouch_ - offset_;
    samples_.clear();
    listDown(touch);
    return true;
}

void SScrollView::onTouchMoved(Touch& touch) {
    if (!follows(touch) || !touching_ || !scrollEnabled_ || !isParentVisible()) return;
    const float place = getTouchPoint(touch), offset = place - grabOffset_;
    // Until the first real move offset_ is still what it was at the grab, so the difference is the
    // finger's travel. After that, even the smallest move counts.
    if (!dragged_ && std::abs(offset - offset_) < kDragThreshold) return;
    lastTouch_ = place;
    dragged_ = true;
    listMove(touch);
    setRealPoint(offset);
}

void SScrollView::onTouchEnded(Touch& touch) {
    if (!follows(touch)) return;
    if (!touching_ || !scrollEnabled_ || !isParentVisible()) return SScrollView::abandonTouch();
    // Both are cleared before listUp() and the tap callback, so that these find a view no finger
    // holds.
    finger_ = nullptr;
    touching_ = false;
    listUp(touch);
    const auto [min, max] = range();
    if (samples_.size() == kFlingSamples) {
        // Hands over the finger's travel across the samples, such as 30 for 100, 112 and 130.
        motion_.listAction(offset_, min, max, samples_.back() - samples_.front());
    } else if (offset_ < min || offset_ > max) {
        // Too quick for a fling, but it must not stay stretched past an end.
        motion_.listAction(offset_, min, max, 0);
    }
    if (!dragged_ && scrollTap_) scrollTapped(this, {});
}

void SScrollView::onTouchCancelled(Touch& touch) {
    if (follows(touch)) abandonTouch();
}

void SScrollView::abandonTouch() {
    finger_ = nullptr;
    if (!std::exchange(touching_, false)) return;
    const auto [min, max] = range();
    // The touch may be lost while the content is stretched past an end, so it is sent back into
    // the range.
    if (offset_ < min || offset_ > max) motion_.listAction(offset_, min, max, 0);
}

void SScrollView::setScroll(std::string_view thumb, std::string_view track, int shift, bool withTrack) {
    removeChild(track_);
    removeChild(thumb_);
    track_ = withTrack && !track.empty() ? makeBarPiece(track) : nullptr;
    thumb_ = makeBarPiece(thumb);
    barShift_ = shift;
    addChild(track_);
    addChild(thumb_);
    updateScroll();
}

void SScrollView::setScrollFrame(std::string_view thumb, std::string_view track, int x) {
    setScroll(thumb, track);
    // This reverses the sum in placeOnBar(): for a vertical view 200 wide, a thumb 10 wide and an
    // x of 190, the shift is -5. setScroll() has to come first, since it makes the thumb that is
    // measured.
    barShift_ = x - static_cast<int>(viewSize_.width - thumb_->untrimmedSize().width / 2);
    updateScroll();
}

void SScrollView::setScrollBarVisible(bool visible) {
    if (thumb_) thumb_->setVisible(visible);
    if (track_) track_->setVisible(visible);
}

void SScrollView::updateScroll() {
    if (!thumb_) return;
    const auto [min, max] = range();
    setScrollBarVisible(min < max);
    // The layout of the thumb divides by the span, which must not be 0.
    if (min == max) return;
    if (track_) placeOnBar(*track_, 0, viewLength());
    barKind_ == kArcBar ? updateScrollScaleXY(max - min) : updateScrollScaleY(max - min);
}

void SScrollView::placeOnBar(NineSliceSprite& piece, float start, float length) const {
    const float breadth = isVertical() ? viewSize_.width : viewSize_.height;
    // The thumb's width counts for the track too, which keeps both on one middle line.
    const float across = std::trunc(breadth - thumb_->untrimmedSize().width / 2 + static_cast<float>(barShift_));
    // Set anew because the arc layout leaves the thumb anchored at its middle.
    piece.setAnchor({0.5, 1});
    piece.setRotation(isVertical() ? 0 : -90);
    piece.setPosition(isVertical() ? Point(across, -start) : Point(start, -across));
    if (const Size size{piece.untrimmedSize().width, length}; size != piece.contentSize()) piece.setContentSize(size);
}

void SScrollView::updateScrollScaleY(float span) {
    const float view = viewLength(), shortest = std::trunc(thumb_->untrimmedSize().height);
    // The thumb takes the visible share of the bar, up to a limit: view 100 and span 300 give 25
    // for an image 10 high.
    const float full = std::min(std::trunc(view * view / (span + view)), kLongestThumb * shortest);
    const float start = std::trunc((isVertical() ? offset_ : -offset_) / span * (view - full));
    // Past an end the thumb shrinks against it. With the numbers above, offset 330 gives start 82,
    // overshoot 7 and length 18, so the thumb still ends at 100.
    const float overshoot = std::max({0.f, -start, start - (view - full)});
    const float length = std::max(full - overshoot, shortest);
    placeOnBar(*thumb_, std::max(0.f, std::min(start, view - length)), length);
}

void SScrollView::updateScrollScaleXY(float span) {
    const float view = viewLength(), half = thumb_->contentSize().height / 2;
    const float y = -std::trunc(std::max(half, std::min(offset_ / span * view, view - half)));
    const Point center = kArcCenter + Point(barShift_, -view / 2);
    // The limit keeps the number under the square root from falling below 0.
    const float rise = std::min(std::abs(center.y - y), kArcRadius);
    thumb_->setAnchor({0.5, 0.5});
    // The thumb rides on the circle. In a view 600 high, scrolled half way and without a shift, y
    // is -300, the rise is 20 and x is about 633.
    thumb_->setPosition({center.x + std::sqrt(kArcRadius * kArcRadius - rise * rise), y});
}
