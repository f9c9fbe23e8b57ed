#pragma once

#include "UI/MainUI/PopupBox.h"
#include "UI/MainUI/QuantityChooser.h"

class SIconItemMiddle;

/// Asks how many pieces of an item to act on.
class SEnterNumberBox : public SharedBox<SEnterNumberBox> {
public:
    SEnterNumberBox();
    ~SEnterNumberBox() override;

    /// The callback's number is the chosen one. Closing the box calls nobody.
    static void show(int lowest, int highest, int itemId, bool bound, TapCallback callback);

private:
    void afterInit() override;
    void onClosed() override;
    void setInfo(int lowest, int highest, int itemId, bool bound);
    void UpdateLayerInfo();
    void onBuyLayerButtonClick(engine::Node* button);

    QuantityChooser count_;
    engine::Ref<SIconItemMiddle> icon_;
    engine::Ref<engine::Label> highest_, comment_;
};
