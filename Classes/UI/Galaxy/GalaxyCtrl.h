#pragma once

#include "Common/Widgets/DragView.h"
#include "Ctrl/GalaxyMapCtrl.h"

class GalaxyGrid;
class GalaxyMenu;
struct MSG_RESP_MOVEHOME;
struct MSG_RESP_OPERATECONSORTIABRO;
struct MSG_RESP_TIMEQUEUE;
struct MSG_RESP_TIMEQUEUE_TEMP;

/// The galaxy map. It holds only the three by three areas around the window, asks the server for those
/// that come near, and fills the cells of those that have left with the answers.
class GalaxyCtrl : public DragView {
public:
    GalaxyCtrl();
    ~GalaxyCtrl() override;

    static GalaxyCtrl* sharedGalaxyCtrl();
    bool init() override;

    /// Each selects a galaxy, centres the map on it and loads the map afresh.
    bool goToGalaxy(int galaxyId);
    bool goToGalaxy(int x, int y);
    /// The visited galaxy stands in for the home.
    void goToHomeGalaxy();

    /// The flag is a FightFlag.
    void setFightFlagById(int galaxyId, int flag);
    /// The cell that shows a galaxy, or else one that did and has not been filled since. Null for none.
    GalaxyGrid* getEnterGalaxyById(int galaxyId) const;
    int currentGalaxy() const { return currentGalaxy_; }
    /// Whether cells still wait for their labels.
    bool isFilling() const { return !pendingLabels_.empty(); }

    void showEmptyGalaxy(bool show);
    bool getIsShowEmptyGalaxy() const { return showEmpty_; }
    static constexpr int getGalaxyWidth() { return GalaxyMapCtrl::kCellSize; }

    void update(float seconds) override;
    void onEnter() override;
    void onExit() override;
    void onTouchesBegan(engine::Touches touches) override;

private:
    void fitMapToServer();
    void refreshGalaxys();
    void reFrushMap();
    int getcurAreaId() const;
    void sendRequestMap(int centreArea);
    bool isShown(int areaId) const;

    bool isGalaxyExist(int galaxyId) const;
    void appendGalaxyData(const MSG_RESP_MAPAREA& area);
    GalaxyGrid& takeFreeCell();
    void freeCell(GalaxyGrid& cell);
    void enforceUpdateShowItem();
    void buildNextLabels();
    void select(int galaxyId);

    void galaxyTapped(engine::Node* sender);
    void onMigration();
    void delayPop(float);
    void doMigration();

    void handleMoveHome(const MSG_RESP_MOVEHOME& answer);
    void onRespOperateConsortiabro(const MSG_RESP_OPERATECONSORTIABRO& notice);
    void handleUpdateRoleInfo();
    void handleFightGalaxyBegin(const MSG_FIGHTGALAXYBEGIN& fight) { noteFight(fight.galaxyId, true); }
    void handleFightGalaxyOver(const MSG_FIGHTGALAXYOVER& fight) { noteFight(fight.galaxyId, false); }
    void noteFight(int galaxyId, bool running);
    void onRecvMsgTimeQueue(const MSG_RESP_TIMEQUEUE&, std::span<const MSG_RESP_TIMEQUEUE_TEMP> queues);

    std::vector<engine::Ref<GalaxyGrid>> cells_, pendingLabels_;
    std::vector<int> shownAreas_;
    int centreArea_ = 0;
    int currentGalaxy_ = 0, tappedGalaxy_ = 0;
    bool showEmpty_ = true;
    engine::Ref<engine::Node> background_;
    engine::Ref<GalaxyMenu> menu_;
};
