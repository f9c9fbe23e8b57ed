#include "engine/scene/Sprite.h"

#include "tests/support/StageTest.h"

namespace engine {
namespace {

using SpriteTest = StageTest;

TEST_F(SpriteTest, ATrimmedFrameKeepsItsPlaceAndMirrorsWithinItsUntrimmedBox) {
    Image halves(20, 10, withAlpha(kRed, 255));
    for (int y = 0; y < 10; ++y) {
        for (int x = 10; x < 20; ++x) halves.at(x, y) = withAlpha(kBlue, 255);
    }
    auto* sprite =
        add<Sprite>(make<SpriteFrame>(*make<Texture>(halves), Rect(0, 0, 20, 10), Point(30, 5), Size(100, 40)));
    sprite->setPosition({200, 100});

    Screen screen = look();
    EXPECT_EQ(sprite->boundingBox(), Rect(150, 80, 100, 40));
    EXPECT_EQ(screen.inkBox(), Rect(220, 100, 20, 10));
    EXPECT_EQ(screen.at(221, 105), kRed);

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    screen = look();
    EXPECT_EQ(screen.inkBox(), Rect(160, 90, 20, 10));
    EXPECT_EQ(screen.at(161, 95), kBlue);
}

TEST_F(SpriteTest, TintOpacityAndBlendFunctionReachThePixels) {
    add<Sprite>(solidFrame({100, 100}, kBlue));
    auto* top = add<Sprite>(solidFrame({100, 100}));
    top->setColor(kRed);
    top->setOpacity(128);
    EXPECT_THAT(look().at(10, 10), LooksLike({128, 0, 127}));

    top->setBlendFunc(kAdditiveBlend);
    EXPECT_THAT(look().at(10, 10), LooksLike({128, 0, 255}));
}

}  // namespace
}  // namespace engine
