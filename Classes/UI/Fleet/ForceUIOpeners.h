#pragma once

// The ways into the screens of fleets and commanders.

/// What the fleet editor lets the player change.
enum class EShipTeamEditType { View = 0, Full = 1, Arrange = 2 };

void ForceUI_ShowFleetModifyPage(int commanderId, int fleetId, EShipTeamEditType editType, bool push);
/// With that fleet chosen, or none for -1.
void ForceUI_ShowFleetSupplies(int fleetId, bool force);
