/*
 * Checks the order of work within the director's frames and how the design area is fitted to a
 * window. Work requested by a callback, an action or an entering scene is counted frame by frame
 * to show when it runs.
 */
#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

using DirectorTest = StageTest;

TEST_F(DirectorTest, AReplacedSceneIsFreedBeforeItsTimerFiresAgain) {
    const Weak<Scene> old = &stage();
    int ticks = 0;
    scheduler().every(0, {old.get(), [&](float) {
                              ++ticks;
                              director().replaceScene(create<Scene>());
                          }});
    pass(1);
    // An interval of 0 fires every frame, so a surviving scene would have ticked many times in
    // this second.
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(old);
    EXPECT_TRUE(stage().isRunning());
}

TEST_F(DirectorTest, WhatAnActionArmsOrPostsWaitsForALaterFrame) {
    int fired = 0;
    stage().runAction(actions::call(&stage(), [&] {
        scheduler().once(0, {&stage(), [&](float) { ++fired; }});
        scheduler().post([&] { ++fired; });
    }));
    frames();
    EXPECT_EQ(fired, 0);
    frames();
    EXPECT_EQ(fired, 2);
}

TEST_F(DirectorTest, WhatAnEnteringSceneAsksForWaitsForALaterFrame) {
    struct Eager : Scene {
        void onEnter() override {
            Scene::onEnter();
            scheduler().once(0, {this, [this](float) { ++answers; }});
            textures().loadAsync("absent.png", {this, [this](Texture*) { ++answers; }});
        }
        int answers = 0;
    };
    const auto scene = make<Eager>();
    director().replaceScene(scene);
    frames();
    EXPECT_EQ(scene->answers, 0);
    frames();
    EXPECT_EQ(scene->answers, 2);
}

TEST_F(DirectorTest, TheDesignAreaIsCentredBetweenBarsThatNothingPaints) {
    // Scaled well past the design area, so it would cover the bars if drawing were not cut off.
    add<ColorLayer>(withAlpha(kRed, 255))->setScale(3);
    // A 480 by 700 frame halves the design to 480 by 320, leaving (700 - 320) / 2 = 190 above it.
    for (const auto& [frame, corner] : {std::pair(Size(1280, 640), Point(160, 0)), {{480, 700}, {0, 190}}}) {
        view().setFrameSize(frame);
        EXPECT_EQ(look().inkBox(), Rect(0, 0, 960, 640));
        EXPECT_THAT(view().toWindow({0, 640}), IsNear(corner));
        EXPECT_THAT(view().toDesign(frame.center()), IsNear({480, 320}));
    }
}

}  // namespace
}  // namespace engine
