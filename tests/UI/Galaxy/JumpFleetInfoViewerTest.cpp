/*
 * Opens the viewer of a fleet under way and plays the server's side of its two exchanges. Setting
 * the fleet id sends a request for the details; their arrival fills the captions, commander and
 * formation and sends a second request, for the owner's profile by account id. The profile then
 * fills in the owner's position. Further tests cover names without terminators, huge counts,
 * records cut short and fleets without a known commander.
 */
#include "UI/Galaxy/JumpFleetInfoViewer.h"

#include <limits>

#include "Common/QylUtils.h"
#include "Net/Records/Fleets.h"
#include "Net/Records/Social.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/Fleet/ApronPanel.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/game/StateTest.h"

using namespace engine;

namespace {

// Every byte differs, so an id that was cut to 32 bits or had its halves swapped would not match.
constexpr int64_t kOwner = 0x0102030405060708;
constexpr int kFleet = 41;

class JumpFleetInfoViewerTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        loadSheets();
        viewer_ = engine::create<JumpFleetInfoViewer>();
        ASSERT_TRUE(viewer_->init());
        stage().addChild(viewer_);
    }
    void TearDown() override {
        viewer_->removeFromParent();
        viewer_ = nullptr;
        StateTest::TearDown();
    }

    /// The fleet's details as the server writes them: slots of (design, hull, count) from byte 4.
    static Wire details(int commanderId, int level, std::initializer_list<std::array<int, 3>> slots) {
        Wire wire(MSG_RESP_VIEWJUMPSHIPTEAM::kId, sizeof(MSG_RESP_VIEWJUMPSHIPTEAM));
        // Design -1 marks a slot as empty; slots not given by the caller keep it. Nine slots of 12
        // bytes from byte 4 end at 112, where the owner's account begins.
        for (int slot = 0; slot < kFormationSlots; ++slot) wire.i32(4 + 12 * slot, -1);
        int at = 4;
        for (const auto& [design, hull, count] : slots) {
            wire.i32(at, design).i32(at + 4, hull).i32(at + 8, count);
            at += 12;
        }
        wire.i64(112, kOwner).text(128, "Lancers").text(160, "Vex").i32(192, kFleet);
        wire.f32(196, 12.5f).f32(200, 3).f32(204, 40.25f).f32(208, 7);
        return wire.i16(212, commanderId).i8(214, level);
    }
    static Wire profile(int64_t accountId, int x, int y) {
        return Wire(MSG_RESP_USERINFO::kId, sizeof(MSG_RESP_USERINFO)).i64(8, accountId).i32(84, x).i32(88, y);
    }

    std::string text(std::string_view path) const { return std::string(viewer_->control<Label>(path)->text()); }
    SpriteFrame* picture(std::string_view path) const { return viewer_->control<Sprite>(path)->frame(); }

    Ref<JumpFleetInfoViewer> viewer_;
};

