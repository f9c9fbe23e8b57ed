#pragma once

#include <string>
#include <string_view>

#include "engine/core/Strings.h"

enum class Language { English = 0, Chinese = 1 };

Language GetCurrentLanguage();

/// "_en" or "_zh": how the names of the current language's files and folders end.
const char* languageSuffix();

/// The text of a key in the current language. A key that the strings file lacks is reported and shown as it is.
std::string LocalizedString(std::string_view key);

/// Likewise, but quietly giving `defaultText` for an empty or unknown key.
std::string LocalizedString(std::string_view key, std::string_view defaultText, bool reload = false);

/// The entries of a strings file.
engine::StringMap<std::string> parseStringsFile(std::string_view text);
