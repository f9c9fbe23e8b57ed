/*
 * Hangs a bubble over a building, takes it away, and floats claimed amounts up from where it hung.
 * The kind picks the look through two tables: a bobbing resource icon, a tip text, or the
 * warehouse's caption. Each look goes through addBubble(), which stores the place that the bobbing
 * and the claim label start from, so it has to run before them. Starting a countdown and changing
 * the selection both ask again whether the bubble shows.
 */
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/CustomLabelTTF.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "UI/Home/QenBuild.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

constexpr int kContentTag = 0;
constexpr Point kBob{0, 8}, kClaimDrop{0, 43}, kClaimRise{0, 40};
constexpr Color kFundsColor{250, 231, 49};

struct Producer {
    BuildingKind kind;
    const char* icon;
    Point offset;
    Color claimColor;
};
constexpr Producer kProducers[] = {
    {BuildingKind::He3Refinery, "resource_he3_big2.png", {-3, 36}, {0, 255, 0}},
    {BuildingKind::MetalMine, "resource_metal_big2.png", {-22, 20}, {251, 19, 232}},
    {BuildingKind::House, "resource_gold_big2.png", {0, 0}, kFundsColor},
};

struct Tip {
    BuildingKind kind;
    const char* key;
};
constexpr Tip kTips[] = {
    {BuildingKind::Shipyard, "BuildingTipText1"},        {BuildingKind::TechnologyCenter, "BuildingTipText2"},
    {BuildingKind::BlueprintCenter, "BuildingTipText3"}, {BuildingKind::RepairDock, "BuildingTipText4"},
    {BuildingKind::CommanderCenter, "BuildingTipText5"},
};

template <class Row, size_t count>
const Row* rowOf(const Row (&rows)[count], BuildingKind kind) {
    for (const Row& row : rows) {
        if (row.kind == kind) return &row;
    }
    return nullptr;
}

}  // namespace

void QenBuild::showBuildingIcon() {
    if (!record_ || bubble_ || galaxyMap().visit.visiting) return;
    // Measured from the footprint's middle: the picture's drawn height less half the footprint's
    // height. On 4 by 4 planet cells the half width is 32, so a picture drawn 120 high has its
    // bubble at 120 - 16 = 104.
    const float y = std::trunc(picture_->contentSize().height * picture_->scale() - halfWidth() / 2);
    if (const Producer* producer = rowOf(kProducers, kind_)) {
        createResCollectNode(producer->icon, producer->offset.x, y + producer->offset.y);
    } else if (const Tip* tip = rowOf(kTips, kind_)) {
        createTextNode(LocalizedString(tip->key), 0, y);
    } else if (kind_ == BuildingKind::Warehouse) {
        addBubble("filed_res_ready_bkg2.png", {0, y}, CustomLabelTTF::create("Collect", "MagistralC", 22), {45, 38});
        // Has to follow addBubble(), which has just put the bubble at kBubbleOrder.
        bubble_->setZOrder(kPictureOrder);
    }
}

void QenBuild::createResCollectNode(std::string_view picture, float x, float y) {
    Sprite* icon = QylUtils::createSprite(picture);
    icon->setScale(0.8125f);
    addBubble("filed_res_ready_bkg.png", {x, y}, icon, {37, 47});
    startMatureAnimation();
    // Made once and kept when the bubble goes, so that a claim can still float up after
    // removeBuildingIcon().
    if (claimLabel_) return;
    // Outlined, because it floats over the building's own picture.
    claimLabel_ = CustomLabelTTF::create("", "MagistralC", 22);
    claimLabel_->setVisible(false);
    addChild(claimLabel_, kPictureOrder);
}

void QenBuild::createTextNode(std::string_view text, float x, float y) {
    addBubble("filed_res_ready_bkg3.png", {x, y}, CustomLabelTTF::create(text, "MagistralC", 24), {45, 47});
}

void QenBuild::addBubble(std::string_view picture, Point place, Node* content, Point contentPlace) {
    bubblePosition_ = place;
    bubble_ = QylUtils::createSprite(picture);
    bubble_->setPosition(place);
    content->setPosition(contentPlace);
    // The tag is how getBuildingIconPos() finds the content again.
    bubble_->addChild(content, 0, kContentTag);
    addChild(bubble_, kBubbleOrder);
    // A bubble made during a countdown or a selection has to start hidden.
    updateBubbleVisibility();
}

void QenBuild::removeBuildingIcon() {
    removeChild(bubble_);
    bubble_ = nullptr;
}

void QenBuild::updateBubbleVisibility() {
    if (bubble_) bubble_->setVisible(!bar_ && !selected_);
}

void QenBuild::startMatureAnimation() {
    using namespace actions;
    // Both ends are absolute places, so the bobbing can't drift.
    bubble_->runAction(repeatForever(sequence(moveTo(0.4f, bubblePosition_ + kBob), moveTo(0.4f, bubblePosition_))));
}

void QenBuild::claimResource(std::string_view name, int amount) {
    using namespace actions;
    if (!claimLabel_) return;
    const Producer* producer = rowOf(kProducers, kind_);
    // With the bubble at y 104, the label rises from 61 to 101.
    const Point start = bubblePosition_ - kClaimDrop;
    // Ends a claim still in flight, whose hide() would otherwise cut this one short.
    claimLabel_->stopAllActions();
    claimLabel_->setPosition(start);
    claimLabel_->setColor(producer ? producer->claimColor : kFundsColor);
    claimLabel_->setText(formatText("%s +%d", name, amount));
    claimLabel_->runAction(sequence(show(), moveTo(0.8f, start + kClaimRise), hide()));
}

bool QenBuild::touchInIconRect(const Touch& touch) const {
    if (!bubble_) return false;
    // For a producer, a touch on the building itself counts as well, but only while it has a
    // bubble.
    if (rowOf(kProducers, kind_) && touchInFrameRect(touch)) return true;
    return Rect({}, bubble_->contentSize()).contains(bubble_->toLocal(touch));
}

Point QenBuild::getBuildingIconBgPos() const { return bubble_ ? bubble_->position() : Point(); }

Point QenBuild::getBuildingIconPos() const { return bubble_ ? bubble_->childByTag(kContentTag)->position() : Point(); }
