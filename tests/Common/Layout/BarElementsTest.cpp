/*
 * Builds sliders and progress bars from layout texts and checks how their attributes are read. An
 * attribute that no element reads is reported as an error, so the tests that misplace one collect
 * the log afterwards. The last test also measures what is drawn on the screen.
 */
#include "Common/QylUtils.h"
#include "Common/Widgets/ProgressBar.h"
#include "Common/Widgets/RepeatProgressBar.h"
#include "Common/Widgets/SProgressBar.h"
#include "Common/Widgets/Scale9ControlSlider.h"
#include "engine/controls/ControlSlider.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;

namespace {

using BarElementsTest = LayoutTest;

TEST_F(BarElementsTest, SlidersTakeTheirRangeOnlyFromTheWholePairAsItIsSpelt) {
    constexpr const char* kTrack = R"(SizeX="300" SizeY="20" CornerFrameName="bar_cap_01.png"
        MiddleFrameName="bar_segment.png" ThumbFrameName="slider_thumb.png")";
    constexpr const char* kSprites =
        R"(BGFrameName="gauge_track.png" ProccessFrameName="gauge_cyan.png" ThumbFrameName="slider_thumb.png")";
    // ControlSlider reads its maximum under the spelling "MaxVlaue", and layouts must use exactly
    // that. The second slider spells it "MaxValue", which is reported as unread and leaves its
    // range at 0 to 0.
    show(concat(R"(<Node>
        <ControlSlider ID="1" )",
                kSprites, R"( MinValue="1" MaxVlaue="5.5" DefValue="2.5"/>
        <ControlSlider ID="2" )",
                kSprites, R"( MinValue="1" MaxValue="5" DefValue="2.5"/>
        <Scale9ControlSlider ID="3" )",
                kTrack, R"( MinValue="10" MaxValue="90" DefValue="40"/>
        <Scale9ControlSlider ID="4" )",
                kTrack, R"( MinValue="10" DefValue="40"/>
      </Node>)"));
    EXPECT_THAT(log.takeErrors(), testing::HasSubstr(R"(nothing reads "MaxValue")"));

    const auto* engineSlider = at<ControlSlider>("1");
    EXPECT_EQ(std::tuple(engineSlider->minimum(), engineSlider->maximum(), engineSlider->value()),
              std::tuple(1.f, 5.5f, 2.5f));
    EXPECT_EQ(std::tuple(at<ControlSlider>("2")->minimum(), at<ControlSlider>("2")->maximum()), std::tuple(0.f, 0.f));

    const auto* slider = at<Scale9ControlSlider>("3");
    EXPECT_EQ(std::tuple(slider->getMinimumValue(), slider->getMaximumValue(), slider->getValue()),
              std::tuple(10, 90, 40));
    // Without a maximum the minimum is not applied either, and the default of 40 ends up as 0.
    const auto* halfRange = at<Scale9ControlSlider>("4");
    EXPECT_EQ(std::tuple(halfRange->getMinimumValue(), halfRange->getMaximumValue(), halfRange->getValue()),
              std::tuple(0, 0, 0));
}

