#include "Common/Widgets/DragView.h"

#include <algorithm>

#include "Common/Widgets/TouchPriority.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr float kTapSlop = 10;
constexpr float kOverZoom = 0.5f;
constexpr double kSpringDecay = 0.9, kSpringRest = 0.01;
constexpr float kGlideDecay = 0.92f, kGlideRest = 0.5f;
constexpr int kCountPerMove = 2, kHighestCount = 6, kRestingCount = 2;

}  // namespace

bool DragView::init() {
    setTouchPriority(kMapPriority);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void DragView::initMap(Node* map) {
    map_ = map;
    if (!map) return;
    map->setAnchor({0, 0});
    map->setScale(1);
    addChild(map, kMapZOrder, 0);
    setTouchData();
}

void DragView::initMapWithMaxMinScale(float smallest, float largest) {
    smallestScale_ = smallest;
    largestScale_ = largest;
    if (!map_ || map_->contentSize().isEmpty()) return;
    const Size window = view().designSize(), size = map_->contentSize();
    smallestScale_ = std::max({smallest, window.width / size.width, window.height / size.height});
    // Otherwise a map that is too small would spring back to a scale that shows its edge.
    largestScale_ = std::max(largest, smallestScale_);
}

void DragView::addEnvironment(Node* layer, float factor) {
    if (!layer || environments_.size() == kMostEnvironments) return;
    environments_.push_back({layer, factor});
    const int number = int(environments_.size());
    addChild(layer, kMapZOrder - number, number);
}

void DragView::removeAllEnvironment() {
    for (const Environment& environment : std::exchange(environments_, {})) environment.layer->removeFromParent();
}

void DragView::reFrushEnvironment() {
    if (!map_) return;
    for (const auto& [layer, factor] : environments_) {
        layer->setScale(map_->scale());
        layer->setPosition(map_->position() * factor);
    }
}

void DragView::gotoPosition(int x, int y) {
    if (!map_) return;
    resetSpeed();
    speed_ = {};
    map_->setPosition(getBorderPoint({x, y}));
    reFrushEnvironment();
    setTouchData();
}

Point DragView::getBorderPoint(Point position) const {
    if (!map_) return {};
    const Size window = view().designSize(), size = map_->contentSize() * map_->scale();
    return {std::min(0.0f, std::max(position.x, window.width - size.width)),
            std::min(0.0f, std::max(position.y, window.height - size.height))};
}

void DragView::update(float) {
    if (touchCount_ == 0 && speed_ != Point()) {
        fingers_.fill(fingers_[1] - speed_);
        speed_ = speed_ * kGlideDecay;
        if (speed_.length() < kGlideRest) speed_ = {};
        followFingers();
    } else {
        minusSpeed();
    }
    if (touchCount_ == 0 && map_ && map_->scale() > largestScale_) {
        const double excess = (double(map_->scale()) - largestScale_) * kSpringDecay;
        map_->setScale(excess < kSpringRest ? largestScale_ : float(largestScale_ + excess));
        followFingers();
    }
}

// A dialog that comes back from the back stack has lost its timers.
void DragView::onEnter() {
    scheduleUpdate();
    Layer::onEnter();
}

// A view that stops listening in the middle of a gesture never hears of its end.
void DragView::onExit() {
    dropFingers();
    Layer::onExit();
}

void DragView::setTouchEnabled(bool enabled) {
    if (!enabled && touchCount_ > 0) dropFingers();
    Layer::setTouchEnabled(enabled);
}

void DragView::dropFingers() {
    touchCount_ = 0;
    speed_ = {};  // of a glide that these fingers had caught
}

bool DragView::onTouchBegan(Touch& touch) {
    onTouchesBegan(std::array{&touch});
    return true;
}

void DragView::onTouchMoved(Touch& touch) { onTouchesMoved(std::array{&touch}); }

void DragView::onTouchEnded(Touch& touch) { onTouchesEnded(std::array{&touch}); }

void DragView::onTouchCancelled(Touch& touch) { onTouchesCancelled(std::array{&touch}); }

void DragView::onTouchesBegan(Touches touches) {
    touchCount_ += int(touches.size());
    setPoint(touches, true);
    setTouchData();
    resetSpeed();
    touchStart_ = fingers_[0];
    moved_ = false;
}

void DragView::onTouchesMoved(Touches touches) {
    if (touches.empty() || touchCount_ == 0) return;
    setPoint(touches, true);
    if (map_) map_->setScale(getChangeMapScale());
    followFingers();

    const Point place = touches[0]->location(), way = place - touchStart_;
    setSpeedPoint(place);
    addSpeed();
    moved_ |= touchCount_ != 1 || std::abs(way.x) + std::abs(way.y) > kTapSlop;
}

void DragView::onTouchesEnded(Touches touches) {
    touchCount_ = std::max(0, touchCount_ - int(touches.size()));
    if (touchCount_ == 0) {
        speed_ = getSpeed(touches);
        fingers_.fill(view().designSize().center());
    } else {
        setPoint(touches, false);
    }
    setTouchData();
}

void DragView::onTouchesCancelled(Touches) { dropFingers(); }

void DragView::setPoint(Touches touches, bool live) {
    if (touches.empty()) return;
    const Point place = touches[0]->location();
    const size_t nearer = (fingers_[0] - place).length() < (fingers_[1] - place).length() ? 0 : 1;
    if (touchCount_ == 1) {
        fingers_.fill(live ? place : Point(fingers_[1 - nearer]));
    } else if (touches.size() == 1) {
        fingers_[nearer] = place;
    } else {
        fingers_ = {place, touches[1]->location()};
    }
}

void DragView::setTouchData() {
    if (!map_) return;
    anchorOffset_ = midpoint() - map_->position();
    startScale_ = map_->scale();
    startGap_ = gap();
}

float DragView::getChangeMapScale() const {
    const float scale = startGap_ == 0 ? startScale_ : startScale_ + (gap() - startGap_) / startGap_;
    return std::max(smallestScale_, std::min(scale, largestScale_ + kOverZoom));
}

Point DragView::getChangeMapPoint() const {
    const Point position = midpoint() - anchorOffset_ * (startScale_ > 0 ? map_->scale() / startScale_ : 1);
    return getBorderPoint({std::trunc(position.x), std::trunc(position.y)});
}

void DragView::followFingers() {
    if (!map_) return;
    map_->setPosition(getChangeMapPoint());
    reFrushEnvironment();
}

void DragView::setSpeedPoint(Point place) {
    if (touchCount_ != 1) return resetSpeed();
    samples_ = {samples_[1], place};
}

Point DragView::getSpeed(Touches touches) const {
    if (touches.size() != 1 || samples_[0] == Point() || speedCounter_ <= kRestingCount) return {};
    return (samples_[0] - touches[0]->location()) / 2;
}

void DragView::addSpeed() { speedCounter_ = std::min(speedCounter_ + kCountPerMove, kHighestCount); }

void DragView::minusSpeed() { speedCounter_ = std::max(speedCounter_, 0) - 1; }
