#pragma once

#include "UI/MainUI/MessageBox.h"
#include "UI/MainUI/OfferBox.h"

/// Offers just the metal, He3 and gold that an action lacks.
class SBuyResourceBox : public SharedBox<SBuyResourceBox, OfferBox> {
public:
    SBuyResourceBox() : SharedBox("SBuyResourceBox.xml") {}

    /// Takes the full amounts that the action needs. The text may hold a "%d" for the cost. `onBuy` runs
    /// once the purchase has been ordered, before the server answers.
    static void show(uint32_t metal, uint32_t he3, uint32_t funds, std::string_view text, TapCallback onBuy = {},
                     TapCallback onCancel = {});

private:
    void setCostResource(uint32_t metal, uint32_t he3, uint32_t funds, std::string_view text);
    void onBuyBtnClicked() override;
    void onCancelBtnClicked() override;
    /// The answer to the message that mall points are short.
    void onGotoMallUI(MessageBox::Button answer);

    TapCallback onCancel_;
    uint32_t missingMetal_ = 0, missingHe3_ = 0, missingFunds_ = 0;
};
