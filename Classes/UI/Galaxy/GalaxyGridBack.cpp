/*
 * Draws what looks like an endless grid with a fixed set of lines. initLine() makes them once,
 * each the same picture stretched to the window's width or height, and visit() lays them out again
 * from the place where the window's corner falls in the map's own coordinates.
 */
#include "UI/Galaxy/GalaxyGridBack.h"

#include "Common/QylUtils.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "engine/render/View.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kLinePicture = "Map/line_point.png";
constexpr float kSpacing = GalaxyCtrl::getGalaxyWidth();

// The first multiple of the spacing strictly beyond `place`: with a spacing of 100, 250 gives 300,
// 200 also gives 300 and -50 gives 0. Rounding down, not toward zero, keeps this true for negative
// places.
float lineAfter(float place) { return (std::floor(place / kSpacing) + 1) * kSpacing; }

}  // namespace

GalaxyGridBack::GalaxyGridBack() {
    if (const SpriteFrame* frame = QylUtils::createIconSprite(kLinePicture)) setTexture(&frame->texture());
}

void GalaxyGridBack::initLine() {
    const auto addLine = [this](float width, float height) {
        Sprite* line = QylUtils::createSprite(kLinePicture);
        line->setAnchor({0, 0});
        line->setScaleX(width);
        line->setScaleY(height);
        addChild(line);
        return line;
    };
    const Size window = view().designSize();
    for (float x = 0; x <= window.width; x += kSpacing) vertical_.push_back(addLine(1, window.height));
    for (float y = 0; y <= window.height; y += kSpacing) horizontal_.push_back(addLine(window.width, 1));
}

void GalaxyGridBack::visit() {
    const Point corner = toLocal(Point());
    for (size_t i = 0; i < vertical_.size(); ++i)
        vertical_[i]->setPosition({lineAfter(corner.x) + kSpacing * i, corner.y});
    for (size_t i = 0; i < horizontal_.size(); ++i)
        horizontal_[i]->setPosition({corner.x, lineAfter(corner.y) + kSpacing * i});
    SpriteBatch::visit();
}
