#pragma once

#include "Common/Layout/SDialogBase.h"
#include "Net/Records/Fleets.h"

/// The summary of a fleet in the space port, placed by its lower-left corner. Any touch hides it, and goes on.
class ShipTeamInfoOverview : public SDialogBase {
public:
    ShipTeamInfoOverview();

    /// Shows the fleet, once the server has described it if need be.
    void setShipTeamID(int fleetId);
    /// Changes nothing for a commander that the tables lack.
    void setupShipteamInfo(const MSG_RESP_SHIPTEAMINFO& fleet);

    /// Only while all above it are visible too.
    bool isVisible() const override { return SDialogBase::isVisible() && areAncestorsVisible(); }
    void onExit() override;
    bool onTouchBegan(engine::Touch& touch) override;

private:
    void afterInit() override;
    void onRecvShipteamInfo(const MSG_RESP_SHIPTEAMINFO& fleet);

    int fleetId_ = kNoFleet;
    engine::Ref<engine::Sprite> frame_, portrait_;
    engine::Ref<engine::Label> name_, stars_, commander_, level_, corps_, owner_, target_, range_, he3_;
};
