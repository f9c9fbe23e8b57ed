/*
 * Pushes profile, stock and corps records to the client and checks what the head in the HUD and
 * the profile viewer make of them: whose data they show, which emblem, and how their countdowns
 * run. deliver() brings a record all the way to the screen, and showsImage() and findBelow() then
 * search the node tree for the result. A last test goes through the portraits' file names and
 * needs no login.
 */
#include "Common/QylUtils.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "Net/Records/Corps.h"
#include "Net/Records/Social.h"
#include "UI/MainUI/FaceUI.h"
#include "UI/MainUI/UserInfoViewer.h"
#include "UI/Social/Portrait.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "sandbox/Neighbours.h"
#include "tests/support/game/Journey.h"

namespace {

using Kind = MSG_RESP_USERINFO::Kind;

// Searches the node and all below it. A hidden node ends the search of its branch, since its
// children are not on show either. The node must not be null.
bool showsImage(const engine::Node* node, std::string_view image) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!node->isVisible()) return false;
    if (sprite && sprite->frame() == QylUtils::createIconSprite(image)) return true;
    return std::ranges::any_of(node->children(), [&](const engine::Node* child) { return showsImage(child, image); });
}

// The first T in depth-first order, the node itself included, or null. With several of a kind, the
// order of the children decides.
template <class T>
T* findBelow(engine::Node* node) {
    if (auto* found = dynamic_cast<T*>(node)) return found;
    for (engine::Node* child : node->children()) {
        if (T* found = findBelow<T>(child)) return found;
    }
    return nullptr;
}

class ProfileJourney : public Journey {
protected:
    // A pushed record shows only once the client has received it and has run some frames, hence
    // this order.
    void deliver(const auto& record) {
        server.push(record);
        settle();
        player.frames();
    }
    static UserInfoViewer* viewer() { return UserInfoViewer::current(); }
    // Needs an open viewer, as viewer() is null once it is closed.
    static std::string textAt(const char* path) { return viewer()->control<engine::Label>(path)->text(); }

    // Declared before the portrait, which is worked out from it; members are initialised in the
    // order of their declaration.
    const sandbox::Neighbour neighbour = sandbox::nearestNeighbour(0);
    const std::string portrait = Portrait_GetPortrait(neighbour.portraitId, false);
};

TEST_F(ProfileJourney, AVisitShowsOnlyThePlanetsOwner) {
    // The file's number is one above the id: 30 gives SmallCommand31.png.
    start(Profile::Established, [](sandbox::World& world) { world.player.role.portraitId = 30; });
    FaceUI* face = findBelow<FaceUI>(&hud());
    EXPECT_TRUE(showsImage(face, "SmallCommand31.png"));

    galaxyMap().visit = {.visiting = true, .galaxyId = neighbour.galaxyId};
    hud().updateHead();
    // The second call comes before any answer and must not send a second request.
    hud().updateHead();
    EXPECT_THAT(sentIds(), testing::Contains(MSG_REQUEST_USERINFO::kId).Times(1));
    player.tap(findBelow<engine::Sprite>(face));
    player.waitFor(neighbour.name);

    // Three things that concern someone other than the planet's owner: a stranger's profile, the
    // player's own stocks and the player's own change of face. Neither the head nor the viewer may
    // take them up.
    deliver(MSG_RESP_USERINFO{.playerId = 77, .name = "Stranger", .galaxyId = 5, .level = 98, .portraitId = 29});
    deliver(MSG_RESP_PLAYERRESOURCE{.level = 98});
    PlayerInfoCtrl::SendClientMessage(MSG_LOCAL_PLAYER_FACE_CHANGED);
    EXPECT_EQ(textAt("3/1"), neighbour.name);
    EXPECT_TRUE(showsImage(viewer(), portrait));
    EXPECT_TRUE(showsImage(face, portrait));
    // Levels count from 0 in the record and from 1 on the screen, so the level of 98 above would
    // have shown as 99.
    EXPECT_EQ(findBelow<engine::Label>(face)->text(), std::to_string(neighbour.level + 1));

    player.tap(*viewer(), "1/2/1");
    EXPECT_FALSE(viewer());

    deliver(MSG_RESP_USERINFO{.galaxyId = neighbour.galaxyId, .corpsId = 3, .kind = Kind::Instance});
    settle();
    // The profile holds the corps's id but no emblem, so the client has to ask for the corps
    // before it can draw one.
    EXPECT_EQ(next<MSG_REQUEST_CONSORTIAPROCLAIM>().corpsId, 3);
    deliver(MSG_RESP_CONSORTIAPROCLAIM{.corpsId = 4, .flag = 40});
    EXPECT_TRUE(showsImage(face, "corp_1.png"));
}

