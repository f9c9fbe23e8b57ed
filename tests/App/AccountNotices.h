/*
 * Collects binding and account-change records as lines of text in the order they arrive, so that a
 * test can compare them with plain strings.
 */
#pragma once

#include "Net/Messages.h"
#include "Net/Records/Account.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/core/Strings.h"

/// Writes down the announcements of bindings and account changes, such as "change 1 42 name token".
class AccountNotices : public engine::Object {
public:
    AccountNotices() { observeRecords(this, &AccountNotices::onBinding, &AccountNotices::onChange); }
    // The flag is static and would otherwise stay set for the next test.
    ~AccountNotices() override { MainUICtrl::s_bIsChangeAccount = false; }

    // Leaves the list empty, so that the next call gives only later lines.
    std::vector<std::string> take() { return std::exchange(heard_, {}); }

private:
    void onBinding(const CLIENT_ACCOUNT_BIND_RESULT& binding) {
        // An empty message still leaves the space before it, as in "bind 1 ".
        heard_.push_back(engine::concat("bind ", int{binding.result}, ' ', binding.message.str()));
    }
    void onChange(const CLIENT_ACCOUNT_CHANGE_RESULT& change) {
        heard_.push_back(engine::concat("change ", static_cast<int>(change.result), ' ', uint64_t{change.accountId},
                                        ' ', change.accountName.str(), ' ', change.sessionToken.str()));
    }

    std::vector<std::string> heard_;
};
