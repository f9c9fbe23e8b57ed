/*
 * Drives dialogs through the shared MainUICtrl with simulated taps and passing time, and checks
 * the way back, tabs and pages, sounds, and the frames around a dialog. The fixture registers test
 * dialogs under borrowed DialogType values, so the controller and the factory create them by type.
 * Pages append their callbacks to one file-wide string, which takeEvents reads and empties, so the
 * order of calls can be compared as text. Time has to pass after an opening or a closing before
 * its end state can be checked.
 */
#include <set>

#include "Common/AudioPlayer.h"
#include "Common/Layout/Area.h"
#include "Common/Layout/SDialogBack.h"
#include "Common/Layout/TabWidget.h"
#include "Common/QylUtils.h"
#include "Common/Widgets/SButton.h"
#include "Common/Widgets/SScale9ToggleButton.h"
#include "Net/SMessage.h"
#include "UI/Battle/ShipTeam.h"
#include "UI/Fleet/ForceUIHelpers.h"
#include "UI/MainUI/MainUICtrl.h"
#include "engine/core/NotificationCenter.h"
#include "engine/text/Label.h"
#include "tests/support/game/GalleryTest.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Written to by each Page, whichever dialog it belongs to; openMine empties it, so a test starts
// with the events that follow the opening.
std::string events;

// Reading also clears, so an expectation sees just what happened since the last call.
std::string takeEvents() { return std::exchange(events, {}); }

struct Page : PageWidget {
    using PageWidget::PageWidget;

    // The event is logged before the hook runs, so whatever the hook sets off, such as a switch of
    // tabs, appears after this entry.
    void enter() override {
        events += concat("enter", getIndex(), ' ');
        if (entering) entering();
    }
    void exit() override { events += concat("exit", getIndex(), ' '); }
    void updatePageData(int tab) override { events += concat("tab", tab, ' '); }

    std::function<void()> entering;
};

struct MineDialog : TabWidget {
    MineDialog() : TabWidget("Dialogs.xml") {}

    void afterInit() override {
        // Read while the dialog is still being built, so it tells whether the dialog before it was
        // already kept for the way back at that moment.
        builtWithBack = MainUICtrl::shareMainUICtrl()->hasBackDialog();
        initTabButtons(10, 3, 2);
        addPage(create<Page>(0, this, "2/20"));
        addPage(create<Page>(1, this, "2/21"));
        // The second page serves tab 2 besides its own tab 1, so going from tab 1 to tab 2 leaves
        // and enters the same page.
        addPage(pageAt(1), 2);
        onTap("2/3", [this] { ++builds; });
    }
    void onEnter() override {
        TabWidget::onEnter();
        // Runs at each entry, so a dialog that comes back to the stage starts on tab 0 again.
        setTab(0);
    }
    void onExit() override {
        TabWidget::onExit();
        // The hook is taken out before it is called, so it runs once even if it makes this dialog
        // leave again.
        if (const auto hook = std::exchange(leaving, {})) hook();
    }
    void onShowActionEnd() override { ++openings; }
    // These four mappings must agree with each other and with the IDs in the layout: tab i has the
    // button 10 + i, page i the node 20 + i. Node 21 is page 1, whose button is 11.
    int tagId2TabIdx(int tag) override { return tag - 10; }
    int tabIdx2TagId(int index) override { return index + 10; }
    int tagId2PageIdx(int tag) override { return tag - 20; }
    int pageIdx2TabId(int index) override { return index + 10; }

    int builds = 0, openings = 0;
    bool builtWithBack = false;
    std::function<void()> leaving;
};

/// Goes back with its "Details" button, and counts a notice while it listens.
struct ReturningDialog : MineDialog {
    void afterInit() override {
        MineDialog::afterInit();
        for (const char* path : {"", "2/99", "2/2"}) connectReturnBtnCallback(path);
        registerNetMessage(kNotice, {this, [this](const SMessage&) { ++notices; }});
    }

    static constexpr int kNotice = 2999;
    int notices = 0;
};

struct SurveyDialog : SDialogBase {
    SurveyDialog() : SDialogBase("DialogsPopup.xml") {}
};

