/*
 * Checks the arithmetic of ship orders and ship parts with tables of numbers, then walks the
 * game's own tables to see that the pictures they name can be loaded.
 */
#include "UI/MainUI/ShipBoxRules.h"

#include <gtest/gtest.h>

#include "SourceCtrl/SourceCtrl.h"
#include "engine/render/TextureCache.h"
#include "tests/support/game/StateTest.h"

namespace {

TEST(ShipBoxRules, AnOrderStopsAtTheScarcestResourceOrALimit) {
    MSG_RESP_PLAYERRESOURCE held{};
    held.metal = 1000;
    held.he3 = 4'000'000'000;
    held.funds = 90;
    // A cost of 0 sets no bound. Metal allows 1000 / 300 = 3 ships, funds lower that to 90 / 45 =
    // 2, and 80'000 is cut to 50'000.
    const struct {
        int metal, he3, funds, limit, largest;
    } cases[] = {{0, 0, 0, 80'000, 50'000}, {0, 1, 0, 700, 700},  {300, 1, 1, 700, 3},
                 {300, 1, 45, 700, 2},      {1001, 0, 0, 700, 0}, {0, 1'000'000'000, 0, 700, 4}};
    for (const auto& each : cases) {
        ShipModelInfoEx design;
        design.metal = each.metal;
        design.he3 = each.he3;
        design.funds = each.funds;
        EXPECT_EQ(largestShipOrder(design, held, each.limit), each.largest);
    }
}

TEST(ShipBoxRules, PartsShrinkWithResearchAndFillTheRoom) {
    EXPECT_EQ(reducedVolume(10, 0.2f), 8);
    // 0.3f lies slightly above 0.3, so the exact product falls just short of 7 and plain
    // truncation could give 6.
    EXPECT_EQ(reducedVolume(10, 0.3f), 7);
    EXPECT_EQ(reducedVolume(100, 0.15f), 85);
    EXPECT_EQ(reducedVolume(100, 1.5f), 0);

    // A limit of 0 means none: 80 / 10 = 8. If the volume is 0 too, the last argument, 2, decides.
    const struct {
        int room, volume, limit, most;
    } cases[] = {{80, 10, 0, 8}, {80, 10, 5, 5}, {39, 10, 5, 3}, {-20, 10, 5, 0}, {80, 0, 5, 5}, {80, 0, 0, 2}};
    for (const auto& each : cases) EXPECT_EQ(mostPieces(each.room, each.volume, each.limit, 2), each.most);
}

using ShipPicturesTest = StateTest;

TEST_F(ShipPicturesTest, EveryHullAndModuleHasItsPictures) {
    const std::pair<Table, std::string_view> columns[] = {{Table::ShipBody, "ImageFileName"},
                                                          {Table::ShipBody, "ImageFile1"},
                                                          {Table::ShipBody, "ImageFile2"},
                                                          {Table::ShipPart, "ImageFileName"}};
    for (const auto& [table, column] : columns) {
        // An empty table would let the loops below pass without checking anything.
        ASSERT_FALSE(tables().GetAllSecondProperty(table).empty());
        for (const auto& [kind, rows] : tables().GetAllSecondProperty(table)) {
            for (const auto& [id, row] : rows) {
                EXPECT_TRUE(engine::textures().load(row.text(column) + ".png")) << column << " of " << id;
            }
        }
    }
}

}  // namespace
