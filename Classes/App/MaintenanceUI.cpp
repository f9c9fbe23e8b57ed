/*
 * Shows the maintenance text, and its one button ends the game.
 */
#include "App/MaintenanceUI.h"

#include "engine/scene/Director.h"
#include "engine/text/Label.h"

void MaintenanceUI::afterInit() {
    control("1/1")->setScale(1);
    notice_ = control<engine::Label>("1/2");
    onTap("1/5", &MaintenanceUI::onUIConfirm);
}

// Requires afterInit() to have run, since that is where the label is looked up.
void MaintenanceUI::setCommon(std::string_view text) { notice_->setText(std::string(text)); }

void MaintenanceUI::onUIConfirm() { engine::director().end(); }