// Names a layout that is not there, so opening it fails; a test looks for this file name in the
// errors.
struct BrokenDialog : SDialogBase {
    BrokenDialog() : SDialogBase("Nowhere.xml") {}
};

// Existing types serve as slots for the test dialogs. The choice matters for kKeptMine, which must
// be a type the factory holds on to between requests, and for kSurvey and kOtherMine, which close
// with different sounds.
constexpr DialogType kMine = DLG_BuildUI, kOtherMine = DLG_BuildInfoUI, kKeptMine = DLG_SScienceDialog;
constexpr DialogType kSurvey = DLG_SettingUI, kBroken = DLG_RankDialog, kReturning = DLG_EmailListDialog;

class DialogsTest : public GalleryTest {
protected:
    void SetUp() override {
        GalleryTest::SetUp();
        for (const char* name : {"Dialogs", "DialogsBox", "DialogsPopup"}) addGalleryLayout(name);
        for (const DialogType type : {kMine, kOtherMine, kKeptMine}) area.dialog<MineDialog>(type);
        area.dialog<SurveyDialog>(kSurvey);
        area.dialog<ReturningDialog>(kReturning);
        area.dialog<BrokenDialog>(kBroken);

        Sprite* backdrop = QylUtils::createSprite("space_backdrop.png");
        backdrop->setPosition({568, 320});
        stage().addChild(backdrop);
        stage().addChild(&hud);
    }
    void TearDown() override {
        // The controller is shared and outlives the test, so its state, its children and its place
        // on the stage are cleared here. The window size is put back because widen may have
        // changed it.
        hud.resetUIData();
        hud.removeAllChildren();
        hud.removeFromParent();
        area.unregisterAll();
        window().setSize({960, 640});
        GalleryTest::TearDown();
    }

    // Half a second lets the opening come to its end. The events of the opening are then dropped,
    // so the caller gets a resting dialog on tab 0 and an empty log of events.
    MineDialog* openMine() {
        hud.showDialog(kMine);
        player.pass(500ms);
        takeEvents();
        return hud.currentDialogAs<MineDialog>();
    }
    // Looks inside the frame, which is control "1" of the dialog. In the frame, "1" is the button
    // that goes back and "2" the one that closes. A dialog must be open, as the result is used
    // unchecked.
    Node* frameControl(std::string_view path) {
        return hud.currentDialogAs<SDialogBase>()->control<SDialogBack>("1")->control(path);
    }
    // Window and design size change together, so one point stays one point and the layout gains
    // 176 points of width.
    void widen() {
        window().setSize({1136, 640});
        view().setDesignSize({1136, 640});
    }

    MainUICtrl& hud = *MainUICtrl::shareMainUICtrl();
    Area area;
};

// The button added here belongs to the controller and lies beneath the dialog, so hudTaps tells
// whether a tap got through.
TEST_F(DialogsTest, ADialogIsModalAndABoxAboveItWins) {
    int hudTaps = 0;
    auto* beneath = SButton::createWithFrameName("button_plus_01.png");
    beneath->setPosition({300, 80});
    beneath->setTapFunc({beneath, [&] { ++hudTaps; }});
    hud.addChild(beneath);

    MineDialog* mine = openMine();
    EXPECT_EQ(mine->openings, 1);
    EXPECT_FALSE(frameControl("1")->isVisible());
    player.screenshot("gallery/dialogs");
    player.tap("Build");
    player.tap(beneath);
    EXPECT_EQ(mine->builds, 1);
    EXPECT_EQ(hudTaps, 0);

    // The box is a plain child of the controller, not its current dialog, and is built with a
    // priority of its own. That has to be enough to take taps before the dialog: the tap on "2/3"
    // must leave builds at 1 until the box is hidden.
    auto* box = createAndInit<SDialogBase>("DialogsBox.xml", kBoxPriority);
    box->onTap("1/2/1", [box] { box->setVisible(false); });
    hud.addChild(box);
    player.screenshot("gallery/dialogs-box");
    player.tap(*mine, "2/3");
    EXPECT_EQ(mine->builds, 1);
    player.tap(*box, "1/2/1");

    // Closing takes time, so the current dialog is checked, and the button beneath tapped again,
    // after half a second.
    player.tap(frameControl("2"));
    player.pass(500ms);
    EXPECT_FALSE(hud.currentDialog);
    player.tap(beneath);
    EXPECT_EQ(hudTaps, 1);

    // The box was added by hand, yet resetting the controller must hide it too.
    box->setVisible(true);
    hud.resetUIData();
    EXPECT_FALSE(box->isVisible());
}

