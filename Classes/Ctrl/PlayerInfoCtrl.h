#pragma once

#include <array>
#include <set>

#include "Ctrl/BuildInfoCtrl.h"
#include "Ctrl/CCommanderCtrl.h"
#include "Ctrl/CConsortiaInfoCtrl.h"
#include "Ctrl/CEctypeInfoCtrl.h"
#include "Ctrl/CLotteryCtrl.h"
#include "Ctrl/CTradeInfoCtrl.h"
#include "Ctrl/FriendInfoCtrl.h"
#include "Ctrl/FrightInfoCtrl.h"
#include "Ctrl/PlayerInfo.h"
#include "Ctrl/PropsInfoCtrl.h"
#include "Ctrl/RandomNames.h"
#include "Ctrl/ShipInfoCtrl.h"
#include "Ctrl/TaskInfoCtrl.h"
#include "Ctrl/TechInfoCtrl.h"
#include "Net/Records/Account.h"
#include "engine/core/Clock.h"

struct MSG_RESP_MAPBLOCK;

/// Whether a change of a stock is announced at once.
enum class Notify : bool { No, Yes };

/// The root of the player's state: the player record, and the controllers of everything else.
class PlayerInfoCtrl : public CModuleBase {
public:
    static PlayerInfoCtrl& sharePlayerInfoCtrl();
    /// Unsubscribes it and lets it go at the end of the frame. The next use makes a new one.
    static void releasePlayerInfoCtrl();

    /// Subscribes every controller afresh, and waits for the start-up messages again.
    void initMesageFunc();
    void clear() override;

    /// Posts a client notification, with a copy of the payload if it has one.
    static void SendClientMessage(ClientNotification id, std::string_view payload = {});

    // Login data.

    /// Ends a successful sign-in, and moves loading on to the connection.
    void SetPlayerInfo(uint64_t accountId, std::string_view registerName, std::string_view sessionKey);
    /// Keeps the first 31 bytes, less their blanks.
    void setRegisterName(std::string_view name);
    const std::string& getRegetstName() const { return registerName_; }
    /// 1 when a new role is to be registered.
    int getRegisterFlag() const { return registerFlag_; }
    void setRegisterFlag(int flag) { registerFlag_ = flag; }
    /// -1 for none.
    int GetGameServerId() const { return gameServerId_; }
    void SetGameServerId(int id) { gameServerId_ = id; }
    const std::optional<MSG_RESP_GAMESERVERLIST>& getGameServerList() const { return gameServers_; }
    void setGameServerList(const MSG_RESP_GAMESERVERLIST& list) { gameServers_ = list; }
    static constexpr int getPlatId() { return 1014219901; }
    std::string getRandomName() const { return randomNames_.draw(); }

    /// Friends from the social platform are accepted and not used.
    void AddFacebookFriend(uint64_t /*accountId*/, uint64_t /*friendId*/, std::string_view /*name*/) {}
    void AddFacebookFriendEnd() {}

    // Loading, which ends when each awaited message has arrived.

    void AddLoadingMsg();
    void AddInitMsg(int id) { awaited_.insert(id); }
    /// Notes an arrival. True for the one that ends loading.
    bool CheckInitMsg(int id) { return awaited_.erase(id) && awaited_.empty(); }
    bool isLoading() const { return !awaited_.empty(); }
    void ClearInitMsg() { awaited_.clear(); }
    void SetLoadingFinish();

    /// Notes that the role record, which holds the server's time, has just arrived.
    void saveServerTime() { roleArrival_ = engine::clock::now(); }
    /// Whole seconds since then.
    int64_t getElapseTime() const { return (engine::clock::now() - roleArrival_) / std::chrono::seconds(1); }

    // The player's records.

    PlayerInfo& getPlayerInfo() { return player_; }
    uint64_t getVunId() const { return player_.accountId; }
    int getGuid() const { return player_.playerId; }

    /// Change a record in place, then store it again to announce the change.
    MSG_ROLE_INFO& getPlayerRoleInfo() { return player_.role; }
    void setPlayerRoleInfo(const MSG_ROLE_INFO& role);
    MSG_RESP_PLAYERRESOURCE& getPlayerResourceInfo() { return player_.resources; }
    void setPlayerResourceInfo(const MSG_RESP_PLAYERRESOURCE& resources);

    const MSG_RESP_TASKINFO& getPlayerTaskInfo() const { return tasks_.taskInfo(); }
    void setPlayerTaskInfo(const MSG_RESP_TASKINFO& quests);

    MSG_RESP_BUILDINFO& getPlayerBuildInfo() { return buildings_.getBuildInfo(); }
    void setPlayerBuildInfo(const MSG_RESP_BUILDINFO& buildings);
    CLIENT_TECHINFO& getPlayerTechInfo() { return technologies_.getTechInfo(); }
    void setPlayerTechInfo(const CLIENT_TECHINFO& technologies) { technologies_.setTechInfo(technologies); }
    void setFriendLevelInfo(const MSG_RESP_FRIENDLEVEL& levels) { friends_.setFriendLevelInfo(levels); }

    int getEctypeId() const { return instances_.getEctypeId(); }
    void setEctypeId(int instanceId) { instances_.setEctypeId(instanceId); }
    int getTollgateId() const { return instances_.getTollgateId(); }
    /// Also writes it into the role record, without announcing that.
    void setTollgateId(int stageId);
    MSG_RESP_ECTYPESTATE getEctypeInfo() const { return instances_.getEctypeInfo(); }

