/*
 * Checks two start-up rules against tables of cases: the design size that follows from the frame's
 * size, and the loading bar's speed.
 */
#include <gtest/gtest.h>

#include "App/GameApplication.h"
#include "App/SplashScreen.h"

namespace {

TEST(StartUpRulesTest, TheDesignSizeKeepsTheScreensShape) {
    // 800x480 is scaled by 640/480 to 1066.7x640, but the squarer 900x700 by 960/900 to 960x746.7.
    // The upright 640x960 is turned on its side, and 1024x768 stays as it is.
    const std::pair<engine::Size, engine::Size> cases[] = {
        {{960, 640}, {960, 640}},     {{640, 960}, {960, 640}},       {{1136, 640}, {1136, 640}},
        {{1024, 768}, {1024, 768}},   {{1920, 1080}, {1137.8f, 640}}, {{1280, 720}, {1137.8f, 640}},
        {{800, 480}, {1066.7f, 640}}, {{2048, 1536}, {960, 720}},     {{1024, 600}, {1092.3f, 640}},
        {{1000, 500}, {1280, 640}},   {{900, 700}, {960, 746.7f}},
    };
    for (const auto& [frame, design] : cases) {
        EXPECT_NEAR(designSizeFor(frame).width, design.width, 0.05) << frame.width;
        EXPECT_NEAR(designSizeFor(frame).height, design.height, 0.05) << frame.width;
    }
}

TEST(StartUpRulesTest, TheLoadingBarCreepsOrHurries) {
    // The speed does not simply grow with the gap: from 45 to 90 it is 2, from 30 to 90 only 0.3.
    // At the target it is 0.
    const std::tuple<float, int, float> cases[] = {{10, 20, 0.05f}, {30, 90, 0.3f},  {45, 90, 2},
                                                   {99, 100, 2},    {89, 90, 0.02f}, {90, 90, 0}};
    for (const auto& [shown, target, speed] : cases) EXPECT_FLOAT_EQ(loadingBarSpeed(shown, target), speed) << shown;
}

}  // namespace
