#include "UI/MainUI/MainUICtrl.h"

#include "Common/Diagnostics.h"

MainUICtrl* MainUICtrl::shareMainUICtrl() { return &engine::service<MainUICtrl>(); }

void MainUICtrl::resetUIData() {
    hideDialog();
    for (const auto& child : std::vector(children())) {
        if (auto* box = dynamic_cast<SDialog*>(child.get())) box->setVisible(false);
    }
}

void MainUICtrl::hideBuildingButtons() { notBuilt("MainUICtrl::hideBuildingButtons"); }
