#pragma once

#include "platform/scene/Camera.h"
#include "platform/scene/Primitives.h"

#include <QRgb>

// A board facing the camera with a small lever in front of it, lit from the front.
struct TBoardScene {
  TGLDummyCube Root;
  TGLCamera Camera;
  TGLCube *Board;
  TGLCube *Lever;

  TBoardScene();
};

// A pixel of the black background the renderer clears to by default.
bool IsBackground(QRgb pixel);
