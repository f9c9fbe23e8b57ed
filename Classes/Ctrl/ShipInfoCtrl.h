#pragma once

#include "Ctrl/CModuleBase.h"
#include "Ctrl/ShipDesign.h"
#include "Net/Records/Fleets.h"
#include "engine/core/Clock.h"

struct MSG_RESP_ECTYPESTATE;

/// An order of the production queue, and when its remaining time was true.
struct BuildShipInfoTempEx {
    engine::clock::TimePoint storedAt;
    MSG_RESP_CREATESHIPINFO_TEMP order{};

    void SetShipInfo(const MSG_RESP_CREATESHIPINFO_TEMP& entry) { order = entry; }
    int secondsLeft() const;
};

/// A running upgrade of a hull or a part, and when its remaining time was true.
struct ShipBodyUpgradeInfo {
    engine::clock::TimePoint storedAt;
    int id = 0;
    int remainingSeconds = 0;

    int secondsLeft() const;
};

/// All that the client knows of ships: designs, production, blueprints, the free stock and fleets.
/// A look-up that gives a pointer gives null for what is not known.
class ShipInfoCtrl : public CModuleBase {
public:
    using Designs = std::map<int, ShipModelInfoEx>;
    using Upgrades = std::map<int, ShipBodyUpgradeInfo>;
    using Fleets = std::map<int, MSG_RESP_GALAXYSHIP_TEMP>;

    void Init() override;
    /// What is known of others' fleets and designs stays.
    void clear() override;

    // Designs

    const Designs& GetAllShipModelInfo() const { return ownDesigns_; }
    const Designs& GetDelShipModelInfo() const { return deletedDesigns_; }
    /// A corps design hides one of the market, that a deleted one, and that the player's own.
    const ShipModelInfoEx* GetShipModelInfo(int designId, bool recalculate);
    static void CalcShipModelValue(ShipModelInfoEx& design);
    bool DelShipModel(int designId);
    void AddCorpsShipModelInfo(int designId);
    bool DelCorpsShipModelInfo(int designId) { return corpsDesigns_.erase(designId) > 0; }
    void ClearTradeShipModelInfo() { marketDesigns_.clear(); }
    /// Lowers the costs of the player's designs by what a technology's level saves, in all or over the level below.
    void CheckShipModelInfoEx(int technology, int level, bool wholeLevel);
    void CheckBulidValue(int percent);

    // Production

    const std::vector<BuildShipInfoTempEx>& GetBulidShipInfo() const { return queue_; }
    bool CheckBuildShipQueueFull() const;
    int getMaxCreateShipNum() const { return maxShipsPerOrder_; }
    int getLastBuildAmount() const { return lastBuildAmount_; }
    void setLastBuildAmount(int amount) { lastBuildAmount_ = amount; }

    // Blueprints

    const std::vector<int>& GetBodyInfo() const { return hulls_.learned; }
    const std::vector<int>& GetPartInfo() const { return parts_.learned; }
    void AddShipBodyId(int hullId) { hulls_.learned.push_back(hullId); }
    void AddShipPartId(int partId) { parts_.learned.push_back(partId); }
    bool IsLearnBody(int hullId) const { return isBlueprintLearned(BlueprintKind::Hull, hullId, hulls_.learned); }
    bool IsLearnPart(int partId) const { return isBlueprintLearned(BlueprintKind::Part, partId, parts_.learned); }
    const Upgrades& GetShipBodyUpgradeInfo() const { return hulls_.upgrades; }
    const Upgrades& GetShipPartUpgradeInfo() const { return parts_.upgrades; }
    int GetIncUpgradePercent() const { return upgradeSpeedUpPercent_; }
    static int GetNextLevelId(BlueprintKind kind, int blueprintId);
    static int GetAtkIncreace() { return 0; }
    static int GetShileIncrease() { return 0; }
    static int GetStructValue() { return 0; }

    // The stock: ships at home that are in no fleet

    const std::map<int, MSG_SHIPTEAM_NUM>& GetShipArrageInfo() const { return stock_; }
    int getShipNum(int designId) const;
    void setShipNum(int designId, int count) { stock_[designId] = {designId, count}; }
    void AddShipNum(int designId, int count);
    /// False when the stock has no such design.
    bool DelShipNum(int designId, int count);

    // Fleets

