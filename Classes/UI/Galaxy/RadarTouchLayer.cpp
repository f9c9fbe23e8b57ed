/*
 * Draws the radar's scope in three depths: the grid and the turning sweep at the back, the chart
 * in a clipping window over them, and the icons in front. A change of zoom rate rescales the chart
 * and resizes the icons' node, then puts both at one clamped place so that they stay in register.
 * A touch is recorded when it begins, becomes a drag once it leaves the tap slack, and ends either
 * as a tap for the callback or as a new offset.
 */
#include "UI/Galaxy/RadarTouchLayer.h"

#include <algorithm>
#include <cmath>

#include "Common/Layout/Attributes.h"
#include "Common/QylUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kTapSlack = 10;
constexpr float kSweepSeconds = 5;
constexpr float kSameRate = 0.0001f;
/// How far an icon may stand out above and below a zoomed scope.
constexpr float kIconOverhang = 30;

/// Cuts its children to its own area, so that the chart's lines never leave the scope.
class ChartWindow : public Node {
public:
    // The scissor takes world coordinates, so it is worked out anew on each draw and follows the
    // node. Each push needs its pop, or nodes drawn later would be cut too.
    void visit() override {
        QylUtils::pushScissor(toWorld({}), toWorld({contentSize().width, contentSize().height}));
        Node::visit();
        QylUtils::popScissor();
    }
};

void addCentred(Node& parent, Node* child, Point place, int zOrder = 0) {
    child->setAnchor({0.5, 0.5});
    child->setPosition(place);
    parent.addChild(child, zOrder);
}

}  // namespace

RadarTouchLayer::RadarTouchLayer(int width, int height, int priority)
    : chart_(QylUtils::createSprite("radar_coord.png")), icons_(make<Node>()) {
    // Set first, because centre() and the clamping below read it. A negative size counts as zero.
    setContentSize({std::max(width, 0), std::max(height, 0)});
    addCentred(*this, QylUtils::createSprite("radar_scan_grid.png"), centre(), -2);
    Sprite* sweep = QylUtils::createSprite("radar_sweep.png");
    sweep->runAction(actions::repeatForever(actions::rotateBy(kSweepSeconds, 360)));
    addCentred(*this, sweep, centre(), -2);

    auto* window = create<ChartWindow>();
    window->setContentSize(contentSize());
    addChild(window, -1);
    addCentred(*window, chart_, centre());
    addCentred(*this, icons_, centre());
    resetCoordBkgStatus();
    resetIconNodeStatus();

    setTouchMode(TouchMode::Targeted);
    setTouchPriority(priority);
    setTouchEnabled(true);
}

void RadarTouchLayer::addIcon(Node* icon, Point place) {
    if (icon) addCentred(*icons_, icon, place);
}

void RadarTouchLayer::removeIcon(Node* icon, Cleanup cleanup) { icons_->removeChild(icon, cleanup); }

Point RadarTouchLayer::centre() const {
    const Point middle = contentSize().center();
    return {std::trunc(middle.x), std::trunc(middle.y)};
}

bool RadarTouchLayer::isZoomed() const { return std::abs(scaleRate_ - 1) > kSameRate; }

// Rates closer than 0.0001 count as the same. Back at rate 1 the last drag is forgotten.
void RadarTouchLayer::setScaleRate(float rate) {
    if (std::abs(scaleRate_ - rate) < kSameRate) return;
    scaleRate_ = rate;
    if (!isZoomed()) offset_ = {};
    resetCoordBkgStatus();
    resetIconNodeStatus();
}

void RadarTouchLayer::resetCoordBkgStatus() {
    // At rate 1 the chart is 865 wide whatever its picture measures; the lower bound of 1 avoids
    // dividing by a zero width.
    chart_->setScale(kNominalSize.width / std::max(chart_->contentSize().width, 1.f) * scaleRate_);
    chart_->setPosition(clamPoint(centre() + offset_ * scaleRate_));
}

void RadarTouchLayer::resetIconNodeStatus() {
    // Only the node's area grows, not its scale, so the icons keep their drawn size.
    icons_->setContentSize(getScaledContentSize());
    icons_->setPosition(clamPoint(centre() + offset_ * scaleRate_));
}

Point RadarTouchLayer::clamPoint(Point place) const {
    const Point middle = contentSize().center();
    // At rate 2 a scope of 865 by 406 has a margin of 432.5 by 203, so x may run from 0 to 865. At
    // rate 1 or below only the middle is left.
    const Point margin = middle * std::max(scaleRate_ - 1, 0.f);
    return {std::clamp(place.x, middle.x - margin.x, middle.x + margin.x),
            std::clamp(place.y, middle.y - margin.y, middle.y + margin.y)};
}

bool RadarTouchLayer::isTouchInArea(const Touch& touch) const {
    return Rect({}, contentSize()).contains(toLocal(touch));
}

bool RadarTouchLayer::onTouchBegan(Touch& touch) {
    if (!isTouchEnabled() || !isVisible() || !isTouchInArea(touch)) return false;
    moved_ = false;
    touchStart_ = toLocal(touch);
    iconsAtTouch_ = icons_->position();
    return true;
}

void RadarTouchLayer::onTouchMoved(Touch& touch) {
    // Measured from where the touch began, so that clamping at an edge leaves no error in later
    // moves.
    const Point delta = toLocal(touch) - touchStart_;
    if (std::abs(delta.x) <= kTapSlack && std::abs(delta.y) <= kTapSlack) return;
    moved_ = true;
    if (!isZoomed()) return;
    const Point place = clamPoint(iconsAtTouch_ + delta);
    icons_->setPosition(place);
    chart_->setPosition(place);
    offset_ = place - centre();
}

void RadarTouchLayer::onTouchEnded(Touch& touch) {
    // The exchange also clears the flag for the next touch. A finger that left the slack and came
    // back still counts as a drag.
    if (!std::exchange(moved_, false) && isTouchInArea(touch)) return tapped_(this, {.point = icons_->toLocal(touch)});
    offset_ = isZoomed() ? icons_->position() - centre() : Point();
}

void RadarTouchLayer::visit() {
    if (!isZoomed()) return Layer::visit();
    const Size size = contentSize();
    QylUtils::pushScissor(toWorld({0.f, -kIconOverhang}), toWorld({size.width, size.height + kIconOverhang}));
    Layer::visit();
    QylUtils::popScissor();
}

Node* RadarTouchLayerFactory::createControl(int priority, const Attributes& attributes) {
    const auto width = attributes.integer("SizeX"), height = attributes.integer("SizeY");
    // This tests that both attributes are present, not their values, so a size of zero still makes
    // a panel.
    if (width && height) return create<RadarTouchLayer>(*width, *height, priority);
    attributes.report("a radar panel needs both SizeX and SizeY");
    return nullptr;
}
