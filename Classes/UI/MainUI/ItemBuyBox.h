#pragma once

#include <array>

#include "UI/MainUI/ItemBox.h"
#include "UI/MainUI/ItemRules.h"

class SRadioButtonList;

/// What the two purchase boxes share: a choice of currency, the total price and the largest count.
class ItemBuyBox : public ItemCountBox {
protected:
    explicit ItemBuyBox(std::string_view layout);

    void afterInit() override;
    /// The count stays within `limit`, whatever the player could pay for.
    void showOffer(int itemId, ItemRules::Offer offer, int limit = ItemRules::kStackLimit);
    MallCurrency currency() const { return currency_; }
    /// Whether the chosen purchase may be sent. A toast says why not.
    bool checkChoice() const { return ItemRules::CheckBuy(itemId(), count_.value(), currency_); }

    /// Stays visible in the hidden box unless the player has closed it.
    engine::Ref<engine::Node> buyLayer_;

private:
    struct BuyKind {
        MallCurrency currency;
        engine::Ref<engine::Node> button;
        engine::Ref<engine::Label> price;
    };

    void onBuyTypeChange();
    QuantityChooser::Typing typing() const override { return QuantityChooser::Typing::Positive; }
    void UpdateBuyLayerInfo() override { UpdateCostLab(count_.value()); }
    void UpdateCostLab(int count);
    void onBuyLayerClose();

    MallCurrency currency_ = MallCurrency::MallPoints;
    int limit_ = 1;
    engine::Ref<SRadioButtonList> kindList_;
    std::array<BuyKind, 4> kinds_;
    engine::Ref<engine::Label> largestLabel_;
    engine::Color priceColor_;
};
