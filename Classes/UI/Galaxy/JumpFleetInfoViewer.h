#pragma once

#include "Net/Records/Galaxy.h"

/// Shows one fleet under way, keeping the current dialog on the HUD's back stack.
void RadarUI_ViewJumpArmadaInfo(int fleetId, MovementKind kind, int remainingSeconds);
