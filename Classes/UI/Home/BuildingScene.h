#pragma once

#include <optional>

#include "Common/Widgets/DragView.h"
#include "Net/Records/Buildings.h"

class QenBuild;

enum BuildingSceneEvent {
    BUILDING_EVENT_USE = 1,  ///< a tap on a building's bubble
    BUILDING_EVENT_TAP,
    BUILDING_EVENT_TAP_SELECTED,
    BUILDING_EVENT_TAP_OTHER,
    BUILDING_EVENT_TAP_GROUND,
    BUILDING_EVENT_ADDED,
    BUILDING_EVENT_CANCEL_PLACE,
    BUILDING_EVENT_CONFIRM_PLACE,
    BUILDING_EVENT_DRAG_END,
};

/// What the home planet and the space port share: a map with buildings, of which one may be selected, moved or placed.
/// A subclass's onEnter() calls this one, which runs init(), and then sets its map up.
class BuildingScene : public DragView {
public:
    enum SceneState { SCENE_IDLE, SCENE_SELECTED, SCENE_PLACING };

    /// The state machine that every input goes through. An event may raise another.
    void processEvent(BuildingSceneEvent event, QenBuild* building);
    /// Drops the selection, or the new building that is being placed.
    void unselectBuilding();
    QenBuild* getSelectedBuilding() const { return selectedBuilding; }
    SceneState getSceneState() const { return sceneState; }

    /// The first building with such a record, or null.
    QenBuild* getBuildByBuildID(BuildingKind kind) const;
    QenBuild* getBuildByIndexID(int index) const;
    QenBuild* getBuildInfo(BuildingKind kind, int index) const;
    void focusBuilding(BuildingKind kind);

    /// Puts a new building on the map for the player to place: now, or when the next building list has come.
    void AddBuilding(BuildingKind kind, bool automatic);
    void AddBuildingDelay(BuildingKind kind) { pendingAutoAddType = kind; }
    void clearCoveredBuilding();

    virtual void showBuildingBg(bool show);
    virtual void showBuildingName(bool show);
    /// Marks the building as covered or free.
    virtual void hitTest(QenBuild* building, bool withSound);
    /// Between the position in a building's record and a point of the map.
    virtual engine::Point convertBuildingPosToMap(engine::Point position) const { return position; }
    virtual engine::Point convertMapPosToBuilding(engine::Point point) const { return point; }

    bool init() override;
    void onEnter() override;
    /// Ends all of the scene's observations, and takes the buildings off the map.
    void onExit() override;
    void onTouchesBegan(engine::Touches touches) override;
    void onTouchesMoved(engine::Touches touches) override;
    void onTouchesEnded(engine::Touches touches) override;

    // What the action bar asks for. Nothing happens unless a building with a record is selected.

    void startUpgrade();
    void cancelUpgrade();
    void viewBuildInfo();
    void enterBuild();

    /// Opens the screen that belongs to a kind, if it has one.
    static void showBuildingDialog(BuildingKind kind);
    /// Fills the first "{Assault}", "{Endure}", "{Range}" and "{Backfill}" of a text with the figures of a level.
    static std::string checkFortificationInfo(std::string text, BuildingKind kind, int level);

protected:
    static constexpr engine::Point kNoCell{-1, -1};

    /// Makes the building nodes anew from the player's list.
    virtual void initBuildInfo() = 0;
    /// These move a new building to where it is first offered.
    virtual engine::Point findFreePositionFromMap(QenBuild* building) = 0;
    virtual engine::Point findAutoAddedPositionFromMap(QenBuild* building) { return findFreePositionFromMap(building); }
    virtual void afterRespCreatebuild(const MSG_RESP_CREATEBUILD&) {}

    /// Adds a node for a record, at its depth and with its countdown running.
    QenBuild* addStandingBuilding(engine::Point position, MSG_RESP_BUILDINFO_TEMP& record);
    void removeBuilding(QenBuild* building);
    /// Leaves the scene idle, with nothing selected.
    void removeAllBuildings();
    /// For a subclass that has moved the selected building with this touch: sets `buildingDragged` once it is no tap.
    void noteBuildingDrag(const engine::Touch& touch);

    engine::Weak<QenBuild> selectedBuilding;
    engine::Point dragOffset;  ///< where the touch went down, in the selected building's space
    std::vector<engine::Ref<QenBuild>> buildings;
    engine::Point lastCreatedPosition, lastCreatedCell = kNoCell, previousCreatedCell = kNoCell;
    SceneState sceneState = SCENE_IDLE;
    bool buildingDragArmed = false, buildingDragged = false;
    engine::Point touchDownPoint;
    bool emptyTapWhileIdle = false, buildingTapped = false;  ///< of the last tap
    bool namesShownWhileDragging = false;
    std::optional<BuildingKind> pendingAutoAddType;

private:
    void processIdle(BuildingSceneEvent event, QenBuild* building);
    void processSelected(BuildingSceneEvent event, QenBuild* building);
    void processPlacing(BuildingSceneEvent event, QenBuild* building);
    void select(QenBuild* building, SceneState state);
    void useBuilding(const QenBuild* building);
    void dropSelected();
    void finishMove();
    void centerOn(const QenBuild& building);
    /// A coordinate of a map point as a building's record keeps it.
    static uint16_t storedCoordinate(float coordinate);

    // The server's answers and the client's notifications.

    void observeAnswers();
    void handleCreateBuild(const MSG_RESP_CREATEBUILD& answer);
    void handleBuildingFinish(const MSG_RESP_BUILDCOMPLETE& notice);
    void handleCancelBuild(const MSG_RESP_CANCELBUILD& answer);
    /// The countdown reads the shortened time from the record.
    void handleSpeedBuild(const MSG_RESP_SPEEDBUILDING&) {}
    void handleConsortiaBuilding(const MSG_RESP_CONSORTIABUILDING& answer) { showNewLevel(answer.index); }
    void handleResourceWarehouse(const MSG_RESP_STORAGERESOURCE& stock) { storageStock = stock; }
    void handlePlayerBuildInfo();
    /// Starts the countdown of the building with that index.
    void consortiaBuildingImpl(int index);
    /// Gives a new record to the placed building that waits for it. Null when none does.
    QenBuild* bindNewBuilding(MSG_RESP_BUILDINFO_TEMP& record);
    /// False when the building is not on this scene.
    bool showNewLevel(int index);
    /// Only for the selected building: the bar acts on no other.
    void refillButtons(const QenBuild* building);
    const MSG_RESP_BUILDINFO_TEMP* selectedRecord() const;

    // From the buttons of a building that is being placed to its request.

    bool isPlacing() const { return sceneState == SCENE_PLACING && selectedBuilding; }
    void handleUserConfirm();
    void handleUserCancel();
    void _onMinTimeSpeedUpCallback(int choice);
    void checkBuildNeedResource();
    void onBuildBuyResourceConfirm();
    void onBuildBuyResourceCancel() { handleUserCancel(); }

    void viewBuildInfoOnUserPlanet(BuildingKind kind, int level) const;
    static void viewBuildInfoOnResPlanet(BuildingKind kind, int level);

    MSG_RESP_STORAGERESOURCE storageStock{};
    std::optional<int> soonestQueueRecord;  ///< its index, while the player is asked to finish it
};
