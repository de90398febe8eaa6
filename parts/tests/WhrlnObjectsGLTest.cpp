#include "parts/WhrlnObjects.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Lights.h"
#include "platform/scene/Renderer.h"
#include "platform/testing/GLTestContext.h"

#include <QImage>

#include <cstdlib>

#include <gtest/gtest.h>

namespace {

struct TPixelCount {
  int Texture = 0;  // the green test picture
  int Inner = 0;    // the tan inner colour
};

TPixelCount CountColours(const QImage &Image)
{
  TPixelCount Count;
  for (int y = 0; y < Image.height(); ++y)
    for (int x = 0; x < Image.width(); ++x) {
      const QRgb P = Image.pixel(x, y);
      const int R = qRed(P), G = qGreen(P), B = qBlue(P);
      if (G > 60 && G > 2 * R && G > 2 * B)
        ++Count.Texture;
      else if (R > 60 && R > B + 25 && G > B + 15 && std::abs(R - G) < 30)
        ++Count.Inner;
    }
  return Count;
}

}  // namespace

class WhrlnObjectsGL : public GLTest {};

// A single textured face of the box and its inner twin lie in one plane; only back-face
// culling decides which shows, so from outside the picture and from inside the inner colour.
TEST_F(WhrlnObjectsGL, InnerFaceShowsOnlyFromInside)
{
  TGLDummyCube Root;
  for (float Z : {-1.0f, 1.0f})
    Root.AddNewChild<TGLLight>()->ShiningDirection = {0, 0, Z};
  TCubeEx *Box = Root.AddNewChild<TCubeEx>();
  Box->SetCubeWidth(2);
  Box->SetCubeHeight(2);
  Box->SetParts({cpFront});
  QImage Green(8, 8, QImage::Format_RGB32);
  Green.fill(QColor(0, 220, 0));
  Box->Material().Texture.SetImage(Green);
  Box->Material().Texture.Enabled = true;
  Box->Material().FrontProperties.Diffuse = {1, 1, 1, 1};
  TGLDummyCube *Middle = Root.AddNewChild<TGLDummyCube>();
  Middle->Position().SetPoint(0, 1, 0.5f);

  TRenderSettings Settings;
  Settings.Width = FGL.Size().width();
  Settings.Height = FGL.Size().height();
  TGLCamera Camera;
  Camera.SetTargetObject(Middle);
  for (float Eye : {5.0f, -4.0f}) {
    SCOPED_TRACE(Eye);
    Camera.Position().SetPoint(0, 1, Eye);
    RenderScene(Root, Camera, Settings);
    const TPixelCount Count = CountColours(FGL.Grab());
    const bool Outside = Eye > 0;
    EXPECT_GT(Outside ? Count.Texture : Count.Inner, 1000);
    EXPECT_EQ(Outside ? Count.Inner : Count.Texture, 0);
  }
}
