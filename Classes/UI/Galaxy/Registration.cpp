#include "Common/Layout/Area.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Galaxy/RadarTouchLayer.h"

void registerGalaxy(Area& area) {
    area.dialog<RadarFrame>(DLG_RadarFrame);
    area.control<RadarEventsDialog>("RadarEventsDialog");
    area.control("RadarTouchLayer", RadarTouchLayerFactory::createControl);
}
