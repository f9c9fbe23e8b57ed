#pragma once

#include "Common/Format.h"
#include "Common/LocalizedString.h"

/// What players call the game server of that number: its own name in the strings file, or else its number.
inline std::string serverName(int number) {
    constexpr std::string_view kKey = "ServerName%d";
    return LocalizedString(formatText(kKey, number), formatText(LocalizedString(kKey), number));
}
