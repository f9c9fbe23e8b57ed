/*
 * Checks the six figures drawn from a fleet's totals, and the picture names picked for card types
 * and grades, above all where the input is zero or out of range.
 */
#include "UI/Fleet/FleetSummary.h"

#include <gmock/gmock.h>

#include "Ctrl/ShipDesign.h"
#include "UI/Fleet/ForceUIHelpers.h"

using testing::ElementsAre;

TEST(FleetSummary, FiguresSurviveAFleetWithoutShipsOrThirst) {
    ShipModelInfoEx fleet{};
    EXPECT_THAT(fleetFigures(fleet), ElementsAre(0, 0, 0, 0, 0, 0));
    // 100 / 3 is cut to 33. Supply is still zero, and the fifth figure reads 100 instead of
    // dividing by it.
    fleet.validNum = 3, fleet.locomotivity = 100, fleet.storage = 50, fleet.maxAttack = 7, fleet.endure = 9;
    EXPECT_THAT(fleetFigures(fleet), ElementsAre(7, 9, 33, 50, 100, 3));
    // 50 / 1.5 is cut to 33.
    fleet.supply = 1.5f;
    EXPECT_EQ(fleetFigures(fleet)[4], 33);
}

TEST(ForceUIHelpers, PictureNamesStayWithinThoseThatExist) {
    std::string name;
    ForceUI_CardTypeFrame(0, -1, name, -1);
    EXPECT_EQ(name, "cmnd_type_big_frame_0.png");
    // Types are numbered from one and pictures from zero to four, so 6 becomes 5 and is held at 4.
    ForceUI_CardTypeFrame(6, -1, name, 7);
    EXPECT_EQ(name, "cmnd_type_small_frame_4.png");
    ForceUI_CardTypeIcon(3, -1, name, false);
    EXPECT_EQ(name, "cmd_type_mid_2.png");
    ForceUI_CardTypeIcon(9, -1, name, true);
    EXPECT_EQ(name, "cmd_type_big_4.png");
    ForceUI_CardTypeFrame(2, -1, name, kMidCardFrame);
    EXPECT_EQ(name, "cmnd_type_mid_frame_1.png");
    EXPECT_EQ(ForceUI_GiftLevelToString('S'), "lv_s.png");
    for (const char grade : {'a', 'E', '\0'}) EXPECT_EQ(ForceUI_GiftLevelToString(grade), "");
}
