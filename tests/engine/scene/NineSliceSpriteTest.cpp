/*
 * Checks how a nine slice panel maps its frame onto a requested size, mostly by the colour of
 * single pixels. The frame is a grid of nine coloured squares cut from a blue sheet, so a colour
 * tells which piece was drawn there and stray blue reveals bleeding. Each panel replaces whatever
 * was on the stage and has its lower left corner at the origin, so expected pixels are plain
 * offsets into it.
 */
#include "engine/scene/NineSliceSprite.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

struct NineSliceSpriteTest : StageTest {
    /// Nine squares of 4 texels, each in its own colour, amid blue neighbours on the sheet.
    static Ref<SpriteFrame> squares(Point offset = {}, Size untrimmedSize = {12, 12}) {
        Image sheet(32, 32, withAlpha(kBlue, 255));
        for (int y = 0; y < 12; ++y) {
            for (int x = 0; x < 12; ++x) sheet.at(5 + x, 7 + y) = withAlpha(square(x / 4, y / 4), 255);
        }
        return make<SpriteFrame>(*make<Texture>(sheet), Rect(5, 7, 12, 12), offset, untrimmedSize);
    }
    static Color square(int column, int row) { return {uint8_t(50 + 100 * column), uint8_t(50 + 100 * row), 0}; }

    NineSliceSprite* addPanel(SpriteFrame* frame, Rect insets, Size size) {
        stage().removeAllChildren();
        auto* panel = add<NineSliceSprite>(frame, insets);
        panel->setPreferredSize(size);
        panel->setPosition(size.center());
        return panel;
    }

    static Ref<Shader> greenShader() {
        return Shader::compile("precision mediump float; void main() { gl_FragColor = vec4(0, 1, 0, 1); }");
    }
};

TEST_F(NineSliceSpriteTest, EveryPixelBelongsToItsPieceWithoutSeamsOrBleeding) {
    // Each stretched centre lies within texels 4 to 8, the middle square, so all these insets give
    // the same picture. An empty rect means thirds.
    for (const Rect insets : {Rect(), Rect(4, 4, 4, 4), Rect(5, 6, 1, 1), Rect(5.5, 4.5, 2, 2), Rect(6, 6, 0, 0)}) {
        EXPECT_EQ(addPanel(squares(), insets, {101, 40})->capInsets(), insets);
        const Screen screen = look();
        EXPECT_EQ(screen.inkBox(), Rect(0, 0, 101, 40));
        for (int y = 0; y < 40; ++y) {
            for (int x = 0; x < 101; ++x) {
                // The caps keep their size, so column 2 begins at 101 - 4 = 97. Screen rows count
                // upwards, which puts row 0 at 36 and above.
                ASSERT_THAT(screen.at(x, y), LooksLike(square((x >= 4) + (x >= 97), (y < 36) + (y < 4))))
                    << insets << Point(x, y);
            }
        }
    }
}

TEST_F(NineSliceSpriteTest, InsetsThatLeaveNoCapsStretchTheWholeFrame) {
    for (const Rect insets : {Rect(0, 0, 12, 12), Rect(-5, -5, 50, 50), Rect(300, 200, 12, 12), Rect(4, 4, -2, -2)}) {
        addPanel(squares(), insets, {120, 120});
        const Screen screen = look();
        EXPECT_EQ(screen.inkBox(), Rect(0, 0, 120, 120)) << insets;
        EXPECT_THAT(screen.at(0, 119), LooksLike(square(0, 0))) << insets;
        // Twelve texels over 120 pixels make each square 40 wide, so (25, 25) is in the bottom
        // left one.
        EXPECT_THAT(screen.at(25, 25), LooksLike(square(0, 2))) << insets;
        EXPECT_THAT(screen.at(119, 0), LooksLike(square(2, 2))) << insets;
    }
}

TEST_F(NineSliceSpriteTest, ATrimmedFrameKeepsItsMarginsAndTheyMirror) {
    // Trimmed by 6 on the left, 2 on the right, 1 at the top and 7 at the bottom.
    auto* panel = addPanel(squares({2, 3}, {20, 20}), {10, 5, 4, 4}, {100, 60});
    EXPECT_EQ(look().inkBox(), Rect(6, 7, 92, 52));
    // The insets include the margins: a left inset of 10 is 6 of margin and 4 texels of the first
    // square.
    EXPECT_THAT(look().at(9, 55), LooksLike(square(0, 0)));
    EXPECT_THAT(look().at(10, 54), LooksLike(square(1, 1)));

    panel->setScale(-1);
    // Mirroring about the centre swaps the margins, so 2 is now on the left and 1 at the bottom.
    EXPECT_EQ(look().inkBox(), Rect(2, 1, 92, 52));
    EXPECT_THAT(look().at(93, 1), LooksLike(square(0, 0)));
}

TEST_F(NineSliceSpriteTest, CapsShrinkToFitAndANewFrameKeepsTheSize) {
    auto* panel = addPanel(squares(), {}, {4, 40});
    EXPECT_EQ(look().inkBox(), Rect(0, 0, 4, 40));
    // Two caps of 4 do not fit in 4 pixels, so each shrinks to 2 and the middle column vanishes.
    EXPECT_THAT(look().at(1, 20), LooksLike(square(0, 1)));
    EXPECT_THAT(look().at(2, 20), LooksLike(square(2, 1)));

    panel->setFrame(solidFrame({9, 9}));
    panel->setColor(kRed);
    panel->setOpacity(128);
    EXPECT_EQ(look().inkBox(), Rect(0, 0, 4, 40));
    EXPECT_THAT(look().at(1, 20), LooksLike({128, 0, 0}));

    panel->setContentSize({-10, 40});
    EXPECT_EQ(look().inkBox(), Rect());
}

TEST_F(NineSliceSpriteTest, ThePiecesTakeTheShaderOfTheUntaggedBatchChild) {
    auto* panel = addPanel(squares(), {}, {50, 50});
    EXPECT_EQ(panel->childByTag(0), nullptr);
    dynamic_cast<SpriteBatch&>(*panel->children().at(0)).setShader(greenShader());
    EXPECT_EQ(look().at(25, 25), kGreen);
}

TEST_F(NineSliceSpriteTest, ABatchDrawsItsSpritesInOneCallWithItsOwnShaderAndBlending) {
    add<Sprite>(solidFrame({100, 100}, kBlue));
    auto* batch = add<SpriteBatch>();
    batch->setTexture(&solidFrame({20, 20}, kRed)->texture());
    for (int i = 0; i < 3; ++i) batch->addChild(create<Sprite>(*batch->texture()));
    batch->setBlendFunc(kAdditiveBlend);
    batch->setShader(greenShader());
    renderer().stats() = {};
    // Green from the shader is added to the blue behind it, and the red of the texture is not
    // used.
    EXPECT_EQ(look().at(5, 5), (Color{0, 255, 255}));
    EXPECT_EQ(renderer().stats().drawCalls, 2u);
}

}  // namespace
}  // namespace engine
