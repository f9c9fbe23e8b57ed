#pragma once

#include "UI/MainUI/ItemBox.h"

struct MSG_RESP_USEPROPS;

/// Uses a chosen number of the bound or the unbound copies of an item in the bag.
class SItemUseBox : public SharedBox<SItemUseBox, ItemCountBox> {
public:
    using UseHandler = engine::Callback<const MSG_RESP_USEPROPS&>;

    SItemUseBox() : SharedBox("SItemUseBox.xml") {}

    /// `onUsed` hears of every successful use until the next showing, whoever asked for it.
    static void show(int itemId, bool bound, UseHandler onUsed = {});

    void onEnter() override;

private:
    void afterInit() override;
    void setInfo(int itemId, bool bound);
    void UpdateBuyLayerInfo() override;
    void _onUseClick();
    void OnItemUse(const MSG_RESP_USEPROPS& answer);

    UseHandler onUsed_;
    bool bound_ = false;
    engine::Ref<engine::Label> heldLabel_;
};
