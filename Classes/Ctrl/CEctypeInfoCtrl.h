#pragma once

#include "Ctrl/CModuleBase.h"
#include "Net/Records/Instances.h"

/// How far the player has come.
struct CLIENT_ECTYPEINFO {
    int highestPassed = -1;
    int stageId = 0;
    MSG_RESP_ECTYPESTATE state{};
};

/// The player's progress in instances, and the state of the league.
class CEctypeInfoCtrl : public CModuleBase {
public:
    void Init() override;
    /// Keeps the last fleets, and whether the league's are set.
    void clear() override;

    /// The highest instance passed; -1 for none.
    int getEctypeId() const { return progress_.highestPassed; }
    void setEctypeId(int instanceId) { progress_.highestPassed = instanceId; }
    int getTollgateId() const { return progress_.stageId; }
    void setTollgateId(int stageId) { progress_.stageId = stageId; }
    MSG_RESP_ECTYPESTATE getEctypeInfo() const;

    /// The instance played last, -1 for none, and the fleets that were sent into it.
    int getLastEctypeId() const { return lastInstance_; }
    void setLasetEctypeId(int instanceId) { lastInstance_ = instanceId; }
    const std::vector<int>& getLastFleets() const { return lastFleets_; }
    void setLastFleets(std::vector<int> fleetIds) { lastFleets_ = std::move(fleetIds); }

    const MSG_RESP_MATCHINFO& GetMatchInfo() const { return matchInfo_; }
    const MSG_RESP_MATCHPAGE& GetMathcPage() const { return matchPage_; }
    bool getIsInLeague() const { return league_ != League::Out; }
    /// In the league, but not in a fight.
    bool isWaitingInLeague() const { return league_ == League::Waiting; }
    /// Not 0 once the fleets for the league are set.
    int getFleetSetStatus() const { return fleetSetStatus_; }

private:
    enum class League { Out, Fighting, Waiting };

    void do_MSG_RESP_ECTYPESTATE(const MSG_RESP_ECTYPESTATE& answer);
    /// Through the player-state controller, which keeps the stage in the role record too.
    void do_MSG_RESP_PASS_TOLLGATE(const MSG_RESP_PASS_TOLLGATE& answer);
    void do_MSG_RESP_ECTYPEPASS(const MSG_RESP_ECTYPEPASS&, std::span<const int32_t> passed);
    void do_MSG_RESP_MATCHINFO(const MSG_RESP_MATCHINFO& answer) { matchInfo_ = answer; }
    void do_MSG_RESP_MATCHPAGE(const MSG_RESP_MATCHPAGE& answer) { matchPage_ = answer; }
    void do_MSG_RESP_MATCHSHIPTEAM_FLAG(const MSG_RESP_MATCHSHIPTEAM_FLAG& answer) { fleetSetStatus_ = answer.status; }

    CLIENT_ECTYPEINFO progress_;
    MSG_RESP_MATCHINFO matchInfo_{};
    MSG_RESP_MATCHPAGE matchPage_{};
    League league_ = League::Out;
    int fleetSetStatus_ = 0;
    int lastInstance_ = -1;
    std::vector<int> lastFleets_;
};
