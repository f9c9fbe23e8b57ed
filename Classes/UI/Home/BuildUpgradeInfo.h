#pragma once

#include "UI/Home/BuildUpgradeBox.h"

/// Shows what a building's next level costs, needs and brings. It sends nothing: confirming calls its opener.
class BuildUpgradeInfo : public BuildUpgradeBox {
public:
    BuildUpgradeInfo() : BuildUpgradeInfo("BuildUpgradeInfo.xml") {}
    ~BuildUpgradeInfo() override;
    static BuildUpgradeInfo* create() { return engine::createAndInit<BuildUpgradeInfo>(); }

    void setIDLevel(BuildingKind kind, int level) override;
    void onEnter() override;

protected:
    static constexpr int kStoryUpgradeGuide = 2004;

    explicit BuildUpgradeInfo(std::string_view layout);

    void findTerms();
    /// Fills in the price, the time and the description of reaching that level index.
    void showTerms(BuildingKind kind, int next);

private:
    void afterInit() override;

    engine::Ref<engine::Label> name_, metal_, he3_, funds_, time_, description_;
};
