#pragma once

#include "Common/Layout/SDialogBase.h"
#include "UI/MainUI/MessageBox.h"

class ComboBox;
class SScale9Button;
struct CLIENT_ACCOUNT_BIND_RESULT;
struct MSG_RESP_DELETESERVER;
struct MSG_RESP_GAMESERVERLIST;

/// The settings: sound, the account, the game server, and the maker's pages. Any control may be absent.
class SettingUI : public SDialogBase {
public:
    SettingUI() : SDialogBase("SettingUI.xml", kRaisedDialogPriority) {}

    static void bindAccount();

    void onEnter() override;
    void onExit() override;
    void onShowActionEnd() override;

private:
    void fillLabels();
    void wireSwitches();
    void wireButtons();
    void updateSubline(const std::string& linkPath);

    void onRecvAccountBindResult(const CLIENT_ACCOUNT_BIND_RESULT& binding);
    void showAccountBound(float = 0);

    void initGameServerList(const MSG_RESP_GAMESERVERLIST& list);
    void onRecvGameServerList(const MSG_RESP_GAMESERVERLIST& list);
    void onGameServerChanged();
    void keepGameServer();

    void askToGiveUpCharacter(std::string_view questionKey);
    void onConfirmDeleteCharactor(MessageBox::Button answer);
    void onRecvDelCharactorMsg(const MSG_RESP_DELETESERVER& answer);
    void onConfirmChangeGameServer();

    engine::Ref<SScale9Button> account_;
    engine::Ref<ComboBox> servers_;
    bool changingServer_ = false;  ///< from the choice until it is cancelled or answered
};
