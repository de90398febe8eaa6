/*
 * Builds the test stage and renders it. The constructor adds the viewer's stage, keeps its scene
 * base, loads the shared materials and places the camera and root. Snapshot renders at the
 * context's size and grabs the framebuffer. ContentBox finds the lit area of a grab.
 */
#include "scenes/tests/support/RideStage.h"

#include "platform/scene/Renderer.h"
#include "platform/testing/GLTestContext.h"
#include "scenes/MatLib.h"
#include "scenes/Stage.h"

#include <QDir>

TRideStage::TRideStage(const TAffineVector &CameraAt, float RootX, float RootY)
{
  const TStage Stage = AddStage(Objects, Camera);
  SceneBase = Stage.SceneBase;
  AddSceneMaterials(MatLib);
  Camera.Position().SetPoint(CameraAt);
  SceneBase->Position().SetPoint(RootX, RootY, 0);
}

QImage Snapshot(TGLTestContext &GL, TRideStage &Stage, const QString &Name, std::optional<float> Near)
{
  TRenderSettings Settings;
  Settings.Width = GL.Size().width();
  Settings.Height = GL.Size().height();
  RenderScene(Stage.Objects, Stage.Camera, Settings);
  const QImage Image = GL.Grab();
  const QString Shots = qEnvironmentVariable("WHRLN_SCENE_SHOTS");
  if (Shots.isEmpty())
    return Image;
  Image.save(QDir(Shots).filePath(Name + ".png"));
  if (!Near)
    return Image;
  // Scaling by Near and then by 1/Near (for example 0.4, then 2.5) leaves the camera where it was
  // for later shots.
  Stage.Camera.ScaleDistanceToTarget(*Near);
  RenderScene(Stage.Objects, Stage.Camera, Settings);
  GL.Grab().save(QDir(Shots).filePath(Name + "-near.png"));
  Stage.Camera.ScaleDistanceToTarget(1 / *Near);
  return Image;
}

QRect ContentBox(const QImage &Image)
{
  QRect Box;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      const QRgb P = Image.pixel(x, y);
      // A pixel counts as content when its channel sum is above 30; if no pixel does, Box stays a
      // null rect.
      if (qRed(P) + qGreen(P) + qBlue(P) > 30)
        Box |= QRect(x, y, 1, 1);
    }
  return Box;
}
