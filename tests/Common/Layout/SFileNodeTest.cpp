#include "Common/Layout/SFileNode.h"

#include "tests/support/game/GameTest.h"

namespace {

/// Notes each of its hooks as a letter.
struct Panel : SFileNode {
    using SFileNode::SFileNode;

    bool initLayout() override {
        calls += 'L';
        return SFileNode::initLayout();
    }
    void onShow() override { calls += 'S'; }
    void onHide() override { calls += 'H'; }
    void updateData() override { calls += 'U'; }
    std::string take() { return std::exchange(calls, {}); }

    std::string calls;
};

using SFileNodeTest = GameTest;

TEST_F(SFileNodeTest, LoadsWhenFirstDrawnAndRefreshesOnlyWhenDirty) {
    overridePack({{"xml/UI/Dialog/Panel.xml", R"(<Layer><Layer ID="1"/></Layer>)"}});
    const engine::Ref<Panel> panel = add<Panel>("Panel.xml", -80);
    panel->setVisible(false);
    frames(2);
    panel->setVisible(true);
    EXPECT_EQ(panel->take(), "HH");

    frames();
    EXPECT_EQ(panel->take(), "L");
    EXPECT_FALSE(panel->layoutRoot()->isVisible());
    frames(3);
    EXPECT_EQ(panel->take(), "SU");
    EXPECT_TRUE(panel->layoutRoot()->isVisible());

    panel->setDataDirty(true);
    frames(3);
    EXPECT_EQ(panel->take(), "U");

    for (const bool refreshes : {true, false}) {
        panel->setOnEnterSetDirty(refreshes);
        panel->removeFromParent();
        stage().addChild(panel);
        frames(2);
        EXPECT_EQ(panel->take(), refreshes ? "HSU" : "HS");
    }
}

TEST_F(SFileNodeTest, AMissingLayoutIsTriedOnceAndNeverFilled) {
    auto* panel = add<Panel>("Nowhere.xml");
    frames(4);
    EXPECT_EQ(panel->take(), "L");
    EXPECT_TRUE(log.takeErrors().find("Nowhere.xml") != std::string::npos);
}

}  // namespace
