/*
 * Drives tap buttons, toggles, segment switches, a slide-out panel and a control button with
 * simulated touches, then checks taps, sounds, pictures and geometry. The place() helper puts a
 * button at one fixed point and gives it a tap function that appends the delivered number to a
 * list on the fixture. Taps from different buttons in one test therefore add up in order unless
 * the test empties the list. The tests taking a bool run once with a plain sprite button and once
 * with a nine-slice one. Sounds are shared state too, so a test that checks one first uses up what
 * earlier touches played.
 */
#include "Common/AudioPlayer.h"
#include "Common/Widgets/DragOpenView.h"
#include "Common/Widgets/LabelButton.h"
#include "Common/Widgets/SSwitchButton.h"
#include "Common/Widgets/TouchClip.h"
#include "engine/scene/FrameCache.h"
#include "engine/scene/NineSliceSprite.h"
#include "engine/text/Label.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;

namespace {

constexpr Point kHere{400, 300}, kAway{800, 600};
// Leaves 47 points left and right and 27 above and below a 2 by 2 middle, which adds up to a 96 by
// 56 picture.
constexpr Rect kInset{47, 27, 2, 2};
constexpr auto kUp = "button_normal_01.png", kDown = "button_normal_02.png";

using Calls = std::vector<std::optional<int>>;

class ButtonTest : public LayoutTest {
protected:
    template <class T>
    T* place(T* button) {
        button->setPosition(kHere);
        // The tap function is tied to the fixture's own object, not to the button, so setTapFunc
        // can be called again with the same function to add a number.
        button->setTapFunc({&owner, [this](Node*, const TapData& data) { calls.push_back(data.number); }});
        stage().addChild(button);
        return button;
    }
    SButton* sprite() { return place(SButton::createWithFrameNameAndDownFrameName(kUp, kDown)); }
    SScale9Button* nineSlice() { return place(SScale9Button::createWithFrameAndDownFrame(kUp, kDown, kInset)); }

    static void touch(TouchPhase phase, Point at = kHere) { touches().dispatch(phase, at); }
    /// Since the last call.
    static bool heard(Sound sound) {
        // Stopping the sound after reading it is what resets the answer. Without that, a sound
        // still playing would be reported again by the next call.
        const bool playing = AudioPlayer::getInstance()->isAudioPlaying(sound);
        AudioPlayer::getInstance()->stop(sound);
        return playing;
    }

