#pragma once

#include "UI/MainUI/PopupBox.h"
#include "UI/MainUI/ShipBoxControls.h"

class QuantityChooser;
class RepeatProgressBar;

/// Asks how many pieces of a module a design is to carry. Changing the design is the caller's.
class SShipPartEditBox : public SharedBox<SShipPartEditBox> {
public:
    SShipPartEditBox();
    ~SShipPartEditBox() override;

    /// `usedVolume` includes the `count` pieces that the design has now. The callback's number is the
    /// chosen count, which may be 0. Closing the box calls nobody.
    static void show(int partId, int count, int usedVolume, int hullVolume, TapCallback callback);
    void setShipEditRange(int minimum, int maximum);

private:
    void afterInit() override;
    void onClosed() override;
    void setInfo(int partId, int count, int usedVolume, int hullVolume);
    void UpdateLayerInfo();
    void onConfirm(engine::Node* button);

    int partId_ = 0;
    int unitVolume_ = 0, othersVolume_ = 0, hullVolume_ = 0;

    engine::Ref<QuantityChooser> count_;
    ShipCostLabels costs_;
    engine::Ref<engine::Label> name_, comment_, volume_, highest_;
    engine::Ref<engine::Sprite> picture_;
    engine::Ref<RepeatProgressBar> volumeBar_;
};
