/*
 * Plays the building menu, its cards and the upgrade boxes on a sandbox world that each test sets
 * up before the client starts. Taps go through the real interface, and pass() gives requests,
 * answers and animations their time. The results are read in three places: on the screen, in the
 * two building scenes and in the requests that reached the server. Several tests check that
 * something was not sent, so the order of taps and of reading the requests matters.
 */
#include "App/MainViewCtrl.h"
#include "Common/Layout/DialogFactory.h"
#include "Common/Layout/SFileNode.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Ctrl/BuildingRules.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Home/BuildDetailUI.h"
#include "UI/Home/BuildInfoItemUI.h"
#include "UI/Home/BuildMenuLook.h"
#include "UI/Home/BuildUpgradeComplete.h"
#include "UI/Home/BuildUpgradeInfoItem.h"
#include "UI/Home/BuildUpgradeInfoMain.h"
#include "UI/Home/BuildUpgradeInfoResPlanet.h"
#include "UI/Home/HomeCtrl.h"
#include "UI/Home/QenBuild.h"
#include "UI/Home/SpacePortCtrl.h"
#include "UI/MainUI/BuildLevelInfoUI.h"
#include "UI/Task/STaskGuideUI.h"
#include "engine/render/TextureCache.h"
#include "tests/support/game/Journey.h"

using namespace engine;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Kind = BuildingKind;

namespace {

class BuildMenuJourney : public Journey {
protected:
    static HomeCtrl& home() { return *HomeCtrl::sharedHomeCtrl(); }
    static SpacePortCtrl& port() { return *SpacePortCtrl::sharedSpacePortCtrl(); }
    static SDialogBase& dialog() { return *hud().currentDialogAs<SDialogBase>(); }

    // The first visible box of the type. If none is shown, at() throws and the test fails there.
    template <class Box>
    static Box& shown() {
        return *visibleNodesOf<Box>().at(0);
    }
    // A cell's tag is its building kind, so the list shows which cards there are and in what
    // order.
    template <class Cell>
    static std::vector<Kind> kindsOf() {
        std::vector<Kind> kinds;
        for (const Cell* cell : visibleNodesOf<Cell>()) kinds.push_back(static_cast<Kind>(cell->tag()));
        return kinds;
    }
    // Works only while the open dialog is a card list that holds the kind, as the result is not
    // checked for null.
    static BuildInfoItemUI& card(Kind kind) {
        return *dialog().control<SScale9ButtonList>("3")->GetButtonByTag<BuildInfoItemUI>(static_cast<int>(kind));
    }
    static Color colorOf(const LayoutHost& host, std::string_view path) { return host.control<Label>(path)->color(); }
    /// In the order of the buttons; 0 for none.
    static std::vector<int> badges() {
        std::vector<int> counts(5);
        for (const Label* label : visibleNodesOf<Label>()) {
            // A badge's label sits two levels below its button, and the button directly in the row
            // "3". Other visible labels fail this test and are passed over.
            const Node* button = label->parent()->parent();
            // The tags count from 1, so the badge of button 5 goes to the last place.
            if (button && button->parent() == dialog().control("3")) counts.at(button->tag() - 1) = stoi(label->text());
        }
        return counts;
    }
    static void setLevel(sandbox::World& world, Kind kind, int level) {
        // The building must already be there, since the end of the list is not checked for.
        std::ranges::find(world.buildings.home, kind, &sandbox::Buildings::Building::kind)->level = level;
    }
    /// A hub at index 0 with one mine, and the other buildings that every planet starts with.
    void startSmall() {
        start(Profile::Established, [](sandbox::World& world) { world.buildings.populate(Profile::NewPlayer); });
    }

