/*
 * Runs a dispatch from the choice of fleets to the request that sends them. Opening the dialog
 * asks the server about the target and its owner and lists the home fleets as cards; the answers
 * come back through the observers set in onEnter and decide which buttons show. Each tap on a card
 * keeps the list of chosen ids, the labels and the port map in step. A send button starts a chain
 * of checks and message boxes, in which each callback either stops or passes on, and Fight ends it
 * by sending the requests and closing the dialog.
 */
#include "UI/Galaxy/SDispatchFleetUI.h"

#include <algorithm>

#include "Common/AudioPlayer.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Corps.h"
#include "Net/Records/Galaxy.h"
#include "Net/Records/Social.h"
#include "UI/Battle/SEctypeMapFleetItem.h"
#include "UI/Battle/SSpaceportMapView.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Item/SIncreaseQuantityUI.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SMallQuickBuyBox.h"
#include "UI/Social/Portrait.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

using namespace engine;

namespace {

using Target = MSG_RESP_JUMPGALAXYSHIP::Target;
using Access = MSG_RESP_JUMPGALAXYSHIP::Access;
using Style = MessageBox::Style;

/// The tag of the button that sends with the attack flag.
constexpr int kAttackTag = 8;
/// A close button that answers neither of the box's buttons.
constexpr int kCloseAnswersNothing = 1000;
constexpr float kPortraitScale = 0.5f;

MainUICtrl& hud() { return *MainUICtrl::shareMainUICtrl(); }
std::string title() { return LocalizedString("CommonMsgBox_Title"); }

}  // namespace

void SDispatchFleetUI::show(int galaxyId, int kind) {
    MainUICtrl& ui = hud();
    if (ui.currentDialog) {
        ui.changeDialog(DLG_SDispatchFleetUI, true, true);
    } else {
        ui.showDialog(DLG_SDispatchFleetUI, true);
    }
    // Looked up only after the dialog has been opened; if another type is current, no target is
    // set.
    if (auto* dialog = ui.currentDialogAs<SDispatchFleetUI>()) dialog->setInfo(galaxyId, kind);
}

SDispatchFleetUI::SDispatchFleetUI() : SDialogBase("SDispatchFleetUI.xml", kDialogPriority, true) {}

SDispatchFleetUI::~SDispatchFleetUI() = default;

void SDispatchFleetUI::afterInit() {
    fleets_ = control<SScale9ButtonList>("4/4");
    count_ = formatLabel("4/6");
    cost_ = formatLabel("4/5");
    position_ = formatLabel("4/9");
    position_->setText("");  // until the target's profile arrives
    map_ = control<SSpaceportMapView>("4/10");
    attackButton_ = control<SScale9Button>("4/8");
    sendButton_ = control<SScale9Button>("4/1");
    synchronise_ = control<SScale9Button>("4/3");
    back_ = control("4/2");
    heading_ = control("4/20");
    owner_ = control("4/101");
    picture_ = control<Sprite>("4/101/1");
    ownerName_ = control<Label>("4/101/2");
    ownerCorps_ = control<Label>("4/101/3");

    // Both send buttons share onGoClick, which tells them apart by this tag alone.
    attackButton_->setTag(kAttackTag);
    fleets_->setCallback({this, &SDispatchFleetUI::onFleetClick});
    onTap("4/8", &SDispatchFleetUI::onGoClick);
    onTap("4/1", &SDispatchFleetUI::onGoClick);
    onTap("4/3", &SDispatchFleetUI::onSyncronizeClick);
    onTap("4/2", &SDispatchFleetUI::onBackClick);
    onTap("4/7", &SDispatchFleetUI::onDialogClose);

    // With a dialog to go back to, the heading gives way to the back button that onEnter shows;
    // without one, the owner's block moves to the left edge instead.
    if (hud().hasBackDialog()) {
        heading_->setVisible(false);
    } else {
        owner_->setPositionX(0);
    }
    setDispatchEnabled(false);
}

void SDispatchFleetUI::onEnter() {
    SDialogBase::onEnter();
    back_->setVisible(hud().hasBackDialog());
    observeRecords(this, &SDispatchFleetUI::onRespJumpGalaxyShip, &SDispatchFleetUI::onRequestShipTeamInfo,
                   &SDispatchFleetUI::onRevUserinfo);
}

