#pragma once

#include "Common/Widgets/SButton.h"
#include "Net/Records/Galaxy.h"

/// One galaxy of the map: its star, a plate that names its owner, and the squares of its range. The map
/// fills a cell again and again, so whoever needs its record for later copies it.
class GalaxyGrid : public SButton {
public:
    static constexpr int kNoGalaxy = -1;

    bool init() override;

    /// Hides the cell until updataTxt() has run.
    void setData(const MSG_RESP_MAPAREA_TMP& record);
    void updataTxt();
    /// Makes the record's galaxy id kNoGalaxy, which hides the cell.
    void setFree();
    bool isFree() const { return record_.galaxyId == kNoGalaxy; }

    const MSG_RESP_MAPAREA_TMP& record() const { return record_; }
    /// The galaxy that it was last filled with, even if it has been freed since.
    int storedGalaxyId() const { return storedGalaxyId_; }
    /// As it is shown, so never empty.
    const std::string& ownerName() const { return ownerName_; }
    bool getIsHome() const { return record_.relation == GalaxyRelation::Home; }
    /// Whether the galaxy is free to move to.
    bool isEmpty() const;
    int areaId() const { return areaId_; }
    void setAreaId(int areaId) { areaId_ = areaId; }

    void setOwnerName(std::string_view name);
    void setFightFlag(FightFlag flag);
    /// Takes the type of a timed effect, and ignores those that have no face.
    void changeStarFace(int type);

    void setIsShowEmpty(bool show) { showEmpty_ = show; }
    void setInWinVisible(bool inWindow);
    void ShowGrid() { range_->setVisible(true); }
    void HideGrid() { range_->setVisible(false); }

    void onTouchMoved(engine::Touch& touch) override;
    void onTouchEnded(engine::Touch& touch) override;

protected:
    void updateRegistration() override;

private:
    void initColorLayer();
    void initCamp();
    void initCorpIco();
    void initFlag();
    void initStarFace();
    void initTextStr();
    engine::Sprite* addIcon(std::string_view picture, engine::Point place);

    MSG_RESP_MAPAREA_TMP record_{};
    int storedGalaxyId_ = kNoGalaxy, areaId_ = kNoArea;
    std::string ownerName_;
    bool labelsBuilt_ = false, showEmpty_ = false;
    engine::Ref<engine::Node> panel_, range_;
    engine::Ref<engine::Sprite> homeIcon_, corpsIcon_, levelBadge_, flag_;
    engine::Ref<engine::Label> ownerLabel_, corpsLabel_, levelLabel_;
};
