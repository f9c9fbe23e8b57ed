/*
 * Exercises the boxes that describe, use, buy and merge items, and the dialog that asks before
 * paying. Controls are reached by their layout path, counts are typed into fields, and the
 * resulting buy and use requests are compared with what the player holds and can afford. Callbacks
 * leave a word in a shared list, whose content and order tell which of them ran. Many boxes are
 * kept after closing and shown again, so several tests check that nothing from an earlier use is
 * carried over. Hooks on the server's answers stand for lost and refused replies.
 */
#include "Common/QylUtils.h"
#include "Common/Widgets/ArcSlider.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/SButtonList.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MainUI/ItemRules.h"
#include "UI/MainUI/SItemInfoBox.h"
#include "UI/MainUI/SItemUseBox.h"
#include "UI/MainUI/SMallBuyBox.h"
#include "UI/MainUI/SMallQuickBuyBox.h"
#include "UI/MainUI/SMallQuickUseBox.h"
#include "UI/MainUI/SQuickPayDialog.h"
#include "UI/MainUI/SWaitBox.h"
#include "tests/support/game/Journey.h"
#include "tests/support/game/Sight.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// An established player holds 12 unbound and 3 bound crates, and 3 and 2 rations.
constexpr int kMetalCrate = 912, kRation = 927, kTruce = 902, kRevivalPod = 903, kPurse = 918, kPass = 932, kGem = 1120;
constexpr int kBuy = MSG_REQUEST_BUYGOODS::kId, kUse = MSG_REQUEST_USEPROPS::kId;

class ItemBoxesJourney : public Journey {
protected:
    // Four backspaces are enough for a count of up to four digits. Empty digits leave the field
    // blank, which one of the tests needs.
    void typeCount(const LayoutHost& box, std::string_view field, std::string_view digits) {
        player.tap(box, field);
        player.backspace(4);
        player.type(digits);
    }
    /// Whether they were bound, and how many.
    std::pair<bool, int> nextUse() {
        // Takes the next use request, so two calls in a row also check the order in which bound
        // and unbound items are used.
        const auto use = next<MSG_REQUEST_USEPROPS>();
        return {use.bound != 0, int{use.count}};
    }
    void screenshot(const std::string& name, const LayoutHost& box, std::string_view icon) {
        constexpr float kPictureWidth = 128;
        player.frames(2);
        // The picture is a child of the icon and is waited for by its width, as it may arrive some
        // frames after the box.
        const engine::Node* picture = box.control<SFileNode>(icon)->control("1");
        player.waitFor([&] { return picture->contentSize().width == kPictureWidth; }, "the picture");
        player.screenshot("items/" + name);
    }
    TapCallback note(std::string word) {
        // The callback is tied to the fixture's listener and writes to the fixture's list, so both
        // live equally long.
        return {&listener, [this, word = std::move(word)] { heard.push_back(word); }};
    }

    engine::Object listener;
    std::vector<std::string> heard;
};

