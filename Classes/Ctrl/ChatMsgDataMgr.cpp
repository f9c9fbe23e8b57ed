/*
 * Stores chat lines by channel and turns game events into system lines. A received message enters
 * through onRecvChatMsg(), an event through onEvent(), which asks the lineOf() overload for its
 * type; both end in pushChatMsg(). That method numbers the line, files it, drops the oldest one if
 * the channel is too long and then tells the client. The reading methods work on the same channel
 * map, and whispers are also grouped by conversation.
 */
#include "Ctrl/ChatMsgDataMgr.h"

#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "Ctrl/PlayerInfoCtrl.h"
#include "Net/Records/Commanders.h"
#include "Net/Records/Corps.h"
#include "Net/Records/Galaxy.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Fleet/ForceUIHelpers.h"

namespace {

// The slot of the single manager. It can be empty, before the first getInstance() and after
// releaseInstance().
engine::Ref<ChatMsgDataMgr>& instance() { return engine::service<engine::Ref<ChatMsgDataMgr>>(); }

/// Channels past the last, and the nonsense of negative ones, count as the world channel, so that a
/// server cannot make the store keep a channel for every number.
ChatChannel filedUnder(ChatChannel channel) {
    // Storing, reading and clearing all pass through here, so an odd channel number leads to the
    // same lines each time.
    return channel < ChatChannel::World || channel > ChatChannel::Team ? ChatChannel::World : channel;
}

/// Whether `other` belongs to the conversation of `line`, of whose two players one or both may be unknown.
bool sameConversation(const MSG_CHAT_MESSAGE& line, const MSG_CHAT_MESSAGE& other) {
    const bool sameSender = line.senderId == other.senderId;
    const bool sameAddressee = line.addresseeId == other.addresseeId;
    // With no sender the addressee decides; with neither known the line matches nothing and stays
    // a conversation of its own.
    if (line.senderId < 0) return line.addresseeId >= 0 && sameAddressee;
    if (line.addresseeId < 0) return sameSender;
    // Direction does not matter: a line from 5 to 9 and one from 9 to 5 belong together.
    return (sameSender && sameAddressee) || (line.senderId == other.addresseeId && line.addresseeId == other.senderId);
}

// The system lines, one for each event.

using SystemLine = std::optional<MSG_CHAT_MESSAGE>;

constexpr int kFontSize = 18;

SystemLine lineOf(const MSG_RESP_COMMANDERCARD& card) {
    // The card's item row leads to its skill, and the skill to the quality text that is put into
    // the sentence.
    const int skillId = tables().FindPropertyMapBySecond(Table::Props, card.cardId).integer("SkillID");
    const std::string quality = ForceUI_CommanderTypeToString(skillId, kFontSize);
    return MSG_CHAT_MESSAGE{.senderAccountId = static_cast<int64_t>(card.accountId),
                            .senderId = card.playerId,
                            .channel = ChatChannel::System,
                            .kind = ChatKind::ItemLink,
                            .itemId = card.cardId,
                            .senderName = card.playerName.view(),
                            .text = formatText(LocalizedString("NewText15"), quality)};
}

SystemLine lineOf(const MSG_RESP_UNIONCOMMANDERCARDBRO& merge) {
    // An empty result means no line; onEvent() then stores nothing.
    if (merge.announced != 1) return {};
    // The level counts from 0 in the record, so a card of level 0 is shown as 1.
    return MSG_CHAT_MESSAGE{.senderAccountId = static_cast<int64_t>(merge.accountId),
                            .senderId = merge.playerId,
                            .channel = ChatChannel::System,
                            .kind = ChatKind::CardLink,
                            .itemId = merge.cardId,
                            .senderName = merge.playerName.view(),
                            .text = formatText(LocalizedString("NewText16"), int64_t{merge.cardLevel} + 1)};
}

SystemLine lineOf(const MSG_RESP_GAINLOTTERY& draw) {
    // Only announced wins of an item get a line; a negative item id yields none.
    if (draw.announced != 1 || draw.itemId < 0) return {};
    return MSG_CHAT_MESSAGE{.senderAccountId = draw.accountId,
                            .senderId = draw.playerId,
                            .channel = ChatChannel::System,
                            .kind = ChatKind::LotteryWin,
                            .itemId = draw.itemId,
                            .senderName = draw.playerName.view()};
}

SystemLine lineOf(const MSG_FIGHTGALAXYBEGIN& fight) {
    // Two numbers share the text field: galaxy 12 with fight type 1 becomes "12;1", so a reader
    // has to split it at the semicolon.
    return MSG_CHAT_MESSAGE{.channel = ChatChannel::System,
                            .kind = ChatKind::FightBegun,
                            .text = formatText("%d;%d", fight.galaxyId, fight.fightType)};
}

SystemLine lineOf(const MSG_RESP_MATCHNOTICE&) {
    return MSG_CHAT_MESSAGE{.channel = ChatChannel::System, .kind = ChatKind::MatchNotice};
}

SystemLine lineOf(const MSG_RESP_COMMANDERUNIONSTONE& merge) {
    if (merge.announced != 1) return {};
    return MSG_CHAT_MESSAGE{.senderId = merge.playerId,
                            .channel = ChatChannel::System,
                            .kind = ChatKind::GemsMerged,
                            .itemId = merge.newGemId,
                            .senderName = merge.playerName.view(),
                            .text = formatText(LocalizedString("ChatText4"), merge.merges)};
}

SystemLine lineOf(const MSG_RESP_CREATECONSORTIANOTICE& notice) {
    if (notice.corpsId < 0) return {};
    // There is no player behind this line, hence the sender -1; the corps id travels in itemId.
    return MSG_CHAT_MESSAGE{.senderId = -1,
                            .channel = ChatChannel::System,
                            .kind = ChatKind::CorpsFounded,
                            .itemId = notice.corpsId,
                            .senderName = notice.name.view()};
}

SystemLine lineOf(const MSG_RESP_CONSORTIAUPGRADECOMPLETE& upgrade) {
    // The order must follow the numbers of CorpsFacility, because the facility is the index: 1
    // picks warehouseLevel. A number outside the four gives level -1 instead of a read past the
    // array.
    const int levels[] = {upgrade.corpsLevel, upgrade.warehouseLevel, upgrade.mergingLevel, upgrade.shopLevel};
    const int facility = static_cast<int>(upgrade.facility);
    const int level = facility >= 0 && facility < std::ssize(levels) ? levels[facility] : -1;
    // Chat fields are reused here: senderId holds the new level and itemId the facility, so
    // neither may be read as a player or an item for this kind.
    return MSG_CHAT_MESSAGE{
        .senderId = level, .channel = ChatChannel::Corps, .kind = ChatKind::CorpsUpgraded, .itemId = facility};
}

SystemLine lineOf(const MSG_RESP_OPERATECONSORTIABRO& notice) {
    if (notice.operation == MSG_RESP_OPERATECONSORTIABRO::Operation::Silent) return {};
    // senderId holds the job, not a player's id, and the text is the corps' name.
    return MSG_CHAT_MESSAGE{.senderId = notice.job,
                            .channel = ChatChannel::World,
                            .kind = ChatKind::CorpsOperation,
                            .itemId = static_cast<int>(notice.operation),
                            .senderName = notice.playerName.view(),
                            .text = notice.corpsName.view()};
}

SystemLine lineOf(const MSG_RESP_CONSORTIAEVENTBROADCAST& event) {
    // addresseeId carries the event's value and names no addressee.
    return MSG_CHAT_MESSAGE{.senderId = event.playerId,
                            .addresseeId = event.value,
                            .channel = ChatChannel::Corps,
                            .kind = ChatKind::CorpsEvent,
                            .itemId = event.eventType,
                            .senderName = event.playerName.view()};
}

SystemLine lineOf(const MSG_RESP_JUMPSHIPTEAMNOTICE& jump) {
    // The last kind that has a line is told as one of the first two, by whom it is about.
    constexpr int kByPlayer = 2;
    if (jump.kind > kByPlayer) return {};
    // Kind 2 becomes 0 when the jump is the player's own and 1 when it is someone else's; lower
    // kinds pass unchanged.
    const int kind = jump.kind != kByPlayer ? jump.kind : jump.playerId == playerState().getGuid() ? 0 : 1;
    return MSG_CHAT_MESSAGE{.senderId = jump.playerId,
                            .channel = ChatChannel::Corps,
                            .kind = ChatKind::FleetJump,
                            .itemId = kind,
                            .senderName = jump.playerName.view()};
}

}  // namespace

