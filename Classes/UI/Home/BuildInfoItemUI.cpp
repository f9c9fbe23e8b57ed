/*
 * Turns a building row into a card, decides whether the kind can be placed, and starts the placing
 * on a tap. setInfo() must come before initLayout(), which writes the name, costs and first-level
 * text into the labels; updateData() repeats the checks whose outcome changes during play. Their
 * result lands in available_, which chooses the tap's sound and whether it goes further. The info
 * button takes a separate path and fills the detail pop-up.
 */
#include "UI/Home/BuildInfoItemUI.h"

#include "App/MainViewCtrl.h"
#include "Common/AudioPlayer.h"
#include "Common/QylUtils.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "UI/Home/BuildDetailUI.h"
#include "UI/Home/BuildMenuLook.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr Size kCardSize{240, 376};
constexpr float kPressedScale = 0.98f;
constexpr Color kAffordableColor{255, 255, 255};

/// Goes to where the kind belongs, and starts placing one there.
void addBuild(BuildingKind kind, BuildingClass where) {
    MainUICtrl& hud = *MainUICtrl::shareMainUICtrl();
    if (where == BuildingClass::Planet) {
        hud.switchView(MAINVIEW_Home);
        HomeCtrl::sharedHomeCtrl()->AddBuilding(kind, false);
    } else if (MainViewCtrl::shareMainViewCtrl()->getCurrentView() == MAINVIEW_SpacePort) {
        SpacePortCtrl::sharedSpacePortCtrl()->AddBuilding(kind, false);
    } else {
        hud.switchView(MAINVIEW_SpacePort);
        // The view was switched only a moment ago, so the placing goes through the delayed call.
        // The direct call above is for a space port that is already the current view.
        SpacePortCtrl::sharedSpacePortCtrl()->AddBuildingDelay(kind);
    }
}

}  // namespace

BuildInfoItemUI::BuildInfoItemUI() : SScale9ButtonItemBase("BuildInfoItemUI.xml") { setContentSize(kCardSize); }

BuildInfoItemUI::~BuildInfoItemUI() = default;

void BuildInfoItemUI::setInfo(const PropertyMap& row) {
    kind_ = static_cast<BuildingKind>(row.integer("BuildingID"));
    class_ = buildingClassOf(kind_);
    name_ = row.text("BuildingName");
    pictureFile_ = row.text("IconName") + ".png";
    // Level indexes start at 0, so this is the price of putting up a new building, not of an
    // upgrade.
    cost_ = BuildInfoCtrl::getCostResourceFromID(kind_, 0, class_);
}

void BuildInfoItemUI::setPopupInfoPtn(BuildDetailUI* detail) { detail_ = detail; }

bool BuildInfoItemUI::initLayout() {
    if (!SScale9ButtonItemBase::initLayout()) return false;
    setDownScale(kPressedScale);
    background_ = control<Sprite>("10");
    picture_ = control<Sprite>("2/1");
    costGroup_ = control("2/3");
    metal_ = control<Label>("2/3/3");
    he3_ = control<Label>("2/3/4");
    funds_ = control<Label>("2/3/5");
    count_ = control<Label>("2/3/6");
    requirementGroup_ = control("2/4");
    for (size_t place = 0; place < requirements_.size(); ++place) {
        requirements_[place] = control<Label>(concat("2/4/", place));
    }
    onTap("2/2", &BuildInfoItemUI::onBtnInfoClick);

    control<Label>("1")->setText(name_);
    metal_->setText(QylUtils::GetCountString(cost_.metal));
    he3_->setText(QylUtils::GetCountString(cost_.he3));
    funds_->setText(QylUtils::GetCountString(cost_.funds));
    control<Label>("3/1")->setText(describeBuilding(kind_, 0));
    control("3")->setVisible(false);
    // The picture is set from the callback, so the card can be laid out and shown before its
    // texture is there.
    textures().loadAsync(pictureFile_, {this, [this](Texture*) { showBuildingPicture(*picture_, pictureFile_); }});
    return true;
}

void BuildInfoItemUI::updateData() {
    // For a locked kind checkAvailable() is skipped and the count label keeps its old text. That
    // does not show, because the label sits in the cost group, which checkUnlocked() has just
    // hidden.
    setDisplayEnabled(checkUnlocked() && checkAvailable());
    checkResource();
}

bool BuildInfoItemUI::checkUnlocked() {
    const CardRequirements needs =
        cardRequirements(buildingRow(kind_, 0).text("Dependbuilding"), playerState().GetBulidInfoCtrl());
    for (size_t place = 0; place < requirements_.size(); ++place) {
        Label& label = *requirements_[place];
        label.setVisible(needs[place].has_value());
        // An unused place has no requirement to read, and its label was hidden above.
        if (!needs[place]) continue;
        label.setText(needs[place]->caption());
        label.setColor(conditionColor(needs[place]->met));
    }
    // Empty places count as met, so a kind without requirements is unlocked and shows its costs.
    const bool unlocked = areMet(needs);
    costGroup_->setVisible(unlocked);
    requirementGroup_->setVisible(!unlocked);
    return unlocked;
}

bool BuildInfoItemUI::checkAvailable() {
    const BuildInfoCtrl& buildings = playerState().GetBulidInfoCtrl();
    const int count = buildings.getAllBuildingNumberByID(kind_), limit = buildings.getBuildLimitByID(kind_);
    count_->setText(formatText("%d/%d", count, limit));
    // The limit itself is excluded: at 1 of 2 one more may be placed, at 2 of 2 the card turns
    // grey.
    return count < limit;
}

void BuildInfoItemUI::checkResource() {
    // Each resource is coloured by itself. A shortage only reddens the figure and leaves
    // available_ alone, so the card can still be tapped.
    const CostCover cover = BuildInfoCtrl::GetBuildNeedResourceIsEnough(cost_);
    metal_->setColor(cover.metal ? kAffordableColor : kUnmetColor);
    he3_->setColor(cover.he3 ? kAffordableColor : kUnmetColor);
    funds_->setColor(cover.funds ? kAffordableColor : kUnmetColor);
}

void BuildInfoItemUI::setDisplayEnabled(bool enabled) {
    available_ = enabled;
    QylUtils::setSpriteGrayMode(background_, !enabled);
    QylUtils::setSpriteGrayMode(picture_, !enabled);
}

void BuildInfoItemUI::buttonClick() {
    AudioPlayer::getInstance()->play(available_ ? Sound::Click : Sound::Error);
    if (available_) dealBuildFunc();
}

void BuildInfoItemUI::dealBuildFunc() {
    // During a space fight a tap on a defence ends here, after the click sound, and the dialog
    // stays open.
    if (class_ == BuildingClass::SpacePort && playerState().GetFightInfoCtrl().isSpaceFighting()) return;
    // Hiding the dialog may drop the last other reference to this card, and kind_ and class_ are
    // still read after it.
    const Ref<Node> self = this;
    MainUICtrl::shareMainUICtrl()->hideDialog();
    addBuild(kind_, class_);
}

void BuildInfoItemUI::onBtnInfoClick() {
    if (!detail_) return;
    detail_->setItemPtn(this);
    detail_->setUIActive(true);
    detail_->setID(kind_);
    detail_->setIconName(pictureFile_, {});
    detail_->setTitle(name_);
    detail_->setComment(describeBuilding(kind_, 0));
    // The setters only store their values; the dirty flag asks for the update that puts them on
    // screen.
    detail_->setDataDirty(true);
}
