/*
 * Draws polygons, borders and lines and reads the pixels back. Translucent colours make a spot
 * that is painted twice show up as too bright, and the ink box catches paint outside the shape.
 */
#include "engine/scene/ShapeNode.h"

#include "tests/support/StageTest.h"

namespace engine {
namespace {

using ShapeNodeTest = StageTest;

TEST_F(ShapeNodeTest, AConcaveTranslucentPolygonIsFilledEvenlyWhicheverWayItRuns) {
    std::vector<Point> arch{{10, 10}, {30, 10}, {30, 40}, {50, 40}, {50, 10}, {70, 10}, {70, 60}, {40, 60}, {10, 60}};
    auto* shape = add<ShapeNode>();
    for (int turn = 0; turn < 2; ++turn) {
        shape->clear();
        shape->addPolygon(arch, withAlpha(kRed, 128));
        const Screen screen = look();
        EXPECT_EQ(screen.inkBox(), Rect(10, 10, 60, 50));
        for (int y = 10; y < 60; ++y) {
            for (int x = 10; x < 70; ++x) {
                // The notch between the legs ends at y = 40; a filling that ignored the concave
                // corners would cover it.
                const bool inGap = x >= 30 && x < 50 && y < 40;
                ASSERT_THAT(screen.at(x, y), LooksLike(inGap ? kBlack : Color{128, 0, 0})) << Point(x, y);
            }
        }
        std::reverse(arch.begin(), arch.end());
    }
}

TEST_F(ShapeNodeTest, BordersAndLinesHaveTheirWidthAndEmptyShapesShowNothing) {
    auto* shape = add<ShapeNode>();
    shape->addPolygon({{20, 20}, {60, 20}, {60, 60}, {20, 60}}, withAlpha(kBlue, 255), 4, withAlpha(kRed, 128));
    const Screen screen = look();
    // A border of 4 straddles the outline, 2 on each side, which gives 20 - 2 = 18 and 40 + 4 =
    // 44. Column 21 still has border over fill, column 22 only fill.
    EXPECT_EQ(screen.inkBox(), Rect(18, 18, 44, 44));
    EXPECT_THAT(screen.at(18, 18), LooksLike({128, 0, 0}));
    EXPECT_THAT(screen.at(21, 40), LooksLike({128, 0, 127}));
    EXPECT_EQ(screen.at(22, 40), kBlue);

    shape->clear();
    shape->addPolygon({}, {});
    shape->addPolygon({{1, 1}, {5, 5}, {9, 9}}, {});
    shape->addLine({5, 5}, {5, 5}, 3, {});
    // This line has the same default colour as the shapes before it, so those stay blank for want
    // of area and not of colour.
    shape->addLine({100, 50}, {200, 50}, 6, {});
    EXPECT_EQ(look().inkBox(), Rect(100, 47, 100, 6));
}

TEST_F(ShapeNodeTest, ADiagonalBorderIsSmoothAndEquallyStrongAllAlongAtAnyZoom) {
    auto* shape = add<ShapeNode>();
    shape->setPosition({480, 320});
    shape->addPolygon({{-200, 0}, {0, 100}, {200, 0}, {0, -100}}, {0, 0, 0, 0}, 1, {});
    for (const float zoom : {0.4f, 1.f, 2.f}) {
        shape->setScale(zoom);
        const Screen screen = look();
        for (int x = 500; x < 540; ++x) {
            int ink = 0, partlyCovered = 0;
            for (int y = 320; y < 640; ++y) {
                const int red = screen.at(x, y).r;
                ink += red;
                partlyCovered += red > 0 && red < 255;
            }
            // An edge of slope one half fills hypot(1, 0.5) = 1.118 times its width in each
            // column, about 570 of red at zoom 2. Starting at y = 320 keeps the lower edge out of
            // the sum.
            ASSERT_NEAR(ink, 255 * zoom * std::hypot(1, 0.5), 20) << zoom;
            ASSERT_THAT(partlyCovered, testing::AllOf(testing::Ge(1), testing::Le(3))) << zoom;
        }
    }
}

}  // namespace
}  // namespace engine