TEST_F(DialogsTest, TheBackButtonRetracesTheStackAndAFailedOpenChangesNothing) {
    MineDialog* first = openMine();
    hud.changeDialog(kOtherMine);
    auto* second = hud.currentDialogAs<MineDialog>();
    EXPECT_TRUE(second->builtWithBack);
    EXPECT_EQ(second->openings, 1);
    // A dialog that was left is looked up by its own type, so kMine is found here, while
    // kOtherMine, which is on show, is not.
    EXPECT_EQ(hud.getBackDialog(kMine), first);

    // The first type has a missing layout and the second has no dialog registered by the fixture;
    // two bare numbers follow. Each is tried both ways, since a change that fails must not already
    // have put the current dialog away.
    for (const DialogType type : {kBroken, DLG_ComposeEmail, DialogType{86}, DialogType{-1}}) {
        hud.showDialog(type);
        hud.changeDialog(type);
        EXPECT_EQ(hud.currentDialog, second);
        EXPECT_EQ(hud.getCurrentDialogID(), kOtherMine);
        EXPECT_FALSE(hud.getBackDialog(kOtherMine));
    }
    EXPECT_TRUE(log.takeErrors().find("Nowhere.xml") != std::string::npos);

    // The weak reference shows that going back destroys the dialog that is left. The first one
    // merely returns: openings stays at 1, so its opening is not run again, and its back button
    // hides because nothing is behind it any more.
    const Weak<MineDialog> left = second;
    player.tap(frameControl("1"));
    EXPECT_EQ(hud.currentDialog, first);
    EXPECT_EQ(first->openings, 1);
    EXPECT_FALSE(frameControl("1")->isVisible());
    EXPECT_FALSE(left);

    // With nothing left to go back to, the same call closes the dialog on show.
    hud.changeBackDialog();
    player.pass(500ms);
    EXPECT_EQ(hud.getCurrentDialogID(), DLG_None);
}

TEST_F(DialogsTest, ATabbedDialogsReturnButtonShowsOnlyWithSomewhereToGoBackTo) {
    // Opened with nothing behind it, the dialog must hide the button; the second opening below
    // goes through changeDialog, which keeps the first dialog and so brings the button out.
    hud.showDialog(kReturning);
    player.pass(500ms);
    EXPECT_FALSE(player.sees("Details"));
    hud.hideDialog();
    player.pass(500ms);

    MineDialog* first = openMine();
    hud.changeDialog(kReturning);
    player.pass(500ms);
    auto* second = hud.currentDialogAs<ReturningDialog>();
    ASSERT_TRUE(second);
    const auto notice = [] {
        SMessage* message = SMessage::createWithData(ReturningDialog::kNotice, nullptr, 0);
        notifications().post(message->GetMsgID(), message);
    };
    notice();
    // The second notice is posted after the dialog stopped listening, so the count must stay at 1.
    second->unregisterNetMessage(ReturningDialog::kNotice);
    notice();
    EXPECT_EQ(second->notices, 1);

    player.tap("Details");
    player.pass(500ms);
    EXPECT_EQ(hud.currentDialog, first);
}