// The corps answer is dropped here as well, although onEnter does not ask for it: onRevUserinfo
// starts to observe it when a profile needs it.
void SDispatchFleetUI::onExit() {
    for (const int id : {MSG_RESP_JUMPGALAXYSHIP::kId, MSG_RESP_SHIPTEAMINFO::kId, MSG_RESP_USERINFO::kId,
                         MSG_RESP_CONSORTIAPROCLAIM::kId}) {
        ignoreMessage(this, id);
    }
    SDialogBase::onExit();
}

void SDispatchFleetUI::setInfo(int galaxyId, int kind) {
    // Set before the requests go out, since onRevUserinfo compares each profile with it.
    targetGalaxy_ = galaxyId;
    limit_ = kLimit;
    // Filled again for another target, it forgets what it was told of the last one until the new answer comes.
    target_ = {};
    // Both buttons are shown, though disabled, until onRespJumpGalaxyShip learns which of them fit
    // the target.
    attackButton_->setVisible(true);
    sendButton_->setVisible(true);
    ownerId_ = playerState().getPlayerBuildInfo().mapBlock;
    net().get_MSG_REQUEST_JUMPGALAXYSHIP(ownerId_, targetGalaxy_, kind);
    net().get_MSG_REQUEST_SPACEINFO(ownerId_, targetGalaxy_);
    net().get_MSG_REQUEST_USERINFO(-1, targetGalaxy_, -1, -1, "");
    UpdateData();
}

// Starts the choice over: the chosen ids, their count and the cards are cleared together, because
// onFleetClick changes them only step by step and would carry an old difference on.
void SDispatchFleetUI::UpdateData() {
    UpdateLabelFormat(cost_, 0);
    synchronised_ = true;
    synchronisedSeconds_ = 0;

    setDispatchEnabled(false);
    chosenCount_ = 0;
    chosen_.clear();
    fleets_->removeAllButton();
    // Only now that the cards chosen before are gone does the caption read no time.
    showSynchronisedTime();
    for (const auto& [fleetId, fleet] : playerState().GetShipInfoCtrl().GetHomeGalaxyShipInfo()) {
        SEctypeMapFleetItem* card = SEctypeMapFleetItem::create();
        // The fleet's id is the tag, by which taps, fleet answers and He3 requests find the fleet
        // again.
        card->setTag(fleetId);
        fleets_->addButton(card);
    }
    UpdateLabelFormat(count_, 0, limit_);
    map_->setOwnerShip(chosen_);
}

void SDispatchFleetUI::setDispatchEnabled(bool enabled) {
    attackButton_->Enabled(enabled);
    sendButton_->Enabled(enabled);
}

// Buttons of another type are left out. The list keeps owning the cards, so the pointers must not
// be held past a removeAllButton().
std::vector<SEctypeMapFleetItem*> SDispatchFleetUI::cards() const {
    std::vector<SEctypeMapFleetItem*> found;
    for (const Ref<SScale9Button>& button : fleets_->buttons()) {
        if (auto* card = dynamic_cast<SEctypeMapFleetItem*>(button.get())) found.push_back(card);
    }
    return found;
}

void SDispatchFleetUI::onFleetClick(Node* sender) {
    auto* card = dynamic_cast<SEctypeMapFleetItem*>(sender);
    if (!card) return;
    // The card's state is read as the one after the tap: selected means that the fleet has just
    // been added.
    const bool chosen = card->IsSelected();
    chosenCount_ += chosen ? 1 : -1;
    setDispatchEnabled(chosenCount_ > 0);
    if (chosen) {
        chosen_.push_back(card->tag());
    } else if (const auto found = std::ranges::find(chosen_, card->tag()); found != chosen_.end()) {
        // Erasing keeps the order in which the others were chosen, which is also the order in
        // which Fight sends them.
        chosen_.erase(found);
    }
    UpdateLabelFormat(count_, fleetCount(), limit_);
    UpdateLabelFormat(cost_, jumpActionPoints(fleetCount()));
    map_->setOwnerShip(chosen_);
    if (chosen) map_->gotoOwnerShipTeam(card->tag());
    showSynchronisedTime();
}

