#include "Ctrl/PlayerInfoCtrl.h"

#include "engine/core/NotificationCenter.h"

namespace {

engine::Ref<PlayerInfoCtrl>& instance() { return engine::service<engine::Ref<PlayerInfoCtrl>>(); }

}  // namespace

PlayerInfoCtrl& PlayerInfoCtrl::sharePlayerInfoCtrl() {
    if (!instance()) instance() = engine::make<PlayerInfoCtrl>();
    return *instance();
}

void PlayerInfoCtrl::releasePlayerInfoCtrl() {
    // The call may come from deep within one of its own handlers.
    PlayerInfoCtrl* old = engine::pooled(std::exchange(instance(), nullptr));
    if (!old) return;
    old->ClearMsg();
    for (CModuleBase* controller : old->subControllers()) controller->ClearMsg();
}

std::array<CModuleBase*, 12> PlayerInfoCtrl::subControllers() {
    return {&buildings_, &tasks_,   &ships_,      &friends_,      &items_,   &fights_,
            &instances_, &trading_, &commanders_, &technologies_, &lottery_, &corps_};
}

void PlayerInfoCtrl::initMesageFunc() {
    for (CModuleBase* controller : subControllers()) controller->Init();
}

void PlayerInfoCtrl::clear() {
    player_ = {};
    for (CModuleBase* controller : subControllers()) controller->clear();
}

void PlayerInfoCtrl::SendClientMessage(ClientNotification id, std::string_view payload) {
    SMessage* message = SMessage::createWithData(id, payload.data(), static_cast<int>(payload.size()));
    engine::notifications().post(message->GetMsgID(), message);
}

void PlayerInfoCtrl::setPlayerRoleInfo(const MSG_ROLE_INFO& role) {
    player_.role = role;
    SendClientMessage(MSG_LOCAL_ROLEINFO);
}

void PlayerInfoCtrl::setPlayerResourceInfo(const MSG_RESP_PLAYERRESOURCE& resources) {
    player_.resources = resources;
    SendClientMessage(MSG_LOCAL_RESOURCE_CHANGED);
}

void PlayerInfoCtrl::addCommonResource(Resource resource, int64_t amount, Notify notify) {
    addStock(player_.resources, resource, amount);
    if (notify == Notify::Yes) SendClientMessage(MSG_LOCAL_RESOURCE_CHANGED);
}

void PlayerInfoCtrl::reduceCommonResource(Resource resource, int64_t amount, Notify notify) {
    reduceStock(player_.resources, resource, amount);
    if (notify == Notify::Yes) SendClientMessage(MSG_LOCAL_RESOURCE_CHANGED);
}
