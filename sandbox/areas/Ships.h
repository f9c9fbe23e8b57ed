#pragma once

#include <map>

#include "Ctrl/ShipDesign.h"
#include "sandbox/Area.h"

namespace sandbox {

/// Blueprints, designs, the shipyard and the ships that are in no fleet.
class Ships : public Area {
public:
    /// Lower ids are those of the stock designs.
    static constexpr int kFirstDesignId = 100;

    explicit Ships(World& owner);

    void populate(Profile profile) override;
    void tick() override;
    void sendStartUp();
    /// Replaces the client's free ships.
    void sendStock();

    /// One of the player's designs, deleted or not, or else a stock design.
    ShipModelInfoEx design(int designId) const;
    /// Gives its id.
    int addDesign(const ShipModelInfo& design);
    void learn(BlueprintKind kind, int blueprintId) { learned[kind].push_back(blueprintId); }

    std::map<int, ShipModelInfo> designs, deletedDesigns;
    std::map<BlueprintKind, std::vector<int>> learned;
    /// Free ships by design.
    std::map<int, int> stock;

private:
    struct Order {
        int designId, ships, secondsEach;
        int64_t endsAt;
    };
    struct Upgrade {
        int blueprintId;
        int64_t endsAt;
    };

    void saveDesign(const MSG_REQUEST_CREATESHIPMODEL& request);
    void deleteDesign(const MSG_REQUEST_DELETESHIPMODEL& request);
    void describeDesign(const MSG_REQUEST_SHIPMODELINFO& request);
    void order(const MSG_REQUEST_CREATESHIP& request);
    void cancelOrder(const MSG_REQUEST_CANCELSHIP& request);
    void finishOrder(const MSG_REQUEST_SPEEDSHIP& request);
    void sendQueue(const MSG_REQUEST_CREATESHIPINFO& = {});
    void recycle(const MSG_REQUEST_DESTROYSHIP& request);
    void upgrade(const MSG_REQUEST_SHIPBODYUPGRADE& request);
    void finishUpgrade(const MSG_REQUEST_SPEEDSHIPBODYUPGRADE& request);
    void sendUpgrades(const MSG_REQUEST_SHIPBODYUPGRADEINFO& = {});

    void enqueue(int designId, int ships);
    /// Pays the player a part of what ships cost.
    MSG_RESP_DESTROYSHIP refund(int designId, int ships, int percent);

    int nextDesignId_ = kFirstDesignId;
    std::vector<Order> queue_;
    std::map<BlueprintKind, Upgrade> upgrades_;
};

}  // namespace sandbox
