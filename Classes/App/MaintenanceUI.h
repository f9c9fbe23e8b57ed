#pragma once

#include "App/SingleDialog.h"

/// Says that the servers are under maintenance. Its only way out is to quit.
class MaintenanceUI : public SingleDialog<MaintenanceUI> {
public:
    MaintenanceUI() : SingleDialog("MaintenanceUI.xml", kMessageBoxPriority) {}

    void setCommon(std::string_view text);

private:
    void afterInit() override;
    void onUIConfirm();

    engine::Ref<engine::Label> notice_;
};