TEST_F(ItemBoxesJourney, AnItemIsReadAboutAndUsed) {
    start();
    SItemInfoBox::show(943, true);
    screenshot("info", *SItemInfoBox::existing(), "2/2");
    EXPECT_TRUE(player.sees("20% more of every resource, and two more lucky draws a day, for 7 days."));
    player.tap(*SItemInfoBox::existing(), "1/2/1");
    EXPECT_FALSE(player.sees("Governor's Seal"));

    SItemUseBox::show(kMetalCrate, false, {&listener, [&](const auto&) { heard.push_back("used"); }});
    // The same box object serves the later show calls in this test, which is why the reference is
    // kept.
    SItemUseBox& box = *SItemUseBox::existing();
    // Twelve unbound crates are held, so 99 is cut to 12. The button then takes one off, which
    // gives the 11 expected below.
    typeCount(box, "2/5/1", "99");
    player.tap(box, "2/5/2");
    screenshot("use", box, "2/2");
    player.tap("Use");
    EXPECT_EQ(nextUse(), std::pair(false, 11));
    EXPECT_EQ(lastToast(), "Used: Metal Crate");
    EXPECT_THAT(heard, ElementsAre("used"));

    SItemUseBox::show(kMetalCrate, true);
    const engine::Point knob = Player::middleOf(box.control<ArcSlider>("2/8")->knob());
    // Pulling the knob far down takes the slider to its end, which is all three bound crates.
    player.drag(knob, knob + engine::Point(0, 220));
    player.tap("Use");
    EXPECT_EQ(nextUse(), std::pair(true, 3));

    SItemUseBox::show(kRation, false);
    // The button raises the count from 1 to 2. Emptying the field afterwards must keep that 2
    // rather than send nothing.
    player.tap(box, "2/5/3");
    typeCount(box, "2/5/1", "");
    player.tap("Use");
    EXPECT_EQ(nextUse(), std::pair(false, 2)) << "an empty field";

    SItemUseBox::show(kTruce, false);
    player.tap(box, "2/5/3");
    player.tap("Use");
    EXPECT_EQ(nextUse(), std::pair(false, 1)) << "truces are used one at a time";
}

TEST_F(ItemBoxesJourney, ABlueprintTellsInRedWhatItStillNeeds) {
    start();
    constexpr int kHullBlueprints = 2;
    const ShipInfoCtrl& ships = playerState().GetShipInfoCtrl();
    // Picks a blueprint whose prerequisite hull is not learned and whose own hull is not learned
    // either, the case in which the box has to show a warning.
    const auto unknown = [&](const PropertyMap& blueprint) {
        const int prerequisite = blueprint.integer("FrontID");
        return prerequisite > 0 && !ships.IsLearnBody(prerequisite) &&
               !ships.IsLearnBody(blueprint.integer("ShipBodyID"));
    };
    const auto& blueprints = tables().GetAllSecondProperty(Table::Props, kHullBlueprints);
    const auto found = std::ranges::find_if(blueprints, [&](const auto& entry) { return unknown(entry.second); });
    // Without such an entry in the tables there is nothing to test, and the iterator must not be
    // dereferenced.
    ASSERT_NE(found, blueprints.end());
    const auto& [item, blueprint] = *found;

    SItemInfoBox::show(item, true);
    screenshot("blueprint", *SItemInfoBox::existing(), "2/2");
    std::string comment = blueprint.text("Comment");
    QylUtils::ReplaceString(comment, "<br/>", " ");  // the table breaks its lines itself
    EXPECT_TRUE(player.sees(comment) && player.sees(blueprint.text("FrontComment")));
    // Rich text sets each word apart, so the last word of each sentence tells its colour.
    const auto colorOfLastWord = [](std::string_view sentence) {
        // A sentence without a space works too: rfind gives npos, adding 1 wraps to 0, and the
        // whole sentence is the word.
        const std::string word(sentence.substr(sentence.rfind(' ') + 1));
        const Sight sight;
        const auto found = std::ranges::find_if(
            sight.texts(), [&](const Sight::Text& text) { return text.text == word || text.text == word + ' '; });
        // A word that is not on screen gives an empty optional, which equals no colour.
        return found == sight.texts().end() ? std::optional<engine::Color>() : found->label->color();
    };
    EXPECT_EQ(colorOfLastWord(blueprint.text("FrontComment")), (engine::Color{255, 0, 0}));
    EXPECT_NE(colorOfLastWord(blueprint.text("Comment")), (engine::Color{255, 0, 0}));
    EXPECT_FALSE(player.sees("already learned"));
}

