#include "Common/Layout/Area.h"
#include "Common/Layout/SDialogBack.h"
#include "Common/Layout/SPopupDialog.h"

void registerToolkit(Area& area) {
    area.control("SDialogBack", SDialogBack::createFromElement);
    area.control<SPopupDialog>("SPopupDialog");
}
