#include "UI/Social/ChatUI.h"

#include "Common/Diagnostics.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kShrinkDistance = 82;
constexpr float kSlideTime = 0.2f;

}  // namespace

ChatUI::ChatUI(int width, int height) { setContentSize({static_cast<float>(width), static_cast<float>(height)}); }

void ChatUI::shrinkPanel(bool animated) { slideTo(defaultPosition_ - Point{0, kShrinkDistance}, animated); }

void ChatUI::clear() { notBuilt("ChatUI's lines"); }

void ChatUI::slideTo(Point position, bool animated) {
    stopAllActions();
    if (animated) return runAction(actions::moveTo(kSlideTime, position));
    setPosition(position);
}