    /// Those of the galaxy that was listed last.
    const Fleets& GetGlaxyShipInfo() const { return galaxyFleets_; }
    void ClearGalaxyShipInfo() { galaxyFleets_.clear(); }
    const Fleets& GetHomeGalaxyShipInfo() const { return homeFleets_; }
    const MSG_RESP_GALAXYSHIP_TEMP* GetOwnerTeamInfo(int fleetId) const;
    const std::map<int, MSG_RESP_SHIPTEAMINFO>& GetAllShipTeamInfo() const { return fleetDetails_; }
    const MSG_RESP_SHIPTEAMINFO* GetShipTeamInfo(int fleetId) const;
    const MSG_RESP_SHIPTEAMINFO* GetShipTeamInfoByComId(int commanderId) const;
    /// No message reports it.
    int GetShipTeamSupply(int /*fleetId*/) const { return 0; }
    const MSG_RESP_VIEWJUMPSHIPTEAM* GetJumpshipTeaminfo(int fleetId) const;
    bool IsOwnShip(int fleetId) const;
    bool IsOwnShipInHome(int fleetId) const { return homeFleets_.contains(fleetId); }
    /// Asks for a fleet's details at home, or in the visited galaxy if it is not at home.
    void requestShipteamInfo(int fleetId) const;
    void RemoveTeamInfo(int fleetId);
    void RemoveShipTeamInfo(int fleetId) { RemoveTeamInfo(fleetId); }
    void RemoveShipTeamInfoByCommanderID(int commanderId);
    /// In the details of a fleet, if they are held.
    void setCommanderLevel(int fleetId, int level);

    const std::vector<TeamModel>& GetTeamModelInfo() const { return templates_; }
    /// An index beyond the list appends the template.
    void DealTeamModelChange(TeamModel formation, int index, TemplateChange change);
    const std::vector<MSG_HOLDGALAXY_TEMP>& GetHoldGalxy() const { return heldGalaxies_; }
    /// The latest answers about galaxies to jump to, oldest first: only the last few are kept, as the send-fleet
    /// dialog asks each time it opens.
    static constexpr size_t kJumpGalaxiesKept = 8;
    const std::vector<MSG_RESP_JUMPGALAXYSHIP>& GetJumpGalaxy() const { return jumpGalaxies_; }

private:
    struct Blueprints {
        std::vector<int> learned;
        Upgrades upgrades;
    };

    static void SendClientMessage(ClientNotification id);
    static void storeDesign(Designs& designs, int designId, const ShipModelInfo& design);
    BuildShipInfoTempEx* orderAt(int queueIndex);
    Blueprints* blueprintsOf(BlueprintKind kind);
    void addFuel(int fleetId, int64_t he3);

    void do_MSG_RESP_CREATESHIPMODEL(const MSG_RESP_CREATESHIPMODEL& answer);
    void do_MSG_RESP_SHIPMODELINFO(const MSG_RESP_SHIPMODELINFO&, std::span<const MSG_RESP_SHIPMODELINFO_TEMP> designs);
    void do_MSG_RESP_SHIPMODELINFODEL(const MSG_RESP_SHIPMODELINFODEL&,
                                      std::span<const MSG_RESP_SHIPMODELINFO_TEMP> designs);
    void do_MSG_RESP_TRADESHIPMODELINFO(const MSG_RESP_TRADESHIPMODELINFO& answer);
    void do_MSG_RESP_CREATESHIPINFO(const MSG_RESP_CREATESHIPINFO& answer,
                                    std::span<const MSG_RESP_CREATESHIPINFO_TEMP> orders);
    void do_MSG_RESP_CREATESHIP(const MSG_RESP_CREATESHIP& answer);
    void do_MSG_RESP_CANCELSHIP(const MSG_RESP_CANCELSHIP& answer);
    void do_MSG_RESP_SPEEDSHIP(const MSG_RESP_SPEEDSHIP& answer);
    void do_MSG_RESP_SHIPCREATINGCOMPLETE(const MSG_RESP_SHIPCREATINGCOMPLETE& notice);
    void do_MSG_RESP_DESTROYSHIP(const MSG_RESP_DESTROYSHIP& refund);

