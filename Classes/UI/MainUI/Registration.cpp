#include "Common/Layout/Area.h"
#include "UI/MainUI/CashButton.h"
#include "UI/MainUI/CashUI.h"

void registerMainUI(Area& area) {
    area.control("CashButton", CashButton::createControl);
    area.control<CashUI>("CashUI");
}
