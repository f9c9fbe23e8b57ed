/*
 * Checks that a list row loads its layout file and refreshes its data only once it comes into
 * view. Rows count their own refreshes, so running a few frames and reading the counter tells
 * whether a dirty mark, a return to the stage or a scroll caused one.
 */
#include "Common/Layout/SButtonItemBase.h"

#include "Common/Widgets/SButtonList.h"
#include "tests/support/game/LayoutTest.h"

using namespace engine;

namespace {

struct Row : SButtonItemBase {
    explicit Row(std::string_view layout) : SButtonItemBase(layout) { initWithFrameName("list_row_01.png"); }
    void updateData() override { ++updates; }

    int updates = 0;
};

using SButtonItemBaseTest = LayoutTest;

TEST_F(SButtonItemBaseTest, LoadsAndRefreshesOnlyInView) {
    overridePack({{"xml/UI/Dialog/Row.xml", R"(<Button FrameName="radio_01.png"/>)"}});
    auto* list = add<SButtonList>(200, 200);
    list->setPosition({100, 400});
    std::vector<Row*> rows;
    for (int count = 0; count < 20; ++count) list->addButton(rows.emplace_back(create<Row>("Row.xml")));
    Row &first = *rows.front(), &last = *rows.back();
    frames(2);
    ASSERT_TRUE(first.layoutRoot());
    EXPECT_TRUE(first.layoutRoot()->isVisible());
    EXPECT_EQ(dynamic_cast<SButton&>(*first.layoutRoot()).getPriority(), first.getPriority() - 1);
    EXPECT_EQ(first.updates, 1);

    // Taking the list off the stage and putting it back refreshes visible rows, except those that
    // opt out here.
    rows[1]->setOnEnterSetDirty(false);
    list->removeFromParent(Cleanup::No);
    stage().addChild(list);
    frames(2);
    EXPECT_EQ(first.updates, 2);
    EXPECT_EQ(rows[1]->updates, 1);
    EXPECT_EQ(last.layoutRoot(), nullptr);
    EXPECT_EQ(last.updates, 0);

    // Marked dirty out of view twice, it fills once when the finger brings it in.
    last.setDataDirty(true);
    last.setDataDirty(true);
    frames(2);
    EXPECT_EQ(last.updates, 0);
    // Scrolls 170 points at a time until the last row has loaded its layout; the limit of 20 drags
    // keeps a failure from looping forever.
    for (int attempt = 0; attempt < 20 && !last.layoutRoot(); ++attempt) {
        drag({200, 220}, {200, 390});
        frames(5);
    }
    ASSERT_TRUE(last.layoutRoot());
    frames(2);
    EXPECT_EQ(last.updates, 1);
}

TEST_F(SButtonItemBaseTest, IsUpdatedEvenWithoutItsLayout) {
    const Row* row = add<Row>("Absent.xml");
    frames(2);
    // A layout that cannot be loaded is reported, but the row still gets its one refresh.
    EXPECT_EQ(row->updates, 1);
    EXPECT_NE(log.takeErrors().find("Absent.xml"), std::string::npos);
}

}  // namespace
