/*
 * Builds the requests for chat, friends, mail and player lookups. Most builders copy their
 * arguments into one record and stamp it; chat sets its sequence number and sender itself, and the
 * friend level request gathers a list first. Building changes nothing in the friend data. The
 * function at the end is the only one here that queues, and it also marks a friend list as
 * requested.
 */
#include "Net/Requests/SocialRequests.h"

#include "Ctrl/PlayerInfoCtrl.h"

RequestBuffer SocialBuilders::get_MSG_CHAT_MESSAGE(int64_t senderAccountId, int64_t addresseeAccountId, int addresseeId,
                                                   ChatChannel channel, ChatKind kind, int itemId,
                                                   std::string_view senderName, std::string_view addresseeName,
                                                   std::string_view text) {
    // stamp() accepts only records derived from RequestHead. Here the account ids stand between
    // the sequence number and the sender's id, as the order of the initializers shows, so both
    // values are set in place.
    return toWire(MSG_CHAT_MESSAGE{.sequence = takeSequenceNumber(),
                                   .senderAccountId = senderAccountId,
                                   .addresseeAccountId = addresseeAccountId,
                                   .senderId = ownPlayerId(),
                                   .addresseeId = addresseeId,
                                   .channel = channel,
                                   .kind = kind,
                                   .itemId = itemId,
                                   .senderName = senderName,
                                   .addresseeName = addresseeName,
                                   .text = text});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_ADDFRIEND(int playerId) {
    return stamp<MSG_REQUEST_ADDFRIEND>({.playerId = playerId});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_DELFRIEND(int playerId) {
    return stamp<MSG_REQUEST_DELFRIEND>({.playerId = playerId});
}

// Only builds the request; SocialRequests has the operation that also raises the friend list flag.
RequestBuffer SocialBuilders::get_MSG_REQUEST_FRIENDLIST(int page, FriendListKind kind, int spare) {
    return stamp<MSG_REQUEST_FRIENDLIST>({.page = page, .kind = static_cast<int>(kind), .spare = spare});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_FRIENDINFO(int playerId, int accountId) {
    return stamp<MSG_REQUEST_FRIENDINFO>({.playerId = playerId, .accountId = accountId});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_FRIENDLEVEL(std::span<const int64_t> accountIds) {
    MSG_REQUEST_FRIENDLEVEL request{};
    // One entry is added per id in the order given, with no check for repeats. With no ids the
    // loop does nothing, and the request is still stamped and returned.
    for (int64_t id : accountIds) appendEntry(request, id);
    return stamp(request);
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_FRIENDPASSAUTH(int playerId, FriendAnswer answer) {
    return stamp<MSG_REQUEST_FRIENDPASSAUTH>({.playerId = playerId, .answer = answer});
}

// Addresses the player by id. Title and text pass through unterminated() here, but
// get_MSG_REQUEST_SENDEMAILBYNAME() assigns them directly, so keep the two forms apart when
// changing either.
RequestBuffer SocialBuilders::get_MSG_REQUEST_SENDEMAIL(int playerId, std::string_view title, std::string_view text) {
    return stamp<MSG_REQUEST_SENDEMAIL>(
        {.playerId = playerId, .title = NameText::unterminated(title), .text = FixedText<512>::unterminated(text)});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_SENDEMAILBYNAME(std::string_view recipient, std::string_view title,
                                                              std::string_view text) {
    return stamp<MSG_REQUEST_SENDEMAILBYNAME>({.recipient = recipient, .title = title, .text = text});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_EMAILINFO(int page, MailKind kind, uint8_t filter) {
    return stamp<MSG_REQUEST_EMAILINFO>({.page = page, .kind = kind, .filter = filter});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_DELETEEMAIL(int mailId) {
    return stamp<MSG_REQUEST_DELETEEMAIL>({.mailId = mailId});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_READEMAIL(int mailId, bool withReport) {
    return stamp<MSG_REQUEST_READEMAIL>({.mailId = mailId, .withReport = withReport});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_EMAILGOODS(int mailId, int key) {
    return stamp<MSG_REQUEST_EMAILGOODS>({.mailId = mailId, .key = key});
}

// playerId, galaxyId and spare are three ints in a row, so a swapped pair compiles unnoticed.
RequestBuffer SocialBuilders::get_MSG_REQUEST_USERINFO(int playerId, int galaxyId, int spare, int64_t accountId,
                                                       std::string_view name) {
    return stamp<MSG_REQUEST_USERINFO>({.playerId = playerId,
                                        .galaxyId = galaxyId,
                                        .spare = spare,
                                        .accountId = accountId,
                                        .name = NameText::unterminated(name)});
}

RequestBuffer SocialBuilders::get_MSG_REQUEST_LOOKUPUSERINFO(int playerId, int galaxyId) {
    return stamp<MSG_REQUEST_LOOKUPUSERINFO>({.playerId = playerId, .galaxyId = galaxyId});
}

void SocialRequests::get_MSG_REQUEST_FRIENDLIST(int page, FriendListKind kind, int spare) {
    // Raised before the request is queued, so the flag is already set when an answer comes in.
    playerState().GetFriendInfoCtrl().SetRequestFriendList(true);
    queueRequest(SocialBuilders::get_MSG_REQUEST_FRIENDLIST(page, kind, spare));
}
