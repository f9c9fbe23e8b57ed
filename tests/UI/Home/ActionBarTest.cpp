/*
 * Feeds a table of building states to popupButtonsFor and compares the returned buttons element by
 * element, so their order counts as well as their presence.
 */
#include <gtest/gtest.h>

#include "Net/Records/Buildings.h"
#include "UI/Home/BuildingPopupMenu.h"

namespace {

TEST(ActionBar, ButtonsFollowTheBoxTypeTheLevelAndTheWork) {
    constexpr auto info = POPUP_BTN_INFO, upgrade = POPUP_BTN_UPGRADE, collect = POPUP_BTN_COLLECT,
                   cancel = POPUP_BTN_CANCEL, speedUp = POPUP_BTN_SPEEDUP, enter = POPUP_BTN_ENTER;
    // At level -1 running work can be sped up but not cancelled, and level 5 of 5 offers no
    // upgrade. Box type 8 gets the info button alone, even below its maximum level.
    const struct {
        int boxType, maxLevel;
        int8_t level;
        int seconds;
        std::vector<PopupMenuBtn> buttons;
    } cases[] = {
        {0, 5, 4, 0, {info, upgrade}},
        {0, 5, 4, 9, {info, cancel, speedUp}},
        {0, 5, -1, 9, {info, speedUp}},
        {1, 5, 0, 0, {info, upgrade, collect}},
        {1, 5, 5, 0, {info, collect}},
        {2, 5, 0, 0, {info, enter, upgrade}},
        {5, 5, 0, 9, {info, enter, cancel, speedUp}},
        {13, 0, 0, 0, {info, enter}},
        {8, 5, 0, 0, {info}},
        {-3, 0, -1, 0, {info}},
    };
    for (const auto& each : cases) {
        const MSG_RESP_BUILDINFO_TEMP building{.remainingSeconds = each.seconds, .level = each.level};
        EXPECT_EQ(popupButtonsFor(building, each.boxType, each.maxLevel), each.buttons) << &each - cases;
    }
}

}  // namespace
