/*
 * Places sprites on the stage and compares their boxes, pixels and draw calls with worked-out
 * values. The images are painted in plain colours, so a single pixel tells which part of the
 * picture, tint or blending reached it.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/Renderer.h"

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
    // The frame's offset runs from the middle of the untrimmed box to the middle of the picture,
    // so the picture is centred on (200 + 30, 100 + 5) and starts at (220, 100).
    EXPECT_EQ(screen.inkBox(), Rect(220, 100, 20, 10));
    EXPECT_EQ(screen.at(221, 105), kRed);

    sprite->setFlippedX(true);
    sprite->setFlippedY(true);
    screen = look();
    // Flipping turns the offset into (-30, -5), which centres the picture on (170, 95), and it
    // swaps the halves, so blue is now on the left.
    EXPECT_EQ(screen.inkBox(), Rect(160, 90, 20, 10));
    EXPECT_EQ(screen.at(161, 95), kBlue);
}

TEST_F(SpriteTest, TintOpacityAndBlendFunctionReachThePixels) {
    add<Sprite>(solidFrame({100, 100}, kBlue));
    auto* top = add<Sprite>(solidFrame({100, 100}));
    top->setColor(kRed);
    top->setOpacity(128);
    EXPECT_THAT(look().at(10, 10), LooksLike({128, 0, 127}));

    // Normal blending let 127 of the blue below through; adding keeps all 255 of it.
    top->setBlendFunc(kAdditiveBlend);
    EXPECT_THAT(look().at(10, 10), LooksLike({128, 0, 255}));
}

TEST_F(SpriteTest, TintedAndPlainSpritesOfOneSheetShareADrawCallAndKeepTheirColours) {
    Image sheet(2, 1, withAlpha(kWhite, 255));
    sheet.at(1, 0) = withAlpha(kGreen, 255);
    const auto texture = make<Texture>(sheet);
    // With smoothing, a one-pixel cell enlarged 50 times would mix with its neighbour.
    texture->setSmooth(false);
    const auto white = make<SpriteFrame>(*texture, Rect(0, 0, 1, 1), Point(), Size(1, 1));
    const auto green = make<SpriteFrame>(*texture, Rect(1, 0, 1, 1), Point(), Size(1, 1));
    // Both orders are tried, so the single draw call has to survive a change from plain to tinted
    // and back the other way.
    for (const bool tintedFirst : {false, true}) {
        stage().removeAllChildren();
        for (int i = 0; i < 4; ++i) {
            auto* sprite = add<Sprite>(i % 2 ? green : white);
            sprite->setScale(50);
            sprite->setPosition({i * 100 + 50.0f, 50});
            if ((i < 2) == tintedFirst) sprite->setColor({255, 0, 255});
        }
        renderer().stats() = {};
        const Screen screen = look();
        EXPECT_EQ(renderer().stats().drawCalls, 1u);
        const Color shown[] = {screen.at(50, 50), screen.at(150, 50), screen.at(250, 50), screen.at(350, 50)};
        // Magenta holds no green, so it turns the green cell black and the white one magenta.
        const Color magenta{255, 0, 255};
        if (tintedFirst) {
            EXPECT_THAT(shown, testing::ElementsAre(magenta, kBlack, kWhite, kGreen));
        } else {
            EXPECT_THAT(shown, testing::ElementsAre(kWhite, kGreen, magenta, kBlack));
        }
    }
}

}  // namespace
}  // namespace engine