ChatMsgDataMgr& ChatMsgDataMgr::getInstance() {
    // Created on first use. The constructor subscribes, so no lines are gathered until someone has
    // called this.
    if (!instance()) instance() = engine::make<ChatMsgDataMgr>();
    return *instance();
}

void ChatMsgDataMgr::releaseInstance() {
    // The call may come from an observer of one of its own lines.
    if (ChatMsgDataMgr* old = engine::pooled(std::exchange(instance(), nullptr))) ignoreAllMessages(old);
}

template <class Event>
void ChatMsgDataMgr::onEvent(const Event& event) {
    // The overload is chosen by the event's type, so a new event needs its own lineOf() and a
    // place in the constructor's list.
    if (const SystemLine line = lineOf(event)) pushChatMsg(*line);
}

template <class... Events>
void ChatMsgDataMgr::observeEvents() {
    observeRecords(this, &ChatMsgDataMgr::onEvent<Events>...);
}

ChatMsgDataMgr::ChatMsgDataMgr() {
    observeRecords(this, &ChatMsgDataMgr::onRecvChatMsg);
    observeEvents<MSG_RESP_COMMANDERCARD, MSG_RESP_UNIONCOMMANDERCARDBRO, MSG_RESP_GAINLOTTERY, MSG_FIGHTGALAXYBEGIN,
                  MSG_RESP_MATCHNOTICE, MSG_RESP_COMMANDERUNIONSTONE, MSG_RESP_CREATECONSORTIANOTICE,
                  MSG_RESP_CONSORTIAUPGRADECOMPLETE, MSG_RESP_OPERATECONSORTIABRO, MSG_RESP_CONSORTIAEVENTBROADCAST,
                  MSG_RESP_JUMPSHIPTEAMNOTICE>();
}

