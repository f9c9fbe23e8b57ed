#include "UI/Fleet/ForceUIHelpers.h"

#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "SourceCtrl/SourceCtrl.h"

std::string ForceUI_CommanderTypeToString(int skillId, int value) {
    constexpr const char* kKeys[] = {"CommanderText110", "CommanderText111", "CommanderText112", "CommanderText113",
                                     "CommanderText114"};
    const int quality = skillId < 0 ? 0 : tables().FindPropertyMapBySecond(Table::Commander, skillId).integer("Type");
    const bool known = quality >= 1 && quality <= std::ssize(kKeys);
    return formatText(LocalizedString(kKeys[known ? quality - 1 : 0]), value);
}
