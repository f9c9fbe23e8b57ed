/*
 * Draws the chat strip's foot and moves the strip between two places, both measured from the
 * default position, so repeated shrinking goes no lower.
 */
#include "UI/Social/ChatUI.h"

#include "Common/Diagnostics.h"
#include "Common/QylUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kShrinkDistance = 82;
constexpr float kSlideTime = 0.2f;

}  // namespace

ChatUI::ChatUI(int width, int height) {
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
    Sprite* foot = QylUtils::createSprite("hud_foot.png");
    foot->setAnchor({0, 0});
    // The lower bound of 1 avoids dividing by a zero width.
    foot->setScaleX(contentSize().width / std::max(foot->contentSize().width, 1.0f));
    addChild(foot);
}

void ChatUI::shrinkPanel(bool animated) { slideTo(defaultPosition_ - Point{0, kShrinkDistance}, animated); }

void ChatUI::clear() { notBuilt("ChatUI's lines"); }

void ChatUI::slideTo(Point position, bool animated) {
    // An earlier slide must stop, or it would go on moving the strip.
    stopAllActions();
    if (animated) return runAction(actions::moveTo(kSlideTime, position));
    setPosition(position);
}
