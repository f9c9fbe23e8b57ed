#include "UI/Galaxy/JumpFleetInfoViewer.h"

#include "Common/Diagnostics.h"

void RadarUI_ViewJumpArmadaInfo(int, MovementKind, int) { notBuilt("RadarUI_ViewJumpArmadaInfo"); }
