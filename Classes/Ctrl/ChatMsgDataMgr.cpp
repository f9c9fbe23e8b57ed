#include "Ctrl/ChatMsgDataMgr.h"

#include "Ctrl/PlayerInfoCtrl.h"

namespace {

engine::Ref<ChatMsgDataMgr>& instance() { return engine::service<engine::Ref<ChatMsgDataMgr>>(); }

ChatChannel filedUnder(ChatChannel channel) { return channel >= ChatChannel::System ? ChatChannel::World : channel; }

/// Whether `other` belongs to the conversation of `line`, of whose two players one or both may be unknown.
bool sameConversation(const MSG_CHAT_MESSAGE& line, const MSG_CHAT_MESSAGE& other) {
    const bool sameSender = line.senderId == other.senderId;
    const bool sameAddressee = line.addresseeId == other.addresseeId;
    if (line.senderId < 0) return line.addresseeId >= 0 && sameAddressee;
    if (line.addresseeId < 0) return sameSender;
    return (sameSender && sameAddressee) || (line.senderId == other.addresseeId && line.addresseeId == other.senderId);
}

}  // namespace

ChatMsgDataMgr& ChatMsgDataMgr::getInstance() {
    if (!instance()) instance() = engine::make<ChatMsgDataMgr>();
    return *instance();
}

void ChatMsgDataMgr::releaseInstance() {
    // The call may come from an observer of one of its own lines.
    if (ChatMsgDataMgr* old = engine::pooled(std::exchange(instance(), nullptr))) ignoreAllMessages(old);
}

ChatMsgDataMgr::ChatMsgDataMgr() { observeRecords(this, &ChatMsgDataMgr::onRecvChatMsg); }

int ChatMsgDataMgr::pushChatMsg(const MSG_CHAT_MESSAGE& record) {
    const ChatLineStored stored{static_cast<int>(record.channel), nextSequence_++};
    Channel& lines = channels_[filedUnder(record.channel)];
    SChatMsgMeta& line = lines[stored.sequence];
    line.sequence = stored.sequence;
    line.record.copy(record);
    if (std::ssize(lines) > getCapacity()) lines.erase(lines.begin());
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_CHAT_MESSAGE, bytesOf(stored));
    return stored.sequence;
}

void ChatMsgDataMgr::onRecvChatMsg(const MSG_CHAT_MESSAGE& record) {
    pushChatMsg(record);
    const int sender = record.senderId;
    if (record.channel != ChatChannel::Whisper || sender == playerState().getGuid()) return;
    if (unreadSenders_.insert(sender).second) PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_NEW_WHISPER);
}

const ChatMsgDataMgr::Channel& ChatMsgDataMgr::linesOf(ChatChannel channel) const {
    static const Channel none;
    const auto found = channels_.find(filedUnder(channel));
    return found == channels_.end() ? none : found->second;
}

ChatMsgDataMgr::Lines ChatMsgDataMgr::getMsgList(ChatChannel channel) const {
    if (channel == ChatChannel::Whisper) return getWhisperMsgOverviewList();
    Lines list;
    for (const auto& [sequence, line] : linesOf(channel)) list.push_back(line);
    return list;
}

ChatMsgDataMgr::Lines ChatMsgDataMgr::getWhisperMsgList(int playerId) const {
    Lines list;
    for (const auto& [sequence, line] : linesOf(ChatChannel::Whisper)) {
        if (line.record.senderId == playerId || line.record.addresseeId == playerId) list.push_back(line);
    }
    return list;
}

ChatMsgDataMgr::Lines ChatMsgDataMgr::getWhisperMsgOverviewList() const {
    const Channel& whispers = linesOf(ChatChannel::Whisper);
    Lines list;
    for (auto each = whispers.rbegin(); each != whispers.rend(); ++each) {
        const SChatMsgMeta& line = each->second;
        const auto isNewerOfSame = [&](const SChatMsgMeta& listed) {
            return sameConversation(line.record, listed.record);
        };
        if (std::none_of(list.begin(), list.end(), isNewerOfSame)) list.push_back(line);
    }
    return list;
}

const SChatMsgMeta& ChatMsgDataMgr::getMsgData(ChatChannel channel, int sequence) const {
    static const SChatMsgMeta none;
    const Channel& lines = linesOf(channel);
    const auto found = lines.find(sequence);
    return found == lines.end() ? none : found->second;
}

int ChatMsgDataMgr::getSpecifyMsgCount(ChatChannel channel) const { return static_cast<int>(linesOf(channel).size()); }

int ChatMsgDataMgr::getMsgTotalCount() const {
    size_t total = 0;
    for (const auto& [channel, lines] : channels_) total += lines.size();
    return static_cast<int>(total);
}

void ChatMsgDataMgr::clear(ChatChannel channel) { channels_.erase(filedUnder(channel)); }
