#include "scenes/tests/support/RideStage.h"

#include "platform/scene/Renderer.h"
#include "scenes/MatLib.h"
#include "scenes/WhlConst.h"

#include <QDir>

TRideStage::TRideStage(const QString &BinDir, const TAffineVector &CameraAt, float RootX, float RootY)
    : Stage(AddStage(Objects, Camera))
{
  ModelDir = BinDir + "/3DS/";
  TextureDir = BinDir + "/Textures/";
  AddSceneMaterials(MatLib);
  Camera.Position().SetPoint(CameraAt);
  Stage.SceneBase->Position().SetPoint(RootX, RootY, 0);
}

QImage TRideStage::Shot(const QSize &Size, const std::function<QImage()> &Grab, const QString &Name)
{
  TRenderSettings Settings;
  Settings.Width = Size.width();
  Settings.Height = Size.height();
  RenderScene(Objects, Camera, Settings);
  const QImage Image = Grab();
  const QString Folder = qEnvironmentVariable("WHRLN_SCENE_SHOTS");
  if (!Folder.isEmpty())
    Image.save(QDir(Folder).filePath(Name + ".png"));
  return Image;
}

QRect ContentBox(const QImage &Image)
{
  QRect Box;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      const QRgb P = Image.pixel(x, y);
      if (qRed(P) + qGreen(P) + qBlue(P) > 30)
        Box |= QRect(x, y, 1, 1);
    }
  return Box;
}
