#pragma once

#include <array>

#include "Ctrl/BuildingRules.h"
#include "Ctrl/CModuleBase.h"
#include "Net/Records/Buildings.h"
#include "engine/core/Clock.h"

/// Which stocks cover a cost. True when all do.
struct CostCover {
    bool metal, he3, funds;
    explicit operator bool() const { return metal && he3 && funds; }
};

/// The buildings of the planet on show, and how many of each kind stand at home.
class BuildInfoCtrl : public CModuleBase {
public:
    using Building = MSG_RESP_BUILDINFO_TEMP;

    void Init() override;
    void clear() override { list_ = {}; }

    void SetBuildInfo(const MSG_RESP_BUILDINFO& list);
    MSG_RESP_BUILDINFO& getBuildInfo() { return list_; }
    std::span<Building> buildings() { return entriesOf(list_); }

    /// Null for none. A new list or a demolition may put another building in its place.
    Building* GetBulidInfoInfoByID(int index);
    Building* GetBulidInfoByPos(int x, int y);
    /// The highest finished one of a kind.
    Building* GetBulidInfo(BuildingKind kind);
    int getAllBuildingNumberByID(BuildingKind kind) const;

    /// These speak of the home planet, whichever is on show. A level is -1 for none.
    int getBuildingLevelByID(BuildingKind kind) const;
    int getAlreadyBuildNumberByID(BuildingKind kind) const;
    int getCivicCenterLevel() const { return getBuildingLevelByID(BuildingKind::CivicCenter); }
    int getBuildLimitByID(BuildingKind kind) const;

    /// When a building's remaining time was received; the epoch when it was cleared.
    engine::clock::TimePoint timeBase(int index) const;
    /// What is left of that time now.
    int secondsLeft(const Building& building) const;

    static BuildCost getCostResourceFromID(BuildingKind kind, int level, BuildingClass where);
    static int getCostTimeFromID(BuildingKind kind, int level, BuildingClass where);
    static CostCover GetBuildNeedResourceIsEnough(const BuildCost& cost);

    /// The player-state controller passes this one on. A new building lies at (0, 0) until it is placed.
    void do_MSG_RESP_CREATEBUILD(const MSG_RESP_CREATEBUILD& answer);

    /// Whether a fight has begun on the visited planet and is not over yet.
    bool isFighting() const { return fighting_; }
    void setFighting(bool fighting) { fighting_ = fighting; }

private:
    struct Tally {
        uint8_t standing = 0;
        int8_t highestLevel = -1;
    };

    void do_MSG_RESP_BUILDCOMPLETE(const MSG_RESP_BUILDCOMPLETE& notice);
    void do_MSG_RESP_CANCELBUILD(const MSG_RESP_CANCELBUILD& answer);
    void do_MSG_RESP_DELETEBUILD(const MSG_RESP_DELETEBUILD& answer);
    void do_MSG_RESP_SPEEDBUILDING(const MSG_RESP_SPEEDBUILDING& answer);
    void do_MSG_RESP_CONSORTIABUILDING(const MSG_RESP_CONSORTIABUILDING& answer);
    void do_MSG_RESP_SPEEDFRIENDBUILDING(const MSG_RESP_SPEEDFRIENDBUILDING& answer);
    void do_MSG_RESP_MOVEBUILD(const MSG_RESP_MOVEBUILD& answer);
    void do_MSG_RESP_BUILDINGDEATHCOMPLETE(const MSG_RESP_BUILDINGDEATHCOMPLETE& notice);
    /// A friend's planet: its screens read it themselves.
    void do_MSG_RESP_BUILDINFOFRIEND(const MSG_RESP_BUILDINFOFRIEND&) {}

    Tally tallyOf(BuildingKind kind) const;
    void tally(const Building& building, bool isNew);
    void setTimeBase(int index, engine::clock::TimePoint time);
    void shortenWork(int index, int seconds);
    void endWork(int index);

    MSG_RESP_BUILDINFO list_{};
    std::array<Tally, 64> tallies_{};
    std::array<engine::clock::TimePoint, 200> timeBases_{};
    bool fighting_ = false;
};
