/*
 * Shows the game servers as buttons in two columns and holds back the login while the player
 * chooses. The constructor raises that hold, and cleanup or the destructor lets it go through
 * releaseLogin(). Confirming stores the chosen number first, then moves the login on, and removes
 * the screen last.
 */
#include "App/SelectServerUI.h"

#include <atomic>

#include "App/ServerName.h"
#include "Common/Widgets/Alert.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/NetCtrl.h"

namespace {

constexpr engine::Rect kButtonInset{20, 30, 1, 1};
constexpr engine::Size kButtonSize{300, 70}, kCellSize{320, 80};
constexpr int kColumns = 2, kNameFontSize = 24;
constexpr engine::Color kPlain{255, 255, 255}, kChosen{255, 255, 0};

/// Other threads only compare it with null.
std::atomic<const SelectServerUI*> openScreen;

engine::Point placeOf(int index) {
    // Gives a cell's centre, with rows running downwards from zero. Index 3 is column 1 of row 1,
    // so it lies at (480, -120).
    const int column = index % kColumns, row = index / kColumns;
    return {(static_cast<float>(column) + 0.5f) * kCellSize.width,
            -(static_cast<float>(row) + 0.5f) * kCellSize.height};
}

}  // namespace

SelectServerUI::SelectServerUI() : SingleDialog("SelectServerUI.xml", kDialogPriority) {
    openScreen = this;
    net().setChoosingServer(true);
}

SelectServerUI::~SelectServerUI() { releaseLogin(); }

bool SelectServerUI::isShowed() { return openScreen != nullptr; }

void SelectServerUI::cleanup() {
    releaseLogin();
    SDialogBase::cleanup();
}

void SelectServerUI::releaseLogin() {
    // Makes a second call harmless, and keeps an old screen that dies late from ending the hold of
    // a newer one.
    if (openScreen != this) return;
    openScreen = nullptr;
    net().setChoosingServer(false);
}

void SelectServerUI::afterInit() {
    list_ = control<SScale9ButtonList>("2");
    list_->setCallback({this, &SelectServerUI::buttonCallback});
    onTap("3", &SelectServerUI::onUIConfirm);
    control("1/2/1")->setVisible(false);
}

void SelectServerUI::setGameServerInfo(std::span<const GameServerInfoEx> servers) {
    list_->removeAllButton();
    // The old choice goes with its button, so a confirm after a refill needs a new tap.
    selected_ = nullptr;
    for (const GameServerInfoEx server : servers) {
        SScale9Button* button = SScale9Button::createWithFrame("textbg2.png", kButtonInset);
        if (!button) return;
        const int id = server.serverId;
        button->setTag(id);
        button->setLabel(serverName(id));
        button->setLabelFontSize(kNameFontSize);
        button->setContentSize(kButtonSize);
        // The count is taken before the button joins, so it is the index of the new one.
        list_->addButton(button, placeOf(list_->count()));
    }
}

void SelectServerUI::buttonCallback(engine::Node* sender) {
    if (selected_) selected_->setColor(kPlain);
    // A sender that is no such button leaves nothing chosen.
    selected_ = dynamic_cast<SScale9Button*>(sender);
    if (selected_) selected_->setColor(kChosen);
}

void SelectServerUI::onUIConfirm() {
    if (!selected_) return toast("Server42");
    playerState().SetGameServerId(selected_->tag());
    // This moves the login step on by itself. Passing through LogIn would let the network thread send a second login.
    net().excuteLoginToL();
    destroyUI();
}
