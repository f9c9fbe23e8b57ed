/*
 * Tries the shared message, spending, number and award boxes one by one inside the running game. A
 * box is shown through its own call with a callback, tapped by label or by control path, and its
 * answer lands in the fixture's list, where a missing entry matters as much as a wrong one. Most
 * boxes are single objects that are shown again and again, so many checks are about what one
 * showing must not leave to the next.
 */
#include "Common/LocalizedString.h"
#include "Common/Widgets/ArcSlider.h"
#include "Common/Widgets/CursorTextField.h"
#include "Common/Widgets/LabelButton.h"
#include "Net/NetCtrl.h"
#include "SourceCtrl/BuildingKind.h"
#include "SourceCtrl/SourceCtrl.h"
#include "UI/MainUI/BuildLevelInfoUI.h"
#include "UI/MainUI/QuestAwardBox.h"
#include "UI/MainUI/SBattleInstanceAwardBox.h"
#include "UI/MainUI/SBuyBuildQueueBox.h"
#include "UI/MainUI/SBuyResourceBox.h"
#include "UI/MainUI/SCommonMsgBox.h"
#include "UI/MainUI/SEnterNumberBox.h"
#include "UI/MainUI/SOnlineAwardBox.h"
#include "UI/MainUI/SUseMoneyBox.h"
#include "UI/MainUI/SUserMsgBox.h"
#include "UI/MainUI/SWaitBox.h"
#include "tests/support/game/Journey.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Style = MessageBox::Style;

namespace {

constexpr std::string_view kClose = "1/2/1";
constexpr int kItem = 912;

class CommonBoxesJourney : public Journey {
protected:
    // The metal is fixed at 400'000 because the purchase tests reckon what is missing from it. The
    // requests of the start are cleared, so tests can expect an empty list.
    void startWith(uint32_t mallPoints, int vouchers = 0) {
        start(Profile::Established, [=](sandbox::World& world) {
            world.player.resources.mallPoints = mallPoints;
            world.player.resources.vouchers = vouchers;
            world.player.resources.metal = 400'000;
        });
        sentIds();
    }

    // Taps a control by its path in the box, even if another box lies over it. A frame runs first
    // so that a box shown just now is laid out; the box must exist, as the pointer is not checked.
    template <class Box>
    void tap(std::string_view path) {
        player.frames();
        player.tap(*Box::existing(), path);
    }

    // Notes the answer as a number. Message boxes give 0 for confirming and 1 for cancelling or
    // closing, unless a close code was set.
    template <class Answer = MessageBox::Button>
    engine::Callback<Answer> noteAnswer() {
        return {caller, [this](Answer answer) { answers.push_back(int(answer)); }};
    }
    TapCallback note(int number) {
        return {caller.get(), [this, number] { answers.push_back(number); }};
    }
    TapCallback noteNumber() {
        // For boxes that hand over a number with the tap; value() throws if there is none.
        return {caller, [this](engine::Node*, const TapData& data) { answers.push_back(data.number.value()); }};
    }

    static int64_t stock(Resource resource) { return playerState().stock(resource); }
    static std::string itemName(int id) { return tables().FindAttributeBySecond(Table::Props, id, "Name"); }

