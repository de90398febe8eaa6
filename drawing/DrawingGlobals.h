#pragma once

// Screen pixels per millimetre at zoom x1; the editor screen sets it when it is created.
inline float BaseScale = 4.0f;
// The screen's logical pixels per inch over 25.4; set at the same moment.
inline float ScreenPixelsPerMM = 96.0f / 25.4f;
