#pragma once

#include "UI/MainUI/ItemBuyBox.h"

/// The mall's purchase box.
class SMallBuyBox : public SharedBox<SMallBuyBox, ItemBuyBox> {
public:
    SMallBuyBox() : SharedBox("SMallBuyBox.xml") {}

    /// The mall lists an item with two prices twice: for badges or honor, and in a second cell for mall points.
    static void show(int itemId, bool secondCell);

    void onEnter() override;

private:
    void afterInit() override;
    void setInfo(int itemId, bool secondCell);
    void onBuyLayerButtonClick();
    void onBuyAndUseClick();
    void OnItemBuy(const MSG_RESP_BUYGOODS& answer);
    void OnItemUse(const MSG_RESP_USEPROPS& answer);

    engine::Ref<engine::Node> buyAndUse_;
    bool awaitsUse_ = false;
};
