#pragma once

#include <string>

/// The name of a commander's quality. `value` fills the text's number, if it has one.
std::string ForceUI_CommanderTypeToString(int skillId, int value);