TEST_F(ItemBoxesJourney, TheMallSellsForTheChosenCurrency) {
    start();
    SMallBuyBox::show(kMetalCrate, false);
    SMallBuyBox& box = *SMallBuyBox::existing();
    // A crate costs 5 in either currency, so 2500 mall points allow 500.
    EXPECT_TRUE(player.sees("Up to 500"));
    EXPECT_FALSE(player.sees("Buy and use"));
    // Choosing the other currency has to recompute the limit: 800 vouchers at 5 each allow 160.
    player.tap(box.control<SRadioButtonList>("7/4")->GetButtonByTag(1));
    EXPECT_TRUE(player.sees("Up to 160"));
    typeCount(box, "7/5/1", "0");
    // A count of zero is corrected to 1 in the field itself.
    EXPECT_EQ(box.control<CursorTextField>("7/5/1")->getString(), "1");
    typeCount(box, "7/5/1", "25");
    // 25 crates at 5 cost 125. That leaves 675 of the 800 vouchers and must not touch the mall
    // points.
    EXPECT_TRUE(player.sees("125"));
    player.tap("Buy");
    EXPECT_EQ(lastToast(), "Purchased: Metal Crate");
    EXPECT_EQ(playerState().stock(Resource::Vouchers), 675);
    EXPECT_EQ(playerState().stock(Resource::MallPoints), 2500);
    EXPECT_FALSE(box.isOpen() || SWaitBox::existing()->isOpen());

    // The pod is sold in two cells, one for honor and one for mall points. Buying from both takes
    // 30 mall points once, so 2470 remain.
    for (const bool secondCell : {false, true}) {
        SMallBuyBox::show(kRevivalPod, secondCell);
        player.tap("Buy");
    }
    EXPECT_EQ(playerState().getPlayerRoleInfo().honor, 230);
    EXPECT_EQ(playerState().stock(Resource::MallPoints), 2470);

    pass(10s);  // the toast leaves
    sentIds();
    SMallBuyBox::show(945, false);
    screenshot("buy-too-dear", box, "7/2");
    player.tap("Buy");
    // The client refuses by itself: the box stays open for another choice and no request goes out.
    EXPECT_EQ(lastToast(), "You do not have enough honor.");
    EXPECT_TRUE(box.isOpen());
    EXPECT_THAT(sentIds(), IsEmpty());

    // Closed with its cross, it opens again ready to buy and to say so.
    player.tap(box, "1/2/1");
    EXPECT_FALSE(box.isOpen());
    SMallBuyBox::show(kMetalCrate, false);
    player.tap("Buy");
    EXPECT_EQ(lastToast(), "Purchased: Metal Crate");
}

TEST_F(ItemBoxesJourney, BuyAndUseWaitsForTheAnswerOrTenSeconds) {
    start();
    // Searches upwards from 600 for an item that can be used right now. The loop has no upper end,
    // so the tables must contain one.
    int blueprint = 600;
    while (!ItemRules::CheckCanUse(blueprint)) ++blueprint;
    SMallBuyBox::show(blueprint, false);
    screenshot("buy", *SMallBuyBox::existing(), "7/2");

    // The purchase is answered but the use is not, so the box is left waiting after its second
    // request.
    server.faults()->alterAnswer = [](int id, std::string& bytes) {
        if (id == MSG_RESP_USEPROPS::kId) bytes.clear();
    };
    player.tap("Buy and use");
    EXPECT_THAT(sentIds(), ElementsAre(kBuy, kUse));
    // After nine seconds the wait still holds, and another tap must not buy a second time. One
    // second more completes the ten, and the button works again.
    pass(9s);
    player.tap(*SMallBuyBox::existing(), "7/51");
    EXPECT_THAT(sentIds(), IsEmpty());

    pass(1s);
    server.faults()->alterAnswer = [](int id, std::string& bytes) {
        constexpr size_t kResult = 9;  // after the head, the item and the bound flag
        // The rest of the answer stays intact, so the client reads a proper reply that says the
        // use was refused.
        if (id == MSG_RESP_USEPROPS::kId) bytes[kResult] = ItemRules::kUseRefused;
    };
    player.tap("Buy and use");
    EXPECT_THAT(sentIds(), ElementsAre(kBuy, kUse));
    EXPECT_EQ(lastToast(), "This item cannot be used right now.") << "a refusal is no success";
    EXPECT_FALSE(SMallBuyBox::existing()->isOpen() || SWaitBox::existing()->isOpen());

    SMallBuyBox::show(blueprint, false);
    // With the hook gone the same steps succeed, which also shows that the timeout and the refusal
    // left nothing behind in the box.
    server.faults()->alterAnswer = nullptr;
    player.tap("Buy and use");
    EXPECT_THAT(sentIds(), ElementsAre(kBuy, kUse));
    EXPECT_THAT(lastToast(), testing::StartsWith("Learned: "));
    EXPECT_FALSE(SMallBuyBox::existing()->isOpen() || SWaitBox::existing()->isOpen());
}

