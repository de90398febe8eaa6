#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <optional>

class TGLTestContext;

// The viewer's stage with a type's camera and root placement on a 768-pixel-high screen and the
// shared materials, for the gl tests of rides and mechanisms alike.
struct TRideStage {
  TGLDummyCube Objects;
  TGLCamera Camera;
  TGLDummyCube *SceneBase;
  TGLMaterialLibrary MatLib;

  TRideStage(const TAffineVector &CameraAt, float RootX, float RootY);
  TGLBaseObject &Root() { return *SceneBase; }
};

// The stage drawn into the context's framebuffer. When WHRLN_SCENE_SHOTS names a folder it is
// saved there as Name.png, to be looked at, and with Near also from Near times as close as
// Name-near.png, to see where the parts meet.
QImage Snapshot(TGLTestContext &GL, TRideStage &Stage, const QString &Name, std::optional<float> Near = 0.4f);

// The box round everything brighter than the black background.
QRect ContentBox(const QImage &Image);