// Fleets that fly together take as long as the slowest, so chosen cards of 120 and 300 seconds
// show 300, and no chosen card shows 0. When not synchronised, a text takes the label's place and
// synchronisedSeconds_ keeps its last value.
void SDispatchFleetUI::showSynchronisedTime() {
    if (!synchronised_) {
        synchronise_->setLabel(LocalizedString("DisptchText3"));
        return;
    }
    synchronisedSeconds_ = 0;
    for (const SEctypeMapFleetItem* card : cards()) {
        if (card->IsSelected()) synchronisedSeconds_ = std::max(synchronisedSeconds_, card->largestTransitionTime());
    }
    synchronise_->setLabel(QylUtils::GetTimeFormat(synchronisedSeconds_));
}

void SDispatchFleetUI::onSyncronizeClick() {
    synchronised_ = !synchronised_;
    showSynchronisedTime();
}

void SDispatchFleetUI::onBackClick() { onDialogReturn(); }

// Checks the action points first, then the target's protection, and asks for consent last, so that
// nobody confirms a dispatch that is refused anyway. Both flags are set anew on each tap, so an
// earlier abandoned attempt leaves nothing behind.
void SDispatchFleetUI::onGoClick(Node* sender) {
    const int fleets = fleetCount();
    const int actionPoints = jumpActionPoints(fleets);
    attack_ = sender && sender->tag() == kAttackTag;
    spedUp_ = false;

    const int held = playerState().getPlayerResourceInfo().actionPoints;
    if (held < actionPoints) {
        return SCommonMsgBox::showMsgBox(title(), formatText(LocalizedString("NeedSpText2"), actionPoints),
                                         {this, &SDispatchFleetUI::onMsgBoxAccept2});
    }
    // Protection stops only an attack; the plain send button goes on.
    if (attack_ && target_.access == Access::Protected) {
        return SCommonMsgBox::showMsgBox(Style::OneButton, title(), LocalizedString("GalaxyText2"));
    }
    // A resource star skips the question about speeding up, so spedUp_ stays false on this path.
    if (isResourceStar() && !attack_) return onMakeSureFight1(Button::Confirm);
    SCommonMsgBox::showMsgBox(
        Style::ConfirmOnLeft, title(), formatText(LocalizedString("NeedSpText1"), actionPoints, jumpMallPoints(fleets)),
        {this, &SDispatchFleetUI::onMsgBoxAccept}, LocalizedString("DisptchText4"), LocalizedString("DisptchText5"));
    // The box's second button reports Cancel and means a sped-up dispatch, so closing the box must
    // give a code of its own or it would send the fleets.
    SCommonMsgBox::getSingleton()->setCloseCode(kCloseAnswersNothing);
}

void SDispatchFleetUI::onMsgBoxAccept2(Button button) {
    if (button != Button::Confirm) return;
    // Worked out again from the current values, since the points may have changed while the box
    // was open. A cost of 25 with 8 held lacks 17, and (17 + 9) / 10 gives 2 items.
    const int cost = jumpActionPoints(fleetCount());
    const int held = playerState().getPlayerResourceInfo().actionPoints;
    SMallQuickBuyBox::show(kActionPointItem, actionPointItemsFor(cost, held), true);
}

void SDispatchFleetUI::onMsgBoxAccept(Button button) {
    // Both buttons send, and Cancel sends sped up; the close code ends here.
    if (button != Button::Confirm && button != Button::Cancel) return;
    spedUp_ = button == Button::Cancel;
    AudioPlayer::getInstance()->play(Sound::Attack);
    // A running truce asks once more, and only Confirm leads on to onMakeSureFight1.
    if (playerState().isHaveTimeQueueStateByType(enPlayerTimeQueueType::Truce)) {
        return SCommonMsgBox::showMsgBox(Style::ConfirmOnLeft, "", LocalizedString("CorpsText49"),
                                         {this, &SDispatchFleetUI::onMakeSureFight1});
    }
    onMakeSureFight1(Button::Confirm);
}

