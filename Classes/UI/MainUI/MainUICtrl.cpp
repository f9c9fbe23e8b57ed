#include "UI/MainUI/MainUICtrl.h"

#include "Common/Diagnostics.h"
#include "Ctrl/GalaxyMapCtrl.h"
#include "UI/Task/SGuideUI.h"

MainUICtrl* MainUICtrl::shareMainUICtrl() { return &engine::service<MainUICtrl>(); }

void MainUICtrl::resetUIData() {
    hideDialog();
    for (const auto& child : std::vector(children())) {
        if (auto* box = dynamic_cast<SDialog*>(child.get())) box->setVisible(false);
    }
}

void MainUICtrl::hideBuildingButtons() { notBuilt("MainUICtrl::hideBuildingButtons"); }

void MainUICtrl::setUIMode(UIMode) { notBuilt("MainUICtrl::setUIMode"); }

void MainUICtrl::updateHead() { notBuilt("MainUICtrl::updateHead"); }

void MainUICtrl::switchView(MainViewName) { notBuilt("MainUICtrl::switchView"); }

void MainUICtrl::returnHome() { notBuilt("MainUICtrl::returnHome"); }

void MainUICtrl::setBuildRadarBtn(bool) { notBuilt("MainUICtrl::setBuildRadarBtn"); }

void MainUICtrl::showBuildingButtons(const MSG_RESP_BUILDINFO_TEMP&) { notBuilt("MainUICtrl::showBuildingButtons"); }

void MainUICtrl::hideButtonsOnly() { notBuilt("MainUICtrl::hideButtonsOnly"); }

void MainUICtrl::showChatUI(bool, bool) { notBuilt("MainUICtrl::showChatUI"); }

void MainUICtrl::updateTaskInfo() { notBuilt("MainUICtrl::updateTaskInfo"); }

void MainUICtrl::showGuide(float) { SGuideUI::show(0); }

bool MainUICtrl::isOnOwnSpace() const { return !galaxyMap().visit.visiting; }
