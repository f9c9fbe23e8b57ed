#include "App/MainViewCtrl.h"
#include "Common/Layout/Area.h"
#include "Common/Layout/LayoutManager.h"
#include "Common/Layout/TabWidget.h"
#include "Common/LocalizedString.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SScale9ToggleButton.h"
#include "Ctrl/RadarInfoCtrl.h"
#include "Net/Records/Social.h"
#include "UI/Galaxy/GalaxyCtrl.h"
#include "UI/Galaxy/RadarScanPage.h"
#include "UI/Galaxy/RadarTouchLayer.h"
#include "engine/render/View.h"
#include "sandbox/Neighbours.h"
#include "tests/support/game/Journey.h"

using namespace engine;

namespace {

constexpr int kHome = sandbox::Player::kHomeGalaxy;
constexpr Size kPanel{865, 406};

/// Holds the scan page as the radar's dialog does, at "5", and no other page.
class ScanHost : public TabWidget {
public:
    ScanHost() : TabWidget("RadarScanPage.xml") {}

    void afterInit() override {
        // The radar's layout includes the page's, whose root then stands for the element "5".
        Node* root = layoutRoot();
        auto* page = create<Node>();
        for (const Ref<Node>& child : std::vector(root->children())) {
            root->removeChild(child, Cleanup::No);
            page->addChild(child, child->zOrder(), child->tag());
        }
        Node* frame = LayoutManager::shareLayoutManager().LoadFromFile(concat(kLayoutFolder, "Common/SDialogBack.xml"),
                                                                       getPriority());
        if (auto* title = dynamic_cast<Label*>(LayoutManager::GetChildByID("3/1", frame)))
            title->setText(LocalizedString("Hud_Radar"));
        root->addChild(frame, -1);
        root->addChild(page, 0, 5);
        addPage(create<RadarScanPage>(0, this, "5"));
    }
    void onEnter() override {
        TabWidget::onEnter();
        setTab(0);
    }
    int tagId2TabIdx(int tag) override { return tag; }
    int tabIdx2TagId(int index) override { return index; }
    int tagId2PageIdx(int tag) override { return tag; }
    int pageIdx2TabId(int index) override { return index; }
};

class RadarScanJourney : public Journey {
protected:
    void TearDown() override {
        area.unregisterAll();
        Journey::TearDown();
    }

    void openScan() {
        area.dialog<ScanHost>(DLG_RadarFrame);
        hud().showDialog(DLG_RadarFrame);
        pass(1s);
        host = hud().currentDialogAs<ScanHost>();
        ASSERT_TRUE(host);
        panel = host->control<RadarTouchLayer>("5/1/1");
    }
    Node* control(std::string_view path) const { return host->control(concat("5/", path)); }
    SButton* button(std::string_view path) const { return host->control<SButton>(concat("5/", path)); }
    int nextScan() { return next<MSG_REQUEST_MAPZONE_BY_RADAR>().zone; }

    static const SpriteFrame* frameOf(std::string_view picture) { return QylUtils::createIconSprite(picture); }
    /// The icons on the scope that show that picture.
    std::vector<Sprite*> icons(std::string_view picture) const {
        std::vector<Sprite*> found;
        for (Sprite* sprite : visibleNodesOf<Sprite>()) {
            if (sprite->frame() == frameOf(picture) && sprite->parent()->parent()->parent() == panel) {
                found.push_back(sprite);
            }
        }
        return found;
    }
    /// Where the scope shows a place of the current zone at zoom 1, in the window.
    Point onScope(Point galaxy, Point zoneCorner) const {
        const Point fraction = (galaxy - zoneCorner) / 60;
        return panel->toWorld({fraction.x * kPanel.width, (1 - fraction.y) * kPanel.height});
    }
    /// A galaxy of that kind well inside the zone, with no other galaxy of the scan near enough to take its taps.
    static std::optional<int> loneGalaxy(GalaxyKind kind, Point zoneCorner) {
        const auto& found = radar().getMapAreaInfoVector();
        for (const auto& galaxy : found) {
            const Point place = RadarUI_GalaxyIDToCoordinate(galaxy.galaxyId), inZone = (place - zoneCorner) / 60;
            if (galaxy.kind != kind || inZone.x < 0.1f || inZone.x > 0.85f || inZone.y < 0.15f || inZone.y > 0.85f)
                continue;
            const bool alone = std::ranges::none_of(found, [&](const MSG_RESP_MAPZONE_TMP& other) {
                const Point away = RadarUI_GalaxyIDToCoordinate(other.galaxyId) - place;
                return other.galaxyId != galaxy.galaxyId && std::abs(away.x) < 6 && std::abs(away.y) < 12;
            });
            if (alone) return int{galaxy.galaxyId};
        }
        return std::nullopt;
    }
    static GalaxyCtrl& map() { return *GalaxyCtrl::sharedGalaxyCtrl(); }
    static bool mapIsShown() {
        return MainViewCtrl::shareMainViewCtrl()->getCurrentView() == MAINVIEW_Galaxy && map().isRunning();
    }
    /// Where the map has put the upper-left corner of a galaxy's cell.
    static Point cornerOf(int galaxyId) {
        return map().getMap()->toWorld(GalaxyMapCtrl::cellCentre(galaxyId) + Point(-55, 55));
    }

