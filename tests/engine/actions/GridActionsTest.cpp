/*
 * Applies grid effects and camera moves to a chequered card and judges them by the pixels that
 * reach the screen. Three small actions move or hide the parts of a grid laid over the 960 by 640
 * stage: one shows tiles row by row, two shift vertices in depth. The tests also count live
 * textures, uploads and draw calls, to see that the target a grid draws into is given back at the
 * end, kept between rounds, and not drawn once all is hidden.
 */
#include "engine/actions/GridActions.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/actions/OrbitCamera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/StageTest.h"

namespace engine {
namespace {

struct Reveal : TileGridAction {
    // The pair counts columns and rows: 200 rows on 640 pixels are 3.2 pixels high each.
    Reveal() : TileGridAction(1, {30, 200}) {}
    Ref<Action> copy() const override { return make<Reveal>(); }
    void apply(float progress) override {
        for (int row = 0; row < rows(); ++row) {
            for (int column = 0; column < columns(); ++column) showTile(column, row, row < progress * rows());
        }
    }
};

struct PushAway : VertexGridAction {
    PushAway() : VertexGridAction(0, {2, 2}) {}
    Ref<Action> copy() const override { return make<PushAway>(); }
    void apply(float) override {
        // 640 * 0.866 is the distance at which a view 60 degrees high just spans 640 pixels.
        // Moving the picture back by the same again doubles its distance, which halves its size
        // from 400 to 200.
        const Point3 twiceAsFar{0, 0, -640 * 0.866f};
        for (int i = 0; i < 9; ++i) setVertex(i % 3, i / 3, untouchedVertex(i % 3, i / 3) + twiceAsFar);
        EXPECT_EQ(vertex(2, 2), Point3(960, 640, 0) + twiceAsFar);
    }
};

/// Lays the picture back, as if on a table.
struct Tilt : VertexGridAction {
    Tilt() : VertexGridAction(1, {1, 1}) {}
    Ref<Action> copy() const override { return make<Tilt>(); }
    void apply(float) override {
        // The bottom edge moves up by this and 160 nearer, the top edge down and 160 further away,
        // which leaves 640 - 2 * 187.45 = 265.1 of height.
        const Point3 shift{160, 187.45f, 160};
        for (const int column : {0, 1}) {
            setVertex(column, 0, untouchedVertex(column, 0) + shift);
            setVertex(column, 1, untouchedVertex(column, 1) - shift);
        }
    }
};

struct GridActionsTest : StageTest {
    static constexpr Rect kCard{280, 120, 400, 400};

    /// A chequered square: red in its upper half, blue in its lower.
    Sprite* addCard() {
        Image image(400, 400);
        for (int y = 0; y < 400; ++y) {
            for (int x = 0; x < 400; ++x) {
                // None of the three colours is black, so every pixel of the card counts as ink
                // against the black stage.
                image.at(x, y) = withAlpha((x / 40 + y / 40) % 2 ? kWhite : y < 200 ? kRed : kBlue, 255);
            }
        }
        auto* card = add<Sprite>(*make<Texture>(image));
        card->setPosition(kCard.center());
        return card;
    }

