#pragma once

#include "Net/Records/Fleets.h"
#include "engine/scene/Node.h"

class ShipTeam;
class ShipTeamInfoOverview;
class SSPopMenu;

/// The menu of a fleet in the space port. There is one, which lies on the HUD from its first showing on.
class SpacePortFleetMenu : public engine::Node {
public:
    static void show(const ShipTeam* team);
    static void hide();

    bool init() override;
    void onExit() override;

private:
    struct Item;

    void initPopMenu();
    void applyMenuType();
    void initWithHomeType();
    void initWithCorpType();
    void buildMenu(int height, std::initializer_list<Item> items);
    void showPopMenu(const ShipTeam& team);
    void hidePopMenu();
    void onRecvShipteamInfo(const MSG_RESP_SHIPTEAMINFO& fleet);

    void onClickView();
    void onClickTurn();
    void onClickChange();
    void onClickSupplies();
    void onClickDismiss();
    void onClickGoHome();

    static inline engine::Weak<SpacePortFleetMenu> instance_;

    bool isOwnTeam = false;
    int teamId = kNoFleet;
    engine::Ref<ShipTeamInfoOverview> overview;
    engine::Ref<SSPopMenu> popMenu;
};
