#pragma once

#include "Common/Layout/SDialogBase.h"

/// The blueprint building's menu, which leads to the blueprints of hulls or of modules.
class BlueprintUI : public SDialogBase {
public:
    BlueprintUI() : SDialogBase("BlueprintUI.xml", kDialogPriority, true) {}

private:
    void afterInit() override;
    void onItemClick(engine::Node* entry);
};
