#pragma once

/// Opens the radar: page 0 scans, and page n lists the fleets of tab n - 1.
void RadarUI_ShowRadarFrame(int page);
