#pragma once

#include <deque>

#include "sandbox/World.h"

namespace sandbox {

/// What a client needs to log in.
struct Credentials {
    uint64_t accountId = 0;
    std::string sessionKey;
};

/// One player at the account service, and their game.
struct Account : Credentials {
    std::string deviceId;        ///< of a guest
    std::string name, password;  ///< empty until a guest is bound
    std::string checkOutText;    ///< empty until the login server has let the player through
    bool hasRole = false;
    std::unique_ptr<World> world;

    bool isBound() const { return !name.empty(); }
    bool hasPlayed() const { return !deviceId.empty() || !checkOutText.empty(); }
    void startOver(Profile profile);
};

/// All accounts. One is never removed, so a pointer to it stays good.
class Accounts {
public:
    Account& add(Profile profile);

    /// Null when there is none. An empty text matches nobody.
    template <class Field, class Holder>
    Account* find(Field Holder::*field, const std::type_identity_t<Field>& value) {
        if (value == Field{}) return nullptr;
        for (Account& account : all_) {
            if (account.*field == value) return &account;
        }
        return nullptr;
    }

    auto begin() { return all_.begin(); }
    auto end() { return all_.end(); }

private:
    std::deque<Account> all_;
};

/// Hexadecimal digits that nobody can guess. They leave the engine's seeded chance alone.
std::string makeSecret(size_t length);

}  // namespace sandbox
