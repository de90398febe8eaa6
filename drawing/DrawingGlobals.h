#pragma once

#include <cstdint>

// Screen pixels per millimetre at zoom x1; the editor screen sets it when it is created.
inline float BaseScale = 4.0f;
// The screen's logical pixels per inch over 25.4; set at the same moment.
inline float ScreenPixelsPerMM = 96.0f / 25.4f;

// The page in millimetres: 210 x 280 (A4) or 420 x 560 (A3).
inline int32_t PageWidth = 210;
inline int32_t PageHeight = 280;

enum : uint8_t { dsUntitled = 0, dsUntitledChanged = 1, dsSaved = 2, dsSavedChanged = 3 };
inline uint8_t DrawingState = dsUntitled;

// An untitled drawing becomes untitled and changed, a saved one saved and changed.
inline void MarkDrawingChanged()
{
  if (DrawingState == dsUntitled)
    DrawingState = dsUntitledChanged;
  else if (DrawingState == dsSaved)
    DrawingState = dsSavedChanged;
}