TEST_F(ItemBoxesJourney, WhatIsMissingIsBoughtAndAllOfItUsed) {
    windowSize = kWide;
    start();
    SMallQuickBuyBox::show(kRation, 11, true);
    SMallQuickBuyBox& box = *SMallQuickBuyBox::existing();
    // Eleven are wanted and five are held, so six are missing. The typed 50 is cut to that.
    typeCount(box, "7/5/1", "50");
    screenshot("quick-buy-wide", box, "7/2");
    player.tap("Buy and use");
    EXPECT_EQ(next<MSG_REQUEST_BUYGOODS>().count, 6);
    // Together with the six bought there are nine unbound and two bound rations, which makes the
    // eleven. Here the unbound ones go first.
    EXPECT_EQ(nextUse(), std::pair(false, 9));
    EXPECT_EQ(nextUse(), std::pair(true, 2));
    EXPECT_EQ(lastToast(), "Used: Supply Ration");
    EXPECT_FALSE(box.isOpen());

    server.push(MSG_RESP_USEPROPS{.itemId = kMetalCrate, .result = 1});
    // The later answer decides the toast. Result 2 for a metal crate means that the metal store is
    // full.
    server.push(MSG_RESP_USEPROPS{.itemId = kMetalCrate, .result = 2});
    settle();
    EXPECT_EQ(lastToast(), "You cannot store any more metal.");

    SMallQuickBuyBox::show(kRevivalPod, 1, false);
    player.tap("Buy");
    EXPECT_THAT(sentIds(), ElementsAre(kBuy));
    // The six rations cost 60 and the pod 30. Without "and use" no use request may follow the
    // purchase.
    EXPECT_EQ(playerState().stock(Resource::MallPoints), 2500 - 60 - 30) << "not for honor";
    EXPECT_FALSE(box.isOpen());
}

TEST_F(ItemBoxesJourney, WhatIsHeldIsUsedBoundFirstOrMerged) {
    start();
    // Has to come first in this test, because it expects that asking for none creates no box at
    // all.
    SMallQuickUseBox::show(kMetalCrate, 0);
    EXPECT_FALSE(SMallQuickUseBox::existing());

    // In merge mode the box hands the chosen count to the callback and sends nothing itself.
    SMallQuickUseBox::showMergeGem(kGem, 1, 1, 3,
                                   {&listener, [&](int count) { heard.push_back(std::to_string(count)); }});
    SMallQuickUseBox& box = *SMallQuickUseBox::existing();
    screenshot("merge", box, "2/2");
    const std::optional<engine::Point> held = Sight().find("/3");
    ASSERT_TRUE(held);
    EXPECT_TRUE(box.control("2/5/1")->worldBox().contains(*held)) << "the bound reads as the end of the count's line";
    typeCount(box, "2/5/1", "2");
    player.tap("Merge");
    EXPECT_THAT(heard, ElementsAre("2"));
    EXPECT_THAT(sentIds(), IsEmpty());

    // Twelve unbound and three bound crates cover the seven wanted, so the box for using opens
    // instead of the one for buying.
    SMallQuickBuyBox::show(kMetalCrate, 7, false);
    EXPECT_TRUE(player.sees("/15"));
    typeCount(box, "2/5/1", "12");
    player.tap("Use");
    // The typed 12 is cut to the seven wanted. The three bound crates go first, and four unbound
    // ones make up the rest.
    EXPECT_EQ(nextUse(), std::pair(true, 3));
    EXPECT_EQ(nextUse(), std::pair(false, 4));
}

