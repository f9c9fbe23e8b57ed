#pragma once

#include <array>

#include "Common/Widgets/ListCell.h"
#include "Ctrl/BuildingRules.h"
#include "UI/Home/BuildMenuRules.h"

namespace engine {
class Sprite;
}

class BuildDetailUI;

/// A card of the build list: a kind with its price, or with what must be built first. A tap starts placing one.
class BuildInfoItemUI : public SScale9ButtonItemBase {
public:
    BuildInfoItemUI();
    ~BuildInfoItemUI() override;

    /// Takes the kind's row of the building table.
    void setInfo(const PropertyMap& row);
    BuildingKind getBuildingID() const { return kind_; }
    BuildingClass getBuldingClass() const { return class_; }
    BuildCategory getType() const { return category_; }
    void setType(BuildCategory category) { category_ = category; }
    void setPopupInfoPtn(BuildDetailUI* detail);

    /// False for a kind that is locked or at its limit.
    bool isDisplayEnabled() const { return available_; }
    /// Colours the costs. It needs the layout.
    void checkResource();

    bool initLayout() override;
    void updateData() override;
    void buttonClick() override;

private:
    bool checkUnlocked();
    bool checkAvailable();
    void setDisplayEnabled(bool enabled);
    void dealBuildFunc();
    void onBtnInfoClick();

    BuildingKind kind_{};
    BuildingClass class_ = BuildingClass::Planet;
    BuildCategory category_ = BuildCategory::None;
    std::string name_, pictureFile_;
    BuildCost cost_;
    bool available_ = true;
    engine::Weak<BuildDetailUI> detail_;

    engine::Ref<engine::Sprite> background_, picture_;
    engine::Ref<engine::Node> costGroup_, requirementGroup_;
    engine::Ref<engine::Label> metal_, he3_, funds_, count_;
    std::array<engine::Ref<engine::Label>, kCardRequirements> requirements_;
};
