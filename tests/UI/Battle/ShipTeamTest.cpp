/*
 * Puts a fleet's node on the stage and checks its picture, its touch area and its ship count. The
 * facing picks one of two pictures and whether it is mirrored. The count's colour depends on the
 * fleet's side and also on two shared states, the galaxy being visited and the battle type, which
 * the fixture resets after each test. Losses are posted by fleet id through a static call and
 * reach a team once it has been given its fight record.
 */
#include "UI/Battle/ShipTeam.h"

#include "Ctrl/GalaxyMapCtrl.h"
#include "UI/Battle/BattleMap.h"
#include "engine/scene/Sprite.h"
#include "engine/text/AtlasLabel.h"
#include "tests/support/game/StateTest.h"

namespace {

using namespace engine;

constexpr Point kPlace{300, 200};

class ShipTeamTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        loadSheets();
    }
    void TearDown() override {
        // Both settings outlive the node, so without this reset a later test would start with the
        // colours of a visit or an instance battle.
        BattleMap::setBattleType(BattleType::None);
        galaxyMap().visit = {};
        StateTest::TearDown();
    }

    /// A fleet of hull 0 on the stage.
    ShipTeam& make(Facing facing, FleetSide side = FleetSide::Holder, int ships = 5) {
        ShipTeam* team = ShipTeam::createWithData({.fleetId = 7, .ships = ships, .facing = facing, .side = side});
        EXPECT_NE(team, nullptr);
        team->setPosition(kPlace);
        stage().addChild(team);
        return *team;
    }
};

TEST_F(ShipTeamTest, TurningSwapsThePictureOnlyBetweenTheTwoPairsOfFacings) {
    ShipTeam& team = make(Facing::Down);
    Sprite* front = team.currentImage();
    EXPECT_TRUE(front->isFlippedX());
    EXPECT_EQ(front->parent(), &team);
    // For a picture 100 high, drawn at 0.6, this is 8 - 30 = -22.
    EXPECT_FLOAT_EQ(team.countLabel()->position().y, 8 - front->contentSize().height * 0.6f / 2)
        << "the count's top lies 2 below the hull";

    team.setDirectionRight();
    EXPECT_EQ(team.currentImage(), front) << "the same picture, only unmirrored";
    EXPECT_FALSE(front->isFlippedX());
    // The mirror is flipped by hand so that a needless refresh would show: setting the current
    // facing again must leave it as it is.
    front->setFlippedX(true);
    team.setDirectionRight();
    EXPECT_TRUE(front->isFlippedX()) << "the same facing again changes nothing";
    front->setFlippedX(false);

    team.setDirectionLeft();
    Sprite* back = team.currentImage();
    EXPECT_NE(back, front);
    // The picture has left the tree but is still read through a plain pointer, so something
    // besides its parent must keep it alive.
    EXPECT_EQ(front->parent(), nullptr);
    EXPECT_EQ(back->parent(), &team);
    EXPECT_FALSE(back->isFlippedX());
    team.setDirectionUp();
    EXPECT_EQ(team.currentImage(), back);
    EXPECT_TRUE(back->isFlippedX());
    EXPECT_EQ(Facing{team.record.facing}, Facing::Up);

    team.updateDirection(Facing{4});
    EXPECT_EQ(Facing{team.record.facing}, Facing::Up) << "an unknown code does nothing";
    EXPECT_EQ(make(Facing{9}).currentImage()->isFlippedX(), false) << "an unknown facing shows the front";
}

// The points fit |x| / 50 + |y| / 25 <= 1, edge included: (26, 12) gives 0.52 + 0.48 = 1 and hits,
// (27, 12) gives 1.02 and misses.
TEST_F(ShipTeamTest, ATouchHitsTheDiamondAroundTheFleetsPlace) {
    ShipTeam& team = make(Facing::Right);
    for (const auto& [offset, hits] : {std::pair{Point(26, 12), true},
                                       {Point(27, 12), false},
                                       {Point(-26, -12), true},
                                       {Point(0, -25), true},
                                       {Point(0, -26), false},
                                       {Point(50, 0), true},
                                       {Point(51, 0), false}}) {
        Touch touch(0, kPlace + offset);
        EXPECT_EQ(team.touchInFrameRect(touch), hits) << offset;
    }
}

TEST_F(ShipTeamTest, TheCountsColourTellsWhoseFleetItIsWhereverItIsSeen) {
    const auto digits = [](FleetSide side) { return std::string(fleetDigitsFor(side)); };
    EXPECT_EQ(digits(FleetSide::Holder), "digital_fnt_blue.png") << "at home";
    EXPECT_EQ(digits(FleetSide::Attacker), "digital_fnt_red.png");
    EXPECT_EQ(digits(FleetSide::Own), "digital_fnt_green.png");

    galaxyMap().visit = {.visiting = true, .relation = GalaxyRelation::Home};
    EXPECT_EQ(digits(FleetSide::Holder), "digital_fnt_red.png") << "visiting a galaxy of camp 0";
    EXPECT_EQ(digits(FleetSide::Attacker), "digital_fnt_blue.png");
    // Camp 0 swapped the two colours; camp 3 brings back those seen at home.
    galaxyMap().visit.relation = GalaxyRelation{3};
    EXPECT_EQ(digits(FleetSide::Holder), "digital_fnt_blue.png") << "camp 3 counts as allied";

    // The visit to camp 3 is still set and alone would give the holder blue, so this shows that an
    // instance battle outranks it. The player's own fleets stay green in every case here.
    BattleMap::setBattleType(BattleType::Instance);
    for (const FleetSide side : {FleetSide::Holder, FleetSide::Attacker}) {
        EXPECT_EQ(digits(side), "digital_fnt_red.png") << "after an instance battle";
    }
    EXPECT_EQ(digits(FleetSide::Own), "digital_fnt_green.png");
}

TEST_F(ShipTeamTest, OnlyTheFightingFleetLosesShipsAndNeverBelowNone) {
    ShipTeam& team = make(Facing::Right, FleetSide::Own, 5);
    EXPECT_EQ(team.countLabel()->text(), "5");
    ShipTeam::postLosses(7, 1);
    EXPECT_EQ(team.countLabel()->text(), "5") << "no fight record yet";
    team.setTeamDetailData({.fleetId = 7});
    ShipTeam::postLosses(8, 1);
    ShipTeam::postLosses(7, 2);
    // Only the last loss counts, 5 - 2 = 3: the one for fleet 8 is not this team's, and the one
    // posted before the record came is not made up for later.
    EXPECT_EQ(team.countLabel()->text(), "3");
    // Seven lost of the three left stops at zero, in the record as well as in the label.
    ShipTeam::postLosses(7, 7);
    EXPECT_EQ(team.countLabel()->text(), "0");
    EXPECT_EQ(team.record.ships, 0);
}

}  // namespace
