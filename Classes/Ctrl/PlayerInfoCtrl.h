#pragma once

#include <array>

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
#include "Ctrl/ShipInfoCtrl.h"
#include "Ctrl/TaskInfoCtrl.h"
#include "Ctrl/TechInfoCtrl.h"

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

    PlayerInfo& getPlayerInfo() { return player_; }
    uint64_t getVunId() const { return player_.accountId; }
    int getGuid() const { return player_.playerId; }

    /// Change a record in place, then store it again to announce the change.
    MSG_ROLE_INFO& getPlayerRoleInfo() { return player_.role; }
    void setPlayerRoleInfo(const MSG_ROLE_INFO& role);
    MSG_RESP_PLAYERRESOURCE& getPlayerResourceInfo() { return player_.resources; }
    void setPlayerResourceInfo(const MSG_RESP_PLAYERRESOURCE& resources);

    int64_t stock(Resource resource) const { return stockOf(player_.resources, resource); }
    void addCommonResource(Resource resource, int64_t amount, Notify notify);
    void reduceCommonResource(Resource resource, int64_t amount, Notify notify);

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
    /// In the order in which they subscribe, and so hear a message that they share.
    std::array<CModuleBase*, 12> subControllers();

    PlayerInfo player_;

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