    // Owner of the callbacks above. Dropping it stands for a screen that has gone away before its
    // answer came.
    engine::Ref<engine::Object> caller = engine::make<engine::Object>();
    std::vector<int> answers;
};

TEST_F(CommonBoxesJourney, TheMessageBoxAnswersByItsStyleAndForgetsEachShowing) {
    start();
    SCommonMsgBox& box = *SCommonMsgBox::getSingleton();
    box.showMsgBox(Style::OneButton, "Connection", "The link to the server was lost.", noteAnswer(), "Retry");
    box.setLiveSupportVisible(true);
    // Close code and support button belong to this showing alone; the later ones check that both
    // are forgotten.
    box.setCloseCode(1000);
    player.screenshot("boxes/message-one-button");
    player.tap("Contact support");
    EXPECT_EQ(openedPages.size(), 1u);
    tap<SCommonMsgBox>(kClose);

    // Replaced before it is answered, so its callback must add nothing to the list.
    box.showMsgBox(Style::OneButton, "Connection", "Replaced unanswered.", noteAnswer(), "Retry");
    box.showMsgBox("Dismiss", "Dismiss this commander? This cannot be undone.", noteAnswer());
    player.screenshot("boxes/message");
    EXPECT_FALSE(player.sees("Retry") || player.sees("Contact support"));
    tap<SCommonMsgBox>(kClose);

    for (const Style style : {Style::ConfirmOnLeft, Style::ConfirmOnRight}) {
        // Port is the left title in both styles. It answers 0 when confirming is on the left and 1
        // when it is on the right.
        box.showMsgBox(style, "Title", "Text", noteAnswer(), "Port", "Starboard", MessageBox::TextLook::Long);
        player.tap("Port");
    }
    // In order: the close code, the closed question with the default code, then the two styles.
    // The replaced showing has no entry.
    EXPECT_THAT(answers, ElementsAre(1000, 1, 0, 1));

    const engine::Node* titleBar = box.FindControl("1/3");
    ASSERT_TRUE(titleBar);
    EXPECT_TRUE(titleBar->isVisible());
    box.showMsgBox("", "Nobody lives in this galaxy. Move your home planet here?", noteAnswer());
    player.screenshot("boxes/message-untitled");
    EXPECT_FALSE(titleBar->isVisible()) << "an empty title bar";
    box.showMsgBox("Notice", "Text", noteAnswer());
    EXPECT_TRUE(titleBar->isVisible());
    tap<SCommonMsgBox>(kClose);

    // The answer shows the same box again from inside its own callback. The second message must
    // stay open although the first is just being closed.
    box.showMsgBox("First", "One", {caller, [&box](MessageBox::Button) { box.showMsgBox("Second", "Two"); }});
    player.tap("Confirm");
    EXPECT_TRUE(player.sees("Two"));
}

TEST_F(CommonBoxesJourney, TheLastBoxShownTakesTheTouchesAndTheOneBelowWorksAfterwards) {
    start();
    SUserMsgBox::getSingleton()->setRightConfirmStyle();
    SUserMsgBox::showMsgBox("Scrap", "Scrap these ships?", noteAnswer());
    player.screenshot("boxes/hud-message");
    SEnterNumberBox::show(7, 9, kItem, false, noteNumber());
    // Both taps aim at the message under the number box and must reach neither its button nor its
    // close button.
    tap<SUserMsgBox>("2/20");
    tap<SUserMsgBox>(kClose);
    EXPECT_THAT(answers, IsEmpty());
    // The number box starts at the low end of its range, so confirming untouched gives 7. Once it
    // is gone, the message below takes taps again.
    tap<SEnterNumberBox>("7/7/1");
    player.tap("Cancel");
    EXPECT_THAT(answers, ElementsAre(7, 0)) << "swapped titles do not swap the answers";

    SEnterNumberBox::show(7, 9, kItem, false, noteNumber());
    SUserMsgBox::showMsgBox("Scrap", "Scrap these ships?", noteAnswer());
    const auto& drawn = hud().children();
    // Later children are drawn on top, so the message shown last must come after the number box,
    // the reverse of the first round.
    EXPECT_GT(std::find(drawn.begin(), drawn.end(), SUserMsgBox::existing()),
              std::find(drawn.begin(), drawn.end(), SEnterNumberBox::existing()));
    tap<SEnterNumberBox>(kClose);
    EXPECT_TRUE(SEnterNumberBox::existing()->isOpen());

    // A reset closes both boxes without calling back: the two earlier answers are still the only
    // ones.
    hud().resetUIData();
    EXPECT_FALSE(SEnterNumberBox::existing()->isOpen() || SUserMsgBox::existing()->isOpen());
    EXPECT_EQ(answers.size(), 2u);
}

TEST_F(CommonBoxesJourney, TheWaitBoxBlocksTapsUntilItsOwnAnswerOrItsTime) {
    start();
    SUserMsgBox::showMsgBox("Title", "Text", noteAnswer());
    SWaitBox::show(MSG_LOCAL_SERVER_CHECKED, 10);
    tap<SUserMsgBox>("2/20");
    EXPECT_THAT(answers, IsEmpty());
    SUserMsgBox::existing()->close();
    player.screenshot("boxes/wait");

    pass(6s);
    // Waiting for another message starts the ten seconds anew, and the answer to the old wait must
    // no longer close the box. It is still up 6 + 9 = 15 seconds after the first showing, and gone
    // 9 + 2 = 11 after the second.
    SWaitBox::show(MSG_RESP_BUY_RESOURCE::kId, 10);
    postBareNotification(MSG_LOCAL_SERVER_CHECKED);
    pass(9s);
    EXPECT_TRUE(player.sees("Please wait"));
    pass(2s);
    EXPECT_FALSE(player.sees("Please wait"));

    SWaitBox::show(MSG_RESP_BUY_RESOURCE::kId, 10);
    // A real purchase of one metal: its answer closes the box long before the time is up.
    net().get_MSG_REQUEST_BUY_RESOURCE(1, 0, 0);
    settle();
    EXPECT_FALSE(SWaitBox::existing()->isOpen());
}

TEST_F(CommonBoxesJourney, MissingResourcesAreBoughtOnlyWithEnoughMallPoints) {
    windowSize = kWide;
    startWith(50);
    SBuyResourceBox::show(1'000'000, 0, 0, LocalizedString("QuickPayText16"), note(1), note(2));
    player.screenshot("boxes/buy-resources");
    EXPECT_TRUE(player.sees("for 50 mall points"));
    player.tap("Buy");
    // Only the shortfall is bought: 1'000'000 needed less 400'000 held.
    EXPECT_EQ(+next<MSG_REQUEST_BUY_RESOURCE>().metal, 600'000);
    EXPECT_EQ(stock(Resource::Metal), 1'000'000);
    EXPECT_EQ(stock(Resource::MallPoints), 0);
    sentIds();

    for (const auto button : {kClose, std::string_view("2/20")}) {
        // One metal more than is held, with no mall points left, so buying ends in a message. The
        // text has a percent sign and a %s on purpose: just the %d may be filled in, and the rest
        // must pass through untouched.
        SBuyResourceBox::show(1'000'001, 0, 0, "50% off %s: %d", note(1), note(2));
        player.tap("Buy");
        EXPECT_TRUE(player.sees(LocalizedString("AuctionText31")));
        EXPECT_EQ(SBuyResourceBox::existing()->control<engine::Label>("2/3")->text(), "50% off %s: 1");
        tap<SCommonMsgBox>(button);
        EXPECT_FALSE(SBuyResourceBox::existing()->isOpen());
    }
    EXPECT_THAT(answers, ElementsAre(1, 2));
    EXPECT_THAT(sentIds(), IsEmpty());
}

TEST_F(CommonBoxesJourney, TheQueueBoxOrdersAQueueOnlyWhenItWasGivenNoCaller) {
    startWith(1500);
    // One point more than the player has. The refusal is a toast and the box stays open.
    SBuyBuildQueueBox::show(1501, LocalizedString("QuickPayText15"));
    player.screenshot("boxes/buy-queue");
    player.tap("Buy");
    EXPECT_EQ(lastToast(), LocalizedString("AuctionText31"));
    EXPECT_TRUE(SBuyBuildQueueBox::existing()->isOpen());

    SBuyBuildQueueBox::show(100, "", note(1));
    player.tap("Buy");
    SBuyBuildQueueBox::show(100, "", note(2));
    // With its owner gone the second callback must not run, and the box must not fall back to
    // ordering a queue itself.
    caller = nullptr;
    player.tap("Buy");
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_THAT(sentIds(), IsEmpty());

    const TechInfoCtrl& technologies = playerState().GetTechInfoCtrl();
    const int queues = technologies.getMaxBuildQueue();
    // Taps the queue counter on the main screen, which opens the box without a callback; now Buy
    // sends the order itself.
    player.tap(formatText("%d/%d", technologies.getCurBuildQueue(), queues));
    player.tap("Buy");
    next<MSG_REQUEST_BUYBUILDQUEUE>();
    EXPECT_LT(stock(Resource::MallPoints), 1500);
    EXPECT_EQ(technologies.getMaxBuildQueue(), queues + 1);
}

TEST_F(CommonBoxesJourney, OnlyACurrencyThatSufficesCanPay) {
    using Choice = SUseMoneyBox::Choice;
    startWith(11, 12);
    // Nothing is left to speed up at zero seconds, so no box is even created.
    SUseMoneyBox::showUseBox("Speed Up", 0, noteAnswer<Choice>());
    EXPECT_FALSE(SUseMoneyBox::existing());

    // 6601 seconds are eleven full spans of 600 and a second of a twelfth, so the price is 12.
    // Eleven mall points fall short and twelve vouchers just suffice.
    SUseMoneyBox::showUseBox("Speed Up", 11 * 600 + 1, noteAnswer<Choice>(), "Metal Mine");
    player.screenshot("boxes/spend");
    player.tap("Mall Points");
    EXPECT_THAT(answers, IsEmpty());
    SCommonMsgBox::showMsgBox("Quit", "Leave the game?");
    tap<SUseMoneyBox>("2/40/1");
    ASSERT_THAT(answers, IsEmpty()) << "a tap on the message above must not pay";
    SCommonMsgBox::existing()->close();
    player.tap("Vouchers");

    // A price of 0 is a valid offer, unlike a time of 0: the box opens and shows the figure.
    SUseMoneyBox::showUseBox("Draw", "Draw a card?", noteAnswer<Choice>(), 0);
    EXPECT_EQ(SUseMoneyBox::existing()->control<LabelButton>("2/50/1")->label()->text(), "0");
    player.tap("Mall Points");
    SUseMoneyBox::showUseBox("Draw", "Draw a card?", noteAnswer<Choice>(), 99);
    tap<SUseMoneyBox>(kClose);
    // Vouchers answer 2, mall points 1 and closing the box -1, even when neither currency covers
    // the price of 99.
    EXPECT_THAT(answers, ElementsAre(2, 1, -1));
    // The choice is not the number that is sent: vouchers are 2 as an answer, but another value as
    // a payment, hence the conversion.
    EXPECT_EQ(SUseMoneyBox::paymentOf(Choice::Vouchers), Payment::Vouchers);
}

TEST_F(CommonBoxesJourney, ANumberIsTypedOrDraggedWithinItsRange) {
    start();
    // Typed text, text then shown, and number handed over, for a range of 1 to 25. Too much is cut
    // to 25 while typing, but 0 and x stay visible and become 1 only on confirming.
    const std::tuple<std::string, std::string, int> cases[] = {
        {"12", "12", 12}, {"40", "25", 25}, {"-3", "25", 25}, {"0", "0", 1}, {"x", "x", 1}};
    SEnterNumberBox& box = *SEnterNumberBox::getSingleton();
    const auto* field = box.control<CursorTextField>("7/2/1");
    for (const auto& [typed, shown, chosen] : cases) {
        box.show(1, 25, kItem, false, noteNumber());
        tap<SEnterNumberBox>("7/2/1");
        // The field starts with the single digit 1, so one backspace empties it.
        player.backspace();
        player.type(typed);
        EXPECT_EQ(field->getString(), shown);
        player.tap("Confirm");
        // Taking the answers out leaves the list empty for the next case.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(chosen)) << typed;
        EXPECT_FALSE(field->isIMEOn());
    }

    box.show(1, 25, kItem, true, noteNumber());
    player.frames(3);
    // The knob is asked for its place after a few frames, once the box is laid out. Dragging it
    // far down must stop at the upper end, 25.
    const engine::Point knob = Player::middleOf(box.control<ArcSlider>("7/5")->knob());
    player.drag(knob, knob + engine::Point{0, 300});
    EXPECT_EQ(field->getString(), "25");
    player.screenshot("boxes/number");
    tap<SEnterNumberBox>(kClose);
    EXPECT_THAT(answers, IsEmpty());
}

TEST_F(CommonBoxesJourney, AwardsSlideInAndLeaveByThemselves) {
    windowSize = kWide;
    start();
    QuestAwardBox::show({.he3 = 510, .metal = 12'300, .funds = 210, .itemId = kItem, .itemCount = 3, .vouchers = 17});
    pass(2s);
    player.screenshot("boxes/quest-award");
    // Shown on the same box, so the 12.3K of the first award must be gone. A loss of funds is
    // shown, a negative amount of metal is not.
    QuestAwardBox::show({.he3 = 510, .metal = -77, .funds = -210});
    pass(2s);
    EXPECT_TRUE(player.sees("510") && player.sees("-210"));
    EXPECT_FALSE(player.sees("12.3K") || player.sees("-77"));
    pass(1s);
    EXPECT_FALSE(QuestAwardBox::existing()->isVisible());

    SOnlineAwardBox::show(kItem, 2);
    pass(1s);
    EXPECT_TRUE(player.sees(itemName(kItem) + " x2"));
    player.screenshot("boxes/online-award");

    // A day's bonus gives a picture and a count, and no name.
    SOnlineAwardBox::show("resource_vouchers_big.png", 12);
    pass(1s);
    EXPECT_TRUE(player.sees("x12"));
    EXPECT_FALSE(player.sees(itemName(kItem)));
}

TEST_F(CommonBoxesJourney, StageRewardsAndBuildingLevelsAreShownAndClosed) {
    using Kind = SBattleInstanceAwardBox::Kind;
    start();
    SBattleInstanceAwardBox::show(Kind::Challenge, 33);
    player.waitFor(itemName(kItem) + " x5");
    player.screenshot("boxes/stage-rewards");
    tap<SBattleInstanceAwardBox>(kClose);
    // A value outside the named kinds must give an empty list, without the rewards of the showing
    // before, and a box that can still be closed.
    SBattleInstanceAwardBox::show(Kind{4}, 33);
    player.frames(3);
    EXPECT_FALSE(player.sees(itemName(kItem)));
    tap<SBattleInstanceAwardBox>(kClose);

    // The small square picture fits as it is; a building's own is shrunk to the room, and keeps its shape.
    const int mine = static_cast<int>(BuildingKind::MetalMine);
    for (const auto& [title, picture] : {std::pair<std::string, std::string>{"Shipyard", "offer_build_queue.png"},
                                         {tables().FindAttribute(Table::Building, mine, "BuildingName"),
                                          tables().FindAttribute(Table::Building, mine, 3, "ImageName") + ".png"}}) {
        BuildLevelInfoUI* panel = BuildLevelInfoUI::create();
        panel->setIconName(picture);
        panel->setTitle(title);
        panel->setLevel(4);
        panel->setComment(tables().FindAttribute(Table::Building, mine, "Comment1"));
        // The second panel takes the place of the first, which is why the Shipyard title must no
        // longer be seen.
        hud().addChild(panel);
    }
    player.screenshot("boxes/building-level");
    EXPECT_TRUE(player.sees("Lv 4") && player.sees("Metal Mine") && !player.sees("Shipyard"));
    const engine::Node& shown = *BuildLevelInfoUI::getInstance()->control("2/5");
    const engine::Size drawn = shown.contentSize() * shown.scale();
    EXPECT_LT(shown.scale(), 1);
    // The room is 212 by 142, and the larger overhang must be zero, so the picture touches one
    // limit and keeps within the other. One of 424 by 200 would be halved to 212 by 100, with
    // overhangs of 0 and -42.
    EXPECT_LE(std::max(drawn.width - 212, drawn.height - 142), 0.01f);
    EXPECT_GE(std::max(drawn.width - 212, drawn.height - 142), -0.01f);
    player.tap(*BuildLevelInfoUI::getInstance(), kClose);
    EXPECT_FALSE(player.sees("Lv 4") || BuildLevelInfoUI::getInstance());
}

}  // namespace
