#pragma once

#include "UI/MainUI/PopupBox.h"

class ArcSlider;
class CursorTextField;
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
    void onEnterInputChange(engine::Node*, const TapData& typed);
    void onBuyLayerButtonClick(engine::Node* button);

    engine::Ref<ArcSlider> slider_;
    engine::Ref<CursorTextField> field_;
    engine::Ref<SIconItemMiddle> icon_;
    engine::Ref<engine::Label> highest_, comment_;
};
