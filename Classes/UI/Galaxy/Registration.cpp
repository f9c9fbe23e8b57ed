/*
 * Makes the galaxy dialogs known to an area by their ids, and two controls by name, one of them
 * through a factory function.
 */
#include "Common/Layout/Area.h"
#include "UI/Galaxy/JumpFleetInfoViewer.h"
#include "UI/Galaxy/RadarFrame.h"
#include "UI/Galaxy/RadarTouchLayer.h"
#include "UI/Galaxy/SDispatchFleetUI.h"

void registerGalaxy(Area& area) {
    area.dialog<RadarFrame>(DLG_RadarFrame);
    area.dialog<JumpFleetInfoViewer>(DLG_JumpFleetInfoViewer);
    area.dialog<SDispatchFleetUI>(DLG_SDispatchFleetUI);
    area.control<RadarEventsDialog>("RadarEventsDialog");
    area.control("RadarTouchLayer", RadarTouchLayerFactory::createControl);
}
