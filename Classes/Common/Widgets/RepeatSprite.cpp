/*
 * Draws one frame repeatedly along a direction, each copy one unit and one margin further on than
 * the last. The unit is the frame's size times the unit scale. Count, direction and margin have to
 * be set before the first updateContentSize(), which fixes the size of the row.
 */
#include "Common/Widgets/RepeatSprite.h"

#include <algorithm>

#include "Common/QylUtils.h"
#include "engine/render/Renderer.h"

using namespace engine;

namespace {

/// More than any screen can show, so that a wild count cannot stall the game.
constexpr int kMostCopies = 4096;

}  // namespace

RepeatSprite* RepeatSprite::createWithSpriteFrameName(std::string_view name, Point unitScale) {
    auto* sprite = create<RepeatSprite>();
    return sprite->initWithSpriteFrame(QylUtils::createIconSprite(name), unitScale) ? sprite : nullptr;
}

bool RepeatSprite::initWithSpriteFrame(SpriteFrame* frame, Point unitScale) {
    if (!frame) return false;
    setFrame(frame);
    unit_ = {contentSize().width * unitScale.x, contentSize().height * unitScale.y};
    setContentSize(unit_);
    return true;
}

Point RepeatSprite::step() const {
    return {direction_.x * (unit_.width + margin_), direction_.y * (unit_.height + margin_)};
}

void RepeatSprite::updateContentSize() {
    if (!std::exchange(sizeDirty_, false)) return;
    // No margin follows the last copy: 3 units of 20 with a margin of 2 give 22 * 3 - 2 = 64.
    // Across the direction the extent is 0, so the unit's own size counts there.
    const Point extent = step() * repeatCount_ - direction_ * margin_;
    setContentSize({std::max(unit_.width, extent.x), std::max(unit_.height, extent.y)});
}

void RepeatSprite::draw() {
    if (!frame() || repeatCount_ <= 0) return;
    const Quad first = quad();
    const Material paint = material();
    const int count = std::min(repeatCount_, kMostCopies);
    for (int index = drawOne_ ? count - 1 : 0; index < count; ++index) {
        const Point offset = step() * index;
        Quad copy = first;
        for (Vertex* corner : {&copy.bottomLeft, &copy.bottomRight, &copy.topLeft, &copy.topRight}) {
            corner->x += offset.x;
            corner->y += offset.y;
        }
        renderer().drawQuad(paint, copy);
    }
}