TEST_F(ProfileJourney, ACorpsPlanetShowsItsEmblemAndLeadsToTheCorps) {
    windowSize = kWide;
    start();
    // Opened by planet, with -1 for the player; the next test does the reverse.
    UserInfoViewer_Show(-1, neighbour.galaxyId);
    player.waitFor(neighbour.name);
    deliver(MSG_RESP_USERINFO{.playerId = -1,
                              .corpsName = "Iron Comets",
                              .galaxyId = neighbour.galaxyId,
                              .corpsId = 3,
                              .kind = Kind::Instance});
    settle();
    deliver(MSG_RESP_CONSORTIAPROCLAIM{.corpsId = 4, .flag = 40});
    EXPECT_TRUE(showsImage(viewer(), "corp_1.png"));
    player.screenshot("hud/profile-corps-wide");

    player.tap(*viewer(), "5");
    EXPECT_FALSE(viewer());
}

TEST_F(ProfileJourney, ProtectionAndTheFlagCountDown) {
    start();
    UserInfoViewer_Show(neighbour.playerId, -1);
    player.waitFor(neighbour.name);
    // peaceSeconds is time left, while flagSeconds is time gone by out of three days: 259200 - 100
    // leaves 100 seconds. One second has been counted off by the time of the checks, so they read
    // 00:09:59 and 00:01:39.
    MSG_RESP_USERINFO profile{.playerId = neighbour.playerId,
                              .name = "Vega Rey",
                              .corpsName = "Iron Comets",
                              .ranking = 214,
                              .x = 120,
                              .y = 87,
                              .peaceSeconds = 600,
                              .spaceStationLevel = 11,
                              .level = 23,
                              .stagesPassed = 18,
                              .corpsId = 3,
                              .flagSeconds = 3 * 24 * 3600 - 100,
                              .portraitId = 4};
    deliver(profile);
    EXPECT_EQ(textAt("3/7"), "00:09:59");
    EXPECT_EQ(textAt("3/17"), "00:01:39");
    EXPECT_TRUE(showsImage(viewer(), "player_status2.png"));
    player.screenshot("hud/profile");

    // Below zero there is no protection, and the status picture changes.
    profile.peaceSeconds = -4;
    // Two seconds are left, so the flag runs out within the waits below.
    profile.flagSeconds = 3 * 24 * 3600 - 2;
    deliver(profile);
    EXPECT_TRUE(showsImage(viewer(), "player_status1.png"));
    // Takes the requests sent so far, so that the one found below is the viewer asking anew after
    // the flag has run out.
    sentIds();
    player.pass(1.5s);
    EXPECT_FALSE(showsImage(viewer(), "black_flag.png"));
    player.pass(2s);
    EXPECT_EQ(next<MSG_REQUEST_USERINFO>().playerId, neighbour.playerId);

    player.tap("Show on Map");
    EXPECT_FALSE(viewer());
}

TEST_F(ProfileJourney, EveryPortraitHasBothPictures) {
    launch();
    EXPECT_EQ(Portrait_GetPortrait(2, true), "Command3.png");
    EXPECT_EQ(Portrait_GetPortrait(-1, true), "SmallCommand53.png");
    EXPECT_EQ(Portrait_GetPortrait(200, true), "");
    // Goes on until an id has no name, so that added portraits are covered too; -1 is an id with a
    // picture of its own.
    for (int head = -1; !Portrait_GetPortrait(head, false).empty(); ++head) {
        for (const bool large : {false, true})
            EXPECT_TRUE(QylUtils::hasImage(Portrait_GetPortrait(head, large))) << head;
    }
}

}  // namespace
