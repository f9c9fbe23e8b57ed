#pragma once

#include "Common/Widgets/ListCell.h"

namespace engine {
class Sprite;
}

class Scale9ProgressBar;

/// A card of a fleet chooser: the fleet's name, commander, hull, ships and He3, which a tap chooses or lets
/// go. Its tag is the fleet's id. It asks for the fleet's details when it is first drawn, and whoever
/// hears them arrive marks it dirty.
class SEctypeMapFleetItem : public SScale9ButtonItemBase {
public:
    static constexpr engine::Size kSize{172, 145};

    SEctypeMapFleetItem();
    ~SEctypeMapFleetItem() override;
    static SEctypeMapFleetItem* create() { return engine::create<SEctypeMapFleetItem>(); }

    bool initLayout() override;
    void updateData() override;
    bool isFilled() const override { return filled_; }
    void buttonClick() override;

    /// Choosing a card that has never been drawn builds and fills it at once.
    void setSelected(bool chosen);
    bool IsSelected() const { return chosen_; }

    /// The He3 that the fleet lacks, and what it carries, as last filled in; 0 until then.
    int NeedHe3() const;
    int He3() const;
    /// The longest time that one of the fleet's designs takes to jump. 0 until filled in.
    int largestTransitionTime() const { return largestTransitionTime_; }

private:
    void showChosen();

    int largestTransitionTime_ = 0;
    engine::Ref<engine::Label> name_;
    engine::Ref<engine::Node> shade_;
    engine::Ref<engine::Sprite> hull_, portrait_;
    engine::Ref<engine::Label> ships_;
    engine::Ref<Scale9ProgressBar> he3_;
    bool chosen_ = false, filled_ = false;
    engine::Ref<engine::Node> badge_;
    engine::Ref<engine::Label> cardLevel_, commanderLevel_;
};
