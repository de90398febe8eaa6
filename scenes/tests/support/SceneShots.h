#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/testing/ImageChecks.h"
#include "scenes/Stage.h"

#include <QImage>
#include <QString>

class TGLTestContext;

// Rendered views of a scene for the gl tests.

// The viewer's stage with a type's camera and root placement on a 768-pixel-high screen, and
// the shared materials.
struct TShotStage {
  TGLDummyCube Objects;
  TGLCamera Camera;
  TStage Stage;
  TGLMaterialLibrary MatLib;

  TShotStage(const TAffineVector &CameraAt, float RootX, float RootY);
  TGLDummyCube &SceneBase() { return *Stage.SceneBase; }
};

// The stage drawn into the context's framebuffer. When WHRLN_SCENE_SHOTS names a folder the
// frame is saved there as Name.png, with a close-up beside it, to be looked at.
QImage Shoot(TGLTestContext &GL, TShotStage &Stage, const QString &Name);
// The triangles a tree emits in one frame.
int EmittedTriangles(TGLBaseObject &Root);
