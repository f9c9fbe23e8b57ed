/*
 * Loads an isometric map from XML text and a painted tile sheet, then checks where tiles land,
 * which one covers another, how layers are reached and what is left undrawn. The tests share kMap
 * and load(); the damaged maps are kMap with one piece of text replaced. Tiles are taller than
 * their cells, which is why stacking and visibility cannot be judged by the cells alone.
 */
#include "engine/scene/TileMap.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

/// Three columns by two rows. Tiles are twice as tall as the grid; 1 is red, 2 is green left and blue right.
constexpr std::string_view kMap = R"(<?xml version="1.0"?>
<map orientation="isometric" width="3" height="2" tilewidth="40" tileheight="20">
 <tileset firstgid="1" tilewidth="40" tileheight="40" margin="3" spacing="4"><image source="tiles.png"/></tileset>
 <layer name="ground"><data encoding="csv">
1,0,0,
0,2,0
 </data></layer>
 <layer name="apron" visible="0" opacity="0.5"><data encoding="csv">0,0,2147483650,0,0,0</data></layer>
</map>)";

class TileMapTest : public StageTest {
protected:
    TileMap* load(std::string_view xml) {
        folder.write("maps/test.tmx", xml);
        // The sheet has to match the tileset in kMap: 3 + 40 + 4 + 40 + 3 = 90 wide and 3 + 40 + 3
        // = 46 high.
        Image tiles(90, 46);
        for (int y = 3; y < 43; ++y) {
            for (int x = 0; x < 40; ++x) {
                tiles.at(3 + x, y) = withAlpha(kRed, 255);
                tiles.at(47 + x, y) = withAlpha(x < 20 ? kGreen : kBlue, 255);
            }
        }
        tiles.savePng(folder.path("maps/tiles.png"));
        return TileMap::load("maps/test.tmx");
    }
};

TEST_F(TileMapTest, TallTilesStandOnTheirCellsAndHideThoseBehind) {
    TileMap* map = load(kMap);
    ASSERT_TRUE(map);
    stage().addChild(map);
    // Columns and rows together count half tiles: 5 * 20 = 100 wide and 5 * 10 = 50 high.
    EXPECT_EQ(map->contentSize(), Size(100, 50));
    EXPECT_EQ(map->tileCenter(0, 1), Point(20, 30));

    const Screen screen = look();
    // The red tile stands on a cell that starts at y = 30 and reaches 70; the two-coloured one
    // starts at 10 and reaches 50. The nearer tile wins where they overlap, so green ends at row
    // 49 and red begins at 50.
    EXPECT_EQ(screen.inkBox(), Rect(20, 10, 40, 60));
    EXPECT_EQ(screen.at(20, 50), kRed);
    EXPECT_EQ(screen.at(20, 49), kGreen);
    EXPECT_EQ(screen.at(59, 10), kBlue);
}

TEST_F(TileMapTest, LayersAreShownByNameAndOtherChildrenLieAboveThem) {
    TileMap* map = load(kMap);
    ASSERT_TRUE(map);
    stage().addChild(map);
    EXPECT_EQ(map->layer("sky"), nullptr);
    map->layer("ground")->setVisible(false);
    map->layer("apron")->setVisible(true);
    const Screen screen = look();
    EXPECT_EQ(screen.inkBox(), Rect(60, 10, 40, 40));
    // The apron's number is 2 with the highest bit set, the TMX mark for a tile mirrored sideways,
    // so blue comes to the left.
    EXPECT_THAT(screen.at(65, 20), LooksLike({0, 0, 128})) << "mirrored and half transparent";

    map->addChild(create<ColorLayer>(withAlpha(kRed, 255)));
    EXPECT_EQ(look().at(65, 20), kRed);
}

TEST_F(TileMapTest, DamagedMapsAreRefusedWithALogLine) {
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"</map>", "<"},
        {"isometric", "hexagonal"},
        {"tiles.png", "no.png"},
        {"width=\"3\"", "width=\"2000000000\""},
        {"0,2,0", "0,2"},
        {"0,2,0", "0,3,0"},
        {"0,2,0", "0,-2,0"},
        {"firstgid=\"1\"", "firstgid=\"2\""},
        {"csv", "base64"},
        {"tileheight=\"40\"", "tileheight=\"0\""},
        {"margin=\"3\"", "margin=\"900\""},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string xml(kMap);
        // Only the first match is replaced. "0,2" leaves five numbers for six cells, and "0,3,0"
        // asks for a third tile from a sheet of two.
        EXPECT_EQ(load(xml.replace(xml.find(sound), sound.size(), damaged)), nullptr) << damaged;
        EXPECT_NE(log.takeErrors(), "") << damaged;
    }
    EXPECT_EQ(TileMap::load("absent.tmx"), nullptr);
    EXPECT_NE(log.takeErrors(), "");
}

TEST_F(TileMapTest, OnlyTilesInSightAreDrawn) {
    TileMap* map = load(kMap);
    ASSERT_TRUE(map);
    stage().addChild(map);
    map->setScale(-2);
    map->setPosition({1070, 770});
    // At scale -2 the red tile covers x 950 to 1030 and y 630 to 710, of which a 960 by 640 screen
    // shows 10 by 10. Its cell starts only at y = 670.
    EXPECT_EQ(look().inkBox(), Rect(950, 630, 10, 10)) << "the corner of a tall tile whose cell is out of sight";

    // Each position leaves both tiles 10 beyond one edge of the screen: right, left, top, bottom.
    for (const Point away : {Point(1090, 300), Point(30, 300), Point(500, 790), Point(500, 10)}) {
        map->setPosition(away);
        renderer().stats() = {};
        frames();
        EXPECT_EQ(renderer().stats().drawCalls, 0u);
    }
}

}  // namespace
}  // namespace engine
