/*
 * Follows a fleet overview from an unknown fleet to a shown one. Setting a fleet id sends a
 * request if the details are not held, and the view then waits for the answer about that fleet.
 * Answers about other fleets are still kept, so a later switch to one of them needs no request.
 */
#include "UI/Fleet/ShipTeamInfoOverview.h"

#include "Common/Layout/LayoutManager.h"
#include "engine/text/Label.h"
#include "tests/support/game/StateTest.h"

using namespace engine;
using testing::ElementsAre;

namespace {

/// A fleet's details with no commander, as the server writes them.
Wire details(int fleetId, std::string_view name) {
    return Wire(MSG_RESP_SHIPTEAMINFO::kId, sizeof(MSG_RESP_SHIPTEAMINFO))
        .i32(4, fleetId)
        .i32(16, 75)
        .text(24, name)
        .text(88, "Vanguard")
        .i16(260, -1)
        .i8(264, 4);
}

class ShipTeamInfoOverviewTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        loadSheets();
        overview_ = createAndInit<ShipTeamInfoOverview>();
        ASSERT_TRUE(overview_);
        stage().addChild(overview_);
    }
    void TearDown() override {
        // The view is taken down before the state beneath it.
        overview_->removeFromParent();
        overview_ = nullptr;
        StateTest::TearDown();
    }

    std::string text(std::string_view path) const {
        const auto* label = dynamic_cast<const Label*>(LayoutManager::GetChildByID(path, overview_->layoutRoot()));
        // A missing label gives a text of its own, so it cannot pass for a label that is there but
        // blank.
        return label ? std::string(label->text()) : "(none)";
    }

    Ref<ShipTeamInfoOverview> overview_;
};

TEST_F(ShipTeamInfoOverviewTest, AFleetNotYetDescribedIsShownWhenItsOwnAnswerComes) {
    overview_->setShipTeamID(10);
    EXPECT_THAT(sentIds(), ElementsAre(MSG_REQUEST_SHIPTEAMINFO::kId));
    receive(details(11, "Other"));
    EXPECT_EQ(text("2/0"), "") << "an answer about another fleet";

    receive(details(10, "Guard"));
    EXPECT_EQ(text("2/0"), "Guard");
    EXPECT_EQ(text("2/4"), "Lv.5");
    EXPECT_EQ(text("2/9"), "75");
    receive(details(10, "Renamed"));
    EXPECT_EQ(text("2/0"), "Guard") << "it listens only until its answer";

    overview_->setShipTeamID(11);
    EXPECT_EQ(text("2/0"), "Other") << "a fleet that is held shows at once";
    // Reading the sent ids also clears them, so the request for fleet 10 is not seen again here.
    EXPECT_THAT(sentIds(), ElementsAre());
}

}  // namespace