    void search(std::string_view playerId, std::string_view x, std::string_view y) {
        if (!control("6")->isVisible()) player.tap("Find");
        for (const auto& [path, text] : {std::pair{"6/2/2/1", playerId}, {"6/2/3/1", x}, {"6/2/4/1", y}}) {
            auto* field = host->control<CursorTextField>(concat("5/", path));
            player.tap(field);
            player.backspace(int(field->getString().size()));
            player.type(text);
        }
        player.tap("Search");
    }

    /// The icons' backgrounds are placed on this node.
    Node* chart() const { return icons("icon_radar_home.png").at(0)->parent()->parent(); }
    Point homeOnChart() const { return icons("icon_radar_home.png").at(0)->parent()->position(); }

    Area area;
    ScanHost* host = nullptr;
    Ref<RadarTouchLayer> panel;
};

TEST_F(RadarScanJourney, ScansTheHomeZoneAndATapCentresTheMap) {
    start();
    openScan();
    EXPECT_EQ(nextScan(), 1 * 7 + 3);
    EXPECT_TRUE(player.sees("Current Zone: 11"));
    const Point corner(60, 180);
    ASSERT_EQ(icons("icon_radar_home.png").size(), 1u);
    EXPECT_LT((chart()->toWorld(homeOnChart()) - onScope(RadarUI_GalaxyIDToCoordinate(kHome), corner)).length(), 0.5f);
    for (const char* picture : {"icon_radar_resource2_01.png", "icon_radar_stargate2_01.png",
                                "icon_radar_battle2_01.png", "icon_radar_alance2_01.png"}) {
        EXPECT_FALSE(icons(picture).empty()) << picture;
    }
    player.screenshot("galaxy/radar-scan");

    // A touch that moves a little is still a tap, and one just above an icon's foot picks its galaxy.
    const int resource = loneGalaxy(GalaxyKind::ResourcePlanet, corner).value();
    const Point resourcePlace = onScope(RadarUI_GalaxyIDToCoordinate(resource), corner);
    player.drag(resourcePlace + Point(12, 37), resourcePlace + Point(20, 37), 4, Player::Lift::AtRest);
    pass(1s);
    EXPECT_TRUE(mapIsShown() && !hud().currentDialogAs<ScanHost>());
    EXPECT_EQ(map().currentGalaxy(), resource);
    EXPECT_EQ(cornerOf(resource), view().designSize().center());
    EXPECT_FALSE(radar().isEnable());

    // Just beside it, the tap goes to the place under the finger.
    openScan();
    nextScan();
    player.tapAt(resourcePlace + Point(33, -3));
    pass(1s);
    EXPECT_EQ(map().currentGalaxy(), resource + 2 * kGalaxySide);

    // The other way to the map turns the empty galaxies off, and then on again.
    for (const bool shown : {false, true}) {
        openScan();
        nextScan();
        player.tap("Empty Sites");
        pass(1s);
        EXPECT_TRUE(mapIsShown());
        EXPECT_EQ(map().getIsShowEmptyGalaxy(), shown);
    }
}

TEST_F(RadarScanJourney, MovesByZonesFiltersAndZooms) {
    start();
    openScan();
    nextScan();

    // Presses in quick succession clear the scope at once and scan only the last zone, a moment later.
    for (const char* arrow : {"1/2", "1/4", "1/4", "1/4"}) {
        player.tap(button(arrow));
        EXPECT_TRUE(icons("icon_radar_home.png").empty());
    }
    EXPECT_TRUE(player.sees("Current Zone: 1"));
    EXPECT_FALSE(server.next<MSG_REQUEST_MAPZONE_BY_RADAR>());
    pass(1s);
    EXPECT_EQ(nextScan(), 0);
    EXPECT_FALSE(button("1/2")->getEnabled() || button("1/4")->getEnabled());
    player.tap(button("1/2"));
    player.tap(button("1/4"));
    pass(1s);
    EXPECT_TRUE(player.sees("Current Zone: 1"));
    EXPECT_FALSE(server.next<MSG_REQUEST_MAPZONE_BY_RADAR>());

    // Down to the last row, and right to the last column.
    for (int press = 0; press < 6; ++press) player.tap(button("1/5"));
    for (int press = 0; press < 6; ++press) player.tap(button("1/3"));
    EXPECT_TRUE(player.sees("Current Zone: 49"));
    EXPECT_FALSE(button("1/5")->getEnabled() || button("1/3")->getEnabled());
    EXPECT_TRUE(button("1/2")->getEnabled() && button("1/4")->getEnabled());
    // Leaving before the moment has passed sends nothing.
    hud().closeDialog();
    pass(1s);
    EXPECT_FALSE(server.next<MSG_REQUEST_MAPZONE_BY_RADAR>());

    openScan();
    EXPECT_EQ(nextScan(), 10) << "each opening starts at home";
    const auto toggle = [&](int tag) { player.tap(host->control<SScale9ToggleButton>(concat("5/2/", tag))); };
    const char* kinds[] = {"icon_radar_alance2_01.png", "icon_radar_resource2_01.png", "icon_radar_stargate2_01.png",
                           "icon_radar_battle2_01.png"};
    for (int tag = 1; tag <= 4; ++tag) {
        EXPECT_FALSE(icons(kinds[tag - 1]).empty()) << kinds[tag - 1];
        toggle(tag);
        EXPECT_TRUE(icons(kinds[tag - 1]).empty()) << kinds[tag - 1];
    }
    EXPECT_EQ(icons("icon_radar_home.png").size(), 1u);
    player.screenshot("galaxy/radar-unfiltered");
    toggle(4);
    ASSERT_FALSE(icons(kinds[3]).empty());
    const Ref<Sprite> battle = icons(kinds[3])[0];
    int faintest = 255;
    for (int frame = 0; frame < 8; ++frame) {
        player.frames();
        faintest = std::min<int>(faintest, battle->opacity());
    }
    EXPECT_LT(faintest, 128) << "a battle blinks";

    // At zoom 1 a drag moves nothing, and is no tap.
    const Point home = homeOnChart(), middle = panel->toWorld(kPanel.center());
    player.drag(middle, middle + Point(100, 0), 10, Player::Lift::AtRest);
    EXPECT_EQ(homeOnChart(), home);
    EXPECT_FALSE(mapIsShown());

    // Zoomed in, the chart grows about the scope's middle and can be dragged, but never off the scope.
    for (int press = 0; press < 4; ++press) player.tap(button("1/7"));
    EXPECT_FALSE(button("1/7")->getEnabled());
    EXPECT_TRUE(button("1/8")->getEnabled());
    EXPECT_LT((homeOnChart() - home * 4).length(), 0.01f);
    EXPECT_EQ(chart()->position(), Point(432, 203)) << "the middle in whole points";
    const Point stroke(300, -150);
    for (int drag = 0; drag < 5; ++drag) player.drag(middle - stroke, middle + stroke, 10, Player::Lift::AtRest);
    EXPECT_EQ(chart()->position(), kPanel.center() + Point(kPanel.width * 1.5f, -kPanel.height * 1.5f));
    EXPECT_FALSE(mapIsShown());
    player.screenshot("galaxy/radar-zoomed");
    for (int press = 0; press < 4; ++press) player.tap(button("1/8"));
    EXPECT_FALSE(button("1/8")->getEnabled());
    EXPECT_EQ(chart()->position(), kPanel.center());
    EXPECT_LT((homeOnChart() - home).length(), 0.01f);

    // A move to another zone brings the zoom back to 1.
    player.tap(button("1/7"));
    player.tap(button("1/3"));
    EXPECT_FALSE(button("1/8")->getEnabled());
}

TEST_F(RadarScanJourney, FindsAPlayerByIdOrByPlace) {
    start();
    openScan();
    nextScan();
    const sandbox::Neighbour found = sandbox::nearestNeighbour(30);
    search(std::to_string(found.playerId), "", "");
    const auto asked = next<MSG_REQUEST_LOOKUPUSERINFO>();
    EXPECT_EQ(std::pair(int{asked.playerId}, int{asked.galaxyId}), std::pair(found.playerId, -1));
    pass(1s);
    EXPECT_TRUE(mapIsShown());
    EXPECT_EQ(cornerOf(found.galaxyId), view().designSize().center());

    openScan();
    nextScan();
    search("999999", "", "");
    EXPECT_EQ(next<MSG_REQUEST_LOOKUPUSERINFO>().playerId, 999999);
    pass(0s);
    EXPECT_EQ(lastToast(), "No player was found (X -1, Y -1).");
    EXPECT_TRUE(hud().currentDialogAs<ScanHost>());

    // Coordinates typed after an id win over it.
    search("999999", "5", "7");
    const auto byPlace = next<MSG_REQUEST_LOOKUPUSERINFO>();
    EXPECT_EQ(std::pair(int{byPlace.playerId}, int{byPlace.galaxyId}), std::pair(-1, 5 * kGalaxySide + 7));
    pass(0s);
    EXPECT_EQ(lastToast(), "No player was found (X 5, Y 7).");
    player.screenshot("galaxy/radar-search");

    // A row below the map would be one at the top of the next column.
    search("", "104", std::to_string(215 + kGalaxySide));
    EXPECT_EQ(lastToast(), "No player was found (X 104, Y 635).");
    EXPECT_FALSE(server.next<MSG_REQUEST_LOOKUPUSERINFO>());
}

}  // namespace
