/*
 * Keeps the maker's account in two places: the name goes through the engine's settings and the
 * password through its secret store.
 */
#include "App/MakerAccount.h"

#include "engine/core/Settings.h"
#include "engine/platform/SecretStore.h"

namespace {

constexpr std::string_view kNameSetting = "Username";

}  // namespace

MakerAccount rememberedAccount() { return {engine::settings().getString(kNameSetting), engine::secrets().password()}; }

void rememberAccount(const MakerAccount& account) {
    engine::settings().setString(kNameSetting, account.name);
    engine::secrets().setPassword(account.password);
}
