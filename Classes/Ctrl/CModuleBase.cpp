#include "Ctrl/CModuleBase.h"

void CModuleBase::DealMsg(const SMessage& message) {
    if (const auto found = handlers_.find(message.GetMsgIDInt()); found != handlers_.end()) found->second(message);
}

void CModuleBase::InitMsgFun(const MessageHandler& receiver) {
    for (const int id : messageIds()) observeMessage(id, receiver);
}

void CModuleBase::ClearMsg() {
    for (const int id : messageIds()) ignoreMessage(this, id);
    handlers_.clear();
}

std::vector<int> CModuleBase::messageIds() const {
    std::vector<int> ids;
    for (const auto& [id, handler] : handlers_) ids.push_back(id);
    return ids;
}
