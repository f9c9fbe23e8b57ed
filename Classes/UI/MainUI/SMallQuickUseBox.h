#pragma once

#include "UI/MainUI/ItemBox.h"

class SScale9Button;
struct MSG_RESP_USEPROPS;

/// Uses an item of the bag from any screen, the bound copies first. It also asks how many gems to merge.
class SMallQuickUseBox : public SharedBox<SMallQuickUseBox, ItemCountBox> {
public:
    using UseHandler = engine::Callback<const MSG_RESP_USEPROPS&>;
    using MergeHandler = engine::Callback<int>;

    SMallQuickUseBox();

    /// Neither opens for a negative id or a count below 1. `onUsed` hears of every successful use until
    /// the next showing.
    static void show(int itemId, int wanted, UseHandler onUsed = {});
    /// Sends nothing: `onMerge` gets the chosen count.
    static void showMergeGem(int itemId, int wanted, int minimum, int maximum, MergeHandler onMerge);

    void onEnter() override;

private:
    struct Merge {
        int maximum;
        MergeHandler handler;
    };

    void afterInit() override;
    void setInfo(int itemId, int wanted, std::optional<Merge> merge);
    void UpdateBuyLayerInfo() override;
    void _onUseClick();
    void OnItemUse(const MSG_RESP_USEPROPS& answer);

    UseHandler onUsed_;
    std::optional<Merge> merge_;
    engine::Ref<engine::Label> heldLabel_;
    engine::Ref<SScale9Button> use_;
};
