#pragma once

#include "UI/MainUI/ItemBox.h"

/// Shows an item, and offers nothing to do with it.
class SItemInfoBox : public SharedBox<SItemInfoBox, ItemBox> {
public:
    SItemInfoBox() : SharedBox("SItemInfoBox.xml") {}

    /// `marked` shows the sign of a bound item.
    static void show(int itemId, bool marked) {
        getSingleton()->showItem(itemId, marked);
        getSingleton()->open();
    }
};
