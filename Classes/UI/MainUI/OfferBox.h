#pragma once

#include "UI/MainUI/PopupBox.h"

/// An offer for mall points: a text, and a button that shows the price.
class OfferBox : public PopupBox {
protected:
    explicit OfferBox(std::string_view layout) : PopupBox(layout, {.priority = kBuyBoxPriority}) {}

    /// The cost takes the place of the text's first "%d". The rest is shown as it is.
    void setCost(int cost, std::string text);
    bool isAffordable() const;

    virtual void onBuyBtnClicked() = 0;
    virtual void onCancelBtnClicked() { close(); }

private:
    void afterInit() override;

    engine::Ref<engine::Label> text_, price_;
    int cost_ = 0;
};
