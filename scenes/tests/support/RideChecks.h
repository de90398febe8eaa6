#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/testing/ImageChecks.h"
#include "scenes/tests/support/SceneShots.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

class TGLTestContext;

// Checks shared by the ride scenes' tests.

// The matrix a node's geometry is drawn under in root coordinates: a proxy's copy of its master
// (with or without the master's own transform, as its options say) or the node itself.
TMatrix4f DrawnMatrix(const TGLBaseObject &Node);
TAffineVector DrawnPoint(const TGLBaseObject &Node, const TAffineVector &Local);
// Whether the node and all its ancestors up to (not including) Root are visible.
bool ShownUnder(const TGLBaseObject &Node, const TGLBaseObject &Root);

// The absolute matrices of every node below Root, depth first: two poses compare equal when
// every part stands where it stood.
std::vector<TMatrix4f> Pose(const TGLBaseObject &Root);
bool SamePose(const std::vector<TMatrix4f> &A, const std::vector<TMatrix4f> &B, float Tolerance);

// How deep the teeth of one cog reach into the other's outline (0: they do not overlap), both
// in their drawn places, measured in the plane of the first.
float CogOverlap(const TGLBaseObject &First, const TGLBaseObject &Second);

// The viewer's stage with a type's camera and root placement on a 768-pixel-high screen and the
// shared materials.
struct TRideStage {
  TGLDummyCube Objects;
  TGLCamera Camera;
  TGLDummyCube *SceneBase;
  TGLMaterialLibrary MatLib;

  TRideStage(const TAffineVector &CameraAt, float RootX, float RootY);
};

// The stage drawn into the context's framebuffer; saved as Name.png, with a close-up beside it,
// when WHRLN_SCENE_SHOTS names a folder, to be looked at.
QImage Snapshot(TGLTestContext &GL, TRideStage &Stage, const QString &Name);
