/*
 * Assembles a dialog's frame from pieces of a layout and animates them at each showing.
 * initLayout() pairs each control it finds with a rule; onShow() fits the pieces to the content
 * size, starts their actions and hides the node's other children. The centre's fade ends in
 * onShowActionEnd(), which restores those children, and onHide() does so early if the opening is
 * cut short.
 */
#include "Common/Layout/SPopupDialog.h"

#include "Common/Layout/DialogHost.h"
#include "engine/actions/Actions.h"
#include "engine/render/View.h"

using namespace engine;

namespace {

constexpr float kFlightTime = 0.25f, kGrowthTime = 0.2f;
constexpr std::string_view kCloseButton = "2/1", kLowerLeft = "9", kUpperRight = "2", kCenter = "11";

enum class Opening { GrowAcross, GrowUp, FromAbove, FromLeft, FromRight, FadeIn };

}  // namespace

struct SPopupDialog::Rule {
    std::string_view path;
    Point corner;   ///< the one that it moves with
    Point stretch;  ///< 1 along each axis on which it grows with the frame
    Opening opening;
};

SPopupDialog* SPopupDialog::create(int priority) {
    auto* frame = engine::create<SPopupDialog>(priority);
    frame->initLayout();
    return frame;
}

bool SPopupDialog::initLayout() {
    // clang-format off
    static const Rule kRules[] = {
        {"1",         {-1,  1}, {1, 0}, Opening::GrowAcross},
        {"8",         { 1,  1}, {0, 0}, Opening::GrowAcross},
        {kUpperRight, { 1,  1}, {0, 0}, Opening::FromAbove},
        {"3",         {-1,  1}, {0, 0}, Opening::GrowUp},
        {"4",         {-1, -1}, {0, 1}, Opening::GrowUp},
        {kLowerLeft,  {-1, -1}, {0, 0}, Opening::FromLeft},
        {"5",         {-1, -1}, {1, 0}, Opening::GrowAcross},
        {"6",         { 1, -1}, {0, 0}, Opening::GrowAcross},
        {"10",        { 1, -1}, {0, 0}, Opening::FromRight},
        {"7",         { 1,  1}, {0, 1}, Opening::GrowUp},
        {kCenter,     {-1,  1}, {1, 1}, Opening::FadeIn},
    };
    // clang-format on
    SFileNode::initLayout();
    if (FindControl(kCloseButton)) onTap(kCloseButton, &SPopupDialog::onDialogClose);
    pieces_.clear();
    for (const Rule& rule : kRules) {
        if (Node* node = FindControl(rule.path)) pieces_.push_back({&rule, node, node->position()});
    }
    if (const Node* from = FindControl(kLowerLeft), *to = FindControl(kUpperRight); from && to) {
        span_ = {to->position().x - from->position().x, to->position().y - from->position().y};
    }
    return true;
}

void SPopupDialog::fitPieces() {
    const Point growth(contentSize().width - span_.width, contentSize().height - span_.height);
    span_ = contentSize();
    // With a span of 400 and a content width of 600, growth is 200: pieces at a right corner move
    // by 100, those at a left corner by -100, and stretched ones widen by 200. As span_ is now the
    // new size, the next call adds nothing unless the size changes.
    for (auto& [rule, node, rest] : pieces_) {
        rest += Point(rule->corner.x * growth.x / 2, rule->corner.y * growth.y / 2);
        node->setPosition(rest);
        if (rule->stretch == Point()) continue;
        const Size size = node->contentSize();
        node->setContentSize({size.width + rule->stretch.x * growth.x, size.height + rule->stretch.y * growth.y});
    }
}

Ref<Action> SPopupDialog::buildAction(const Piece& piece) {
    using namespace actions;
    Node& node = *piece.node;
    const Size size = node.contentSize(), window = view().designSize();
    // The window's corners in the layout's space let a flying piece start one of its own widths or
    // heights beyond the edge.
    const Point low = layoutRoot()->toLocal(Point()), high = layoutRoot()->toLocal(Point(window.width, window.height));
    const auto flyFrom = [&](Point start) {
        node.setPosition(start);
        return moveTo(kFlightTime, piece.rest);
    };
    const auto growFrom = [&](float scaleX, float scaleY) {
        node.setScaleX(scaleX);
        node.setScaleY(scaleY);
        // Growth waits until the flying pieces have landed at 0.25 seconds, and ends at 0.45.
        return sequence(delay(kFlightTime), scaleTo(kGrowthTime, 1));
    };

    switch (piece.rule->opening) {
        case Opening::GrowAcross:
            return growFrom(0, 1);
        case Opening::GrowUp:
            return growFrom(1, 0);
        case Opening::FromAbove:
            return flyFrom({piece.rest.x, high.y + size.height});
        case Opening::FromLeft:
            return flyFrom({low.x - size.width, piece.rest.y});
        case Opening::FromRight:
            return flyFrom({high.x + size.width, piece.rest.y});
        case Opening::FadeIn:
            break;
    }
    if (auto* tintable = dynamic_cast<Tintable*>(&node)) tintable->setOpacity(0);
    return sequence(delay(kFlightTime), fadeIn(kGrowthTime), call(this, &SPopupDialog::onShowActionEnd));
}

void SPopupDialog::onShow() {
    fitPieces();
    for (const Piece& piece : pieces_) {
        // onShow() may run again during an opening, and the earlier action would move the piece
        // against the new one.
        piece.node->stopAllActions();
        piece.node->runAction(buildAction(piece));
    }
    // Only the centre's fade brings the children back.
    if (FindControl(kCenter)) hideChildren();
}

void SPopupDialog::hideChildren() {
    // A list that is already filled is kept: the children are hidden by then, and saving again
    // would lose their real visibility.
    if (visibilities_.empty()) {
        // A copy is walked, as setVisible() can run a child's hooks and they may change the list.
        for (const auto& child : std::vector(children())) {
            if (child == layoutRoot()) continue;
            visibilities_.emplace_back(child, child->isVisible());
            child->setVisible(false);
        }
    }
    // setVisible() can call onShow() while the root is still hidden. Showing it here stops
    // refresh() from starting the opening again.
    layoutRoot()->setVisible(true);
}

void SPopupDialog::onShowActionEnd() {
    // The list is emptied first, so a second call restores nothing. Children destroyed meanwhile
    // read as null.
    for (const auto& [child, visible] : std::exchange(visibilities_, {})) {
        if (child) child->setVisible(visible);
    }
}

void SPopupDialog::onDialogClose() { DialogHost::current().closeDialog(); }
