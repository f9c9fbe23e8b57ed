// The main thread's side of the login: the servers' answers, and what the player sees when it fails.

#include "App/MainViewCtrl.h"
#include "Common/LocalizedString.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Connection.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Buildings.h"
#include "Net/Records/Login.h"
#include "UI/MainUI/MainUICtrl.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SWaitBox.h"
#include "UI/Task/SGuideUI.h"
#include "engine/scene/FrameCache.h"

namespace {

/// The text for every refusal that has none of its own; those that have come before it.
constexpr int kOtherRefusal = 8;

/// The login server wants a name even from an account that has a role.
void ensureRegisterName() {
    PlayerInfoCtrl& player = playerState();
    // A name that is already set stays, so calling this again changes nothing.
    if (player.getRegetstName().empty()) player.setRegisterName(player.getRandomName());
}

void addCollected(const MSG_RESP_GETSTORAGERESOURCE& collected) {
    // Only the last of the three calls notifies, so observers hear of it once, when all three
    // stocks are up to date.
    playerState().addCommonResource(Resource::He3, collected.he3, Notify::No);
    playerState().addCommonResource(Resource::Metal, collected.metal, Notify::No);
    playerState().addCommonResource(Resource::Funds, collected.funds, Notify::Yes);
}

void showFailure(std::string_view titleKey, std::string_view textKey, std::string_view buttonKey,
                 SCommonMsgBox::Handler handler) {
    SCommonMsgBox* box = SCommonMsgBox::getSingleton();
    box->showMsgBox(SCommonMsgBox::Style::OneButton, LocalizedString(titleKey), LocalizedString(textKey),
                    std::move(handler), LocalizedString(buttonKey));
    box->setLiveSupportVisible(true);
    SWaitBox::hide();
}

}  // namespace

void NetCtrl::observeAnswers() {
    // Each id in this list has its case in msgProcessorFunc(). A new answer needs both, as an id
    // without a case would be ignored.
    for (const int id :
         {MSG_RESP_LOGININFO::kId, MSG_RESP_CHECKREGISTERNAME::kId, MSG_RESP_LOGINTOL::kId, MSG_RESP_LOGINTOG::kId,
          MSG_ROLE_INFO::kId, MSG_RESP_PLAYERRESOURCE::kId, MSG_RESP_GETSTORAGERESOURCE::kId,
          MSG_RESP_RECONNECTRESULT::kId, MSG_RESP_RECONNECTGAME::kId}) {
        observeMessage(id, {this, &NetCtrl::msgProcessorFunc});
    }
}

// Sorts the answers by id. Where a record is read, a message too short for it yields nothing and
// is skipped, so neither the player's state nor the login step changes.
void NetCtrl::msgProcessorFunc(const SMessage& message) {
    switch (message.GetMsgIDInt()) {
        case MSG_RESP_LOGININFO::kId:
            if (const auto info = message.read<MSG_RESP_LOGININFO>()) onLoginInfo(*info);
            break;
        case MSG_RESP_CHECKREGISTERNAME::kId:
            // Any other result leaves the name and the login step as they were, so the login does
            // not go on with a refused name.
            if (const auto answer = message.read<MSG_RESP_CHECKREGISTERNAME>(); answer && answer->result == 0) {
                playerState().setRegisterName(answer->name.view());
                setLoginStep(LoginStep::LogIn);
            }
            break;
        case MSG_RESP_LOGINTOL::kId:
            if (const auto answer = message.read<MSG_RESP_LOGINTOL>()) onHandedToGameServer(*answer);
            break;
        case MSG_RESP_LOGINTOG::kId:
            if (const auto answer = message.read<MSG_RESP_LOGINTOG>()) onGameLogin(*answer);
            break;
        case MSG_ROLE_INFO::kId:
            if (const auto role = message.read<MSG_ROLE_INFO>()) {
                playerState().setPlayerRoleInfo(*role);
                playerState().saveServerTime();
            }
            break;
        case MSG_RESP_PLAYERRESOURCE::kId:
            if (const auto stocks = message.read<MSG_RESP_PLAYERRESOURCE>())
                playerState().setPlayerResourceInfo(*stocks);
            break;
        case MSG_RESP_GETSTORAGERESOURCE::kId:
            if (const auto collected = message.read<MSG_RESP_GETSTORAGERESOURCE>()) addCollected(*collected);
            break;
        case MSG_RESP_RECONNECTRESULT::kId:
            // Only a result of 0 orders the switch; the current link stays otherwise.
            if (const auto order = message.read<MSG_RESP_RECONNECTRESULT>(); order && order->result == 0) {
                connection_->requestSwitchToGameServer();
            }
            break;
        case MSG_RESP_RECONNECTGAME::kId:
            // The id alone is the order, so no record is read. As with the other switches, it
            // takes effect only while the state is Connected.
            connection_->requestSwitchToGameServer();
            break;
    }
}

