#pragma once

#include <span>

#include "UI/Battle/PortMapView.h"

/// The port of the galaxy that the player sends fleets to, in the send-fleet dialog. While it is on screen it
/// shows the buildings and the stationed fleets that the server reports, and the fleets that the player
/// chooses stand by the grid's near corner, on cells that nothing else takes.
class SSpaceportMapView : public PortMapView {
public:
    /// As many as one dispatch may carry.
    static constexpr size_t kPlayerPlaces = 60;

    bool init() override;
    void onEnter() override;
    void onExit() override;

    /// The port's buildings in place of all that the view showed, the player's fleets included.
    void onRequestBuildInfo(const MSG_RESP_SPACEBUILDINFO& answer, std::span<const MSG_RESP_BUILDINFO_TEMP> buildings);
    /// More of the port's fleets, beside those that it shows.
    void onRequestShipInfo(const MSG_RESP_SPACESHIPINFO& answer, std::span<const MSG_RESP_GALAXYSHIP_TEMP> fleets);

private:
    void findPlayerPlaces();
    bool isTaken(engine::Point cell) const;
};
