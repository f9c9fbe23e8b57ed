/*
 * Provides the scan effect for icons and the gleams for dialogs, and makes either by its number.
 * The scan keeps a fixed row of line sprites and changes only their opacity on a timer. The dialog
 * light owns no sprites: a single node with both gleams is handed to whichever light enters the
 * stage.
 */
#include "Common/Widgets/ActionNode.h"

#include <span>

#include "Common/QylUtils.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr float kScanInterval = 0.06f;
constexpr uint8_t kDim = 50;
/// The band's opacities, from its front line back.
constexpr uint8_t kBand[] = {255, 175, 95};
constexpr int kBandLines = std::size(kBand);

// One straight run along an edge; a negative distance goes left. The first one below runs from x =
// 86 to 236.
struct Glide {
    Point from;
    float distance, seconds;
};
constexpr Glide kAlongBottom[] = {{{86, 43}, 150, 0.4f}, {{330, 84}, 540, 1.4f}};
constexpr Glide kAlongTop[] = {{{890, 552}, -110, 0.3f}, {{685, 601}, -410, 1.2f}, {{180, 552}, -110, 0.3f}};
constexpr float kGleamRest = 3;

Sprite* createGleam(std::span<const Glide> glides) {
    using namespace actions;
    List steps{show()};
    for (const auto& [from, distance, seconds] : glides) {
        steps.push_back(place(from));
        // Fading in over the first half and out over the second leaves the gleam invisible at the
        // end, so its jump to the next start isn't seen.
        steps.push_back(parallel(moveBy(seconds, {distance, 0}), sequence(fadeIn(seconds / 2), fadeOut(seconds / 2))));
    }
    steps.insert(steps.end(), {hide(), delay(kGleamRest)});

    Sprite* gleam = QylUtils::createSprite("act_dialog_light.png");
    gleam->setVisible(false);
    gleam->runAction(repeatForever(sequence(steps)));
    return gleam;
}

struct SharedLight {
    SharedLight() {
        node->addChild(createGleam(kAlongBottom));
        node->addChild(createGleam(kAlongTop));
    }
    // This reference keeps the gleams alive while no dialog shows them.
    Ref<Node> node = make<Node>();
};

}  // namespace

void ActionNode::resumAction() {
    for (const auto& child : children()) child->resume();
}

void ActionNode::pauseAction() {
    for (const auto& child : children()) child->pause();
}

void ActionNode::onEnter() {
    Node::onEnter();
    resumAction();
}

void ActionNode::onExit() {
    pauseAction();
    Node::onExit();
}

ActionIconScan::ActionIconScan() {
    constexpr int kWidestFrom = 5;
    for (int i = 0; i < kLines; ++i) {
        Sprite* line = lines_[i] = QylUtils::createSprite("icon_scan_line.png");
        line->setPosition({-55, -26 - 4 * i});
        line->setOpacity(kDim);
        line->setScaleX(0.8f + 0.7f * std::min({i, kLines - 1 - i, kWidestFrom}));
        addChild(line);
    }
}

void ActionIconScan::startAction() { schedule(&ActionIconScan::updateScan, kScanInterval); }

void ActionIconScan::updateScan(float) {
    for (int i = 0; i < kLines; ++i) {
        const int behind = step_ - i;
        lines_[i]->setOpacity(behind >= 0 && behind < kBandLines ? kBand[behind] : kDim);
    }
    // The extra steps let the band run out past the last line; at step 15 all lines are dim, then
    // the sweep starts over.
    step_ = (step_ + 1) % (kLines + kBandLines);
}

Node* ActionDialogLight::getActionNode() { return service<SharedLight>().node; }

// The light replaces the effects' entry and exit: the gleams it lends are not its children to resume or pause.
void ActionDialogLight::onEnter() {
    Node::onEnter();  // NOLINT(bugprone-parent-virtual-call)
    addChild(getActionNode());
}

void ActionDialogLight::onExit() {
    // Another light may have taken the node since, and it must keep it. The gleams get their
    // actions just once, in createGleam(), so these have to survive the removal.
    if (getActionNode()->parent() == this) removeChild(getActionNode(), Cleanup::No);
    Node::onExit();  // NOLINT(bugprone-parent-virtual-call)
}

ActionNode* ActionFact::createAction(int type) {
    if (type == kIconScan) return create<ActionIconScan>();
    if (type == kDialogLight) return create<ActionDialogLight>();
    return nullptr;
}
