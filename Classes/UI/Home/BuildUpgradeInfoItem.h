#pragma once

#include "Common/Widgets/ListCell.h"
#include "SourceCtrl/BuildingKind.h"

namespace engine {
class Sprite;
}

/// A kind of building that a main building's level unlocks. Its tag is the kind.
class BuildUpgradeInfoItem : public SScale9ButtonItemBase {
public:
    enum class Arrangement { Stacked, Grid };

    BuildUpgradeInfoItem();
    ~BuildUpgradeInfoItem() override;

    /// Fills the list with what that level index adds to the one before it. A tap on a cell tells more.
    static void initUnlockBuild(SScale9ButtonList& list, BuildingKind mainKind, int level, Arrangement arrangement);

    void setNum(int count) { count_ = count; }
    void setIconScale(float scale) { iconScale_ = scale; }
    void setIsNew(bool isNew) { isNew_ = isNew; }

    bool initLayout() override;
    void updateData() override;

private:
    static void onUnlockItemClick(engine::Node* cell, const TapData&);

    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Label> label_;
    int count_ = 0;
    float iconScale_ = 1;
    bool isNew_ = false;
};
