#pragma once

/// Opens the daily sign-in calendar.
void DaySignBonusUI_Show();
