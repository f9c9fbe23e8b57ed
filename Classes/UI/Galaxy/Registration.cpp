#include "Common/Layout/Area.h"
#include "UI/Galaxy/JumpFleetInfoViewer.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Galaxy/RadarTouchLayer.h"

void registerGalaxy(Area& area) {
    area.dialog<RadarFrame>(DLG_RadarFrame);
    area.dialog<JumpFleetInfoViewer>(DLG_JumpFleetInfoViewer);
    area.control<RadarEventsDialog>("RadarEventsDialog");
    area.control("RadarTouchLayer", RadarTouchLayerFactory::createControl);
}
