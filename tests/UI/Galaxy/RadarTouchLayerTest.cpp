/*
 * Checks that a scope needs both sizes to be built, that its chart grows with the zoom, and that
 * points are kept within the range in which the chart still covers the scope.
 */
#include "UI/Galaxy/RadarTouchLayer.h"
#include "engine/scene/Sprite.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;

namespace {

using RadarTouchLayerTest = LayoutTest;

TEST_F(RadarTouchLayerTest, NeedsBothSizesAndItsChartAlwaysFillsTheScope) {
    show(R"(<Node><RadarTouchLayer ID="1" SizeX="865" SizeY="406"/><RadarTouchLayer ID="2" SizeX="865"/></Node>)");
    EXPECT_FALSE(at<RadarTouchLayer>("2"));
    EXPECT_NE(log.takeErrors(), "") << "a scope without both sizes is reported";

    RadarTouchLayer& scope = *at<RadarTouchLayer>("1");
    // The widest of its pictures, which is the chart.
    const auto chartWidth = [&] {
        float widest = 0;
        const std::function<void(const Node&)> walk = [&](const Node& node) {
            if (dynamic_cast<const Sprite*>(&node)) widest = std::max(widest, node.worldBox().size.width);
            for (const Ref<Node>& child : node.children()) walk(*child);
        };
        walk(scope);
        return widest;
    };
    EXPECT_FLOAT_EQ(chartWidth(), 865);
    scope.setScaleRate(4.f / 3);
    EXPECT_FLOAT_EQ(chartWidth(), 865 * 4.f / 3);
    scope.setScaleRate(2);
    EXPECT_EQ(scope.getScaledContentSize(), Size(1730, 812));
    const Point middle(432.5f, 203);
    // At zoom 2 the chart is 1730 by 812 in a scope of 865 by 406, so the middle may move (1730 -
    // 865) / 2 = 432.5 sideways and 203 up or down; 500 and -300 are cut to that.
    EXPECT_EQ(scope.clamPoint(middle + Point(500, -300)), middle + Point(432.5f, -203));
    EXPECT_EQ(scope.clamPoint(middle - Point(100, 50)), middle - Point(100, 50));
    scope.setScaleRate(1);
    EXPECT_EQ(scope.clamPoint(middle + Point(100, 50)), middle) << "at zoom 1 the chart cannot move";
}

}  // namespace