int ChatMsgDataMgr::pushChatMsg(const MSG_CHAT_MESSAGE& record) {
    // One counter serves all channels, so the numbers rise in order of arrival. The channel is
    // noted here as it was sent, even if the line is filed under the world channel.
    const ChatLineStored stored{static_cast<int>(record.channel), nextSequence_++};
    Channel& lines = channels_[filedUnder(record.channel)];
    SChatMsgMeta& line = lines[stored.sequence];
    line.sequence = stored.sequence;
    line.record.copy(record);
    // The map is sorted by sequence, so its first entry is the oldest line. With a capacity of
    // 100, the 101st line pushes out the first.
    if (std::ssize(lines) > getCapacity()) lines.erase(lines.begin());
    // Sent only after the line is in place, so that a receiver can look it up by channel and
    // sequence. The return value comes from the local copy, which holds even if a receiver clears
    // the channel.
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_CHAT_MESSAGE, bytesOf(stored));
    return stored.sequence;
}

void ChatMsgDataMgr::onRecvChatMsg(const MSG_CHAT_MESSAGE& record) {
    pushChatMsg(record);
    const int sender = record.senderId;
    // The player's own whispers come in here too and must not count as unread.
    if (record.channel != ChatChannel::Whisper || sender == playerState().getGuid()) return;
    // insert() reports success only for a sender not yet in the set, so several whispers from one
    // player cause a single notice while the id stays there.
    if (unreadSenders_.insert(sender).second) PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_NEW_WHISPER);
}

const ChatMsgDataMgr::Channel& ChatMsgDataMgr::linesOf(ChatChannel channel) const {
    // A shared empty channel lets the method return a reference without adding an entry to the
    // map.
    static const Channel none;
    const auto found = channels_.find(filedUnder(channel));
    return found == channels_.end() ? none : found->second;
}

ChatMsgDataMgr::Lines ChatMsgDataMgr::getMsgList(ChatChannel channel) const {
    // For whispers the list holds one line for each conversation, newest first; other channels
    // give every line, oldest first.
    if (channel == ChatChannel::Whisper) return getWhisperMsgOverviewList();
    Lines list;
    for (const auto& [sequence, line] : linesOf(channel)) list.push_back(line);
    return list;
}

ChatMsgDataMgr::Lines ChatMsgDataMgr::getWhisperMsgList(int playerId) const {
    Lines list;
    for (const auto& [sequence, line] : linesOf(ChatChannel::Whisper)) {
        // Checks both ends, so the list shows what the player wrote as well as what came back.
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
    // Returned for a line that was dropped or never existed, so callers get a blank line and not
    // an error.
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

// The counter goes on, so the number of a cleared line is not given out again. A channel out of
// range clears the world channel.
void ChatMsgDataMgr::clear(ChatChannel channel) { channels_.erase(filedUnder(channel)); }
