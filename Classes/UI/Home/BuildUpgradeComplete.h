#pragma once

#include "UI/Home/BuildUpgradeBox.h"

class SScale9ButtonList;

/// The box that announces a main building's new level and what it unlocks.
class BuildUpgradeComplete : public BuildUpgradeBox {
public:
    BuildUpgradeComplete();
    ~BuildUpgradeComplete() override;

    /// `level` is the index that has just been reached.
    static void showOnHud(BuildingKind kind, int level);
    void setIDLevel(BuildingKind kind, int level) override;

private:
    void afterInit() override;

    engine::Ref<SScale9ButtonList> unlocks_;
};
