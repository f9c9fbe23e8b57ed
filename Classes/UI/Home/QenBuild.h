#pragma once

#include <array>
#include <string>

#include "Ctrl/BuildingRules.h"
#include "Net/Records/Buildings.h"
#include "Net/Records/Fights.h"
#include "engine/core/Clock.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class ShapeNode;
class Sprite;
class Texture;
}  // namespace engine

class SButton;
class SMessage;
class SProgressBar;

/// One building, wherever it is drawn: its picture on its footprint, with the countdown, the placing buttons, the
/// selection marks and the bubble that it may carry. Its position is the middle of the footprint.
class QenBuild : public engine::Node {
public:
    using Record = MSG_RESP_BUILDINFO_TEMP;

    /// The side of a footprint's cell, in points.
    static constexpr int kPlanetUnit = 8, kPortUnit = 100;
    /// The z-order while it moves. At rest its y is taken off that.
    static constexpr int kMovingOrder = 10000;

    enum Particle { kWorkStarts = 1, kWorkEnds = 2 };

    /// The record has to outlive the node. Null without one.
    static QenBuild* createWithData(engine::Point position, Record* record);
    /// One that is yet to be placed: it has no record, and carries the confirm and cancel buttons.
    static QenBuild* createBuilding(BuildingKind kind);

    QenBuild(BuildingKind kind, int level);

    void setData(Record* record);
    /// Null only until setData(). It follows a listed building that a demolition moves to another place in the list.
    Record* record() const;
    /// The record's index when it was bound, or -1.
    int index() const { return index_; }
    BuildingKind kind() const { return kind_; }
    void setDetailData(const MSG_RESP_FIGHTINIT_BUILD_TEMP* figures);

    /// The record's place when it was bound. The scenes keep it up to date.
    int gridX = 0, gridY = 0;
    MSG_RESP_FIGHTINIT_BUILD_TEMP battleFigures{};

    // Looks.

    /// It stays hidden until its picture has loaded, whatever is asked.
    void setVisible(bool visible) override;
    void showName(bool visible);
    void showBg(bool visible);
    void updateBuildingFrameName(BuildingKind kind, int level);
    void updateBuildingAnimate();

    engine::Sprite* getBuildingSprite() const { return picture_; }
    engine::Point getBuildingBGPosition() const { return position(); }
    /// In the node's own space.
    engine::Point getHitPos() const;
    /// The footprint, in cells.
    engine::Size getBGSize() const { return cells_; }
    BuildingClass getBuildingClass() const { return class_; }
    std::string getName() const { return name_; }
    virtual bool touchInFrameRect(const engine::Touch& touch) const;
    void guideShowNex(float seconds);

    // Moving.

    void stateCreate() { stateMove(); }
    void stateMove();
    void moveEnd();
    void moveCanceled();
    bool isMoving() const { return moving_; }
    /// Makes the present place the one that moveCanceled() returns to, as after an accepted drop.
    void savePosition() { savedPosition_ = position(); }
    void startAnimation();
    void stopAnimation();
    void setIsCovered(bool covered, bool withSound);
    bool getIsCovered() const { return covered_; }

    // The countdown, which only upgradeFinish() and cancelUpgrade() end.

    void upgrade();
    void upgradeFinish();
    /// False, with nothing changed, for a first construction, which leaves no building.
    bool cancelUpgrade();
    bool isCountingDown() const { return bar_ != nullptr; }
    int getSpareTime() const { return spareSeconds_; }
    void showParticle(int effect);

    // Placing and selection.

    /// The buttons post MSG_LOCAL_BUILD_CONFIRM and MSG_LOCAL_BUILD_CANCEL.
    void AddConfirmButton();
    /// Whether such a notification is about this building.
    bool isSubjectOf(const SMessage& message) const;
    /// Null once either has been tapped.
    SButton* confirmButton() const { return confirm_; }
    SButton* cancelButton() const { return cancel_; }
    void showBgArrow();
    void hideBgArrow();

    // The bubble.

    void showBuildingIcon();
    void removeBuildingIcon();
    /// Floats "name +amount" up from a building that has had a collect bubble.
    void claimResource(std::string_view name, int amount);
    bool touchInIconRect(const engine::Touch& touch) const;
    engine::Sprite* getBuildingIconBg() const { return bubble_; }
    engine::Point getBuildingIconBgPos() const;
    /// That of the bubble's content, within the bubble.
    engine::Point getBuildingIconPos() const;

private:
    static constexpr int kTouchPriority = -62;
    static constexpr int kRingTag = 1;

    enum Order { kFootprintOrder = -2, kGroundOrder, kPictureOrder, kBubbleOrder, kNameOrder, kBarOrder };
    enum class Footprint { Normal, Selected, Covered };

    int unit() const { return class_ == BuildingClass::Planet ? kPlanetUnit : kPortUnit; }
    /// Half the footprint's width on the screen, which is twice half its height.
    float halfWidth() const { return (cells_.width + cells_.height) / 2 * unit(); }
    float pictureTop() const;
    int recordLevel() const;

    void loadImageCallback(engine::Texture* texture);
    void showPicture();
    void placeCaptions();
    void drawFootprint(Footprint look);
    void leaveMoving();
    void orderByDepth();
    void tintFunc();
    void showRange();

    void updateTime(float seconds);

    SButton* addPlacingButton(std::string_view icon, std::string_view ringPicture, int tag);
    void placeButtons();
    void removeButtons();
    void buttonTapped(engine::Node* sender);

    void createResCollectNode(std::string_view picture, float x, float y);
    void createTextNode(std::string_view text, float x, float y);
    void addBubble(std::string_view picture, engine::Point place, engine::Node* content, engine::Point contentPlace);
    void startMatureAnimation();
    void updateBubbleVisibility();

    BuildingKind kind_;
    BuildingClass class_;
    Record* record_ = nullptr;
    int index_ = -1;
    bool listed_ = false;  ///< whether the record is one of the building controller's
    engine::Size cells_;
    std::string name_, pictureFile_;
    bool loaded_ = false, wantsVisible_ = true;

    engine::Ref<engine::ShapeNode> footprint_;
    engine::Ref<engine::Sprite> picture_, range_;
    engine::Ref<engine::Node> animation_;
    engine::Ref<engine::Label> nameLabel_;

    bool moving_ = false, covered_ = false, selected_ = false;
    engine::Point savedPosition_;
    engine::Ref<SButton> confirm_, cancel_;
    std::array<engine::Ref<engine::Sprite>, 4> arrows_;

    engine::Ref<SProgressBar> bar_;
    engine::Ref<engine::Label> timeLabel_;
    engine::clock::TimePoint startTime_;
    int spareSeconds_ = 0, totalSeconds_ = 0;

    engine::Ref<engine::Sprite> bubble_;
    engine::Ref<engine::Label> claimLabel_;
    engine::Point bubblePosition_;
};
