/*
 * Creates accounts with consecutive ids and random session keys, and gives each one a world of its
 * own.
 */
#include "sandbox/Accounts.h"

#include <random>

namespace sandbox {

// Keeps the id, the key and a bound name. The old world is destroyed, so no reference to it may
// outlive this call.
void Account::startOver(Profile profile) {
    hasRole = profile == Profile::Established;
    world = std::make_unique<World>(profile);
    world->accountId = accountId;
}

Account& Accounts::add(Profile profile) {
    constexpr uint64_t kFirstId = 5'000'000'001;  // needs all 64 bits of a field
    constexpr size_t kKeyLength = 64;
    Account& account = all_.emplace_back();
    account.accountId = kFirstId + all_.size() - 1;
    account.sessionKey = makeSecret(kKeyLength);
    account.startOver(profile);
    return account;
}

std::string makeSecret(size_t length) {
    std::random_device source;
    std::string secret(length, '\0');
    for (char& digit : secret) digit = "0123456789abcdef"[source() % 16];
    return secret;
}

}  // namespace sandbox
