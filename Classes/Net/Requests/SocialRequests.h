/*
 * Declares each social request twice under one name: a builder that returns the request as a
 * RequestBuffer, and an operation that sends it. An operation is a Queued constant that takes its
 * builder as a template argument, which ties the two at compile time; the friend list alone has a
 * function of its own, since sending it does more. SendMsg inherits the builders and
 * RequestOperations the operations, each beside other groups, so a name that two groups share
 * becomes ambiguous there.
 */
#pragma once

#include "Net/Records/Social.h"
#include "Net/Requests/Request.h"

/// SendMsg's builders for friends, mail, chat and profiles.
struct SocialBuilders {
    // Both account ids have one type, and so do the two names, so a call with sender and addressee
    // swapped still compiles. The sender comes first in each pair.
    static RequestBuffer get_MSG_CHAT_MESSAGE(int64_t senderAccountId, int64_t addresseeAccountId, int addresseeId,
                                              ChatChannel channel, ChatKind kind, int itemId,
                                              std::string_view senderName, std::string_view addresseeName,
                                              std::string_view text);

    static RequestBuffer get_MSG_REQUEST_ADDFRIEND(int playerId);
    static RequestBuffer get_MSG_REQUEST_DELFRIEND(int playerId);
    static RequestBuffer get_MSG_REQUEST_FRIENDLIST(int page, FriendListKind kind, int spare);
    static RequestBuffer get_MSG_REQUEST_FRIENDINFO(int playerId, int accountId);
    // The span only borrows the caller's ids, which must live until the call returns.
    static RequestBuffer get_MSG_REQUEST_FRIENDLEVEL(std::span<const int64_t> accountIds);
    static RequestBuffer get_MSG_REQUEST_FRIENDPASSAUTH(int playerId, FriendAnswer answer);

    static RequestBuffer get_MSG_REQUEST_SENDEMAIL(int playerId, std::string_view title, std::string_view text);
    // This has a name of its own and is no overload of get_MSG_REQUEST_SENDEMAIL, because an
    // overloaded name could not be handed to Queued without a cast.
    static RequestBuffer get_MSG_REQUEST_SENDEMAILBYNAME(std::string_view recipient, std::string_view title,
                                                         std::string_view text);
    static RequestBuffer get_MSG_REQUEST_EMAILINFO(int page, MailKind kind, uint8_t filter);
    static RequestBuffer get_MSG_REQUEST_DELETEEMAIL(int mailId);
    static RequestBuffer get_MSG_REQUEST_READEMAIL(int mailId, bool withReport);
    static RequestBuffer get_MSG_REQUEST_EMAILGOODS(int mailId, int key);

    static RequestBuffer get_MSG_REQUEST_USERINFO(int playerId, int galaxyId, int spare, int64_t accountId,
                                                  std::string_view name);
    static RequestBuffer get_MSG_REQUEST_LOOKUPUSERINFO(int playerId, int galaxyId);
};

/// NetCtrl's operations that send them.
struct SocialRequests {
    // Static constexpr members are inline, so these need no definition in a .cpp file. A pointer
    // to a function carries no default arguments, so one given to a builder would not reach its
    // operation.
    static constexpr Queued<SocialBuilders::get_MSG_CHAT_MESSAGE> get_MSG_CHAT_MESSAGE{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_ADDFRIEND> get_MSG_REQUEST_ADDFRIEND{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_DELFRIEND> get_MSG_REQUEST_DELFRIEND{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_FRIENDINFO> get_MSG_REQUEST_FRIENDINFO{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_FRIENDLEVEL> get_MSG_REQUEST_FRIENDLEVEL{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_FRIENDPASSAUTH> get_MSG_REQUEST_FRIENDPASSAUTH{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_SENDEMAIL> get_MSG_REQUEST_SENDEMAIL{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_SENDEMAILBYNAME> get_MSG_REQUEST_SENDEMAILBYNAME{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_EMAILINFO> get_MSG_REQUEST_EMAILINFO{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_DELETEEMAIL> get_MSG_REQUEST_DELETEEMAIL{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_READEMAIL> get_MSG_REQUEST_READEMAIL{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_EMAILGOODS> get_MSG_REQUEST_EMAILGOODS{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_USERINFO> get_MSG_REQUEST_USERINFO{};
    static constexpr Queued<SocialBuilders::get_MSG_REQUEST_LOOKUPUSERINFO> get_MSG_REQUEST_LOOKUPUSERINFO{};

    /// Also tells the friends controller that a request is under way.
    static void get_MSG_REQUEST_FRIENDLIST(int page, FriendListKind kind, int spare = 0);
};
