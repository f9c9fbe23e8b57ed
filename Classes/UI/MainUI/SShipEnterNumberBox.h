#pragma once

#include "UI/MainUI/PopupBox.h"
#include "UI/MainUI/ShipBoxControls.h"

class QuantityChooser;
class SScale9Button;
struct ShipModelInfoEx;

/// Asks for a number of ships of one design. It sends the order to build or to scrap them itself.
class SShipEnterNumberBox : public SharedBox<SShipEnterNumberBox> {
public:
    /// With a plain Number the caller sets the range and the value, after show().
    enum class Mode { Build, Scrap, Number };

    SShipEnterNumberBox();
    ~SShipEnterNumberBox() override;

    /// The callback's number is the chosen one.
    static void show(Mode mode, int designId, TapCallback callback = {});
    /// Null before the first showing.
    static SShipEnterNumberBox* getInstance() { return existing(); }

    void setShipEditRange(int minimum, int maximum);
    void setCurrentValue(int value);
    /// For the info button, which leaves the box open. It lasts from one showing to the next.
    void setInfoCallBack(TapCallback callback) { onInfo_ = std::move(callback); }
    /// For the close button. Each showing clears it.
    void setCloseCallBack(TapCallback callback) { onClose_ = std::move(callback); }

private:
    void afterInit() override;
    void onClosed() override;
    const ShipModelInfoEx* design() const;
    void setInfo(Mode mode, int designId);
    void UpdateLayerInfo();
    /// False when nothing was ordered.
    bool sendOrder(int count);
    void onConfirm(engine::Node* button);
    void onCloseTapped();

    Mode mode_ = Mode::Number;
    int designId_ = 0;
    double costPercent_ = 0;  ///< how much of the design's cost is paid, or given back
    TapCallback onInfo_, onClose_;

    engine::Ref<QuantityChooser> count_;
    ShipCostLabels costs_;
    engine::Ref<engine::Node> costGroup_, infoButton_;
    engine::Ref<engine::Label> title_, name_, costHeading_, highest_;
    engine::Ref<engine::Sprite> picture_;
    engine::Ref<SScale9Button> confirm_;
};