// The second argument asks for the dialog on show to be kept for the way back, the third for an
// opening without growth. The scale is read before any time passes, so a value below 1 means the
// dialog is still growing and exactly 1 means it was there at once.
TEST_F(DialogsTest, TheForceSwitchChangesAtOnceWhenForcedOrWhenADialogIsOpen) {
    EXPECT_TRUE(ForceUI_ShowOrChangeDialog(kMine, true, false));
    EXPECT_LT(hud.currentDialog->scale(), 1) << "with nothing open it grows from the centre";
    hud.hideDialog();

    EXPECT_TRUE(ForceUI_ShowOrChangeDialog(kMine, true, true));
    auto* first = hud.currentDialogAs<MineDialog>();
    EXPECT_EQ(first->scale(), 1) << "forced, it is there at once";
    EXPECT_FALSE(hud.hasBackDialog()) << "there was nothing to keep";

    EXPECT_TRUE(ForceUI_ShowOrChangeDialog(kMine, true, false));
    EXPECT_EQ(hud.currentDialog, first) << "the same type keeps the dialog on show";
    EXPECT_FALSE(hud.hasBackDialog());

    EXPECT_TRUE(ForceUI_ShowOrChangeDialog(kOtherMine, false, false));
    EXPECT_EQ(hud.currentDialog->scale(), 1);
    EXPECT_EQ(hud.getCurrentDialogID(), kOtherMine);
    EXPECT_FALSE(hud.hasBackDialog()) << "not pushed, so not kept for the way back";

    EXPECT_TRUE(ForceUI_ShowOrChangeDialog(kMine, true, false));
    EXPECT_TRUE(hud.getBackDialog(kOtherMine));

    hud.hideDialog();
    EXPECT_FALSE(ForceUI_ShowOrChangeDialog(kBroken, true, true));
    log.takeErrors();
}

// The same question is asked before, during and after the dialog is open. The Holder's digits go
// from blue to red and back to blue, so the answer has to follow the current dialog and must not
// be remembered.
TEST_F(DialogsTest, InTheInstanceStageDialogEveryFleetButThePlayersCountsAsAnEnemy) {
    area.dialog<SurveyDialog>(DLG_SEctypeMapUI);
    EXPECT_STREQ(fleetDigitsFor(FleetSide::Holder), "digital_fnt_blue.png");
    hud.changeDialog(DLG_SEctypeMapUI);
    ASSERT_EQ(hud.getCurrentDialogID(), DLG_SEctypeMapUI);
    EXPECT_STREQ(fleetDigitsFor(FleetSide::Holder), "digital_fnt_red.png");
    EXPECT_STREQ(fleetDigitsFor(FleetSide::Attacker), "digital_fnt_red.png");
    EXPECT_STREQ(fleetDigitsFor(FleetSide::Own), "digital_fnt_green.png");
    hud.hideDialog();
    EXPECT_STREQ(fleetDigitsFor(FleetSide::Holder), "digital_fnt_blue.png");
}

TEST_F(DialogsTest, EachTypeOpensAndClosesWithItsOwnSound) {
    // The chats pop up, but close as windows do.
    const std::set<int> popups = {1, 4, 12, 13, 14, 15, 16, 25, 27, 32, 36, 38, 41, 44, 48, 60, 62, 64, 70, 81};
    const std::set<int> windows = {2,  3,  5,  7,  11, 17, 18, 19, 20, 21, 22, 23, 26, 28, 29, 30, 31, 34, 37,
                                   40, 42, 45, 46, 49, 50, 51, 52, 53, 56, 58, 61, 71, 73, 74, 75, 83, 84};
    AudioPlayer& sounds = *AudioPlayer::getInstance();
    // The range takes in numbers found in neither set, such as 6, for which both sounds must stay
    // silent. Effects are stopped in each round, or the sound of the previous type would still
    // count as playing.
    for (int type = -1; type <= 86; ++type) {
        sounds.stopAllEffect();
        hud.playOpenDialogAudio(DialogType{type});
        EXPECT_EQ(sounds.isAudioPlaying(Sound::Popup), popups.contains(type)) << type;
        EXPECT_EQ(sounds.isAudioPlaying(Sound::OpenWindow), windows.contains(type)) << type;
    }

    area.dialog<MineDialog>(DLG_ChatHistoryUI);
    // Each row holds a type, the sound its closing must play and the one it must not. Stopping the
    // effects after the opening leaves the closing as the sole source of sound.
    for (const auto& [type, closing, other] : {std::tuple{kSurvey, Sound::Close, Sound::CloseWindow},
                                               {kOtherMine, Sound::CloseWindow, Sound::Close},
                                               {DLG_ChatHistoryUI, Sound::CloseWindow, Sound::Close}}) {
        hud.showDialog(type);
        player.pass(500ms);
        sounds.stopAllEffect();
        hud.closeDialog();
        EXPECT_TRUE(sounds.isAudioPlaying(closing) && !sounds.isAudioPlaying(other)) << type;
        player.pass(500ms);
        EXPECT_FALSE(hud.currentDialog);
    }
}

