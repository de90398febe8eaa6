#pragma once

#include <QIcon>

// The toolbar pictures of the viewer screen, drawn in code so that they are sharp at the 24 and
// 48 pixels of the normal and large buttons and at any screen scale. The numbers are the
// positions in the button image lists.
enum class TButtonImage {
  Index = 0,
  Forward = 1,
  Back = 2,
  Copy = 3,
  Start = 4,
  Stop = 5,
  Font = 6,
  Print = 7,
  ZoomOut = 8,
  ZoomIn = 9,
  ViewOptions = 10,
  TextColour = 11,
  ClearWires = 12,
  FullScreen = 13,
  Markers = 14,
  Rotate,  // the status bar's two mouse-mode buttons
  Pan,
};

QIcon ButtonIcon(TButtonImage Image);