    void openMenu() {
        player.tap("Build");
        pass(1s);
    }
    void openList(std::string_view category) {
        player.tap(category);
        // The pictures load in the background, and a screenshot before they are done would differ
        // from run to run.
        player.waitFor([] { return textures().pendingCount() == 0; }, "the cards' pictures");
    }
    void openUpgrade(Kind kind) {
        player.tapBuilding(kind);
        // The action bar slides in first, and its button can be hit only when it has arrived.
        pass(1s);
        player.tap("Upgrade");
    }
};

TEST_F(BuildMenuJourney, AMineIsChosenPlacedAndFinished) {
    startSmall();
    openMenu();
    EXPECT_THAT(badges(), ElementsAre(3, 1, 0, 1, 2));
    // The tutorial may point at four of the buttons, for as long as they are there.
    const STaskGuideUI& guide = *STaskGuideUI::getInstance();
    for (const auto& [slot, path] : {std::pair(28, "3/1"), {26, "3/2"}, {20, "3/4"}, {18, "3/5"}}) {
        EXPECT_EQ(guide.controlAt(slot), dialog().control(path)) << slot;
    }
    player.screenshot("build/menu");
    openList("Resources");
    EXPECT_THAT(kindsOf<BuildInfoItemUI>(), ElementsAre(Kind::He3Refinery, Kind::MetalMine, Kind::House));
    EXPECT_TRUE(player.sees("Resources") && player.sees("1/2"));

    // A shortfall shows at once, on the cost that is short.
    const uint32_t metal = server.world()->player.resources.metal;
    // With 100 metal the house cannot be paid for but the mine can. The second round puts the old
    // stock back, and the house's cost has to lose its warning colour again without the list being
    // reopened.
    for (const uint32_t stock : {100u, metal}) {
        server.world()->player.resources.metal = stock;
        server.world()->player.sendResources();
        pass(0s);
        EXPECT_EQ(colorOf(card(Kind::House), "2/3/3") == kUnmetColor, stock == 100);
        EXPECT_NE(colorOf(card(Kind::MetalMine), "2/3/3"), kUnmetColor);
        if (stock == 100) player.screenshot("build/resources");
    }

    // The result is dropped on purpose: the requests up to here are not to be counted in the check
    // below.
    sentIds();
    player.tap("Metal Mine");
    EXPECT_EQ(hud().getCurrentDialogID(), DLG_None);
    ASSERT_EQ(home().getSceneState(), BuildingScene::SCENE_PLACING);
    pass(1s);
    // The menu and its buttons are gone, so the guide must not hold pointers to them any longer.
    for (const int slot : {28, 26, 20, 18}) EXPECT_EQ(guide.controlAt(slot), nullptr) << slot;
    // Choosing a card only starts the placing. The request goes out with the confirm button.
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_CREATEBUILD::kId)));
    player.screenshot("build/placing");
    player.tap(home().getSelectedBuilding()->confirmButton());
    EXPECT_EQ(static_cast<Kind>(next<MSG_REQUEST_CREATEBUILD>().kind), Kind::MetalMine);
    pass(2s);
    // The server picks the index, so it is read from the newest building in its list.
    const int index = server.world()->buildings.home.back().index;
    ASSERT_TRUE(home().getBuildByIndexID(index));
    EXPECT_TRUE(home().getBuildByIndexID(index)->isCountingDown());
    pass(20s);
    EXPECT_FALSE(home().getBuildByIndexID(index)->isCountingDown());

    openMenu();
    // Both mines that are allowed now stand, so this kind no longer counts in the badge, which
    // falls from 3 to 2.
    EXPECT_EQ(badges()[0], 2);
    openList("Resources");
    EXPECT_TRUE(player.sees("2/2"));
    player.tap("Metal Mine");
    // At the limit a tap on the card does nothing, and the menu stays open.
    EXPECT_EQ(hud().getCurrentDialogID(), DLG_BuildInfoUI);
}

TEST_F(BuildMenuJourney, ALockedCardOnlyTellsWhatItNeedsAndIs) {
    startSmall();
    openMenu();
    openList("Defences");
    EXPECT_TRUE(player.sees("Space Station Lv 3"));
    EXPECT_EQ(colorOf(card(Kind::AntiaircraftGun), "2/4/0"), kUnmetColor);
    player.screenshot("build/defences");
    player.tap("Flak Battery");
    // A locked card does not start the placing, so the list is still there.
    ASSERT_EQ(hud().getCurrentDialogID(), DLG_BuildInfoUI);

    for (const auto& [kind, words] :
         {std::pair(Kind::Meteor, "An anchored rock"), {Kind::AntiaircraftGun, "Attack 700"}}) {
        player.tap(card(kind), "2/2");
        pass(0.1s);
        EXPECT_TRUE(player.sees(words)) << words;
        // The pop-up keeps a pointer to the card that it describes, and closing it has to clear
        // that pointer, as checked below.
        EXPECT_EQ(shown<BuildDetailUI>().getItemPtn(), &card(kind));
        player.screenshot("build/detail");
        player.tap(&card(Kind::ParticleCannon));
        ASSERT_EQ(hud().getCurrentDialogID(), DLG_BuildInfoUI) << "the pop-up let a tap through";
        BuildDetailUI& detail = shown<BuildDetailUI>();
        player.tap(detail, "1/2/1");
        EXPECT_FALSE(player.sees(words));
        EXPECT_EQ(detail.getItemPtn(), nullptr);
    }

    player.tap(*dialog().control<SFileNode>("1"), "1");
    openList("Landmarks");
    // Each drag moves the list on towards its end. The finger rests before it lifts, so that the
    // list does not run on and the distance stays the same.
    for (int swipe = 0; swipe < 5; ++swipe) player.drag({800, 150}, {200, 150}, 10, Player::Lift::AtRest);
    pass(1s);
    EXPECT_TRUE(player.sees("Founder's Statue"));
    player.screenshot("build/landmarks");
}