TEST_F(DialogsTest, OpeningAnythingCallsOffAClosing) {
    // Three ways to the same dialog: showing it, changing to it, and a detour through another
    // dialog and back.
    const std::function<void()> reopenings[] = {
        [&] { hud.showDialog(kMine); },
        [&] { hud.changeDialog(kMine); },
        [&] { hud.changeDialog(kOtherMine, true, false), hud.changeBackDialog(); },
    };
    // The strong reference keeps the dialog alive throughout, so an equal pointer below means the
    // same dialog and not a new one at the same address.
    const Ref<MineDialog> mine = openMine();
    for (const auto& reopen : reopenings) {
        // The closing is asked for twice, three frames apart, so it is under way when the
        // reopening comes. A full second then gives any leftover of it time to remove or shrink
        // the dialog.
        hud.closeDialog();
        player.frames(3);
        hud.closeDialog();
        reopen();
        player.pass(1s);
        ASSERT_EQ(hud.currentDialog.get(), mine.get());
        EXPECT_FLOAT_EQ(mine->scale(), 1);
    }
}

// The leaving hook runs inside onExit, so the survey is opened in the middle of each removal. It
// must win even over the dialog that the outer call was about to open.
TEST_F(DialogsTest, ADialogOpenedByOneThatIsLeavingBecomesTheOnlyOne) {
    const std::function<void()> removals[] = {
        [&] { hud.hideDialog(); },
        [&] { hud.showDialog(kOtherMine); },
        [&] { hud.changeDialog(kOtherMine); },
    };
    for (const auto& remove : removals) {
        // Counted before anything opens; an equal count at the end shows that no second dialog was
        // left among the children.
        const size_t others = hud.children().size();
        openMine()->leaving = [&] { hud.showDialog(kSurvey); };
        remove();
        EXPECT_TRUE(hud.currentDialogAs<SurveyDialog>());
        EXPECT_EQ(hud.getCurrentDialogID(), kSurvey);
        hud.hideDialog();
        EXPECT_EQ(hud.children().size(), others);
    }
}

TEST_F(DialogsTest, APageMaySendThePlayerToAnotherTabAndOutliveItsDialog) {
    const Weak<MineDialog> mine = openMine();
    // Takes the place of page 1 and sends the player back to tab 0 from within its own enter,
    // while the switch to tab 1 is still going on.
    const Ref<Page> locked = create<Page>(1, mine, "2/21");
    locked->entering = [&] { mine->setTab(0); };
    mine->addPage(locked);
    player.tap("Output");
    // The nested switch adds "exit1 enter0 tab0" after "exit0 enter1". No "tab1" may follow, so
    // the outer switch has to notice that its page is no longer current and stop.
    EXPECT_EQ(takeEvents(), "exit0 enter1 exit1 enter0 tab0 ");
    EXPECT_FALSE(player.sees("two thirds full"));
    EXPECT_TRUE(player.sees("Next level"));

    // The Ref keeps the page alive after its dialog is gone. Asking it for a control must then log
    // an error that names the ID, and still return something on which setText can be called.
    hud.hideDialog();
    frames();
    ASSERT_FALSE(mine);
    locked->control<Label>("99")->setText("late");
    EXPECT_NE(log.takeErrors().find("99"), std::string::npos);
}

// Page::enter is a member of a class the dialog does not derive from. The refusal must leave the
// earlier handler in place, which is why the tap still raises builds to 1.
TEST_F(DialogsTest, AHandlerOfAnotherClassIsRefused) {
    MineDialog* mine = openMine();
    mine->onTap("2/3", &Page::enter);
    EXPECT_NE(log.takeErrors().find("another class"), std::string::npos);
    player.tap("Build");
    EXPECT_EQ(mine->builds, 1);
}

