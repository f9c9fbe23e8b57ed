#pragma once

#include "UI/MainUI/ItemBuyBox.h"

class SScale9Button;

/// Sells an item that a screen lacks on the spot, and uses it at once where that can be done.
class SMallQuickBuyBox : public SharedBox<SMallQuickBuyBox, ItemBuyBox>, public ItemRules {
public:
    /// As a wanted count: whatever the bag holds.
    static constexpr int kAllHeld = -1;

    SMallQuickBuyBox() : SharedBox("SMallQuickBuyBox.xml") {}

    /// Opens the quick use box instead when the bag holds enough of a usable item. With `missingOnly`,
    /// no more than the shortfall is sold, and what the bag holds is used along with it.
    static void show(int itemId, int wanted, bool missingOnly);

    void onEnter() override;

private:
    void afterInit() override;
    void setInfo(int itemId, int wanted, bool missingOnly);
    void onBuyLayerButtonClick();
    void onBuyAndUseClick();
    void OnItemBuy(const MSG_RESP_BUYGOODS& answer);
    void OnItemUse(const MSG_RESP_USEPROPS& answer);

    bool usable_ = false, missingOnly_ = false;
    engine::Ref<SScale9Button> buy_, buyAndUse_;
};
