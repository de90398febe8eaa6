/*
 * Renders the solids demo, with its pyramid model written to a temporary file, into an offscreen
 * 640 by 480 context. Each mark's point is projected with the same camera and settings used to
 * draw. It must land inside the image and show drawn content exactly when the mark says it is
 * covered.
 */
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"
#include "platform/sceneload/tests/support/SolidsDemo.h"
#include "platform/system/SafeSave.h"
#include "platform/testing/GLTestContext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The pixel (x right, y down from the top) where an absolute point lands.
QPoint Project(const TAffineVector &point, const TGLCamera &camera, const TRenderSettings &settings)
{
  const TVector4f clip =
      Transform(Multiply(ProjectionMatrix(settings, camera), camera.ViewMatrix()), VectorMake(point, 1));
  // Dividing by W gives device coordinates in [-1, 1], which are mapped to pixels with y flipped:
  // at width 640, x = 0 lands on column 320, and y = 1 lands on row 0.
  return QPoint(int((clip.X / clip.W + 1) / 2 * settings.Width), int((1 - clip.Y / clip.W) / 2 * settings.Height));
}

bool HasContent(const QImage &image, QPoint at)
{
  const QRgb pixel = image.pixel(at);
  // A pixel counts as drawn when its channels sum to more than 30 of 765, so a near-black pixel
  // reads as empty.
  return qRed(pixel) + qGreen(pixel) + qBlue(pixel) > 30;
}

}  // namespace

TEST(SolidsDemoGL, EveryObjectShowsWhereItStands)
{
  TGLTestContext gl(QSize(640, 480));
  ASSERT_TRUE(gl.IsValid()) << "no OpenGL context (is DISPLAY set?)";
  gl.Bind();
  QTemporaryDir dir;
  const QString model = dir.filePath("Pyramid.3ds");
  WriteFileAtomically(model, DemoPyramidModel());
  TGLDummyCube root;
  const std::vector<TDemoMark> marks = BuildSolidsDemo(root, model);
  TGLCamera camera;
  camera.Position().SetPoint(0, 0, 10);
  camera.SetTargetObject(&root);
  TRenderSettings settings;
  settings.Width = gl.Size().width();
  settings.Height = gl.Size().height();
  RenderScene(root, camera, settings);
  const QImage image = gl.Grab();
  image.save("/tmp/solids-demo.png");
  for (const TDemoMark &mark : marks) {
    const QPoint at = Project(mark.Point, camera, settings);
    ASSERT_TRUE(image.rect().contains(at)) << mark.Name;
    EXPECT_EQ(HasContent(image, at), mark.Covered) << mark.Name << " at " << at.x() << ", " << at.y();
  }
}