TEST_F(DialogsTest, OnlyTheResearchDialogsAreKept) {
    DialogFactory& factory = *DialogFactory::shareFactory();
    EXPECT_NE(factory.getDialog(kMine, true), factory.getDialog(kMine, true));
    // A weak reference does not keep the dialog, so its survival over the frames shows that the
    // factory itself holds it. A request with false gives a dialog of the same type but lets go of
    // the kept one.
    const Weak<SDialogBase> kept = factory.getDialog(kKeptMine, true);
    frames();
    ASSERT_TRUE(kept);
    EXPECT_EQ(factory.getDialog(kKeptMine, true), kept);
    EXPECT_EQ(factory.getDialog(kKeptMine, false)->getDialogID(), kKeptMine);
    EXPECT_FALSE(kept);
}

TEST_F(DialogsTest, TabsSwitchPages) {
    MineDialog* mine = openMine();
    player.tap("Output");
    EXPECT_EQ(takeEvents(), "exit0 enter1 tab1 ");
    EXPECT_TRUE(player.sees("two thirds full"));
    EXPECT_FALSE(player.sees("Next level"));
    // Tapping the tab already on show enters its page again without leaving it first, so there is
    // no "exit1", and the button must stay switched on.
    player.tap("Output");
    EXPECT_EQ(takeEvents(), "enter1 tab1 ");
    EXPECT_EQ(mine->control<SScale9ToggleButton>("2/11")->getToggleIndex(), 1);

    // A tab number past the end settles on the last tab, 2. Tabs 1 and 2 share a page, hence
    // "exit1 enter1", while button 11 of tab 1 switches off.
    mine->setTab(7);
    EXPECT_EQ(takeEvents(), "exit1 enter1 tab2 ");
    EXPECT_EQ(mine->control<SScale9ToggleButton>("2/11")->getToggleIndex(), 0);

    const Ref<PageWidget> shared = mine->currentPage();
    auto* replacement = create<Page>(2, mine, "2/21");
    // The new page takes over tab 2, its own index, but the shared page stays attached because tab
    // 1 still uses it. Once tab 1 gets the new page as well, nothing refers to the shared one and
    // it is removed.
    mine->addPage(replacement);
    EXPECT_EQ(replacement->parent(), mine);
    EXPECT_EQ(shared->parent(), mine);
    mine->addPage(replacement, 1);
    EXPECT_FALSE(shared->parent());

    mine->clearCacheData();
    // The page left is the replacement, as its index 2 shows.
    EXPECT_EQ(takeEvents(), "exit2 ");
    EXPECT_FALSE(mine->currentPage());
}

TEST_F(DialogsTest, ThePopupFrameFliesTogetherBeforeItsContentShows) {
    hud.changeDialog(kSurvey);
    auto* dialog = hud.currentDialogAs<SDialogBase>();
    auto* frame = dialog->control<SFileNode>("1");
    // Three frames in, the pieces of the frame are still on their way and the content must be
    // hidden.
    player.frames(3);
    EXPECT_FALSE(player.sees("Survey report"));

    // Interrupted in flight, it still comes to rest in the right place.
    hud.changeDialog(kMine);
    hud.changeBackDialog();
    player.pass(1s);
    EXPECT_TRUE(player.sees("Survey report"));
    EXPECT_FALSE(player.sees("Nothing found"));
    EXPECT_EQ(frame->control("11")->worldBox(), Rect(180, 140, 600, 360));
    EXPECT_EQ(frame->control("2")->position(), Point(300, 180));
    player.screenshot("gallery/dialogs-popup");

    player.tap(*frame, "2/1");
    player.pass(500ms);
    EXPECT_FALSE(hud.currentDialog);
}

