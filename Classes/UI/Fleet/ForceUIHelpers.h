#pragma once

#include <string>

#include "Common/Layout/DialogType.h"

// What all screens of fleets and commanders share. A card's type is its quality, from 1 to 5; the
// commander's type beside it chooses nothing.

/// Opens the dialog, or changes to it at once if another is open or `force` is set. `push` keeps the other for the
/// way back. Tells whether a dialog is on show afterwards.
bool ForceUI_ShowOrChangeDialog(DialogType type, bool push, bool force);

enum CardFrameSize : int { kBigCardFrame = 0, kMidCardFrame = 1, kSmallCardFrame = 2 };

/// The names of pictures. A type or size out of range counts as the nearest.
void ForceUI_CardTypeFrame(int cardType, int commanderType, std::string& out, int size);
void ForceUI_CardTypeIcon(int cardType, int commanderType, std::string& out, bool big);
/// Empty for a grade other than A to D and S.
std::string ForceUI_GiftLevelToString(char grade);

/// The name of a commander's quality. `value` fills the text's number, if it has one.
std::string ForceUI_CommanderTypeToString(int skillId, int value);
/// Empty for an unknown value.
void ForceUI_mappingAttactRangToString(std::string& out, int range);
void ForceUI_mappingAttactTargetToString(std::string& out, int target);

/// Whether any of a commander's twelve slots holds a gem.
template <class Slot>
bool ForceUI_HasStone(const Slot* gemSlots) {
    constexpr int kSlots = 12, kEmpty = -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (gemSlots[slot] != kEmpty) return true;
    }
    return false;
}

/// Opens the screen of the commanders and their fleets.
void Force_ShowForceMainUI();
