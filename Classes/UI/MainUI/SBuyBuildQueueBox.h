#pragma once

#include "UI/MainUI/OfferBox.h"

/// Offers another building queue.
class SBuyBuildQueueBox : public SharedBox<SBuyBuildQueueBox, OfferBox> {
public:
    SBuyBuildQueueBox() : SharedBox("SBuyBuildQueueBox.xml") {}

    /// The text may hold a "%d" for the cost. Without a callback, the box orders the queue itself.
    static void show(int cost, std::string_view text, TapCallback onBuy = {});

private:
    void onBuyBtnClicked() override;

    bool ordersItself_ = false;  ///< a caller that has gone since is not the same as none
};