    static int inkInRow(const Screen& screen, float y) {
        int count = 0;
        for (int x = 0; x < 960; ++x) count += screen.at(x, y) != kBlack;
        return count;
    }
};

TEST_F(GridActionsTest, ARevealEndsWithThePlainPictureAndGivesItsTargetBack) {
    auto* card = addCard();
    const Screen plain = look();
    const size_t textures = Texture::liveCount();
    card->runAction(make<Reveal>());
    // At 0.499 the rows below 99.8 show, 100 of them, which reach up to y = 320: the lower 200
    // pixels of the card. Stopping short of the half keeps rounding from adding a row.
    pass(0.499f);
    EXPECT_EQ(look().inkBox(), Rect(280, 120, 400, 200));
    EXPECT_EQ(look().at(290, 170), plain.at(290, 170));

    pass(0.6f);
    EXPECT_TRUE(look().image.pixels == plain.image.pixels);
    EXPECT_FALSE(card->grid());
    EXPECT_EQ(Texture::liveCount(), textures);
}

TEST_F(GridActionsTest, RunningAgainReusesTheTarget) {
    auto* card = addCard();
    const auto reveal = make<Reveal>();
    card->runAction(reveal);
    pass(0.5f);
    pass(0.6f);
    // The first run has ended by now, so an upload counted from here on would come from the second
    // run.
    renderer().stats() = {};
    card->runAction(reveal);
    pass(0.499f);
    EXPECT_EQ(look().inkBox(), Rect(280, 120, 400, 200));
    EXPECT_EQ(renderer().stats().textureUploads, 0u);
}

TEST_F(GridActionsTest, EffectsTakeThePictureAwayByDegreesAndKeepItHiddenForFree) {
    const std::pair<const char*, Ref<Action>> effects[] = {
        {"fade-out-up", actions::fadeOutUpTiles(1, {16, 32})},
        {"split-rows", actions::splitRows(1, 16)},
        {"turn-off", actions::turnOffTiles(1, {48, 32}, 7)},
        {"turn-off-absurd", actions::turnOffTiles(1, {1e30, 1e9})},
    };
    for (const auto& [name, effect] : effects) {
        SCOPED_TRACE(name);
        // Cards of earlier effects stay on the stage, so one that failed to stay hidden would
        // spoil the count for the next effect.
        auto* card = addCard();
        const size_t textures = Texture::liveCount();
        card->runAction(effect->copy());
        director().step(0.5f);
        const auto pixels = look(concat("grid-", name)).image.pixels;
        const auto ink = std::count_if(pixels.begin(), pixels.end(), [](Rgba p) { return p.rgb() != kBlack; });
        EXPECT_NEAR(ink / (400.0 * 400), 0.5, 0.25);

        director().step(0.5f);
        renderer().stats() = {};
        EXPECT_EQ(look().inkBox(), Rect());
        // Hidden must also mean undrawn: a fully faded card may not cost a draw call or keep its
        // target.
        EXPECT_EQ(renderer().stats().drawCalls, 0u);
        EXPECT_EQ(Texture::liveCount(), textures);
    }
}

TEST_F(GridActionsTest, AnEmptyGridIsOneTile) {
    const Grid grid({-3, NAN});
    EXPECT_EQ(grid.tile(0, 0).topRight, Point3(960, 640, 0));
}

TEST_F(GridActionsTest, VerticesMoveInDepth) {
    addCard()->runAction(make<PushAway>());
    frames();
    EXPECT_EQ(look().inkBox(), Rect(380, 220, 200, 200));
}

TEST_F(GridActionsTest, AnEndlessTiltHoldsAcrossRoundsOnOneTarget) {
    addCard()->runAction(actions::repeatForever(actions::parallel(make<Tilt>(), actions::rotateBy(1, 90))));
    director().step(0.5f);
    const Rect first = look("grid-tilt").inkBox();
    EXPECT_LT(first.size.height, 300);
    EXPECT_GT(first.size.width, 500);

    renderer().stats() = {};
    director().step(0.5f);
    EXPECT_LT(look("grid-tilt-round").inkBox().size.height, 200);
    // At 1.5 s the card has turned 135 degrees, which for a square covers the same area as the 45
    // degrees at 0.5 s, so the boxes must match although the tilt has begun a new round.
    director().step(0.5f);
    EXPECT_EQ(look().inkBox(), first);
    EXPECT_EQ(renderer().stats().textureUploads, 0u);
}

TEST_F(GridActionsTest, TheCameraLeansANodeAwayUntilItIsRestored) {
    auto* card = addCard();
    card->runAction(actions::orbitCamera(2, 1, 0, -60, 0, 90, 0));
    // The move lasts 2 s, so this also shows that the lean stays after the action is over. The
    // middle row keeps its width, those above shrink with distance and those below grow.
    pass(3);
    const Screen screen = look("camera-crawl");
    EXPECT_NEAR(inkInRow(screen, 320), 400, 3);
    EXPECT_LT(inkInRow(screen, 380), 350);
    EXPECT_GT(inkInRow(screen, 220), 450);

    card->restoreCamera();
    EXPECT_EQ(look().inkBox(), kCard);
}

TEST_F(GridActionsTest, TheCameraFlipsACardAboutItsUprightAxis) {
    addCard()->runAction(actions::orbitCamera(1, 1, 0, 0, 90, 0, 0));
    // After 0.7 s the turn is at 63 degrees, where 400 * cos 63 is about 182 wide. The nearer edge
    // looms larger, so the height exceeds 400. At 90 degrees the card is edge-on and leaves no
    // ink.
    pass(0.7f);
    const Rect turned = look("camera-flip").inkBox();
    EXPECT_LT(turned.size.width, 220);
    EXPECT_GT(turned.size.height, 400);
    pass(0.4f);
    EXPECT_EQ(look().inkBox(), Rect());
}

}  // namespace
}  // namespace engine
