#pragma once

#include <cstdint>

// Screen pixels per millimetre at zoom x1; the editor screen sets it when it is created.
inline float BaseScale = 4.0f;
// The screen's logical pixels per inch over 25.4; set at the same moment.
inline float ScreenPixelsPerMM = 96.0f / 25.4f;

// The drawing pages in millimetres: A4 is 210 x 280 on its 210 x 297 sheet, and A3 the same page
// enlarged to the 297 mm width of its sheet.
constexpr int32_t kA4PageWidth = 210;
constexpr int32_t kA4PageHeight = 280;
constexpr int32_t kA3PageWidth = 297;
constexpr int32_t kA3PageHeight = 396;

// The page in millimetres: A4 or A3.
inline int32_t PageWidth = kA4PageWidth;
inline int32_t PageHeight = kA4PageHeight;

// The largest size the text dialog takes, in points: a text this large still draws at every zoom.
constexpr int kMaxTextSize = 200;
// A text shape keeps its dialog size + 2 (the dialog shows 2 points less); a file's text of any
// larger size is drawn and measured at this one, which the view can still show.
constexpr int32_t kMaxTextShapeSize = kMaxTextSize + 2;

// The values of TDrawing::DrawingState.
enum : uint8_t { dsUntitled = 0, dsUntitledChanged = 1, dsSaved = 2, dsSavedChanged = 3 };