TEST_F(JumpFleetInfoViewerTest, ShowsTheFleetItAskedForAndItsOwnersPlace) {
    viewer_->setFleetID(kFleet, MovementKind::Hostile, 90'061);
    // Reading the sent messages also clears them, so the second read below sees only what the
    // details set off.
    const std::vector<Wire> asked = sent();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].id(), MSG_REQUEST_VIEWJUMPSHIPTEAM::kId);
    const auto& request = *reinterpret_cast<const MSG_REQUEST_VIEWJUMPSHIPTEAM*>(asked[0].bytes.data());
    EXPECT_EQ(request.fleetId, kFleet);
    EXPECT_EQ(request.kind, MovementKind::Hostile);

    const int commander = 3;
    const PropertyMap& card = tables().FindPropertyMapBySecond(Table::Commander, commander);
    // The expected name and picture come from this card, so without it there would be nothing to
    // compare with.
    ASSERT_FALSE(card.empty());
    receive(details(commander, 11, {{101, 0, 1200}, {102, 22, 30}, {-1, 0, 0}, {103, 41, 7}}));
    EXPECT_EQ(viewer_->commanderId(), commander);
    EXPECT_EQ(text("9"), "Commander: " + card.text("Name"));
    EXPECT_EQ(text("3/4/1"), "12");
    EXPECT_EQ(picture("3/2"), QylUtils::createIconSprite(card.text("Image") + ".png"));
    EXPECT_EQ(text("11/1"), "Accuracy: 12.5");
    EXPECT_EQ(text("11/2"), "Dodge: 3.0");
    // 40.25 lies exactly halfway and is rounded to the even digit, 40.2.
    EXPECT_EQ(text("11/3"), "Speed: 40.2");
    EXPECT_EQ(text("11/4"), "Electronics: 7.0");
    // 1200 + 30 + 7 = 1237; the empty slot between them adds nothing.
    EXPECT_EQ(text("10"), "Ships: 1237");
    EXPECT_EQ(text("6"), "Fleet: Lancers");
    EXPECT_EQ(text("5"), "Owner: Vex");
    EXPECT_EQ(text("8"), "Time left: " + QylUtils::GetTimeFormatP(90'061));
    int design = 0, hull = 0, count = 0;
    auto* formation = viewer_->control<ApronPanel>("12");
    EXPECT_EQ(formation->getShipTeamEditType(), EShipTeamEditType::View);
    // The gap is kept: the third group of ships stays in slot 3 and does not move up into slot 2.
    ASSERT_TRUE(formation->getApronData(3, design, hull, count));
    EXPECT_EQ(std::tuple(design, hull, count), std::tuple(103, 41, 7));

    // Then it asks for the owner's profile by account.
    const std::vector<Wire> then = sent();
    ASSERT_EQ(then.size(), 1u);
    const auto& owner = *reinterpret_cast<const MSG_REQUEST_USERINFO*>(then[0].bytes.data());
    EXPECT_EQ(then[0].id(), MSG_REQUEST_USERINFO::kId);
    // The account identifies the owner, so the player and galaxy ids are sent as -1.
    EXPECT_EQ(std::tuple(owner.playerId, owner.galaxyId, owner.accountId), std::tuple(-1, -1, kOwner));

    // Another screen's profile is not the owner's.
    const std::string before = text("7");
    receive(profile(kOwner + 1, 9, 9));
    EXPECT_EQ(text("7"), before);
    receive(profile(kOwner, 105, 215));
    EXPECT_EQ(text("7"), "Owner's position: 105, 215");
    // The time was given at opening and stays.
    stage().update(5);
    EXPECT_EQ(text("8"), "Time left: " + QylUtils::GetTimeFormatP(90'061));
}

TEST_F(JumpFleetInfoViewerTest, TakesTheServersNamesAndCountsAsTheyAreAndNoShortAnswer) {
    viewer_->setFleetID(kFleet, MovementKind::Hostile, 65);
    // Both names fill their 32 bytes, with no terminator: the fleet's runs into the owner's, the owner's into the
    // fleet id.
    const std::string fleetName(32, 'L');
    // Markup, percent signs and characters of several bytes must all come out as they are, neither
    // parsed nor used as a format. The text takes 21 bytes, and the padding brings it to the full
    // 32.
    std::string ownerName = "<b>%d 100% 銀河</b>";
    ownerName.resize(32, 'x');
    constexpr int kMost = std::numeric_limits<int32_t>::max();
    Wire answer = details(-1, 0, {{101, 0, kMost}, {102, 0, kMost}});
    receive(answer.text(128, fleetName).text(160, ownerName));
    EXPECT_EQ(text("6"), "Fleet: " + fleetName);
    EXPECT_EQ(text("5"), "Owner: " + ownerName);
    // Twice 2147483647 does not fit a signed 32-bit sum, so the total has to be added up in a
    // wider type.
    EXPECT_EQ(text("10"), "Ships: 4294967294");
    receive(profile(kOwner, 3, 4));
    // This position is the baseline that the short profile below must not change.
    ASSERT_EQ(text("7"), "Owner's position: 3, 4");

    // Records cut short change nothing, even when what did arrive would match.
    Wire shortDetails(MSG_RESP_VIEWJUMPSHIPTEAM::kId, 200);
    // The ship count and the name lie within the 200 bytes that arrive, so the viewer would change
    // if a short record were read in part.
    shortDetails.i32(12, 5).text(128, "Other").i16(196, 3);
    receive(shortDetails);
    Wire shortProfile(MSG_RESP_USERINFO::kId, 86);
    // The account matches and 86 bytes end in the middle of the x coordinate, so a partial read
    // would show 77.
    receive(shortProfile.i64(8, kOwner).i16(84, 77));
    EXPECT_THAT(log.takeErrors(), testing::AllOf(testing::HasSubstr("1408"), testing::HasSubstr("1624")));
    EXPECT_EQ(text("6"), "Fleet: " + fleetName);
    EXPECT_EQ(text("10"), "Ships: 4294967294");
    EXPECT_EQ(text("7"), "Owner's position: 3, 4");
}

TEST_F(JumpFleetInfoViewerTest, AFleetWithoutAKnownCommanderShowsTheDefaults) {
    // No commander at all and an id without a card must look the same. The level is still shown,
    // one above the stored 4. The same viewer is opened twice, so the second round also shows that
    // it can be set again.
    for (const int commander : {-1, 30'000}) {
        viewer_->setFleetID(kFleet, MovementKind::Own, 65);
        receive(details(commander, 4, {}));
        EXPECT_EQ(text("9"), "Commander: No commander") << commander;
        EXPECT_EQ(text("3/4/1"), "5");
        EXPECT_EQ(picture("3/2"), QylUtils::createIconSprite("CommandDefault.png"));
        // Two missing frames would compare equal above, so the default picture must also be there.
        EXPECT_NE(picture("3/2"), nullptr);
        EXPECT_EQ(picture("3/1"), QylUtils::createIconSprite("cmnd_type_mid_frame_0.png"));
        EXPECT_EQ(text("10"), "Ships: 0");
        EXPECT_EQ(text("8"), "Time left: " + QylUtils::GetTimeFormatP(65));
    }
}

}  // namespace
