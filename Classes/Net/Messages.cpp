#include "Net/Messages.h"

#include <typeinfo>

#include "engine/core/NotificationCenter.h"

void observeMessage(int id, const MessageHandler& handler) {
    const auto deliver = [id, handler](engine::Object* posted) {
        // The class is final, so this says as much as a dynamic_cast at a fraction of the cost.
        const bool isMessage = posted && typeid(*posted) == typeid(SMessage);
        handler(isMessage ? static_cast<SMessage&>(*posted) : *SMessage::createWithData(id, nullptr, 0));
    };
    engine::notifications().observe(std::to_string(id), {handler.target(), deliver});
}

void ignoreMessage(const engine::Object* observer, int id) {
    engine::notifications().remove(observer, std::to_string(id));
}

void ignoreAllMessages(const engine::Object* observer) { engine::notifications().removeAll(observer); }

void postBareNotification(ClientNotification id) { engine::notifications().post(std::to_string(id)); }
