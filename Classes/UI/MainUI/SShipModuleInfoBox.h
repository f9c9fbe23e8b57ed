#pragma once

#include <vector>

#include "UI/MainUI/PopupBox.h"
#include "UI/MainUI/ShipBoxControls.h"

/// Shows a module's figures as the table has them, without what research adds.
class SShipModuleInfoBox : public SharedBox<SShipModuleInfoBox> {
public:
    SShipModuleInfoBox();
    ~SShipModuleInfoBox() override;

    static void show(int partId);

private:
    void afterInit() override;
    void setInfo(int partId);

    std::vector<engine::Ref<engine::Label>> columns_;  ///< those that show a column as it stands
    engine::Ref<engine::Label> attack_, range_, damageType_, headOff_;
    engine::Ref<engine::Sprite> picture_;
};