TEST_F(BuildMenuJourney, ADefenceLeadsToThePortUnlessItIsFoughtOver) {
    start();
    openMenu();
    openList("Defences");
    // The server reports a fight over the very planet that is shown, and until its result arrives
    // the card must not start anything.
    server.push(MSG_RESP_FIGHTINIT_SHIPTEAM{.galaxyId = galaxyMap().shownGalaxy().galaxyId});
    pass(0s);
    player.tap("Meteor Barrier");
    ASSERT_EQ(hud().getCurrentDialogID(), DLG_BuildInfoUI);

    server.push(MSG_RESP_FIGHTRESULT{.galaxyId = galaxyMap().shownGalaxy().galaxyId});
    pass(0s);
    player.tap("Meteor Barrier");
    pass(1s);
    // Defences stand at the space port and not on the ground, so the tap changes the view and
    // begins the placing there.
    EXPECT_EQ(MainViewCtrl::shareMainViewCtrl()->getCurrentView(), MAINVIEW_SpacePort);
    ASSERT_EQ(port().getSceneState(), BuildingScene::SCENE_PLACING);
    EXPECT_EQ(port().getSelectedBuilding()->kind(), Kind::Meteor);
}

TEST_F(BuildMenuJourney, TheBlueprintMenuLeadsToBothLists) {
    start();
    hud().showDialog(DLG_BlueprintUI);
    pass(1s);
    player.screenshot("build/blueprints");
    for (const auto& [entry, type] : {std::pair("Hulls", DLG_ShipBlueprintUI), {"Modules", DLG_ModuleBlueprintUI}}) {
        // Both types open this plain dialog, so the test covers the way there and back and not the
        // lists themselves.
        struct List : SDialogBase {
            List() : SDialogBase("BlueprintUI.xml") {}
        };
        DialogFactory::shareFactory()->setClass(type, []() -> SDialogBase* { return create<List>(); });
        player.tap(entry);
        EXPECT_EQ(hud().getCurrentDialogID(), type);
        player.tap(*dialog().control<SFileNode>("1"), "1");
        // Closing a list leads back to the menu it was opened from.
        EXPECT_EQ(hud().getCurrentDialogID(), DLG_BlueprintUI);
    }
}

TEST_F(BuildMenuJourney, AnUpgradeWaitsForTheBuildingsThatItNeeds) {
    start(Profile::Established, [](sandbox::World& world) {
        // Levels are stored from 0 and shown from 1: a stored 6 is Lv 7 on the screen, and the box
        // offers Lv 8.
        setLevel(world, Kind::Warehouse, 6);
        world.player.resources.he3 = 0;
    });
    openUpgrade(Kind::Warehouse);
    BuildUpgradeInfo& box = shown<BuildUpgradeInfo>();
    EXPECT_TRUE(player.sees("Upgrade to Lv 8") && player.sees("Requires Colony Hub Lv 7"));
    // Helium is the only stock set to 0, so its cost is marked as short while the metal cost
    // beside it is not.
    EXPECT_EQ(colorOf(box, "2/8"), kUnmetColor);
    EXPECT_EQ(colorOf(box, "2/6"), kMetColor);
    player.screenshot("build/upgrade-locked");
    player.tap("Confirm");
    // The same box is still there and no second one was opened, so the tap on Confirm had no
    // effect.
    ASSERT_THAT(visibleNodesOf<BuildUpgradeInfo>(), ElementsAre(&box));
    player.tap(box, "1/2/1");
    EXPECT_TRUE(visibleNodesOf<BuildUpgradeInfo>().empty());
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_CREATEBUILD::kId)));
}

TEST_F(BuildMenuJourney, AnUpgradeAsksWhatTheTableSays) {
    start(Profile::Established, [](sandbox::World& world) {
        // Research that lowers cost or time would make the box differ from the table's plain
        // numbers.
        for (const int discount : {tech::kBuildingCost, tech::kBuildingTime}) world.research.learned.erase(discount);
    });
    openUpgrade(Kind::Warehouse);
    const BuildUpgradeInfo& box = shown<BuildUpgradeInfo>();
    const int next = home().getBuildByBuildID(Kind::Warehouse)->record()->level + 1;
    const PropertyMap& row = tables().FindPropertyMap(Table::Building, static_cast<int>(Kind::Warehouse), next);
    // Only from 1000 on does a number get shortened, as in 34K, so a smaller cost would not test
    // the format.
    ASSERT_GT(row.integer("CostMetal"), 999);
    for (const auto& [path, column] : {std::pair{"2/6", "CostMetal"}, {"2/8", "CostHelium_3"}, {"2/10", "CostFunds"}}) {
        EXPECT_EQ(box.control<Label>(path)->text(), QylUtils::GetCountString(row.integer(column))) << column;
    }
    EXPECT_EQ(box.control<Label>("2/12")->text(), QylUtils::GetTimeFormatP(row.integer("Time")));
}

