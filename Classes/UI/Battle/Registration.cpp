/*
 * Registers the two battle map views with an area, each under its class name.
 */
#include "Common/Layout/Area.h"
#include "UI/Battle/SEctypeMapView.h"
#include "UI/Battle/SSpaceportMapView.h"

void registerBattle(Area& area) {
    area.mapView<SEctypeMapView>("SEctypeMapView");
    area.mapView<SSpaceportMapView>("SSpaceportMapView");
}
