/*
 * Offers each account request in two forms: a builder that only returns the buffer, and an
 * operation that queues it. Nearly all operations are Queued objects wrapped around a builder. The
 * tutorial step is a real function instead, as it has to change the role record before its request
 * is built, so calling its builder directly leaves that record as it was.
 */
#pragma once

#include "Net/Records/Account.h"
#include "Net/Requests/Request.h"

/// SendMsg's builders for the account, the daily sign-in, portraits and purchases.
struct AccountBuilders {
    static RequestBuffer get_MSG_REQUEST_SELLPROPS(int first, int second, int third, int fourth);
    static RequestBuffer get_MSG_REQUEST_SETLEADNUM(int tutorialStep);
    static RequestBuffer get_MSG_REQUEST_CHECKREGISTERNAME(int64_t accountId, int value, std::string_view text,
                                                           std::string_view name);
    // The default serves direct calls of the builder only. It is not part of the function's type,
    // so the Queued object below cannot pick it up from the builder it is given.
    static RequestBuffer get_MSG_REQUEST_START_RATING(RatingAnswer answer = RatingAnswer::Never);
    static RequestBuffer get_MSG_REQUEST_BINDACCOUNT();
    static RequestBuffer get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT();
    static RequestBuffer get_MSG_REQUEST_SET_HEADPORTRAIT(int portraitId);
    static RequestBuffer get_MSG_REQUEST_SIGNIN_INFO();
    static RequestBuffer get_MSG_REQUEST_SIGNIN();
    static RequestBuffer get_MSG_REQUEST_BUYBUILDQUEUE();
    static RequestBuffer get_MSG_REQUEST_BUY_RESOURCE(int metal, int he3, int funds);
};

/// NetCtrl's operations that send them.
struct AccountRequests {
    // The builder is a template argument, so its name must stand for a single function. An
    // overload added to AccountBuilders under the same name would make this line ambiguous.
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_SELLPROPS> get_MSG_REQUEST_SELLPROPS{};
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_CHECKREGISTERNAME> get_MSG_REQUEST_CHECKREGISTERNAME{};
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_START_RATING> get_MSG_REQUEST_START_RATING{};
    // The operation's name ends in OK, which the builder's does not.
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_BINDACCOUNT> get_MSG_REQUEST_BINDACCOUNTOK{};
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT>
        get_MSG_REQUEST_ACTIVATE_HEADPORTRAIT{};
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_SET_HEADPORTRAIT> get_MSG_REQUEST_SET_HEADPORTRAIT{};
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_SIGNIN_INFO> get_MSG_REQUEST_SIGNIN_INFO{};
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_SIGNIN> get_MSG_REQUEST_SIGNIN{};
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_BUYBUILDQUEUE> get_MSG_REQUEST_BUYBUILDQUEUE{};
    static constexpr Queued<AccountBuilders::get_MSG_REQUEST_BUY_RESOURCE> get_MSG_REQUEST_BUY_RESOURCE{};

    /// Also stores the step in the role record.
    static void get_MSG_REQUEST_SETLEADNUM(int tutorialStep);
};
