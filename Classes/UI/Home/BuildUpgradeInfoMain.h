#pragma once

#include "UI/Home/BuildUpgradeInfo.h"

class SScale9ButtonList;

/// The upgrade box of the two main buildings, which adds their next look and what the level unlocks.
class BuildUpgradeInfoMain : public BuildUpgradeInfo {
public:
    BuildUpgradeInfoMain();
    ~BuildUpgradeInfoMain() override;
    static BuildUpgradeInfoMain* create() { return engine::createAndInit<BuildUpgradeInfoMain>(); }

    void setIDLevel(BuildingKind kind, int level) override;

private:
    void afterInit() override;
    void onUIConfirm(engine::Node* sender, const TapData& data) override;

    engine::Ref<engine::Sprite> picture_;
    engine::Ref<SScale9ButtonList> unlocks_;
};
