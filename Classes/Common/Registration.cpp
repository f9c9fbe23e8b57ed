/*
 * Tells an Area which control names it can build and how: SDialogBack and ArcSlider through
 * factory functions, the others from their type.
 */
#include "Common/Layout/Area.h"
#include "Common/Layout/SDialogBack.h"
#include "Common/Layout/SPopupDialog.h"
#include "Common/Widgets/ArcSlider.h"
#include "Common/Widgets/SIconItem.h"

void registerToolkit(Area& area) {
    area.control("SDialogBack", SDialogBack::createFromElement);
    area.control<SPopupDialog>("SPopupDialog");
    area.control<SIconItem>("SIconItem");
    area.control<SIconItemMiddle>("SIconItemMiddle");
    area.control("ArcSlider", ArcSlider::createControl);
}
