/*
 * Ties the layout names of the apron controls to the factories that create them.
 */
#include "Common/Layout/Area.h"
#include "UI/Fleet/ApronButton.h"
#include "UI/Fleet/ApronPanel.h"

void registerFleet(Area& area) {
    area.control("ApronPanel", ApronPanelFactory::createControl);
    area.control("ApronButton", ApronButtonFactory::createControl);
}
