/*
 * Keeps the player's sign-in method in the settings as its number, with Guest as the fallback, so
 * renumbering an enumerator would change what a stored choice means.
 */
#pragma once

#include "engine/core/Settings.h"

/// How the player signs in. The numbers are stored.
enum class LoginType { Ask = 0, Facebook = 1, Google = 2, Maker = 3, Guest = 4 };

inline constexpr std::string_view kLoginTypeSetting = "LoginType";

inline LoginType rememberedLoginType() {
    return static_cast<LoginType>(engine::settings().getInt(kLoginTypeSetting, static_cast<int>(LoginType::Guest)));
}

inline void rememberLoginType(LoginType type) { engine::settings().setInt(kLoginTypeSetting, static_cast<int>(type)); }
