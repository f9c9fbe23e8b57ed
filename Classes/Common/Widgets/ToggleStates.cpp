/*
 * Counts a toggle's states by probing for numbered pictures from 01 up; the first gap ends the
 * count, so 01, 02 and 04 give 2.
 */
#include "Common/Widgets/ToggleStates.h"

#include "Common/Diagnostics.h"
#include "Common/QylUtils.h"

ToggleStates::ToggleStates(std::string_view framePrefix) : prefix(framePrefix) {
    while (QylUtils::hasImage(frameName(prefix, count))) ++count;
    if (count == 0) reportMissing(AssetKind::Image, frameName());
}

std::string ToggleStates::frameName(std::string_view prefix, int index) {
    return formatText("%s_%02d.png", prefix, int64_t{index} + 1);
}