void NetCtrl::onLoginInfo(const MSG_RESP_LOGININFO& info) {
    PlayerInfoCtrl& player = playerState();
    // -1 stands for no server chosen yet. If the player has picked server 7, it stays 7 whatever
    // the answer names.
    if (player.GetGameServerId() == -1) player.SetGameServerId(info.gameServerId);
    player.setRegisterFlag(info.hasRole == 0);
    // An account without a role gets a new random name even if one was set, unlike in
    // ensureRegisterName(), which fills only an empty one.
    if (info.hasRole == 0) player.setRegisterName(player.getRandomName());
    // Comes last, because it copies the login data for the network thread and has to include the
    // server id, flag and name set above.
    setLoginStep(LoginStep::LogIn);
}

void NetCtrl::onHandedToGameServer(const MSG_RESP_LOGINTOL& answer) {
    setCheckOutText(answer.checkOutText.view());
    setServiceIpAndPort(answer.address.view(), static_cast<uint16_t>(answer.port));
    // The address must be stored before this, since the thread reads it as soon as it sees the new
    // state. The check-out text reaches the thread with the copy that disposeMessage() makes
    // before it resumes.
    connection_->requestSwitchToGameServer();
}

void NetCtrl::onGameLogin(const MSG_RESP_LOGINTOG& answer) {
    // A refusal leaves the stored player id and login value untouched.
    if (answer.result != 0) return loginFailed(answer.result);
    playerState().getPlayerInfo().playerId = answer.playerId;
    playerState().getPlayerInfo().loginValue = answer.loginValue;
    loginSucEnterGame();
}

void NetCtrl::setServiceIpAndPort(std::string_view address, uint16_t port) {
    connection_->setGameServer({std::string(address), port});
}

// Collects the values into a copy of its own, so the network thread can build requests without
// touching the player's state.
LoginData NetCtrl::loginData() const {
    PlayerInfoCtrl& player = playerState();
    return {.accountId = player.getVunId(),
            .playerId = player.getGuid(),
            .gameServerId = player.GetGameServerId(),
            .registerFlag = player.getRegisterFlag(),
            .registerName = std::string(player.getRegetstName()),
            .sessionKey = sessionKey_,
            .checkOutText = checkOutText_};
}

void NetCtrl::setLoginStep(LoginStep step) {
    if (step == LoginStep::LogIn) ensureRegisterName();
    // The data goes first: the thread may send the login the moment it sees LogIn, and would
    // otherwise use the old name.
    connection_->setLoginData(loginData());
    connection_->setLoginStep(step);
}

void NetCtrl::excuteServerInfo() { excuteSend(SendMsg::getMsgRequestServerInfo(loginData())); }

void NetCtrl::excuteLoginToL() {
    // Needed here because setLoginStep() fills in a name only for LogIn, and this passes
    // AwaitGameServer.
    ensureRegisterName();
    // Moving the step on before sending keeps the network thread from sending the same login
    // itself.
    setLoginStep(LoginStep::AwaitGameServer);
    excuteSend(SendMsg::getMsgLoginToL(loginData(), nextSequenceNumber()));
}

// Goes through the pool, which the network thread empties only in its game phase.
void NetCtrl::excuteLoginToG() { sendMsgWithMsgId(MSG_CLIENT_LOGINTOG::kId); }

void NetCtrl::loginSucEnterGame() {
    // At the usual distance the count starts at -30000, so the first beat falls due on the 60001st
    // pass. A pass rests for at least 1 ms, which makes that a minute or more.
    connection_->heartbeat().startAfterLogin();
    sendMsgWithMsgId(MSG_REQUEST_PLAYERINFO::kId);
}

void NetCtrl::loginFailed(int code) {
    // The thread ends before the box appears, so nothing more arrives while the player reads it.
    // disposeMessage() then finds the handover over and does not resume.
    closeNetworkThread();
    // Code 3 shows LoginFailedText3, while 12 or a negative code shows LoginFailedText8.
    if (code < 1 || code > kOtherRefusal) code = kOtherRefusal;
    showFailure("LoginFailedTitle1", engine::concat("LoginFailedText", code), "NewText33",
                {this, [this](SCommonMsgBox::Button) { retryConnect(); }});
}

void NetCtrl::showRetryDialog() {
    // Unlike a refused login, which retries at the same login server, this button goes back to the
    // loading screen.
    showFailure("NetText1", "NetText2", "NewText22", {this, [this](SCommonMsgBox::Button) { retryConnectLoading(); }});
}

void NetCtrl::retryConnectLoading() {
    MainUICtrl::shareMainUICtrl()->resetUIData();
    // The old link ends before loading starts again, so none of its messages can arrive during the
    // new one. If the thread has already been stopped, this returns at once.
    closeNetworkThread();
    SGuideUI::Clear();
    playerState().initMesageFunc();
    MainViewCtrl* view = MainViewCtrl::shareMainViewCtrl();
    view->enterBackGround();
    engine::spriteFrames().addSheet("loading.plist");
    view->showLoading(false);
    view->setLoadingStep(MainViewCtrl::LoadingStep::FetchConfiguration);
}
