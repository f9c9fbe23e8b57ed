#pragma once

#include "Common/Widgets/ListCell.h"

namespace engine {
class Sprite;
}

/// A reward of a battle stage: its picture, with its name and count to the right of the cell.
class SEctypeMapRewardItem : public SScale9ButtonItemBase {
public:
    SEctypeMapRewardItem();
    ~SEctypeMapRewardItem() override;
    static SEctypeMapRewardItem* create() { return engine::create<SEctypeMapRewardItem>(); }

    void setInfo(int itemId, int count);

    bool initLayout() override;
    void updateData() override;

private:
    void onMoreInfoClick();

    engine::Ref<engine::Sprite> icon_;
    engine::Ref<engine::Label> label_;
    int itemId_ = -1, count_ = 0;
};
