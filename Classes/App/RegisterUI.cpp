/*
 * Runs the naming dialog from the first picture to the moment the player's choice is sent.
 * Entering it subscribes to the two server answers and then fills the portrait list, with the
 * random cell first. Confirming sends the name and disables the button, and that disabled state is
 * also the mark of a rename under way. Either answer can enable it again or lead to
 * dealRegisterNameSuccess(), which sends the portrait, tells the rest of the client and closes the
 * dialog.
 */
#include "App/RegisterUI.h"

#include "App/RegisterUIIconItem.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Messages.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"

namespace {

enum RenameResult { kAccepted = 0, kNameTaken = 1, kNameNotAllowed = 2 };

/// For a table that offers none.
constexpr int kFirstPortrait = 0;

}  // namespace

engine::Weak<RegisterUI> RegisterUI::s_pDialog;

RegisterUI::RegisterUI() : SDialogBase("RegisterUI.xml", kMessageBoxPriority) {}

RegisterUI* RegisterUI::create() {
    // The weak pointer is tested first because an earlier dialog may be gone already.
    if (s_pDialog) s_pDialog->removeFromParent();
    auto* dialog = engine::create<RegisterUI>();
    s_pDialog = dialog->init() ? dialog : nullptr;
    return s_pDialog;
}

void RegisterUI::afterInit() {
    name_ = control<CursorTextField>("2/2/1");
    confirm_ = control<SScale9Button>("2/3");
    portraits_ = control<SScale9RadioButtonList>("2/1");
    preview_ = control<engine::Sprite>("2/5");
    portraits_->setCallback({this, &RegisterUI::OnClickHeadList});
    onTap("2/3", &RegisterUI::onUIConfirm);
    onTap("2/4", &RegisterUI::onResetName);
}

void RegisterUI::onEnter() {
    SDialogBase::onEnter();
    observeRecords(this, &RegisterUI::onCheckRegisterName, &RegisterUI::onNameFlag);
    loadHeadList();
}

void RegisterUI::onExit() {
    ignoreAllMessages(this);
    SDialogBase::onExit();
}

void RegisterUI::loadHeadList() {
    const auto addCell = [this](int portraitId) {
        if (auto* cell = RegisterUIIconItem::create()) {
            cell->setTag(portraitId);
            portraits_->addRadioButton(cell);
        }
    };
    portraits_->removeAllButton();
    // Cleared along with the buttons, since the dialog may be entered more than once and the ids
    // would otherwise pile up.
    offered_.clear();
    for (const auto& [key, row] : tables().GetAllFirstProperty(Table::HeadPortrait)) {
        // Portraits with a price in Credit are left out, both from the list and from the random
        // draw.
        if (!row.empty() && row.integer("Credit") <= 0) offered_.push_back(row.integer("HeadId"));
    }
    addCell(RANDOM_PORTRAIT_ID);
    for (const int portraitId : offered_) addCell(portraitId);
    portraits_->setSelectedID(RANDOM_PORTRAIT_ID, true);
}

void RegisterUI::OnClickHeadList(engine::Node* cell) {
    if (cell) preview_->setFrame(RegisterUIIconItem::picture(cell->tag()));
}

void RegisterUI::onResetName() { name_->setString(playerState().getRandomName()); }

void RegisterUI::onUIConfirm() {
    std::string typed = name_->getString();
    const std::string name = QylUtils::trim(typed, " \f\n\t\r\v");
    if (name.empty()) return toast("Boss80");
    if (playerState().getPlayerInfo().hasChosenName) return toast("Boss83");
    // This name needs no request, so the naming ends at once.
    if (name == playerState().getRegetstName()) return dealRegisterNameSuccess();

    net().get_MSG_REQUEST_UPDATEPLAYERNAME(name);
    confirm_->Enabled(false);
}

void RegisterUI::onCheckRegisterName(const MSG_RESP_UPDATEPLAYERNAME& answer) {
    // The button stays disabled here, because the dialog is about to close.
    if (answer.result == kAccepted) return dealRegisterNameSuccess();
    if (answer.result != kNameTaken && answer.result != kNameNotAllowed) return;
    confirm_->Enabled(true);
    toast(answer.result == kNameTaken ? "FriendText23" : "FriendText24");
}

void RegisterUI::onNameFlag(const MSG_RESP_MODIFY_NAME_FLAG& flag) {
    if (confirm_->getEnabled()) return;  // no rename under way
    if (flag.hasChosenName != 0) return dealRegisterNameSuccess();
    confirm_->Enabled(true);
}

int RegisterUI::chosenPortrait() const {
    if (portraits_->getSelectedID() >= 0) return portraits_->getSelectedID();
    // Reached for the random cell, whose id is -2, or when nothing is selected. The cast to
    // unsigned keeps the index in range even for a negative number. With ids 3, 7 and 9 on offer,
    // a draw of 4 gives index 1 and so portrait 7.
    return offered_.empty() ? kFirstPortrait : offered_[static_cast<size_t>(engine::random::next()) % offered_.size()];
}

void RegisterUI::dealRegisterNameSuccess() {
    // Holds the dialog until the end of the method, as removeFromParent() may drop the last other
    // reference.
    const engine::Ref<RegisterUI> self = this;
    const int portraitId = chosenPortrait();
    PlayerInfo& player = playerState().getPlayerInfo();
    player.role.portraitId = static_cast<uint8_t>(portraitId);
    net().get_MSG_REQUEST_SET_HEADPORTRAIT(portraitId);
    // Set before the messages below go out, so that a listener finds the new name state and
    // portrait in place.
    player.hasChosenName = true;
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_PLAYER_FACE_CHANGED);
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_POP_BULLETIN);
    removeFromParent();
    s_pDialog = nullptr;
}
