/*
 * Builds the same stage as TRideStage but keeps the whole TStage. Shoot renders, and when
 * WHRLN_SCENE_SHOTS is set it also saves the frame and a 0.4 close-up. EmittedTriangles counts the
 * triangles recorded while a tree renders without display lists.
 */
#include "scenes/tests/support/SceneShots.h"

#include "platform/scene/GLRecorder.h"
#include "platform/scene/Renderer.h"
#include "platform/testing/GLTestContext.h"
#include "scenes/MatLib.h"

#include <QDir>

namespace {

QImage Render(TGLTestContext &GL, TShotStage &Stage)
{
  TRenderSettings Settings;
  Settings.Width = GL.Size().width();
  Settings.Height = GL.Size().height();
  RenderScene(Stage.Objects, Stage.Camera, Settings);
  return GL.Grab();
}

}  // namespace

// Stage is built from Objects and Camera, which are declared before it and so are already
// constructed.
TShotStage::TShotStage(const TAffineVector &CameraAt, float RootX, float RootY) : Stage(AddStage(Objects, Camera))
{
  AddSceneMaterials(MatLib);
  Camera.Position().SetPoint(CameraAt);
  Stage.SceneBase->Position().SetPoint(RootX, RootY, 0);
}

QImage Shoot(TGLTestContext &GL, TShotStage &Stage, const QString &Name)
{
  const QImage Image = Render(GL, Stage);
  const QString Shots = qEnvironmentVariable("WHRLN_SCENE_SHOTS");
  if (Shots.isEmpty())
    return Image;
  Image.save(QDir(Shots).filePath(Name + ".png"));
  constexpr float Closer = 0.4f;
  Stage.Camera.ScaleDistanceToTarget(Closer);
  Render(GL, Stage).save(QDir(Shots).filePath(Name + "-near.png"));
  // 1/0.4 = 2.5, which returns the camera to its earlier distance.
  Stage.Camera.ScaleDistanceToTarget(1 / Closer);
  return Image;
}

int EmittedTriangles(TGLBaseObject &Root)
{
  TGLRecorder Recorder;
  TGLRenderContext rci;
  rci.UseDisplayLists = false;
  Root.Render(rci);
  return int(Recorder.Triangles().size());
}