// Reached from a message box and also called directly with Confirm when there is nothing to ask.
// It counts the selected cards afresh and adds up their missing He3 before anything is sent.
void SDispatchFleetUI::onMakeSureFight1(Button button) {
    if (button != Button::Confirm) return;
    int chosen = 0;
    // Summed in 64 bits, as the needs of many fleets together could exceed an int.
    int64_t need = 0;
    for (const SEctypeMapFleetItem* card : cards()) {
        if (!card->IsSelected()) continue;
        ++chosen;
        need += card->NeedHe3();
    }
    if (chosen > limit_) return Alert::getInstance()->show(formatText(LocalizedString("BattleTXT08"), limit_));
    const MSG_RESP_PLAYERRESOURCE& resources = playerState().getPlayerResourceInfo();
    // Too little He3 does not forbid the dispatch: after Confirm, SupplyFull shares out what there
    // is.
    if (int64_t{resources.he3} < need) {
        return SCommonMsgBox::showMsgBox(title(), LocalizedString("EctypeMapUIText1"),
                                         {this, &SDispatchFleetUI::onMakeSureFight2});
    }
    // Here Confirm sends at normal speed, Cancel opens SIncreaseQuantityUI, and closing the box
    // does neither.
    if (spedUp_ && resources.mallPoints < static_cast<uint32_t>(jumpMallPoints(fleetCount()))) {
        SCommonMsgBox::showMsgBox(Style::ConfirmOnLeft, title(), LocalizedString("DisptchText6"),
                                  {this, &SDispatchFleetUI::onMakeSureInsufficientMallPoints},
                                  LocalizedString("DisptchText4"), LocalizedString("DisptchText7"));
        return SCommonMsgBox::getSingleton()->setCloseCode(kCloseAnswersNothing);
    }
    Fight();
}

void SDispatchFleetUI::onMakeSureFight2(Button button) {
    if (button == Button::Confirm) Fight();
}

void SDispatchFleetUI::onMakeSureInsufficientMallPoints(Button button) {
    // Cleared before Fight reads it, so that the request goes out without the speed-up and no mall
    // points are announced as spent.
    spedUp_ = false;
    if (button == Button::Confirm) return Fight();
    if (button == Button::Cancel) SIncreaseQuantityUI::show(0);
}

// Goes by the order of the cards, not of the choice. With 100 He3 and needs of 60, 0 and 70, the
// first fleet gets 60, the second is skipped, the third gets the remaining 40 and later ones get
// nothing.
void SDispatchFleetUI::SupplyFull() {
    // Counted down locally, so that the requests together never ask for more than the player held
    // at the start.
    int64_t left = playerState().getPlayerResourceInfo().he3;
    for (const SEctypeMapFleetItem* card : cards()) {
        if (!card->IsSelected()) continue;
        const int need = card->NeedHe3();
        if (need <= 0) continue;
        // The later fleets get nothing once the player's He3 has run out.
        if (left <= 0) break;
        // The amount lies between 1 and the fleet's need, so the cast cannot wrap.
        const auto given = static_cast<uint32_t>(std::min<int64_t>(need, left));
        net().get_MSG_REQUEST_LOADSHIPTEAM(card->tag(), given);
        left -= given;
    }
}

void SDispatchFleetUI::Fight() {
    // Takes at most the first 60 in the order of choice; the smaller of the two lengths keeps the
    // end iterator within the list.
    std::vector<int> fleetIds(chosen_.begin(), chosen_.begin() + std::min<ptrdiff_t>(std::ssize(chosen_), kLimit));
    const int fleets = static_cast<int>(fleetIds.size());
    // The He3 requests go out before the one that sends the fleets off.
    SupplyFull();
    // A resource star has a request of its own, which carries none of the attack, synchronised and
    // speed-up flags.
    if (isResourceStar()) {
        net().get_MSG_REQUEST_GOTORESOURCESTAR(ownerId_, targetGalaxy_, fleetIds);
    } else {
        net().get_MSG_REQUEST_JUMPSHIPTEAM(ownerId_, targetGalaxy_, attack_, synchronised_, spedUp_, fleetIds);
    }
    if (spedUp_) {
        Alert::getInstance()->show(
            formatText(LocalizedString("SDispatchFleetUI_4"), jumpActionPoints(fleets), jumpMallPoints(fleets)));
    }
    // Read before the dialog closes, so that nothing of this object is needed after closeDialog().
    const bool toResourceStar = isResourceStar();
    hud().closeDialog();
    RadarUI_ShowRadarFrame(toResourceStar ? 1 + static_cast<int>(FleetTab::Sent) : 1);
}