TEST_F(BarElementsTest, BarsCutTheirNumbersAndShowTheirTextOnlyWhenToldExactly) {
    // The first bar cuts 100.9 to 100, and 55 of 100 over 10 pips is 5.5, shown as 6. The second
    // is held at its 10 pips although 150 exceeds its maximum.
    show(R"(<Node>
        <RepeatProgressBar ID="1" FrontFrameName="pip_red.png" BackFrameName="pip_empty.png" MinRepeat="2"
                           MaxRepeat="10" MaxValue="100.9" Value="55"/>
        <RepeatProgressBar ID="2" FrontFrameName="pip_red.png" MaxRepeat="10" MaxValue="100" Value="150"/>
        <ProgressBar ID="3" FrontFrameName="gauge_green.png" Value="30" ShowText="True"/>
        <ProgressBar ID="4" FrontFrameName="gauge_green.png" Value="30" MaxValue="0" ShowText="true" TextColor="#00ff00"/>
        <SProgressBar ID="5" ForegroundName="bar_strip_amber.png" Value="100" SizeX="10" RelSize="{0.5,0}" SizeY="99"/>
        <SProgressBar ID="6" ForegroundName="bar_strip_amber.png" Value="100" RelSize="{0.5,0}"/>
      </Node>)");
    EXPECT_THAT(log.takeErrors(), testing::AllOf(testing::HasSubstr(R"(nothing reads "SizeY")"),
                                                 testing::HasSubstr(R"(nothing reads "RelSize")")));

    EXPECT_EQ(at<RepeatProgressBar>("1")->getMaxValue(), 100);
    EXPECT_EQ(at<RepeatProgressBar>("1")->shownSegments(), 6);
    EXPECT_EQ(at<RepeatProgressBar>("2")->shownSegments(), 10);
    // The flag must be spelt "true"; "True" leaves the text hidden.
    EXPECT_FALSE(at<ProgressBar>("3")->tipLabel().isVisible());
    EXPECT_TRUE(at<ProgressBar>("4")->tipLabel().isVisible());
    EXPECT_EQ(at<ProgressBar>("4")->tipLabel().color(), kGreen);
    // A maximum of 0 gives 0 percent and no division by zero.
    EXPECT_EQ(at<ProgressBar>("4")->shownPercent(), 0);
    // The relative size counts only next to SizeX: the 10 is added to 480 from the relative half.
    // The sixth bar has no SizeX, so its RelSize is reported as unread and the width stays 200.
    EXPECT_EQ(at<SProgressBar>("5")->fill().contentSize().width, 490);
    EXPECT_EQ(at<SProgressBar>("6")->fill().contentSize().width, 200);
}

TEST_F(BarElementsTest, SegmentsFollowTheirDirectionAndAMarkerIsTheLastSegmentAlone) {
    const auto* column = show<RepeatProgressBar>(
        R"(<RepeatProgressBar FrontFrameName="pip_red.png" BackFrameName="pip_empty.png" Dir="{0,1}" Margin="2"
                FontFrameAlpha="0.5" BkgFrameAlpha="0.25" MinRepeat="1" MaxRepeat="4" MaxValue="3" Value="2"/>)");
    ASSERT_TRUE(column);
    EXPECT_EQ(column->getDir(), Point(0, 1));
    EXPECT_EQ(std::tuple(column->getMinRepeat(), column->getMaxRepeat(), column->getMargin()), std::tuple(1, 4, 2.f));
    // A value of 2 out of 3 over 4 pips is about 2.67, shown as 3.
    EXPECT_EQ(column->shownSegments(), 3);
    const Size back = column->getBackgroundFrameSize(), front = column->getFrontFrameSize();
    // Measured from the image itself, so the sizes below hold when the picture changes.
    const Size pip = create<Sprite>(QylUtils::createIconSprite("pip_red.png"))->contentSize();
    EXPECT_EQ(back, Size(pip.width, 4 * pip.height + 6)) << "four pips and three gaps, upwards";
    EXPECT_EQ(front, Size(pip.width, 3 * pip.height + 4));
    const auto opacityOf = [&](size_t child) {
        return dynamic_cast<const Sprite&>(*column->children()[child]).opacity();
    };
    // The background is the first child and the front the second. Opacity is cut and not rounded:
    // 0.25 of 255 is 63.75 and gives 63, and 0.5 gives 127.
    EXPECT_EQ(std::pair(opacityOf(0), opacityOf(1)), std::pair(uint8_t{63}, uint8_t{127}));

    // Draws a full row of four pips with the given DrawOne and returns the box around what was
    // painted.
    const auto inkOf = [&](const char* drawOne) {
        show(concat(R"(<RepeatProgressBar FrontFrameName="pip_red.png" MaxRepeat="4" Value="100" Margin="2" )",
                    "PositionX='300' PositionY='300' DrawOne='", drawOne, "'/>"));
        return look().inkBox();
    };
    const Rect row = inkOf("false"), marker = inkOf("true");
    // The marker ends where the row ends and is less than a third as wide, so it can only be the
    // last pip.
    EXPECT_EQ(marker.maxX(), row.maxX());
    EXPECT_EQ(marker.origin.y, row.origin.y);
    EXPECT_LT(marker.size.width * 3, row.size.width);
    EXPECT_EQ(inkOf("yes"), row) << "only \"true\" turns it on";
}

}  // namespace
