/*
 * Makes one card for each offered kind when the dialog is set up, and lets setInfo() fill the list
 * with those of one category. cards_ owns them throughout, so changing the category moves cards in
 * and out of the list without building them again. While the dialog is entered, a resource message
 * refreshes the stocks and the cost colours. After each filling, the tutorial guide is pointed at
 * a card if its task asks for one.
 */
#include "UI/Home/BuildInfoUI.h"

#include "Common/Layout/SDialogBack.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Messages.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/BuildDetailUI.h"
#include "UI/Home/BuildInfoItemUI.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

constexpr int kCardSlot = 24;
/// The guides that point at a card.
constexpr std::pair<int, BuildingKind> kGuidedKinds[] = {{5, BuildingKind::BlueprintCenter},
                                                         {106, BuildingKind::Meteor},
                                                         {36, BuildingKind::MergingCenter},
                                                         {2001, BuildingKind::MetalMine}};

}  // namespace

BuildInfoUI::BuildInfoUI() : SDialogBase("BuildInfoUI.xml", kDialogPriority, true) {}

BuildInfoUI::~BuildInfoUI() = default;

void BuildInfoUI::show(BuildCategory category, const std::string& title) {
    MainUICtrl& hud = *MainUICtrl::shareMainUICtrl();
    hud.changeDialog(DLG_BuildInfoUI);
    // The dialog now current may be of another type, and then there is nothing to fill.
    if (auto* dialog = hud.currentDialogAs<BuildInfoUI>()) dialog->setInfo(category, title);
}

void BuildInfoUI::afterInit() {
    frame_ = control<SDialogBack>("1");
    list_ = control<SScale9ButtonList>("3");
    metal_ = control<Label>("6/1/1");
    he3_ = control<Label>("6/2/1");
    funds_ = control<Label>("6/3/1");
    auto* detail = create<BuildDetailUI>();
    // The pop-up shows and hides its parent, so it needs this node as its holder.
    control("7")->addChild(detail);

    for (const auto& [id, row] : tables().GetAllFirstProperty(Table::Building)) {
        if (!isOfferedForBuilding(static_cast<BuildingKind>(id))) continue;
        auto* card = createAndInit<BuildInfoItemUI>();
        if (!card) continue;
        card->setInfo(row);
        card->setType(categoryOf(row));
        // The tag is the building's id, by which guideToCard() finds the card.
        card->setTag(id);
        card->setPopupInfoPtn(detail);
        card->setListInfo(list_->getDimension(), list_->isVertical());
        cards_.emplace_back(card);
    }
}

void BuildInfoUI::setInfo(BuildCategory category, std::string_view title) {
    list_->removeAllButton();
    frame_->setMiddleText(title);
    for (const auto& card : cards_) {
        if (card->getType() != category) continue;
        list_->addButton(card);
        // The index is the place in the list, not in cards_: the first card added gets 0. It is
        // set before updatePos(), which places the card.
        card->setIndex(list_->count() - 1);
        card->updatePos();
    }
    guideToCard();
}

void BuildInfoUI::guideToCard() {
    STaskGuideUI& guide = *STaskGuideUI::getInstance();
    for (const auto& [task, kind] : kGuidedKinds) {
        auto* card = list_->GetButtonByTag<BuildInfoItemUI>(static_cast<int>(kind));
        if (task != guide.getTaskID() || !card) continue;
        // available_ starts out true and is settled only by updateData(), which needs the labels.
        // A card not yet laid out is therefore loaded here, before isDisplayEnabled() is asked.
        if (card->getIsInit() || card->initLayout()) card->updateData();
        card->isDisplayEnabled() ? guide.setGuideScale9Button(kCardSlot, card) : guide.hide();
    }
    guide.showNext();
}

void BuildInfoUI::onEnter() {
    SDialogBase::onEnter();
    observeMessage(MSG_LOCAL_RESOURCE_CHANGED, this, &BuildInfoUI::refreshResource);
    refreshResource();
}

void BuildInfoUI::onExit() {
    // Undoes the observing done in onEnter(), so no message reaches a dialog that has left the
    // scene.
    ignoreAllMessages(this);
    SDialogBase::onExit();
}

void BuildInfoUI::refreshResource() {
    metal_->setText(QylUtils::GetCountString(playerState().stock(Resource::Metal)));
    he3_->setText(QylUtils::GetCountString(playerState().stock(Resource::He3)));
    funds_->setText(QylUtils::GetCountString(playerState().stock(Resource::Funds)));
    for (const auto& card : cards_) {
        // Cards of other categories have no parent, and a card without content has no cost labels
        // to colour yet.
        if (card->parent() && card->GetContent()) card->checkResource();
    }
}