TEST_F(ItemBoxesJourney, AQuickPurchaseKeepsItsOwnConfirmation) {
    start();
    SQuickPayDialog::show(kPass, 2, "You need two Restricted Passes. Buy them for %d mall points?", false,
                          note("passes"));
    SQuickPayDialog& box = *SQuickPayDialog::existing();
    screenshot("quick-pay", box, "2/2");
    EXPECT_TRUE(player.sees("for 40 mall points?"));
    // Withholds the purchase's answer, so the first confirmation is still pending when the next
    // dialog opens.
    server.faults()->alterAnswer = [](int id, std::string& bytes) {
        if (id == MSG_RESP_BUYGOODS::kId) bytes.clear();
    };
    player.tap("Pay");
    EXPECT_EQ(next<MSG_REQUEST_BUYGOODS>().count, 2);
    server.faults()->alterAnswer = nullptr;

    SQuickPayDialog::show(9000, "The 50% discount card (%s) costs %d", note("cost"));
    // Just the %d is replaced. The other percent signs belong to the text and must survive.
    EXPECT_EQ(box.control<engine::Label>("2/3")->text(), "The 50% discount card (%s) costs 9000");
    // The ration matches no pending purchase, the first pass completes it, and the second pass
    // finds nothing left. The callback therefore runs once, although another dialog is on screen.
    for (const int itemId : {kRation, kPass, kPass}) server.push(MSG_RESP_BUYGOODS{.itemId = itemId, .count = 2});
    settle();
    EXPECT_THAT(heard, ElementsAre("passes"));
    // The form that is given a plain cost runs its callback on Pay and leaves the purchase to the
    // caller.
    player.tap("Pay");
    EXPECT_THAT(heard, ElementsAre("passes", "cost"));
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(ItemBoxesJourney, AQuickPurchaseThatCannotBeMadeSendsNothing) {
    start(Profile::Established, [](sandbox::World& world) {
        // With 80 of the 100 capped items already bought, 20 more are allowed. A purse costs 5, so
        // 99 mall points pay for 19 (95) but not for 20 (100).
        world.player.resources.cappedItemsBought = 80;
        world.player.resources.mallPoints = 99;
        world.player.role.bagCapacity = 1;
    });
    SQuickPayDialog::show(kPurse, 1, "", false, note("bought"));
    player.tap("Pay");
    EXPECT_EQ(lastToast(), "Your bag is full.");

    // 80 + 21 makes 101, one over the limit. The limit is checked before the price, which would be
    // too high as well.
    SQuickPayDialog::show(kPurse, 21, "", true, note("too many"));
    player.tap("Pay");
    EXPECT_THAT(lastToast(), testing::HasSubstr("limit of 100"));

    // Twenty reach the limit exactly and pass it, so this time the missing mall point is what
    // stops the purchase.
    SQuickPayDialog::show(kPurse, 20, "", true, note("too dear"));
    player.tap("Pay");
    EXPECT_TRUE(player.sees("You do not have enough mall points."));
    player.tap("Confirm");
    EXPECT_FALSE(SQuickPayDialog::existing()->isOpen());

    // With true as the fourth argument the dialog merely asks: the callback runs at once, no
    // request is sent, and the full bag is no obstacle.
    SQuickPayDialog::show(kPurse, 19, "", true, note("confirmed"));
    player.tap("Pay");
    SQuickPayDialog::show(5, "", note("paid"), note("cancelled"));
    player.tap(*SQuickPayDialog::existing(), "1/2/1");
    // The exact list also proves that none of the refused purchases ran its callback, and that
    // closing with the cross ran the second callback and not the first.
    EXPECT_THAT(heard, ElementsAre("confirmed", "cancelled"));
    EXPECT_THAT(sentIds(), IsEmpty());
}

}  // namespace
