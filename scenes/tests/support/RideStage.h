#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "scenes/Stage.h"

#include <QImage>
#include <QRect>
#include <QString>

#include <functional>

// A ride built in the viewer's stage, with its type's camera and root placement on a 768-pixel
// high screen, and the scene files of the program folder BinDir.
struct TRideStage {
  TGLDummyCube Objects;
  TGLCamera Camera;
  TStage Stage;
  TGLMaterialLibrary MatLib;

  TRideStage(const QString &BinDir, const TAffineVector &CameraAt, float RootX, float RootY);
  TGLBaseObject &Root() { return *Stage.SceneBase; }
  // Renders into the current framebuffer of Size and grabs it; with WHRLN_SCENE_SHOTS naming a
  // folder the picture is saved there as Name.png, to be looked at.
  QImage Shot(const QSize &Size, const std::function<QImage()> &Grab, const QString &Name);
};

// The box round everything brighter than the black background.
QRect ContentBox(const QImage &Image);
