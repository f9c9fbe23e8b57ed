/*
 * Tells an area how to build the message box dialog and three controls by name; a FaceUI without
 * its required FrameName attribute yields null instead of a control.
 */
#include "Common/Layout/Area.h"
#include "UI/MainUI/CashButton.h"
#include "UI/MainUI/CashUI.h"
#include "UI/MainUI/FaceUI.h"
#include "UI/MainUI/SCommonMsgBox.h"

void registerMainUI(Area& area) {
    area.dialog<SCommonMsgBox>(DLG_SCommonMsgBox);
    area.control("CashButton", CashButton::createControl);
    area.control<CashUI>("CashUI");
    area.control("FaceUI", [](int, const Attributes& attributes) -> engine::Node* {
        if (!attributes.require("FrameName")) return nullptr;
        return FaceUI::create(attributes.text("FrameName").value_or(""));
    });
}
