#pragma once

#include "Common/Widgets/ListCell.h"

namespace engine {
class Sprite;
class SpriteFrame;
}  // namespace engine

/// The tag of the cell that leaves the portrait to chance.
inline constexpr int RANDOM_PORTRAIT_ID = -2;

/// A portrait on offer to a new player. Its tag is the portrait's id.
class RegisterUIIconItem : public SScale9ToggleButtonItemBase {
public:
    static RegisterUIIconItem* create();
    RegisterUIIconItem() : SScale9ToggleButtonItemBase("RegisterUIIconItem.xml") {}

    static engine::SpriteFrame* picture(int portraitId);

    bool initLayout() override;
    void updateData() override;

private:
    engine::Ref<engine::Sprite> icon_;
};