TEST_F(BuildMenuJourney, TheHubPromisesWhatItsLevelThenUnlocks) {
    startSmall();
    // The same list is expected twice: as a promise in the upgrade box and again in the message
    // once the level is reached.
    const auto unlocked = ElementsAre(Kind::He3Refinery, Kind::MetalMine, Kind::House, Kind::AllianceCenter,
                                      Kind::RecyclingPlant, Kind::Radar, Kind::RepairDock, Kind::Park);
    openUpgrade(Kind::CivicCenter);
    EXPECT_TRUE(player.sees("Colony Hub Upgrade to Lv 2") && player.sees("X1") && player.sees("New"));
    EXPECT_THAT(kindsOf<BuildUpgradeInfoItem>(), unlocked);
    player.screenshot("build/upgrade-hub");
    player.tap("Confirm");
    EXPECT_EQ(int{next<MSG_REQUEST_CREATEBUILD>().index}, home().getBuildByBuildID(Kind::CivicCenter)->index());
    EXPECT_TRUE(visibleNodesOf<BuildUpgradeInfo>().empty());

    // Long enough for the hub's upgrade to finish.
    pass(3min);
    pass(1s);  // for the action bar, which slides in anew
    ASSERT_TRUE(player.sees("Colony Hub reached Lv 2"));
    EXPECT_THAT(kindsOf<BuildUpgradeInfoItem>(), unlocked);
    player.screenshot("build/unlocked");
    // The places count from 0, so this is the sixth kind in the list above, the radar.
    player.tap(visibleNodesOf<BuildUpgradeInfoItem>().at(5));
    EXPECT_TRUE(player.sees("Radar Array") && player.sees("Minutes of early warning: 5"));
    player.screenshot("build/unlocked-kind");
    player.tap(*BuildLevelInfoUI::getInstance(), "1/2/1");
    player.tap("Continue");
    EXPECT_TRUE(visibleNodesOf<BuildUpgradeComplete>().empty());
    EXPECT_EQ(home().getSelectedBuilding(), home().getBuildByBuildID(Kind::CivicCenter)) << "a tap reached the map";
}

TEST_F(BuildMenuJourney, ALeaderUpgradesAResourcePlanetWithTheCorpsWealth) {
    constexpr int kPlanet = 77, kStationPrice = 34'000;
    start(Profile::Established, [&](sandbox::World& world) {
        world.player.role.corpsJob = 1;
        // The wealth is exactly the price, which has to be enough and leaves 0 for the second
        // upgrade.
        world.corps.own.wealth = kStationPrice;
    });
    galaxyMap().enterGalaxy(kPlanet);
    // The visit is written straight into the map's state: a resource planet of the player's own
    // corps with no fight going on.
    galaxyMap().visit.relation = GalaxyRelation::Corps;
    galaxyMap().visit.fightFlag = FightFlag::Truce;
    galaxyMap().visit.kind = GalaxyKind::ResourcePlanet;
    hud().setUIMode(UIMode::Visit);
    hud().switchView(MAINVIEW_SpacePort);
    pass(1s);

    openUpgrade(Kind::SpaceStation);
    EXPECT_TRUE(player.sees("Wealth needed: 34K") && player.sees("Corps wealth: 34K") && player.sees("14%."));
    EXPECT_EQ(colorOf(shown<BuildUpgradeInfoResPlanet>(), "8"), kMetColor);
    player.screenshot("build/upgrade-corps");
    player.tap("Confirm");
    EXPECT_EQ(int{next<MSG_REQUEST_CONSORTIABUILDING>().index}, port().getBuildByBuildID(Kind::SpaceStation)->index());
    pass(1s);

    openUpgrade(Kind::ThorCannon);
    BuildUpgradeInfoResPlanet& box = shown<BuildUpgradeInfoResPlanet>();
    // The first upgrade took all 34,000, so the next one cannot be paid and Confirm sends nothing.
    EXPECT_TRUE(player.sees("Wealth needed: 6.4K") && player.sees("Corps wealth: 0"));
    player.tap("Confirm");
    EXPECT_THAT(sentIds(), Not(Contains(MSG_REQUEST_CONSORTIABUILDING::kId)));

    // No wealth buys a level beyond the last.
    server.push(
        MSG_RESP_CONSORTIABUILDING{.index = port().getBuildByBuildID(Kind::Meteor)->index(), .wealth = 9'000'000});
    pass(0s);
    for (const int level : {8, 9}) {
        // The corps now has millions, so only the level decides: the button works at 8 and no
        // longer at 9.
        box.setIDLevel(Kind::ThorCannon, level);
        EXPECT_EQ(box.control<SScale9Button>("14")->getEnabled(), level == 8);
    }
}

}  // namespace
