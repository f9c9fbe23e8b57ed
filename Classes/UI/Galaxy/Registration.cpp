#include "Common/Layout/Area.h"
#include "UI/Galaxy/RadarTouchLayer.h"

void registerGalaxy(Area& area) { area.control("RadarTouchLayer", RadarTouchLayerFactory::createControl); }