    Object owner;
    // One entry for each tap, empty when the tap carried no number. Calls(2) in an expectation
    // therefore means two taps without a number, while Calls{7} means one tap carrying 7.
    Calls calls;
};

class EitherButtonTest : public ButtonTest, public testing::WithParamInterface<bool> {
protected:
    // Each call creates another button and adds it to the stage, so a test keeps the reference
    // instead of calling again. True selects the nine-slice kind.
    Pressable& button() { return GetParam() ? static_cast<Pressable&>(*nineSlice()) : *sprite(); }
};

INSTANTIATE_TEST_SUITE_P(SpriteAndNineSlice, EitherButtonTest, testing::Bool());

TEST_P(EitherButtonTest, TapsOnlyWhenTheTouchEndsInside) {
    Pressable& tapped = button();
    // Keeps the recording function and only adds the number that it will receive.
    tapped.setTapFunc(tapped.getTapFunc(), 7);
    // One drag starts inside and ends outside, the other does the reverse. Neither may count, so
    // the list is still empty before the real tap.
    drag(kHere, kAway);
    drag(kAway, kHere);
    EXPECT_EQ(calls, Calls());
    tap(kHere);
    EXPECT_EQ(calls, Calls{7});
    EXPECT_TRUE(heard(Sound::Click));
}

TEST_P(EitherButtonTest, NeverStaysShrunk) {
    const std::function<void(Pressable&)> interruptions[] = {
        [](Pressable&) { touch(TouchPhase::Cancelled); },
        [](Pressable&) { touch(TouchPhase::Ended, kAway); },
        [](Pressable& pressed) { pressed.Enabled(false); },
        [](Pressable& pressed) { pressed.node().removeFromParent(); },
    };
    // A new button is made for every way of breaking off a press, because disabling or removing
    // one would spoil it for the next round.
    for (const auto& interrupt : interruptions) {
        Pressable& pressed = button();
        Node& node = pressed.node();
        pressed.setDownScale(0.5);
        node.setScaleX(1.5);
        touch(TouchPhase::Began);
        // A second finger lands on the button already held. If it shrank the button again, the
        // scale would be 0.375 by 0.25 instead of 1.5 * 0.5 = 0.75 by 1 * 0.5 = 0.5.
        touches().dispatch(TouchPhase::Began, kHere, 1);
        EXPECT_EQ(Point(node.scaleX(), node.scaleY()), Point(0.75, 0.5));
        interrupt(pressed);
        // The uneven scale of 1.5 by 1 must come back exactly, which a plain reset to 1 would not
        // achieve.
        EXPECT_EQ(Point(node.scaleX(), node.scaleY()), Point(1.5, 1));
        EXPECT_EQ(node.position(), kHere);
        // The second finger is still down here, and in some rounds the first one too. Both must
        // end before the next button is pressed at the same point.
        touches().cancelAll();
        node.removeFromParent();
    }
    EXPECT_EQ(calls, Calls());
}

TEST_P(EitherButtonTest, DisabledSwallowsButUntouchableLetsThrough) {
    // This button lies behind the one under test. The front button's tap function is emptied
    // below, so every recorded call shows that a touch got through to this one.
    sprite()->setPriority(0);
    Pressable& front = button();
    front.setTapFunc({});
    front.Enabled(false);
    // Discards an error sound left from earlier, so that the check below hears only this tap.
    heard(Sound::Error);
    tap(kHere);
    EXPECT_EQ(calls.size(), 0u);
    // Both kinds swallow the tap while disabled, but only the nine-slice kind plays the error
    // sound.
    EXPECT_EQ(heard(Sound::Error), GetParam());

    // Three ways to let the touch through, one tap each: touch switched off, not registered for
    // touches, and priority 1 behind the other button's 0. Each setting is restored before the
    // next, so that each tap tests one cause.
    front.setTouchEnabled(false);
    tap(kHere);
    front.setTouchEnabled(true);
    front.setRegistToTouch(false);
    tap(kHere);
    front.setRegistToTouch(true);
    front.setPriority(1);
    tap(kHere);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_P(EitherButtonTest, ObeysTheNearestClipAndHiddenAncestors) {
    struct Clip : Node, TouchClip {
        bool admitsTouch(const Touch&) const override { return admits; }
        bool admits = false;
    };
    // Both clips refuse at first. Once the inner one admits, the tap arrives although the outer
    // still refuses, so only the nearest clip is asked. Hiding the outer one stops touches again,
    // which leaves one call in all.
    auto *outer = add<Clip>(), *inner = create<Clip>();
    outer->addChild(inner);
    inner->addChild(&button().node());
    tap(kHere);
    EXPECT_EQ(calls.size(), 0u);
    inner->admits = true;
    tap(kHere);
    outer->setVisible(false);
    tap(kHere);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ButtonTest, ACheckFlipsOnAnyReleaseButNotOnCancelling) {
    SButton* button = sprite();
    button->setCheckable(true);
    tap(kHere);
    // Pressing a checked button shows the up picture. Cancelling must bring back the down picture
    // and leave the check as it was.
    touch(TouchPhase::Began);
    EXPECT_EQ(button->frame(), button->getUpFrame());
    touch(TouchPhase::Cancelled);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(button->frame(), button->getDownFrame());
    // Releasing outside still flips the check, but makes no call.
    drag(kHere, kAway);
    EXPECT_FALSE(button->isChecked());

    button->setExclusiveChecked(true);
    tap(kHere);
    // With exclusive checking on, a tap elsewhere clears the check without a call. The two
    // recorded entries come from the two taps on the button, each of which turned the check on and
    // delivered 1.
    tap(kAway);
    EXPECT_FALSE(button->isChecked());
    EXPECT_EQ(calls, (Calls{1, 1}));
}

TEST_F(ButtonTest, TouchAreas) {
    SButton* plain = sprite();
    plain->setContentSize({200, 50});
    // A side of -1 keeps the content's own length, so the width stays 200. The height of 100 is
    // centred on the 50 high content, which gives a lower edge of (50 - 100) / 2 = -25.
    plain->setCustomTouchSize({-1, 100});
    EXPECT_EQ(plain->frameRectForTouch(), Rect(0, -25, 200, 100));
    plain->setCustomTouchSize({});
    EXPECT_EQ(plain->frameRectForTouch(), plain->frame()->trimmedArea());

    SScale9Button* stretched = nineSlice();
    // A nine-slice button measures its area from its middle, and a small one is widened to 64 a
    // side: 32 by 16 becomes -32 to 32 both ways.
    stretched->setContentSize({32, 16});
    EXPECT_EQ(stretched->frameRectForTouch(), Rect(-32, -32, 64, 64));
    stretched->setContentSize({200, 50});
    stretched->setCustomTouchSize({300, 100});
    EXPECT_EQ(stretched->frameRectForTouch(), Rect(-150, -64, 300, 128));
    // With -1 for the width the height is taken as given, 100, whereas the same 100 beside a width
    // of 300 came out as 128.
    stretched->setCustomTouchSize({-1, 100});
    EXPECT_EQ(stretched->frameRectForTouch(), Rect(-100, -50, 200, 100));
    // An empty size leaves this kind with no touch area at all, while the plain button above falls
    // back to its picture's trimmed area.
    stretched->setCustomTouchSize({});
    EXPECT_EQ(stretched->frameRectForTouch(), Rect());
}

TEST_F(ButtonTest, EnablingANineSliceButtonRestoresItsLabelsColourAndTouches) {
    SScale9Button* button = nineSlice();
    button->setLabel("Go");
    EXPECT_EQ(button->label()->color(), (Color{235, 254, 255}));
    button->setLabelColor({250, 180, 40});
    button->Enabled(false);
    EXPECT_EQ(button->label()->color(), (Color{160, 160, 160}));
    button->setTouchEnabled(false);
    // Enabling undoes more than the disabling: it also turns touches back on after
    // setTouchEnabled(false), so the next tap counts.
    button->Enabled(true);
    EXPECT_EQ(button->label()->color(), (Color{250, 180, 40}));
    tap(kHere);
    button->setGrayMode(true);
    // Leaving gray mode returns the label to the default colour, not to the one set above.
    button->setGrayMode(false);
    EXPECT_EQ(button->label()->color(), (Color{235, 254, 255}));
    button->setTouchEnabled(false);
    // Setting a priority registers the button for touches again, so this tap is the second one
    // counted.
    button->setPriority(-90);
    tap(kHere);
    EXPECT_EQ(calls, Calls(2));
}

TEST_F(ButtonTest, ANineSliceButtonShrinksAboutItsMiddleWhateverItsAnchor) {
    SScale9Button* button = nineSlice();
    button->setDownScale(0.5);
    for (const bool ignores : {true, false}) {
        for (const Point anchor : {Point(0, 0), Point(0.5, 0.5), Point(1, 0)}) {
            button->setIgnoresAnchor(ignores);
            button->setAnchor(anchor);
            // The node's own origin is its middle here, so its world position is both the point to
            // press and the value that must not move while the button is shrunk.
            const Point middle = button->toWorld({});
            touch(TouchPhase::Began, middle);
            EXPECT_TRUE(button->downSprite()->isVisible() && !button->upSprite()->isVisible());
            EXPECT_EQ(button->toWorld({}), middle);
            touch(TouchPhase::Ended, middle);
            // Position is compared only after the release, since during the press it is the middle
            // that has to hold still. Two modes times three anchors give the six taps expected
            // below.
            EXPECT_EQ(button->position(), kHere);
        }
    }
    EXPECT_EQ(calls, Calls(6));
}

TEST_F(ButtonTest, TogglesStepThroughTheirPictures) {
    for (const auto* name : {"step_01.png", "step_02.png", "step_03.png"}) {
        spriteFrames().add(name, solidFrame({80, 80}));
    }
    auto* plain = place(SToggleButton::createWithFrameNamePrefixAndDownFrameNamePrefix("step", "tab"));
    plain->setDownScale(0.9f);
    heard(Sound::Click);
    for (const int state : {1, 2, 0, 1}) {
        tap(kHere);
        EXPECT_EQ(plain->frame(), spriteFrames().find(ToggleStates::frameName("step", state)));
        // The down set has no third picture, so states 1 and 2 both use tab_02.png. The taps go 1,
        // 2, 0, 1, wrapping round after the third step picture.
        EXPECT_EQ(plain->getDownFrame(), spriteFrames().find(state == 0 ? "tab_01.png" : "tab_02.png"));
        EXPECT_EQ(plain->scale(), 1);
    }
    EXPECT_FALSE(heard(Sound::Click));

    // Added later at the same point, this toggle lies on top and takes the following taps.
    auto* stretched = place(SScale9ToggleButton::createWithFrameNamePrefix("step", kInset));
    stretched->setContentSize({200, 90});
    stretched->setLabel("Step");
    stretched->setLableColor(kRed, kGreen);
    for (const int state : {1, 2, 0}) {
        tap(kHere);
        EXPECT_EQ(stretched->upSprite()->frame(), spriteFrames().find(ToggleStates::frameName("step", state)));
        EXPECT_EQ(stretched->label()->color(), state == 0 ? kRed : kGreen);
    }
    EXPECT_EQ(stretched->upSprite()->contentSize(), Size(200, 90));
    stretched->Enabled(false);
    tap(kHere);
    // While disabled, the toggle ignores a direct change of index as well as a tap, so it stays at
    // 0. The seven calls are four from the first toggle and three from this one.
    stretched->setToggleIndex(2);
    EXPECT_EQ(stretched->getToggleIndex(), 0);
    EXPECT_TRUE(heard(Sound::Error));
    EXPECT_EQ(calls, Calls(7));

    // When the first picture of a prefix cannot be found, creation gives null and logs the name it
    // looked for.
    EXPECT_EQ(SToggleButton::createWithFrameNamePrefix("absent"), nullptr);
    EXPECT_NE(log.takeErrors().find("absent_01.png"), std::string::npos);
}

TEST_F(ButtonTest, ALabelButtonsTextMayKeepItsSize) {
    auto* button = LabelButton::createWithFrameNameAndLabel(kUp, "Go");
    button->setScale(0.5);
    EXPECT_EQ(button->label()->scale(), 0.5);
    button->ignoreScaleLabel(true);
    button->setScale(0);
    // With scaling ignored the label takes the inverse, 1 / 0.5 = 2. A scale of 0 has no inverse,
    // so the last value stays.
    EXPECT_EQ(button->label()->scale(), 2);
}

TEST_F(ButtonTest, ASwitchSelectsWhereTheTouchBegan) {
    const auto operate = [this](auto* row, std::string_view thirdTitle) {
        Layer* pages[] = {create<Layer>(), create<Layer>()};
        for (int index : {0, 1}) row->addObjByIndex(index, pages[index]);
        const auto& segments = row->getToggleList();
        // Without titles a segment is named after the switch type and its index, as in
        // SSwitchButton2. Titles passed in are used instead.
        EXPECT_EQ(segments[2]->getLabel(), thirdTitle);
        // The finger leaves the switch before lifting, yet segment 1 is chosen and reported.
        // Choosing it again with the tap reports 1 a second time.
        drag(kHere + segments[1]->position(), kAway);
        tap(kHere + segments[1]->position());
        EXPECT_EQ(Point(segments[0]->getToggleIndex(), segments[1]->getToggleIndex()), Point(0, 1));
        EXPECT_TRUE(!pages[0]->isVisible() && pages[1]->isVisible());
        // Takes the list and empties it in one step, so that the second kind of switch starts from
        // nothing.
        EXPECT_EQ(std::exchange(calls, {}), (Calls{1, 1}));
        row->removeFromParent();
    };
    operate(place(SSwitchButton::createWithFrameNamePrefix("tab", 3)), "SSwitchButton2");
    operate(place(SScale9SwitchButton::createWithFrameNamePrefix("tab", 3, {"A", "B", "C"}, {}, {140, 48})), "C");
}

TEST_F(ButtonTest, ASwitchTagsItsSegmentsLetsACancelledPressGoAndCanBeEmptied) {
    const auto operate = [this](auto* row) {
        // With three segments, -1 and 3 lie just outside the valid indices 0 to 2. Setting a tag
        // there does nothing and reading one gives -1.
        for (const int index : {-1, 3}) row->setTagTitleByIndex(index, 70);
        row->setTagTitleByIndex(1, 71);
        EXPECT_EQ(std::tuple(row->getTagTitleByIndex(1), row->getTagTitleByIndex(-1), row->getTagTitleByIndex(3)),
                  std::tuple(71, -1, -1));
        // Worked out before the segments are removed, because the list is empty by the time of the
        // last tap.
        const Point second = kHere + row->getToggleList()[1]->position();
        touch(TouchPhase::Began, second);
        touches().cancelAll();
        EXPECT_EQ(row->getCurSelect(), 0);
        EXPECT_EQ(row->getToggleList()[1]->getToggleIndex(), 0) << "the pressed look is undone";
        EXPECT_TRUE(calls.empty());

        row->removeObject();
        EXPECT_TRUE(row->getToggleList().empty());
        EXPECT_EQ(row->getTagTitleByIndex(1), -1);
        tap(second);
        EXPECT_TRUE(calls.empty());
        row->removeFromParent();
    };
    operate(place(SSwitchButton::createWithFrameNamePrefix("tab", 3)));
    operate(place(SScale9SwitchButton::createWithFrameNamePrefix("tab", 3, {"A", "B", "C"}, {}, {140, 48})));
}

TEST_F(ButtonTest, TheSlideOutPanelFollowsItsHandle) {
    DragOpenView* panel = DragOpenView::getInstance();
    const Point handle = panel->position() + Point(60, 0);
    tap(kAway);
    frames(3);
    EXPECT_EQ(panel->position().x, 0);
    tap(handle);
    frames(20);
    EXPECT_EQ(panel->position().x, 150);
    look("widgets/slide-out");

    // The open panel has carried its handle 150 points along, so the drag has to begin there.
    // Moving 50 back puts the panel at 100, and a cancelled touch then closes it.
    touch(TouchPhase::Began, handle + Point(150, 0));
    touch(TouchPhase::Moved, handle + Point(100, 0));
    frames(3);
    EXPECT_EQ(panel->position().x, 100);
    touch(TouchPhase::Cancelled);
    frames(20);
    EXPECT_EQ(panel->position().x, 0);
    // The panel is a shared instance, so it is released here rather than left for later tests.
    DragOpenView::releaseInstance();
}

TEST_F(ButtonTest, ElementsReadTheirAttributesInOrder) {
    auto* plain = show<SButton>(R"(<Button FrameName="button_normal_01.png" TouchSizeX="9" CustomTouchSize="{100,60}"
                                           Exclusive="true" FlipX="TRUE" FlipY="true" AudioEffect="2"/>)",
                                -90);
    ASSERT_TRUE(plain);
    // The touch size is centred on the 96 by 56 picture: (96 - 100) / 2 = -2 and (56 - 60) / 2 =
    // -2.
    EXPECT_EQ(plain->frameRectForTouch(), Rect(-2, -2, 100, 60));
    // Only lower-case true is accepted: FlipX given as TRUE has no effect, while FlipY works.
    EXPECT_TRUE(!plain->isExclusiveChecked() && !plain->isFlippedX() && plain->isFlippedY());
    EXPECT_EQ(plain->getAudioEffect(), Sound::Popup);
    EXPECT_EQ(touches().priorityOf(plain), -90);
    EXPECT_NE(log.takeErrors().find("TouchSizeX"), std::string::npos);

    auto* toggle = show<SScale9ToggleButton>(R"(<SScale9ToggleButton FrameName="tab" DownFrameName="tab_02.png"
        Text="a\nb" FontColor="#ff0000" DownFontColor="#00ff00" LabelPosition="{10,-5}" SizeX="200" SizeY="80"
        TouchSizeX="300" TouchSizeY="300" CustomTouchRect="{{0,0},{70,70}}"/>)");
    ASSERT_TRUE(toggle);
    // No inset is given, so the stretched part defaults to a 2 by 2 patch in the middle of the
    // picture.
    EXPECT_EQ(toggle->downSprite()->capInsets(), Rect(47, 23, 2, 2));
    EXPECT_EQ(toggle->downSprite()->contentSize(), Size(200, 80));
    // The rectangle is read after the 300 by 300 touch size and replaces it.
    EXPECT_EQ(toggle->frameRectForTouch(), Rect(0, 0, 70, 70));
    // The attribute holds a backslash and an n, which the reader turns into a real line break.
    EXPECT_EQ(toggle->getLabel(), "a\nb");
    EXPECT_EQ(toggle->label()->color(), kRed);
    EXPECT_EQ(toggle->label()->position(), Point(10, -5));
    tap({10, 10});
    EXPECT_EQ(toggle->label()->color(), kGreen);
}

}  // namespace

TEST_F(ButtonTest, AControlButtonTapsOnlyWhenItHasALook) {
    // A control button without a look stays on the stage with the same tap function. The single
    // call at the end therefore shows that only the second button answered.
    place(create<BaseControlButton>())->setHighlightedLook(nullptr, Color());
    tap(kHere);
    EXPECT_TRUE(calls.empty());

    auto* button = place(BaseControlButton::create(create<Label>("Go", "Arial", 20.f), create<NineSliceSprite>()));
    touch(TouchPhase::Began);
    EXPECT_TRUE(button->isHeld() && button->isHighlighted());
    touch(TouchPhase::Ended, kAway);
    EXPECT_TRUE(calls.empty() && !button->isHeld());
    tap(kHere);
    EXPECT_EQ(calls.size(), 1u);
}