void SDispatchFleetUI::onRespJumpGalaxyShip(const MSG_RESP_JUMPGALAXYSHIP& answer) {
    target_ = answer;
    // An ordinary target shows only the attack button for Attack, both for DefendOrAttack, and
    // only the send button for any other access. A target that matches no case hides both.
    bool attack = false, send = false;
    switch (answer.target) {
        case Target::Ordinary:
            attack = answer.access == Access::Attack || answer.access == Access::DefendOrAttack;
            send = answer.access != Access::Attack;
            break;
        case Target::ResourceStar:
            send = true;
            break;
        case Target::AttackOnly:
            attack = true;
            break;
    }
    attackButton_->setVisible(attack);
    sendButton_->setVisible(send);
}

void SDispatchFleetUI::onRequestShipTeamInfo(const MSG_RESP_SHIPTEAMINFO& details) {
    auto* card = fleets_->GetButtonByTag(details.fleetId);
    // A tag without a card gives null, and the cast passes null on, so one check covers both a
    // missing card and one of another type.
    auto* fleet = dynamic_cast<SEctypeMapFleetItem*>(card);
    if (!fleet) return;
    fleet->setDataDirty();
    // An unselected card is only marked as out of date. A selected one is refreshed at once,
    // because its time counts towards the label.
    if (!fleet->IsSelected()) return;
    fleet->updateData();
    showSynchronisedTime();
}

void SDispatchFleetUI::onRevUserinfo(const MSG_RESP_USERINFO& profile) {
    // Other screens ask for profiles too: only the target's is shown.
    if (profile.galaxyId != targetGalaxy_) return;
    ownerName_->setText(profile.corpsName.view());
    ownerCorps_->setText(profile.name.view());
    corpsId_ = profile.corpsId;

    // Stays for any kind without a picture of its own, and for a corps until its flag arrives.
    std::string picture = "NullFrame.png";
    float scale = 1;
    switch (profile.kind) {
        case MSG_RESP_USERINFO::Kind::Player:
            picture = Portrait_GetPortrait(profile.portraitId, false);
            scale = kPortraitScale;
            break;
        case MSG_RESP_USERINFO::Kind::Instance:
            // A negative id means that no corps holds the instance, so there is no flag to ask
            // for.
            if (corpsId_ < 0) {
                picture = "instance_iconx.png";
                break;
            }
            // Dropped before it is observed again, so that a second profile does not register the
            // same handler twice.
            ignoreMessage(this, MSG_RESP_CONSORTIAPROCLAIM::kId);
            observeRecords(this, &SDispatchFleetUI::onRespCopsInfo);
            net().get_MSG_REQUEST_CONSORTIAPROCLAIM(corpsId_);
            break;
        case MSG_RESP_USERINFO::Kind::Boss:
            picture = "image_48.png";
            break;
    }
    UpdateLabelFormat(position_, int{profile.x}, int{profile.y});
    // Without a frame the picture shown before stays, but the scale is set in either case, so a
    // half-size portrait does not shrink the next picture.
    if (SpriteFrame* frame = QylUtils::createIconSprite(picture)) picture_->setFrame(frame);
    picture_->setScale(scale);
}

void SDispatchFleetUI::onRespCopsInfo(const MSG_RESP_CONSORTIAPROCLAIM& corps) {
    // An answer about another corps is passed over and the wait goes on. The matching one ends it,
    // and a flag of 3 then loads corp_3.png.
    if (corps.corpsId != corpsId_) return;
    ignoreMessage(this, MSG_RESP_CONSORTIAPROCLAIM::kId);
    if (SpriteFrame* frame = QylUtils::createIconSprite(formatText("corp_%d.png", int{corps.flag}))) {
        picture_->setFrame(frame);
    }
}
