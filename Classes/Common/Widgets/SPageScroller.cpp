/*
 * Shows one child at a time as a page and turns to the next or previous one, in a ring, when a
 * finger drags far enough. A touch is first offered to the buttons of the current page; past a
 * small travel the press is dropped and the page follows the finger. The release leads to turn()
 * or slideHome(), which place the pages through updatePage() before they start a slide.
 */
#include "Common/Widgets/SPageScroller.h"

#include "Common/Widgets/SScale9Button.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

constexpr float kSlideSeconds = 0.1f;
constexpr float kHoldSlack = 20;
constexpr float kTurnTravel = 100;
constexpr int kSlideTag = 0x511de;

void slide(Node& page, Ref<Action> action) {
    action->setTag(kSlideTag);
    page.runAction(std::move(action));
}

}  // namespace

SPageScroller::SPageScroller() {
    setTouchMode(TouchMode::Targeted);
    setTouchEnabled(true);
}

// Wraps both ways: from page 0 of 3, one step back is (0 - 1 + 3) % 3 = 2. There must be at least
// one page.
Node& SPageScroller::page(int steps) const {
    return *children()[static_cast<size_t>((id_ + steps + pageCount()) % pageCount())];
}

void SPageScroller::updatePage(float x) {
    sliding_ = false;
    if (pageCount() == 0) return;
    for (const auto& child : children()) {
        // A slide still running would go on moving the pages away from the places set below.
        child->stopActionByTag(kSlideTag);
        // This runs for each move of a finger, and showing a layout node runs its onShow().
        const bool shown = child == &page() || child == &page(1) || child == &page(-1);
        if (child->isVisible() != shown) child->setVisible(shown);
    }
    // Of two pages, the other is both neighbours, and goes to the side that is being uncovered.
    const int uncovered = x < 0 ? 1 : -1;
    for (const int side : {-uncovered, uncovered}) {
        // With a width of 400 and x at -30, the next page goes to 370 and the previous one to
        // -400.
        page(side).setPositionX(static_cast<float>(side) * contentSize().width + (side == uncovered ? x : 0));
    }
    // Comes last because a single page is its own neighbour on both sides.
    page().setPositionX(x);
}

void SPageScroller::slideHome(float fromX) {
    updatePage(slides_ ? fromX : 0);
    if (!slides_ || fromX == 0 || pageCount() == 0) return;
    sliding_ = true;
    const auto move = [fromX] { return actions::moveBy(kSlideSeconds, {-fromX, 0}); };
    if (pageCount() > 1) slide(page(fromX < 0 ? 1 : -1), move());
    slide(page(), actions::sequence(move(), actions::call(this, &SPageScroller::onActionEnd)));
}

void SPageScroller::turn(int direction) {
    if (pageCount() == 0) return;
    const float x = page().position().x;
    direction_ = direction;
    lastId_ = std::exchange(id_, (id_ + direction + pageCount()) % pageCount());
    // A sliding page starts where it already was. Turning forward at x -120 with a width of 400,
    // the new page starts at 280 and the old one at -120.
    slideHome(x + static_cast<float>(direction) * contentSize().width);
    pageChanged_(this, {.number = id_});
}

void SPageScroller::setCurPageID(int id) {
    if (pageCount() == 0) return;
    direction_ = 0;
    // An id out of range, negative ones included, means the last page.
    lastId_ = std::exchange(id_, id >= 0 && id < pageCount() ? id : pageCount() - 1);
    updatePage(0);
}

// Reaches buttons that are direct children of a page, as onTouchBegan() does.
void SPageScroller::updateButtonList() {
    for (const auto& child : children()) {
        for (const auto& node : child->children()) {
            if (auto* button = dynamic_cast<SScale9Button*>(node.get())) button->setPriority(touchPriority() + 1);
        }
    }
}

void SPageScroller::onEnter() {
    updatePage(0);
    updateButtonList();
    Layer::onEnter();
}

void SPageScroller::onExit() {
    // Left set, it would make onTouchBegan() refuse later touches.
    finger_ = nullptr;
    releaseButton();
    Layer::onExit();
}

void SPageScroller::releaseButton() {
    if (SScale9Button* button = std::exchange(held_, nullptr)) button->cancelPress();
}

float SPageScroller::travelOf(const Touch& touch) const { return toLocal(touch).x - toLocal(touch.startLocation()).x; }

bool SPageScroller::onTouchBegan(Touch& touch) {
    if (!isVisible() || !areAncestorsVisible() || pageCount() < 2 || finger_) return false;
    if (sliding_ && page().actionByTag(kSlideTag)) return false;
    updatePage(0);
    releaseButton();
    for (const auto& node : std::vector(page().children())) {
        auto* button = dynamic_cast<SScale9Button*>(node.get());
        if (!button || !button->onTouchBegan(touch)) continue;
        held_ = button;
        break;
    }
    finger_ = &touch;
    return true;
}

void SPageScroller::onTouchMoved(Touch& touch) {
    if (finger_ != &touch || !areAncestorsVisible()) return;
    const float travel = travelOf(touch);
    // Up to 20 points the button keeps its press. Once it is let go, smaller travels drag the page
    // too.
    if (held_ && std::abs(travel) <= kHoldSlack) return;
    releaseButton();
    if (slides_) updatePage(travel);
}

void SPageScroller::onTouchEnded(Touch& touch) {
    if (finger_ != &touch || !areAncestorsVisible()) return onTouchCancelled(touch);
    finger_ = nullptr;
    const float travel = travelOf(touch);
    // The reference keeps the button alive through its own handler, which may also remove pages,
    // so the count is tested again below.
    if (const Ref<SScale9Button> button = std::exchange(held_, nullptr).get()) button->onTouchEnded(touch);
    if (pageCount() < 2) return updatePage(0);
    if (std::abs(travel) > kTurnTravel) return turn(travel < 0 ? 1 : -1);
    slideHome(page().position().x);
}

void SPageScroller::onTouchCancelled(Touch& touch) {
    if (finger_ != &touch) return;
    finger_ = nullptr;
    releaseButton();
    updatePage(0);
}
