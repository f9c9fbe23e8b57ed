/*
 * Follows a node that takes its content from a layout file through loading, showing, hiding and
 * refreshing. Each hook appends a letter to one string, so a test can compare both the number and
 * the order of calls since it last took the string.
 */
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
    // The reference keeps the panel alive while it is off the stage in the loop below.
    const engine::Ref<Panel> panel = add<Panel>("Panel.xml", -80);
    panel->setVisible(false);
    frames(2);
    panel->setVisible(true);
    // No L among the calls: frames that pass while the panel is hidden do not load the file.
    EXPECT_EQ(panel->take(), "HH");

    frames();
    EXPECT_EQ(panel->take(), "L");
    EXPECT_FALSE(panel->layoutRoot()->isVisible());
    // Loading and showing fall in different frames; the root stays hidden until then, and the show
    // comes before the fill.
    frames(3);
    EXPECT_EQ(panel->take(), "SU");
    EXPECT_TRUE(panel->layoutRoot()->isVisible());

    panel->setDataDirty(true);
    frames(3);
    EXPECT_EQ(panel->take(), "U");

    // Leaving the stage hides and returning shows in both rounds, but the data is refreshed only
    // with the flag on.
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

TEST_F(SFileNodeTest, ALabelIsFilledFromTheTextItHadWhenCached) {
    overridePack(
        {{"xml/UI/Dialog/Panel.xml", R"(<Layer><Node ID="11"><LabelTTF ID="1" Text="Lv.%d"/></Node></Layer>)"}});
    auto* panel = add<Panel>("Panel.xml");
    frames();
    auto* level = panel->control<engine::Label>("11/1");
    EXPECT_FALSE(panel->UpdateLabelFormat(level, 12));
    EXPECT_EQ(level->text(), "Lv.%d");
    panel->CacheLabelFormat(level);
    EXPECT_TRUE(panel->UpdateLabelFormat(level, 12));
    EXPECT_EQ(level->text(), "Lv.12");
    // Caching again takes the current "Lv.12" as the format. It has no placeholder left, so 7
    // changes nothing although the call succeeds.
    panel->CacheLabelFormat(level);
    EXPECT_TRUE(panel->UpdateLabelFormat(level, 7));
    EXPECT_EQ(level->text(), "Lv.12");
    EXPECT_FALSE(panel->FindControl("11/2"));
    EXPECT_FALSE(panel->FindControl("12/1"));
}

}  // namespace
