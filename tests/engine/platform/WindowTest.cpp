/*
 * Enlarges the offscreen window after a sprite has been drawn once, then checks the new image
 * width and that the sprite keeps its colour.
 */
#include "engine/scene/Sprite.h"
#include "tests/support/StageTest.h"

using namespace engine;

namespace {

using WindowTest = StageTest;

TEST_F(WindowTest, AnOffscreenWindowGrowsAndKeepsItsTextures) {
    add<Sprite>(solidFrame({20, 20}, kGreen))->setPosition({950, 630});
    frames();
    ASSERT_TRUE(window().setSize({1920, 1280}));
    const Screen screen = look();
    EXPECT_EQ(screen.image.width, 1920);
    EXPECT_EQ(screen.at(955, 635), kGreen);
}

}  // namespace
