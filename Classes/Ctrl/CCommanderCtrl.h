#pragma once

#include <set>

#include "Ctrl/CModuleBase.h"
#include "Net/Records/Commanders.h"
#include "engine/core/Clock.h"

/// A commander's details, and when they came.
struct MSG_RESP_COMMANDERINFOEX : MSG_RESP_COMMANDERINFO {
    engine::clock::TimePoint arrivedAt;
};

/// The player's commanders: a summary of each, the details that have been fetched, and the wait for
/// the next recruit. Every look-up gives null for what is not held.
class CCommanderCtrl : public CModuleBase {
public:
    using Summary = MSG_RESP_COMMANDERBASEINFO_TEMP;
    using Detail = MSG_RESP_COMMANDERINFOEX;

    /// The edit kind that rearranges a fleet which is away from home.
    static constexpr int kEditAway = 2;

    void Init() override;
    void clear() override;

    /// With `request`, missing details are asked for, and MSG_LOCAL_COMMANDERINFO tells of their arrival.
    std::optional<MSG_RESP_COMMANDERINFO> getCommanderDetailInfo(int commanderId, bool request);
    std::optional<Summary> getCommanderBaseInfo(int commanderId);

    Summary* GetBaseInfoById(int commanderId);
    Detail* GetInfoExById(int commanderId);
    MSG_RESP_COMMANDERINFO* GetInfoById(int commanderId) { return GetInfoExById(commanderId); }
    /// The commander of a fleet.
    Detail* getRelateCommanderInfo(int fleetId);
    Summary* getRelateCommanderBaseInfo(int fleetId);

    const std::map<int, Summary>& GetCommanderAllBaseInfo() const { return summaries_; }
    const std::map<int, Detail>& GetCommanderAllDetailInfo() const { return details_; }
    bool hasCommanderBySkillID(int skillId) const;
    int getCurPlayerCommanderNum() const { return static_cast<int>(summaries_.size()); }
    int getCurPlayerComanderCapcity() const;

    /// The wait for the next free recruit in seconds, the moment it counts from, and what is left of it.
    int getNextInviteTime() const { return recruitWait_; }
    engine::clock::TimePoint GetCreateCommTimer() const { return recruitWaitFrom_; }
    int secondsToNextRecruit() const;

    /// Without `force`, only when the details are not held.
    void requestUpdateCommmanderInfo(int commanderId, bool force);
    /// Asks for the states of all commanders, and for the ships that are in no fleet.
    void requestUpdateCommmandersInfo();

    /// Asks to disband a fleet.
    void DeteleCommandShip(int fleetId);
    /// Asks to change a fleet, or to form one if the id is negative. The kind is a FleetEditMode or kEditAway.
    void ModifyCommandShipTeam(int fleetId, std::string_view name, const TeamModel& formation, int commanderId,
                               uint8_t attackTarget, uint8_t attackRange, int editKind);
    void shipTeamCommanderChanged(int commanderId, int fleetId);

private:
    void do_MSG_RESP_CREATESHIPTEAM(const MSG_RESP_CREATESHIPTEAM& answer);
    void do_MSG_RESP_DELSHIPTEAMBROADCAST(const MSG_RESP_DELSHIPTEAMBROADCAST& notice);
    void do_MSG_RESP_CREATECOMMANDER(const MSG_RESP_CREATECOMMANDER& answer);
    void do_MSG_RESP_DELETECOMMANDER(const MSG_RESP_DELETECOMMANDER& answer);
    void do_MSG_RESP_COMMANDERINFO(const MSG_RESP_COMMANDERINFO& answer);
    void do_MSG_RESP_RELIVECOMMANDER(const MSG_RESP_RELIVECOMMANDER& answer);
    void do_MSG_RESP_RESUMECOMMANDER(const MSG_RESP_RESUMECOMMANDER& answer);
    void do_MSG_RESP_CLEARCOMMANDERPERCENT(const MSG_RESP_CLEARCOMMANDERPERCENT& answer);
    void do_MSG_RESP_COMMANDERBASEINFO(const MSG_RESP_COMMANDERBASEINFO& answer, std::span<const Summary> summaries);
    void do_MSG_RESP_REFRESHCOMMANDERBASEINFO(const MSG_RESP_REFRESHCOMMANDERBASEINFO&,
                                              std::span<const MSG_RESP_REFRESHCOMMANDERBASEINFO_TEMP> entries);
    void do_MSG_RESP_COMMANDERUPGRADE(const MSG_RESP_COMMANDERUPGRADE& answer, std::span<const int32_t> consumedIds);

    void do_MSG_RESP_COMMANDERCARD(const MSG_RESP_COMMANDERCARD& draw);
    void do_MSG_RESP_UNIONCOMMANDERCARD(const MSG_RESP_UNIONCOMMANDERCARD& merge);
    void do_MSG_RESP_UNIONDOUBLESKILLCARD(const MSG_RESP_UNIONDOUBLESKILLCARD& merge);
    void do_MSG_RESP_COMMANDERCHANGECARD(const MSG_RESP_COMMANDERCHANGECARD& answer);
    void do_MSG_RESP_UNBINDCOMMANDERCARD(const MSG_RESP_UNBINDCOMMANDERCARD& answer);
    void do_MSG_RESP_EXCHANGE_COMMANDERCARD(const MSG_RESP_EXCHANGE_COMMANDERCARD& answer);

    void do_MSG_RESP_COMMANDERINSERTSTONE(const MSG_RESP_COMMANDERINSERTSTONE& answer);
    void do_MSG_RESP_COMMANDERUNIONSTONE(const MSG_RESP_COMMANDERUNIONSTONE& merge);
    void do_MSG_RESP_COMMANDERPROPERTYSTONE(const MSG_RESP_COMMANDERPROPERTYSTONE& change);

    void startRecruitWait(int seconds);
    void applyReportedState(int commanderId, int state);
    void makeReady(int commanderId);
    void forget(int commanderId);

    std::map<int, Summary> summaries_;
    std::map<int, Detail> details_;
    int recruitWait_ = 0;
    engine::clock::TimePoint recruitWaitFrom_;
    std::set<int> disbanding_;
};
