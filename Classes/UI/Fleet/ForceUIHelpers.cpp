/*
 * Turns the numbers that describe cards and commanders into picture names and texts, and opens
 * dialogs through the shared MainUICtrl. The picture names are put together once, in static tables
 * that later calls copy from. Numbers out of range are brought to a valid entry before a table is
 * read, so callers may pass them unchecked.
 */
#include "UI/Fleet/ForceUIHelpers.h"

#include <algorithm>
#include <array>

#include "Common/Diagnostics.h"
#include "Common/Format.h"
#include "Common/LocalizedString.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MainUI/MainUICtrl.h"

namespace {

constexpr int kCardTypes = 5;

// Types count from 1 but pictures from 0, so type 3 gives 2, while 0 gives 0 and 9 gives 4.
int pictureNumberOf(int cardType) { return std::clamp(cardType, 1, kCardTypes) - 1; }

}  // namespace

bool ForceUI_ShowOrChangeDialog(DialogType type, bool push, bool force) {
    MainUICtrl& hud = *MainUICtrl::shareMainUICtrl();
    // The condition is `force` or an open dialog, taken together. `push` has no effect on the
    // showDialog branch, where no dialog is open to return to.
    force || hud.currentDialog ? hud.changeDialog(type, push, true) : hud.showDialog(type, true);
    return hud.currentDialog != nullptr;
}

void ForceUI_CardTypeFrame(int cardType, int, std::string& out, int size) {
    // Built once: every card on every force screen asks.
    static const auto kFrames = [] {
        constexpr const char* kSizes[] = {"big", "mid", "small"};
        std::array<std::array<std::string, kCardTypes>, std::size(kSizes)> names;
        for (size_t each = 0; each < names.size(); ++each) {
            for (int type = 0; type < kCardTypes; ++type) {
                names[each][type] = formatText("cmnd_type_%s_frame_%d.png", kSizes[each], type);
            }
        }
        return names;
    }();
    // A small frame for type 3 is "cmnd_type_small_frame_2.png". The size is clamped as well,
    // because it indexes the outer array directly.
    out = kFrames[std::clamp<int>(size, kBigCardFrame, kSmallCardFrame)][pictureNumberOf(cardType)];
}

void ForceUI_CardTypeIcon(int cardType, int, std::string& out, bool big) {
    static const auto kIcons = [] {
        std::array<std::array<std::string, kCardTypes>, 2> names;
        for (int type = 0; type < kCardTypes; ++type) {
            names[0][type] = formatText("cmd_type_mid_%d.png", type);
            names[1][type] = formatText("cmd_type_big_%d.png", type);
        }
        return names;
    }();
    out = kIcons[big ? 1 : 0][pictureNumberOf(cardType)];
}

std::string ForceUI_GiftLevelToString(char grade) {
    constexpr std::string_view kGrades = "ABCDS";
    // Must come before the letter arithmetic below, which would turn any other character into the
    // name of some picture.
    if (kGrades.find(grade) == kGrades.npos) return {};
    // Shifts the capital to lower case, so 'S' becomes "lv_s.png".
    return std::string("lv_") + static_cast<char>(grade - 'A' + 'a') + ".png";
}

std::string ForceUI_CommanderTypeToString(int skillId, int value) {
    constexpr const char* kKeys[] = {"CommanderText110", "CommanderText111", "CommanderText112", "CommanderText113",
                                     "CommanderText114"};
    // A negative skill skips the table and counts as quality 0, which takes the first text, as
    // does a quality above 5. Quality 3 takes "CommanderText112".
    const int quality = skillId < 0 ? 0 : tables().FindPropertyMapBySecond(Table::Commander, skillId).integer("Type");
    const bool known = quality >= 1 && quality <= std::ssize(kKeys);
    return formatText(LocalizedString(kKeys[known ? quality - 1 : 0]), value);
}

void ForceUI_mappingAttactRangToString(std::string& out, int range) { out = SourceCtrl::getAttackRange(range); }

void ForceUI_mappingAttactTargetToString(std::string& out, int target) { out = SourceCtrl::getAttackTarget(target); }

void Force_ShowForceMainUI() { notBuilt("Force_ShowForceMainUI"); }