TEST_F(DialogsTest, TheFramesFitAWideWindow) {
    widen();
    // Half of the new width, 1136 / 2 = 568, so the content is centred in the wide window.
    EXPECT_EQ(openMine()->control("2")->worldBox().center().x, 568);
    hud.changeDialog(kOtherMine);
    player.screenshot("gallery/dialogs-wide");
    hud.hideDialog();

    area.control("Base", [](int priority, const Attributes& attributes) {
        // Both attributes are announced as read later, since the frame itself takes them in
        // setAttribute. The presence of MiddleTitle, whatever its value, chooses the titled frame.
        attributes.readLater("Title MiddleTitle");
        SFileNode* frame = create<SDialogBaseBack>(priority);
        if (attributes.has("MiddleTitle")) frame = create<SDialogBaseTitle>(priority);
        frame->setAttribute(attributes);
        return frame;
    });
    auto* base = static_cast<SFileNode*>(buildLayout(R"(<Base Title="Rankings"/>)"));
    hud.addChild(base);
    player.frames(2);
    // 88 is half of the added width, (1136 - 960) / 2.
    EXPECT_EQ(base->control("1/3")->scaleX(), 88);
    EXPECT_EQ(base->control("1/1")->scaleY(), 1);
    player.screenshot("gallery/dialogs-base");

    hud.removeAllChildren();
    hud.addChild(buildLayout(R"(<Base Title="Campaign" MiddleTitle="The Outer Belt"/>)"));
    player.frames(2);
    EXPECT_TRUE(player.sees("The Outer Belt"));
    player.screenshot("gallery/dialogs-title");
}

TEST_F(DialogsTest, TheFrameFollowsItsAttributes) {
    const auto build = [](std::string_view attributes) {
        return static_cast<SDialogBack*>(buildLayout(concat("<SDialogBack ", attributes, "/>")));
    };
    EXPECT_FALSE(build("")->control("3")->isVisible());
    EXPECT_TRUE(build(R"(HideTitleBar="false")")->control("3")->isVisible());
    // The title is a key into the translations, and its text is shown as it stands, with the
    // placeholders unfilled.
    EXPECT_EQ(build(R"(Title="TimeText1")")->control<Label>("3/1")->text(), "%d/%d %02d:%02d");
    const auto* title = build(R"(Title="TimeText1" FontSize="31" FontColor="#ff0000")")->control<Label>("3/1");
    EXPECT_EQ(std::pair(title->fontSize(), title->color()), std::pair(31.f, kRed));
    EXPECT_TRUE(build(R"(ReturnBtnAlwaysVisible="true")")->control("1")->isVisible());
    // The value is compared exactly, so "True" does not count as "true".
    EXPECT_FALSE(build(R"(ReturnBtnAlwaysVisible="True")")->control("1")->isVisible());
    EXPECT_EQ(build("")->layoutName(), "Common/SDialogBack.xml");
    // An empty name falls back to the default layout; a bare file name is looked for in Common.
    EXPECT_EQ(build(R"(FileName="")")->layoutName(), "Common/SDialogBack.xml");
    EXPECT_EQ(build(R"(FileName="SDialogBaseTitle.xml")")->layoutName(), "Common/SDialogBaseTitle.xml");
    // The background is mirrored here even though the attribute says "false".
    EXPECT_EQ(build(R"(FrameName="item_frame.png" BgFlipX="false")")->control("4")->scaleX(), -1);
}

TEST_F(DialogsTest, ADialogReportsItsButtonsAndBackgroundToItsOwner) {
    auto* dialog = createAndInit<SurveyDialog>();
    // Takes the dialog's own layout away, so that just the button and the background added below
    // can answer the taps.
    dialog->layoutRoot()->removeFromParent();
    hud.addChild(dialog);
    std::vector<Node*> senders;
    dialog->setCallback({dialog, [&](Node* sender, const TapData&) { senders.push_back(sender); }});
    // The button gets an empty callback, so its taps are reported through the one set on the
    // dialog.
    SButton* button = dialog->addButton("button_plus_01.png", "button_plus_02.png", {});

    player.tapAt({560, 320});
    dialog->setBGFrameName("panel_dialog.png");
    // Four taps give two reports. The one before the background was set reports nothing;
    // afterwards 560 hits the background, which reports the dialog, 480 hits the button, and 700
    // lies outside.
    for (const float x : {560.f, 480.f, 700.f}) player.tapAt({x, 320});
    EXPECT_EQ(senders, (std::vector<Node*>{dialog, button}));
}

}  // namespace