    void do_MSG_RESP_SHIPBODYINFO(const MSG_RESP_SHIPBODYINFO& answer, std::span<const Unaligned<int16_t>> partIds);
    void do_MSG_RESP_SHIPBODYUPGRADE(const MSG_RESP_SHIPBODYUPGRADE& answer);
    void do_MSG_RESP_SPEEDSHIPBODYUPGRADE(const MSG_RESP_SPEEDSHIPBODYUPGRADE& answer);
    void do_MSG_RESP_SHIPBODYUPGRADECOMPLETE(const MSG_RESP_SHIPBODYUPGRADECOMPLETE& notice);
    void do_MSG_RESP_SHIPBODYUPGRADEINFO(const MSG_RESP_SHIPBODYUPGRADEINFO& answer,
                                         std::span<const MSG_RESP_SHIPBODYUPGRADEINFO_TEMP> parts);

    void do_MSG_RESP_ARRANGESHIPTEAM(const MSG_RESP_ARRANGESHIPTEAM&, std::span<const MSG_SHIPTEAM_NUM> ships);
    void do_MSG_RESP_GALAXYSHIP(const MSG_RESP_GALAXYSHIP& answer, std::span<const MSG_RESP_GALAXYSHIP_TEMP> fleets);
    void do_MSG_RESP_CREATESHIPTEAM(const MSG_RESP_CREATESHIPTEAM& answer);
    void do_MSG_RESP_EDITSHIPTEAM(const MSG_RESP_EDITSHIPTEAM& answer);
    void do_MSG_RESP_DELSHIPTEAMBROADCAST(const MSG_RESP_DELSHIPTEAMBROADCAST& notice);
    void do_MSG_RESP_MOVESHIPTEAM(const MSG_RESP_MOVESHIPTEAM& answer);
    void do_MSG_RESP_DIRECTIONSHIPTEAM(const MSG_RESP_DIRECTIONSHIPTEAM& answer);
    void do_MSG_RESP_LOADSHIPTEAM(const MSG_RESP_LOADSHIPTEAM& answer);
    void do_MSG_RESP_UNLOADSHIPTEAM(const MSG_RESP_UNLOADSHIPTEAM& answer);
    void do_MSG_SHIPTEAMHOLDGALAXY(const MSG_SHIPTEAMHOLDGALAXY&, std::span<const MSG_HOLDGALAXY_TEMP> galaxies);
    void do_MSG_RESP_JUMPGALAXYSHIP(const MSG_RESP_JUMPGALAXYSHIP& answer);
    void do_MSG_RESP_SHIPTEAMINFO(const MSG_RESP_SHIPTEAMINFO& details);
    void do_MSG_RESP_TEAMMODELINFO(const MSG_RESP_TEAMMODELINFO&, std::span<const TeamModel> templates);
    void do_MSG_RESP_VIEWJUMPSHIPTEAM(const MSG_RESP_VIEWJUMPSHIPTEAM& details);

    // These change nothing that is kept here; their screens read them.
    void do_MSG_RESP_TARGETSHIPTEAM(const MSG_RESP_TARGETSHIPTEAM&) {}
    void do_MSG_RESP_LOADSHIPTEAMALL(const MSG_RESP_LOADSHIPTEAMALL&) {}
    void do_MSG_RESP_GOTORESOURCESTAR(const MSG_RESP_GOTORESOURCESTAR&) {}
    void do_MSG_RESP_UNIONFLAGSHIP(const MSG_RESP_UNIONFLAGSHIP&) {}
    void do_MSG_RESP_UPGRADEFLAGSHIP(const MSG_RESP_UPGRADEFLAGSHIP&) {}
    void do_MSG_RESP_EDITSHIPTEAM2(const MSG_RESP_COMMANDEREDITSHIPTEAM&) {}
    void do_MSG_RESP_ECTYPESTATE(const MSG_RESP_ECTYPESTATE&) {}

    Designs ownDesigns_, deletedDesigns_, marketDesigns_, corpsDesigns_;
    std::vector<BuildShipInfoTempEx> queue_;
    int maxShipsPerOrder_ = 0;
    int lastBuildAmount_ = 1;

    Blueprints hulls_, parts_;
    int upgradeSpeedUpPercent_ = 0;

    std::map<int, MSG_SHIPTEAM_NUM> stock_;
    Fleets galaxyFleets_, homeFleets_;
    std::map<int, MSG_RESP_SHIPTEAMINFO> fleetDetails_;
    std::map<int, MSG_RESP_VIEWJUMPSHIPTEAM> jumpingFleets_;
    std::vector<TeamModel> templates_;
    std::vector<MSG_HOLDGALAXY_TEMP> heldGalaxies_;
    std::vector<MSG_RESP_JUMPGALAXYSHIP> jumpGalaxies_;
};
