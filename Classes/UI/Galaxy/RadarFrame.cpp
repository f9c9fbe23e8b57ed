#include "UI/Galaxy/RadarFrame.h"

#include "Common/Diagnostics.h"

void RadarUI_ShowRadarFrame(int) { notBuilt("RadarUI_ShowRadarFrame"); }
