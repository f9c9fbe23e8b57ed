#pragma once

#include "Net/SMessage.h"
#include "engine/core/Callback.h"

/// What the client announces to its own screens. These share one space with the servers' message ids.
enum ClientNotification : int {
    MSG_LOCAL_ROLEINFO = 2600,
    MSG_LOCAL_RESOURCE_CHANGED = 2601,
    MSG_LOCAL_BUILDINFO = 2603,
    MSG_LOCAL_BUILDQUEUE_CHANGED = 2604,
    MSG_LOCAL_BUILD_CREATED = 2605,
    MSG_LOCAL_EMAIL_CHANGED = 2606,
    MSG_LOCAL_PROPS_CHANGED = 2607,
    MSG_LOCAL_TASKINFO = 2609,
    MSG_LOCAL_SHIPTEAM_CHANGED = 2610,
    MSG_LOCAL_COMMANDERINFO = 2611,
    MSG_LOCAL_SECTION_END = 2612,
    MSG_LOCAL_POP_BULLETIN = 2613,
    MSG_LOCAL_BUILD_CONFIRM = 2615,
    MSG_LOCAL_BUILD_CANCEL = 2616,
    MSG_LOCAL_FRIENDLIST = 2617,
    MSG_LOCAL_FRIENDLIST_KIND10 = 2618,
    MSG_LOCAL_FRIENDLIST_ALL = 2619,
    MSG_LOCAL_HAS_BUILDTYPE9 = 2624,
    MSG_LOCAL_HAS_BUILDTYPE10 = 2625,
    MSG_LOCAL_KEY_BACK = 2631,
    MSG_LOCAL_KEY_MENU = 2632,
    MSG_LOCAL_SHIPTEAM_NUM = 2634,
    MSG_LOCAL_CHAT_MESSAGE = 2635,
    MSG_LOCAL_RADAR_FLEETS = 2636,
    MSG_LOCAL_RADAR_ZONE = 2637,
    MSG_LOCAL_SOFTKEYBOARD = 2638,
    MSG_LOCAL_ACCOUNT_BIND_RESULT = 2639,
    MSG_LOCAL_PLAYER_FACE_CHANGED = 2640,
    MSG_LOCAL_SIGNIN_INFO = 2641,
    MSG_LOCAL_ACCOUNT_CHANGE_RESULT = 2642,
    MSG_LOCAL_NEW_WHISPER = 2643,
    MSG_LOCAL_SERVER_CHECKED = 2644,
};

using MessageHandler = engine::Callback<const SMessage&>;

/// A member function that takes a message's record, and the id that it is for. The record is read
/// through the checked door, so the function never sees one that is too short.
struct RecordHandler {
    int id;
    MessageHandler handler;

    template <class Target, class T, class Record>
    RecordHandler(Target* target, void (T::*method)(const Record&))
        : id(Record::kId), handler(target, [target, method](const SMessage& message) {
              if (const auto record = message.read<Record>()) (target->*method)(*record);
          }) {}

    template <class Target, class T, class Record>
    RecordHandler(Target* target, void (T::*method)(const Record&, std::span<const typename Record::Entry>))
        : id(Record::kId), handler(target, [target, method](const SMessage& message) {
              if (const auto record = message.read<Record>()) (target->*method)(*record, message.readEntries<Record>());
          }) {}
};

/// Observes a server message or a client notification. An observer has one handler for an id. One
/// that was posted without a message arrives as an empty message.
void observeMessage(int id, const MessageHandler& handler);

/// For an observer that only needs to know that it happened.
template <class Target, class T>
void observeMessage(int id, Target* observer, void (T::*method)()) {
    observeMessage(id, {observer, [observer, method](const SMessage&) { (observer->*method)(); }});
}

/// Observes the messages whose records the member functions take.
template <class Target>
void observeRecords(Target* observer, auto... methods) {
    for (const RecordHandler& each : {RecordHandler(observer, methods)...}) observeMessage(each.id, each.handler);
}

void ignoreMessage(const engine::Object* observer, int id);
void ignoreAllMessages(const engine::Object* observer);

/// Posts a client notification without a message object.
void postBareNotification(ClientNotification id);
