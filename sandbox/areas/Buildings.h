#pragma once

#include "Ctrl/BuildingRules.h"
#include "Ctrl/PlayerInfo.h"
#include "Net/Records/Buildings.h"
#include "sandbox/Area.h"

namespace sandbox {

/// The price of finishing work at once.
int finishingPrice(int64_t secondsLeft);

/// The buildings of the home planet and the space port.
class Buildings : public Area {
public:
    struct Building {
        int index;
        BuildingKind kind;
        int level;
        uint16_t x, y;
        int64_t readyAt = 0;  ///< 0 when idle
        BuildCost paid{};     ///< for the work under way
        int64_t collectedAt = 0;
    };

    explicit Buildings(World& owner);

    void populate(Profile profile) override;
    void tick() override;

    /// The player's own buildings for the home galaxy, and a stock colony for any other.
    void sendBuildingsOf(int galaxyId);
    /// The space port of a galaxy that the client is about to send fleets to.
    void sendPortOf(int galaxyId);

    /// The highest level of a kind at home, -1 for none, and the table's "Value" for that level.
    int levelOf(BuildingKind kind) const;
    int valueOf(BuildingKind kind) const;

    std::vector<Building> home, elsewhere;

private:
    void build(const MSG_REQUEST_CREATEBUILD& request);
    void list(const MSG_REQUEST_BUILDINFO& request) { sendBuildingsOf(request.galaxyId); }
    void cancel(const MSG_REQUEST_CANCELBUILD& request);
    void speedUp(const MSG_REQUEST_SPEEDBUILDING& request);
    void upgradeForCorps(const MSG_REQUEST_CONSORTIABUILDING& request);
    void collect(const MSG_REQUEST_GETSTORAGERESOURCE& request);
    void move(const MSG_REQUEST_MOVEBUILD& request);
    void showWarehouse(const MSG_REQUEST_STORAGERESOURCE&);

    bool mayFound(BuildingKind kind) const;
    bool hasFreeQueue() const;
    /// What a building has made of one resource since it was last collected, with the present bonus.
    int produced(const Building& building, Resource resource) const;
};

}  // namespace sandbox
