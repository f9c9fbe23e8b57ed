#pragma once

#include <map>
#include <set>

#include "Net/Messages.h"
#include "Net/Records/Social.h"

/// One stored chat line. Its names and text are other players' words: escape them before they go into mark-up.
struct SChatMsgMeta {
    int sequence = -1;
    MSG_CHAT_MESSAGE record;
};

/// The payload of MSG_LOCAL_CHAT_MESSAGE.
struct ChatLineStored {
    int32_t channel;  ///< as the record has it
    int32_t sequence;
};

/// The latest lines of each chat channel, among them those that it makes from the game's events.
/// Wherever a channel is taken, the system's announcements, and any number that is no channel, count as
/// the world channel.
class ChatMsgDataMgr : public engine::Object {
public:
    using Lines = std::vector<SChatMsgMeta>;

    /// Making it subscribes it.
    static ChatMsgDataMgr& getInstance();
    /// The next use makes a new one.
    static void releaseInstance();

    ChatMsgDataMgr();

    /// How many lines a channel keeps.
    static constexpr int getCapacity() { return 40; }

    /// Stores and announces a line, and gives its sequence number.
    int pushChatMsg(const MSG_CHAT_MESSAGE& record);

    /// Oldest first; for the whispers, their overview.
    Lines getMsgList(ChatChannel channel) const;
    /// The whispers from and to a player, oldest first.
    Lines getWhisperMsgList(int playerId) const;
    /// The newest line of each conversation, newest first.
    Lines getWhisperMsgOverviewList() const;
    /// An empty line with the sequence number -1 when there is no such line.
    const SChatMsgMeta& getMsgData(ChatChannel channel, int sequence) const;
    int getSpecifyMsgCount(ChatChannel channel) const;
    int getMsgTotalCount() const;

    bool hasNewWhisper() const { return !unreadSenders_.empty(); }
    bool hasNewWhisper(int playerId) const { return unreadSenders_.contains(playerId); }
    void resetWhipserFlag() { unreadSenders_.clear(); }
    void resetWhipserFlag(int playerId) { unreadSenders_.erase(playerId); }

    /// The unread marks stay, and no sequence number is given again.
    void clear() { channels_.clear(); }
    void clear(ChatChannel channel);

private:
    using Channel = std::map<int, SChatMsgMeta>;

    const Channel& linesOf(ChatChannel channel) const;
    void onRecvChatMsg(const MSG_CHAT_MESSAGE& record);
    /// Stores the system line of an event, if it has one.
    template <class Event>
    void onEvent(const Event& event);
    template <class... Events>
    void observeEvents();

    std::map<ChatChannel, Channel> channels_;
    std::set<int> unreadSenders_;
    int nextSequence_ = 0;
};
