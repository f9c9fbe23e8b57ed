/*
 * Owns the player's record and the controllers for everything else, and ties them to messages from
 * the server. Setting up subscribes this object and its controllers and fills the set of messages
 * that loading waits for. A setter stores its record before it posts a client notification, so
 * that listeners read the new state. Code elsewhere reaches it all through the one shared object,
 * which is made on first use.
 */
#include "Ctrl/PlayerInfoCtrl.h"

#include "App/MainViewCtrl.h"
#include "Ctrl/ChatMsgDataMgr.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "Net/NetCtrl.h"
#include "Net/Records/Galaxy.h"
#include "engine/core/Files.h"
#include "engine/core/NotificationCenter.h"

namespace {

engine::Ref<PlayerInfoCtrl>& instance() { return engine::service<engine::Ref<PlayerInfoCtrl>>(); }

}  // namespace

PlayerInfoCtrl& PlayerInfoCtrl::sharePlayerInfoCtrl() {
    if (!instance()) {
        // It is stored before it is initialised, so that anything the two steps call gets this
        // object when it asks for the shared one, rather than making a second.
        instance() = engine::make<PlayerInfoCtrl>();
        instance()->initPlayerInfo();
        instance()->initsubInfoCtrl();
    }
    return *instance();
}

void PlayerInfoCtrl::releasePlayerInfoCtrl() {
    // The call may come from deep within one of its own handlers.
    PlayerInfoCtrl* old = engine::pooled(std::exchange(instance(), nullptr));
    if (!old) return;
    ChatMsgDataMgr::releaseInstance();
    old->ClearMsg();
    for (CModuleBase* controller : old->subControllers()) controller->ClearMsg();
}

std::array<CModuleBase*, 12> PlayerInfoCtrl::subControllers() {
    return {&buildings_, &tasks_,   &ships_,      &friends_,      &items_,   &fights_,
            &instances_, &trading_, &commanders_, &technologies_, &lottery_, &corps_};
}

void PlayerInfoCtrl::initMesageFunc() {
    // It subscribes when it is made, and must store the role and the stocks before the controllers hear of them.
    NetCtrl::shareNetCtrl();
    // Drops the handlers of an earlier call, so that a repeated call does not leave two sets.
    ClearMsg();
    addHandlers();
    InitMsgFun({this, &PlayerInfoCtrl::recvPlayerDataAfterLogin});
    for (CModuleBase* controller : subControllers()) controller->Init();
    RadarInfoCtrl::shareRadarInfoCtrl();  // which subscribes itself
    AddLoadingMsg();
}

void PlayerInfoCtrl::initPlayerInfo() {
    player_ = {};
    // A name file that cannot be read counts as an empty text.
    randomNames_ = RandomNames(engine::files().read("randomnames.zh").value_or(""));
}

void PlayerInfoCtrl::initsubInfoCtrl() {
    ChatMsgDataMgr::getInstance().clear();
    for (CModuleBase* controller : subControllers()) controller->clear();
}

// The chosen server, the server list, the random names and the awaited messages stay as they are.
void PlayerInfoCtrl::clear() {
    registerFlag_ = 0;
    registerName_.clear();
    player_ = {};
    timeQueues_ = {};
    initsubInfoCtrl();
    friends_.ClearEmailData();
}

void PlayerInfoCtrl::SetPlayerInfo(uint64_t accountId, std::string_view registerName, std::string_view sessionKey) {
    player_.accountId = accountId;
    registerFlag_ = 0;
    setRegisterName(registerName);
    // The session key is in place before loading moves on to the connection.
    net().setSessionKey(sessionKey);
    MainViewCtrl::shareMainViewCtrl()->setLoadingStep(MainViewCtrl::LoadingStep::Connect);
}

void PlayerInfoCtrl::setRegisterName(std::string_view name) {
    // The cut comes before the blanks go, so blanks count towards the length. "Red Star" is kept
    // as "RedStar".
    registerName_ = NameText(name).str();
    std::erase(registerName_, ' ');
}

void PlayerInfoCtrl::AddLoadingMsg() {
    // Replaces whatever was still awaited. The order of arrival does not matter, and a repeated
    // message is ignored, since CheckInitMsg finds its id already gone.
    awaited_ = {MSG_RESP_MAPBLOCK::kId, MSG_ROLE_INFO::kId, MSG_RESP_TASKINFO::kId, MSG_RESP_PLAYERRESOURCE::kId,
                MSG_RESP_BUILDINFO::kId};
}

void PlayerInfoCtrl::SetLoadingFinish() {
    net().get_MSG_REQUEST_ARRANGESHIPTEAM(0);
    net().get_MSG_REQUEST_BRUISESHIPINFO();
    MainViewCtrl::shareMainViewCtrl()->setLoadingFinish();
}

void PlayerInfoCtrl::setPlayerBuildInfo(const MSG_RESP_BUILDINFO& buildings) {
    buildings_.SetBuildInfo(buildings);
    SendClientMessage(MSG_LOCAL_BUILDINFO);
}

void PlayerInfoCtrl::setTollgateId(int stageId) {
    instances_.setTollgateId(stageId);
    player_.role.lastStagePassed = stageId;
}

void PlayerInfoCtrl::setPlayerTaskInfo(const MSG_RESP_TASKINFO& quests) {
    tasks_.setTaskInfo(quests);
    SendClientMessage(MSG_LOCAL_TASKINFO);
}

void PlayerInfoCtrl::SendClientMessage(ClientNotification id, std::string_view payload) {
    SMessage* message = SMessage::createWithData(id, payload.data(), static_cast<int>(payload.size()));
    engine::notifications().post(message->GetMsgID(), message);
}

void PlayerInfoCtrl::setPlayerRoleInfo(const MSG_ROLE_INFO& role) {
    // Callers may pass this very record after changing it in place, as moveHome does; the copy
    // then changes nothing, and the call serves to renew the register name and tell listeners.
    player_.role = role;
    setRegisterName(player_.role.name.view());
    SendClientMessage(MSG_LOCAL_ROLEINFO);
}

void PlayerInfoCtrl::setPlayerResourceInfo(const MSG_RESP_PLAYERRESOURCE& resources) {
    player_.resources = resources;
    SendClientMessage(MSG_LOCAL_RESOURCE_CHANGED);
}

void PlayerInfoCtrl::addCommonResource(Resource resource, int64_t amount, Notify notify) {
    addStock(player_.resources, resource, amount);
    // A caller with more to change passes Notify::No and posts the notification itself at the end,
    // as onSignIn does.
    if (notify == Notify::Yes) SendClientMessage(MSG_LOCAL_RESOURCE_CHANGED);
}

void PlayerInfoCtrl::reduceCommonResource(Resource resource, int64_t amount, Notify notify) {
    reduceStock(player_.resources, resource, amount);
    if (notify == Notify::Yes) SendClientMessage(MSG_LOCAL_RESOURCE_CHANGED);
}

void PlayerInfoCtrl::moveHome(int mapBlock, int galaxyId) {
    player_.role.homeMapBlock = mapBlock;
    player_.role.homeGalaxyId = galaxyId;
    setPlayerRoleInfo(player_.role);
}
