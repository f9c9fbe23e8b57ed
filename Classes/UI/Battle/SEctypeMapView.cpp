/*
 * Ignores both arguments and only passes the method's name to notBuilt.
 */
#include "UI/Battle/SEctypeMapView.h"

#include "Common/Diagnostics.h"

void SEctypeMapView::setViewType(int, int) { notBuilt("SEctypeMapView::setViewType"); }
