/*
 * Feeds fleet cards with hand-built server records and checks what they ask for, show and report.
 * The fixture sends designs and home fleets first, then puts three cards in a list, each with its
 * fleet id as its tag. Running frames makes each card request its fleet's details, and a card
 * shows its content once the answer has come and it is filled again. The tests then read fuel,
 * level, name colour and selection back from the card.
 */
#include "UI/Battle/SEctypeMapFleetItem.h"

#include "Common/QylUtils.h"
#include "Common/Widgets/SScale9ButtonList.h"
#include "Common/Widgets/Scale9ProgressBar.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "tests/support/game/Player.h"
#include "tests/support/game/StateTest.h"

namespace {

using namespace engine;

constexpr Color kName{195, 252, 255}, kChosenName{244, 190, 95};

/// Two designs: 201 on hull 5, storing 20 He3 a ship and jumping in 30 s, and 202 on hull 6, storing 40 in 45 s.
/// The player has fleets 11, 12 and 13 at home, and a list of their cards.
class SEctypeMapFleetItemTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        overridePack({{"xml/base/ShipBody.xml", R"(<ShipBody><Kind KindID="1">
            <Body5 Storage="20" TransitionTime="30" ImageFile1="Hull0_1"/>
            <Body6 Storage="40" TransitionTime="45" ImageFile1="Hull1_1"/></Kind></ShipBody>)"}});
        loadSheets();
        role().homeMapBlock = 2;
        role().homeGalaxyId = 900;
        // The count of 2 sits at byte 4 and records of 140 bytes start at byte 6, so each field of
        // the second design lies 140 past the first's: hull at 40 and 180, id at 142 and 282.
        receive(Wire(1303, 6 + 2 * 140).i16(4, 2).i16(40, 5).i32(142, 201).i16(180, 6).i32(282, 202));
        Wire home(1336, 16 + 3 * 16);
        // Block 2 and galaxy 900 repeat the role's home set above, and the cards' requests carry
        // the same pair.
        home.i16(4, 3).i16(6, 2).i32(8, 900);
        for (int at = 0; at < 3; ++at) {
            const int entry = 16 + 16 * at;
            // The hull alternates with at % 2, so fleets 11 and 13 have hull 5 and fleet 12 has
            // hull 6.
            home.i32(entry, 11 + at).i32(entry + 4, 15).i16(entry + 8, 5 + at % 2).i8(entry + 15, 2);
        }
        receive(home);

        list = add<SScale9ButtonList>(200, 480);
        list->setPosition({380, 600});
        list->setCallback({list, [this](Node* sender, const TapData&) { taps.push_back(sender->tag()); }});
        for (const int fleetId : {11, 12, 13}) {
            SEctypeMapFleetItem* card = SEctypeMapFleetItem::create();
            // The requests carry this tag as the fleet id and the taps are recorded by it, so it
            // is set before any frame can draw the card.
            card->setTag(fleetId);
            list->addButton(card);
            cards.push_back(card);
        }
    }

    /// Fleet 11: "Vanguard" with 250 He3, ten ships of 201 and five of 202, and a slot of
    /// 202 that holds none.
    static Wire vanguard() {
        // Ship slots repeat every 12 bytes from 152, with the design first and the count 8 bytes
        // on.
        return Wire(1372, 266)
            .i32(4, 11)
            .i32(16, 250)
            .text(24, "Vanguard")
            .i32(152, 201)
            .i32(160, 10)
            .i32(164, 202)
            .i32(172, 5)
            .i32(176, 202)
            .i16(260, -1)
            .i8(264, 4)
            .i8(265, 0);
    }

    void awaitPictures() {
        player.waitFor([] { return textures().pendingCount() == 0; }, "the pictures");
    }
    template <class T = Node>
    static T* at(SEctypeMapFleetItem* card, std::string_view path) {
        return card->optionalControl<T>(path);
    }

    SScale9ButtonList* list = nullptr;
    std::vector<SEctypeMapFleetItem*> cards;
    std::vector<int> taps;
    Player player;
};

TEST_F(SEctypeMapFleetItemTest, ACardAsksForItsFleetAndShowsItOnlyOnceItHasArrived) {
    frames();
    const auto request = [](int sequence, int fleetId) {
        return Wire(1371, 24).i32(4, sequence).i32(8, kPlayerId).i32(12, 2).i32(16, 900).i32(20, fleetId);
    };
    EXPECT_THAT(sent(), testing::ElementsAre(request(0, 11), request(1, 12), request(2, 13)));
    EXPECT_FALSE(cards[0]->GetContent()->isVisible());

    receive(vanguard());
    receive(Wire(1372, 266).i32(4, 13).i32(16, 900).text(24, "Night Watch").i16(260, 5).i8(265, -1));
    // The cards were already drawn without details, so they are marked to be filled again on the
    // next frame.
    for (SEctypeMapFleetItem* card : cards) card->setDataDirty();
    frames();
    awaitPictures();

    SEctypeMapFleetItem& filled = *cards[0];
    EXPECT_TRUE(filled.GetContent()->isVisible());
    // Capacity is summed over the ships: 10 * 20 + 5 * 40 = 400, which leaves 150 to load on top
    // of the 250 aboard.
    EXPECT_EQ(at<Scale9ProgressBar>(&filled, "6")->getMaxValue(), 400);
    EXPECT_EQ(filled.He3(), 250);
    EXPECT_EQ(filled.NeedHe3(), 150);
    // The slowest design decides: 45 s for 202 against 30 s for 201.
    EXPECT_EQ(filled.largestTransitionTime(), 45);
    EXPECT_EQ(at<Label>(&filled, "1")->text(), "Vanguard");
    EXPECT_EQ(at<Label>(&filled, "1")->color(), kName);
    EXPECT_EQ(at<Label>(&filled, "12")->text(), "Lv.5");
    EXPECT_EQ(at<Label>(&filled, "5")->text(), "15 ships");
    // The byte at 265 counts from zero like the level before it, so 0 shows as 1, while the -1 of
    // fleet 13 hides the node.
    EXPECT_TRUE(at(&filled, "11")->isVisible());
    EXPECT_EQ(at<Label>(&filled, "11/1")->text(), "1");
    EXPECT_EQ(at<Sprite>(&filled, "3")->frame(), QylUtils::createIconSprite("SmallCommandDefault.png"));
    EXPECT_EQ(at<Sprite>(&filled, "4")->frame(), QylUtils::createIconSprite("Hull0_1.png"));

    EXPECT_FALSE(cards[1]->GetContent()->isVisible()) << "no details yet";
    SEctypeMapFleetItem& overfull = *cards[2];
    EXPECT_FALSE(at(&overfull, "11")->isVisible());
    EXPECT_EQ(overfull.NeedHe3(), 0) << "it carries more than it holds";
    EXPECT_EQ(at<Label>(&overfull, "12")->text(), "Lv.1");
    EXPECT_NE(at<Sprite>(&overfull, "3")->frame(), QylUtils::createIconSprite("SmallCommandDefault.png"));

    player.tap(cards[2]);
    look("battle/fleet-cards");
    EXPECT_TRUE(overfull.IsSelected());
    EXPECT_EQ(at<Label>(&overfull, "1")->color(), kChosenName);
    // A second tap undoes the choice but is still reported, so 13 is recorded twice.
    player.tap(cards[2]);
    EXPECT_FALSE(overfull.IsSelected());
    EXPECT_EQ(at<Label>(&overfull, "1")->color(), kName);
    EXPECT_EQ(taps, (std::vector{13, 13}));
}

TEST_F(SEctypeMapFleetItemTest, ACardThatWasNeverDrawnTakesNoTapButCanBeChosen) {
    receive(vanguard());
    SEctypeMapFleetItem* card = SEctypeMapFleetItem::create();
    card->setTag(11);
    bool tapped = false;
    card->setTapFunc({card, [&] { tapped = true; }});
    // No frame has run, so the card is still unfilled, and a tap must neither call back nor
    // select.
    card->buttonClick();
    EXPECT_FALSE(tapped);
    EXPECT_FALSE(card->IsSelected());
    EXPECT_EQ(card->NeedHe3(), 0);

    // Choosing from code fills the card at once, without a frame. The fixture's own cards were
    // never drawn, so the single request is this card's.
    card->setSelected(true);
    EXPECT_TRUE(card->IsSelected());
    EXPECT_EQ(sentIds(), std::vector{1371});
    EXPECT_TRUE(card->GetContent()->isVisible());
    EXPECT_EQ(card->NeedHe3(), 150);
    EXPECT_EQ(card->optionalControl<Label>("1")->color(), kChosenName);
}

}  // namespace
