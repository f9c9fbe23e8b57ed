#pragma once

#include <set>

#include "Net/Records/Galaxy.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The galaxy map and the fleets under way on it. Nothing is fought out: a fleet that has arrived
/// stays until it is recalled.
class Galaxy : public Area {
public:
    struct Movement {
        int fleetId;
        int from, to;  ///< galaxies; the same on the way back
        MovementKind kind;
        int seconds;
        int64_t arrivesAt;
        bool attack = false;
    };

    explicit Galaxy(World& owner);

    void populate(Profile profile) override;
    void tick() override;
    void sendStartUp();

    MSG_RESP_MAPAREA_TMP cellAt(int galaxyId) const;
    /// The corps that holds a resource planet, or Neighbour::kNoCorps. The player's own corps holds the nearest.
    int holderOf(int resourcePlanet) const;
    /// How long a held resource planet's truce lasts yet; 0 during a fight and where nobody holds it.
    int truceSecondsOf(int resourcePlanet) const;

    static int travelSeconds(int from, int to);
    /// Puts one of the player's fleets on its way from home, unless it is away already.
    void launch(int fleetId, int to, int seconds, bool attack);
    /// Turns it round, and tells the client. False when it is at home or on its way there.
    bool recall(int fleetId);
    bool isAway(int fleetId) const;

    /// Each also tells the client.
    void beginFight(int galaxyId);
    void endFight(int galaxyId);
    bool isFighting(int galaxyId) const { return fights_.contains(galaxyId); }

    std::vector<Movement> movements;

private:
    void onGalaxy(const MSG_REQUEST_GALAXY& request);
    void onSpaceInfo(const MSG_REQUEST_SPACEINFO& request);
    void onMapArea(const MSG_REQUEST_MAPAREA& request);
    void onScan(const MSG_REQUEST_MAPZONE_BY_RADAR& request);
    void onMoveHome(const MSG_REQUEST_MOVEHOME& request);
    void onJump(const MSG_REQUEST_JUMPSHIPTEAM& request);
    void onMovements(const MSG_REQUEST_JUMPSHIPTEAMINFO&);
    void onViewFleet(const MSG_REQUEST_VIEWJUMPSHIPTEAM& request);
    void onRecall(const MSG_REQUEST_CANCELJUMPSHIPTEAM& request) { recall(request.fleetId); }

    int home() const;
    /// What a square of the map shows; the squares are numbered column by column.
    std::vector<MSG_RESP_MAPAREA_TMP> cellsOfSquare(int number, int side) const;

    std::set<int> fights_;
};

}  // namespace sandbox
