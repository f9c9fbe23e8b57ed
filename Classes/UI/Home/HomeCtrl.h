#pragma once

#include <map>
#include <set>

#include "UI/Home/BuildingScene.h"
#include "engine/core/Clock.h"

class RobotNPC;
struct MSG_RESP_GETSTORAGERESOURCE;

/// The home planet: its buildings on a diamond of level ground, what they produce, and the life around them.
class HomeCtrl : public BuildingScene {
public:
    static HomeCtrl* sharedHomeCtrl() { return &engine::service<HomeCtrl>(); }

    void collectHe3(int index, bool playSound) { collect(BuildingKind::He3Refinery, index, playSound); }
    void collectMetal(int index, bool playSound) { collect(BuildingKind::MetalMine, index, playSound); }
    void collectGold(int index, bool playSound) { collect(BuildingKind::House, index, playSound); }
    /// Does nothing for a kind that produces nothing.
    void collect(BuildingKind producer, int index, bool playSound);
    /// Collects from the selected building.
    void harvest();

    /// The tip bubble of the first building of a kind.
    void showBuildingIcons(BuildingKind kind, bool show);
    void checkBuildingIcons(float = 0);

    void onEnter() override;
    void onExit() override;
    void onTouchesMoved(engine::Touches touches) override;

private:
    void initBuildInfo() override;
    engine::Point findFreePositionFromMap(QenBuild* building) override;
    void afterRespCreatebuild(const MSG_RESP_CREATEBUILD& answer) override;
    bool isOnGround(const QenBuild& building, float margin) const;
    void pointGuideAtBuilding();

    /// Unless it is `fresh`, a building that is seen for the first time is ready to be collected.
    bool addCollectTime(int index, bool fresh);
    void updateCollectTime(int index);
    void checkShowCollectIcon(int index);
    void showCollectResIcon(float);
    void onRespGetStorgeResource(const MSG_RESP_GETSTORAGERESOURCE& answer);
    void onRespOnlineAward() { checkBuildingIcons(); }

    void addDecorations();
    void showPlane(float);

    engine::Ref<engine::Node> tileMap, planeLayer, meteorEffect;
    engine::Ref<RobotNPC> robot;
    std::map<int, engine::clock::TimePoint> collectTimes;  ///< by building index
    std::set<int> collectWaiting;                          ///< collected too recently to show a bubble
};