    void moveHome(int mapBlock, int galaxyId);
    int getBadge() const { return player_.role.badges; }
    int64_t stock(Resource resource) const { return stockOf(player_.resources, resource); }
    void addCommonResource(Resource resource, int64_t amount, Notify notify);
    void reduceCommonResource(Resource resource, int64_t amount, Notify notify);

    // Timed effects and production.

    /// Each queue's seconds count from `receivedAt`. One that has run out stays in the list.
    struct TimeQueues {
        std::vector<MSG_RESP_TIMEQUEUE_TEMP> entries;
        engine::clock::TimePoint receivedAt;
    };
    const TimeQueues& GetTimeQueue() const { return timeQueues_; }
    /// Whether it is listed, even if it has run out.
    bool isHaveTimeQueueStateByType(enPlayerTimeQueueType type) const;
    /// Negative when more were used than the day allows.
    int getAvableLuckyDrawTimes() const;
    /// The bonus that the effect gives while it runs, as a fraction.
    float GetBufferValue(enPlayerTimeQueueType type) const { return runningBonus(type) / 100.0f; }
    /// The bonus from research and effects on the production of funds, metal or He3, in percent.
    int GetAddPersent(Resource resource) const;
    /// What all buildings produce, with the bonus.
    int GetOutMoney() { return production(Resource::Funds); }
    int GetOutGas() { return production(Resource::He3); }
    int GetOutMetal() { return production(Resource::Metal); }
    /// What one building of that level produces, without it.
    static int GetBulidingMoney(int level) { return baseProduction(Resource::Funds, level); }
    static int GetBulidingGas(int level) { return baseProduction(Resource::He3, level); }
    static int GetBulidingMetal(int level) { return baseProduction(Resource::Metal, level); }

    BuildInfoCtrl& GetBulidInfoCtrl() { return buildings_; }
    TaskInfoCtrl& GetTaskInfoCtrl() { return tasks_; }
    TechInfoCtrl& GetTechInfoCtrl() { return technologies_; }
    ShipInfoCtrl& GetShipInfoCtrl() { return ships_; }
    FriendInfoCtrl& GetFriendInfoCtrl() { return friends_; }
    PropsInfoCtrl& GetPropsInfoCtrl() { return items_; }
    FrightInfoCtrl& GetFightInfoCtrl() { return fights_; }
    CEctypeInfoCtrl& GetEctypeInfoCtrl() { return instances_; }
    CTradeInfoCtrl& GetTradeInfoCtrl() { return trading_; }
    CCommanderCtrl& GetCommanderInfoCtrl() { return commanders_; }
    CConsortiaInfoCtrl& GetConsortiaInfoCtrl() { return corps_; }

private:
    void initPlayerInfo();
    void initsubInfoCtrl();

    /// In the order in which they subscribe, and so hear a message that they share.
    std::array<CModuleBase*, 12> subControllers();

    void addHandlers();
    void recvPlayerDataAfterLogin(const SMessage& message) { DealMsg(message); }
    void onRoleInfo(const MSG_ROLE_INFO& role);
    void onMapSize(const MSG_RESP_MAPBLOCK& map);
    void onBuildingStarted(const MSG_RESP_CREATEBUILD& answer);
    void onRenamed(const MSG_RESP_UPDATEPLAYERNAME& answer);
    void onNameFlag(const MSG_RESP_MODIFY_NAME_FLAG& answer) { player_.hasChosenName = answer.hasChosenName; }
    void onLotteryStatus(const MSG_RESP_LOTTERYSTATUS& status) { player_.role.drawsUsed = status.drawsUsed; }
    void onHomeMoved(const MSG_RESP_MOVEHOME& move);
    void onTimeQueues(const MSG_RESP_TIMEQUEUE&, std::span<const MSG_RESP_TIMEQUEUE_TEMP> queues);
    void onRating(const MSG_RESP_START_RATING& answer) { player_.ratingState = answer.ratingState; }
    void onPortraitSet(const MSG_RESP_SET_HEADPORTRAIT& answer);
    void onSignInInfo(const MSG_RESP_SIGNIN_INFO& info);
    void onSignIn(const MSG_RESP_SIGNIN& award);
    void onResourcesBought(const MSG_RESP_BUY_RESOURCE& purchase);
    void onRecvAccountBindResult(const CLIENT_ACCOUNT_BIND_RESULT& binding);

    /// In percent.
    int runningBonus(enPlayerTimeQueueType type) const;
    int production(Resource resource);
    static int baseProduction(Resource resource, int level);

    PlayerInfo player_;
    int registerFlag_ = 0;
    std::string registerName_;
    int gameServerId_ = -1;
    std::optional<MSG_RESP_GAMESERVERLIST> gameServers_;
    RandomNames randomNames_;
    std::set<int> awaited_;
    engine::clock::TimePoint roleArrival_ = engine::clock::now();
    TimeQueues timeQueues_;

    BuildInfoCtrl buildings_;
    TaskInfoCtrl tasks_;
    TechInfoCtrl technologies_;
    ShipInfoCtrl ships_;
    FriendInfoCtrl friends_;
    PropsInfoCtrl items_;
    FrightInfoCtrl fights_;
    CEctypeInfoCtrl instances_;
    CTradeInfoCtrl trading_;
    CCommanderCtrl commanders_;
    CLotteryCtrl lottery_;
    CConsortiaInfoCtrl corps_;
};

inline PlayerInfoCtrl& playerState() { return PlayerInfoCtrl::sharePlayerInfoCtrl(); }
