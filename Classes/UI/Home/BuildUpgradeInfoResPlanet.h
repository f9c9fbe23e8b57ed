#pragma once

#include "UI/Home/BuildUpgradeBox.h"

/// The upgrade box of a corps resource planet, where the corps' wealth pays. Confirming starts the
/// upgrade of the port's selected building, and does not call the opener.
class BuildUpgradeInfoResPlanet : public BuildUpgradeBox {
public:
    BuildUpgradeInfoResPlanet();
    ~BuildUpgradeInfoResPlanet() override;
    static BuildUpgradeInfoResPlanet* create() { return engine::createAndInit<BuildUpgradeInfoResPlanet>(); }

    void setIDLevel(BuildingKind kind, int level) override;

private:
    void afterInit() override;
    void onUIConfirm(engine::Node* sender, const TapData& data) override;

    engine::Ref<engine::Label> name_, need_, wealth_, description_;
};
