#include "platform/scene/Proxy.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/tests/support/BoardScene.h"
#include "platform/testing/GLTestContext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TRenderSettings Settings(QSize size)
{
  TRenderSettings settings;
  settings.Width = size.width();
  settings.Height = size.height();
  return settings;
}

// The box round the pixels that are not background, in the renderer's frame (y up).
TScreenBox LitBox(const QImage &image)
{
  TScreenBox box{image.width(), image.height(), 0, 0};
  for (int row = 0; row < image.height(); ++row)
    for (int x = 0; x < image.width(); ++x)
      if (!IsBackground(image.pixel(x, row))) {
        const int y = image.height() - 1 - row;
        box = {std::min(box.Left, x), std::min(box.Bottom, y), std::max(box.Right, x + 1), std::max(box.Top, y + 1)};
      }
  return box.Empty() ? TScreenBox{} : box;
}

}  // namespace

class RenderGL : public GLTest {};

TEST_F(RenderGL, FrameHasContentWhereExpected)
{
  TBoardScene scene;
  for (bool lists : {true, false}) {
    SCOPED_TRACE(lists);
    TRenderSettings settings = Settings(FGL.Size());
    settings.UseDisplayLists = lists;
    RenderScene(scene.Root, scene.Camera, settings);
    const QImage image = FGL.Grab();
    const QRgb centre = image.pixel(128, 128);
    EXPECT_GT(qRed(centre), 100) << "lever in the middle";
    EXPECT_LT(qBlue(centre), 50);
    const QRgb board = image.pixel(128, 90);
    EXPECT_GT(qBlue(board), 100) << "board around it";
    EXPECT_TRUE(IsBackground(image.pixel(3, 3))) << "background in the corner";
  }
  EXPECT_FALSE(scene.Lever->ListDirty());
}

TEST_F(RenderGL, PickingFindsTheInnermostNodeUnderThePixel)
{
  TBoardScene scene;
  const TRenderSettings settings = Settings(FGL.Size());
  RenderScene(scene.Root, scene.Camera, settings);
  // One pass for all the picks, as the view keeps it: no pick answers with an earlier one's hits.
  TPickPass pass;
  TGLBaseObject *picked = pass.Pick(scene.Root, scene.Camera, settings, 128, 128);
  ASSERT_EQ(picked, scene.Lever);
  EXPECT_EQ(picked->Tag, 7);
  EXPECT_EQ(pass.Pick(scene.Root, scene.Camera, settings, 128, 90), scene.Board);
  EXPECT_EQ(pass.Pick(scene.Root, scene.Camera, settings, 3, 3), nullptr);
  scene.Lever->SetVisible(false);
  EXPECT_EQ(pass.Pick(scene.Root, scene.Camera, settings, 128, 128), scene.Board);
}

// A part that draws quads and then a quad strip, as the knife switch does: a square at z -1
// and, in front of it, a frame round it made as one strip.
struct TQuadsThenStrip : TGLSceneObject {
  void BuildList(TGLRenderContext &) override
  {
    xgl::Begin(GL_QUADS);
    xgl::Normal3f(0, 0, 1);
    xgl::Vertex3f(-0.5f, -0.5f, -1);
    xgl::Vertex3f(0.5f, -0.5f, -1);
    xgl::Vertex3f(0.5f, 0.5f, -1);
    xgl::Vertex3f(-0.5f, 0.5f, -1);
    xgl::End();
    const float corners[5][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}, {1, 1}};
    xgl::Begin(GL_QUAD_STRIP);
    for (const auto &[x, y] : corners) {
      xgl::Vertex3f(0.5f * x, 0.5f * y, 0);
      xgl::Vertex3f(x, y, 0);
    }
    xgl::End();
  }
};

TEST_F(RenderGL, PickingFindsEveryPrimitiveOfAListedPart)
{
  TGLDummyCube root;
  auto *part = root.AddNewChild<TQuadsThenStrip>();
  TGLCamera camera;
  camera.Position().SetPoint(0, 0, 4);
  camera.SetTargetObject(&root);
  const TRenderSettings settings = Settings(FGL.Size());
  RenderScene(root, camera, settings);
  EXPECT_FALSE(part->ListDirty());
  TPickPass pass;
  EXPECT_EQ(pass.Pick(root, camera, settings, 128, 128), part) << "the square";
  EXPECT_EQ(pass.Pick(root, camera, settings, 128 - 50, 128), part) << "the frame";
}

struct TThrowingPart : TGLSceneObject {
  void BuildList(TGLRenderContext &) override { throw std::runtime_error("no geometry"); }
};

// With or without display lists, a part whose geometry throws draws nothing, and neither the
// picks nor the frames after it are lost.
TEST_F(RenderGL, APartWhoseGeometryThrowsLeavesPickingAndDrawingWorking)
{
  TGLDummyCube root;
  root.AddNewChild<TThrowingPart>();
  auto *part = root.AddNewChild<TQuadsThenStrip>();
  TGLCamera camera;
  camera.Position().SetPoint(0, 0, 4);
  camera.SetTargetObject(&root);
  TRenderSettings settings = Settings(FGL.Size());
  TPickPass pass;
  for (bool lists : {true, false}) {
    SCOPED_TRACE(lists);
    settings.UseDisplayLists = lists;
    EXPECT_EQ(pass.Pick(root, camera, settings, 128, 128), part);
    RenderScene(root, camera, settings);
    EXPECT_FALSE(IsBackground(FGL.Grab().pixel(128, 128)));
  }
}

TEST_F(RenderGL, TexturedNodeShowsItsPicture)
{
  TBoardScene scene;
  scene.Lever->SetVisible(false);
  TGLTexture &texture = scene.Board->Material().Texture;
  QImage picture(8, 8, QImage::Format_RGB32);
  picture.fill(qRgb(0, 255, 0));
  texture.SetImage(picture);
  texture.Enabled = true;
  texture.MinFilter = miLinearMipmapNearest;
  scene.Board->Material().FrontProperties.Diffuse = {1, 1, 1, 1};
  RenderScene(scene.Root, scene.Camera, Settings(FGL.Size()));
  const QRgb pixel = FGL.Grab().pixel(128, 128);
  EXPECT_GT(qGreen(pixel), 100);
  EXPECT_LT(qRed(pixel), 50);
}

// The screen box holds every pixel drawn, a few pixels to spare, whether the geometry comes from
// a node's own list or a proxy drawing its master elsewhere, and however a wheel is turned about
// its axle.
TEST_F(RenderGL, ScreenBoxHoldsWhatIsDrawn)
{
  // The margin for antialiased edges, and a pixel for a wheel bounded by its sphere; a wheel bounded
  // by its turned box alone would be some 17 pixels out.
  constexpr int slack = 5;
  struct Row {
    const char *Name;
    bool Board;
    bool Copy;
    float WheelTurn;  // a wheel facing the camera in place of the lever, when not 0
  };
  const Row rows[] = {{"board and lever", true, false, 0},
                      {"lever", false, false, 0},
                      {"lever and its copy", false, true, 0},
                      {"wheel turned 45 degrees", false, false, 45},
                      {"wheel turned 30 degrees", false, false, 30}};
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Name);
    TBoardScene scene;
    // The lever stays where it was, standing on its own.
    scene.Root.AddChild(scene.Board->Remove(scene.Lever));
    scene.Board->SetVisible(row.Board);
    if (row.Copy) {
      auto *copy = scene.Root.AddNewChild<TGLProxyObject>();
      copy->SetMasterObject(scene.Lever);
      copy->Position().SetPoint(1.5f, 1, 0);
    }
    if (row.WheelTurn != 0) {
      scene.Lever->SetVisible(false);
      auto *wheel = scene.Root.AddNewChild<TGLCylinder>();
      wheel->SetTopRadius(1.5f);
      wheel->SetBottomRadius(1.5f);
      wheel->SetHeight(0.1f);
      wheel->SetSlices(32);
      wheel->Position().SetPoint(0.5f, -0.3f, 0);
      wheel->SetPitchAngle(90);
      wheel->SetTurnAngle(row.WheelTurn);
    }
    const TRenderSettings settings = Settings(FGL.Size());
    const TScreenBox box = DrawnScreenBox(scene.Root, scene.Camera, settings);
    RenderScene(scene.Root, scene.Camera, settings);
    const TScreenBox lit = LitBox(FGL.Grab());
    ASSERT_FALSE(lit.Empty());
    EXPECT_LE(box.Left, lit.Left);
    EXPECT_LE(box.Bottom, lit.Bottom);
    EXPECT_GE(box.Right, lit.Right);
    EXPECT_GE(box.Top, lit.Top);
    EXPECT_LE(lit.Left - box.Left + box.Right - lit.Right, 2 * slack);
    EXPECT_LE(lit.Bottom - box.Bottom + box.Top - lit.Top, 2 * slack);
  }
}

TEST_F(RenderGL, ScreenBoxIsEmptyForNothingAndWholeBehindTheEye)
{
  TBoardScene scene;
  const TRenderSettings settings = Settings(FGL.Size());
  scene.Board->SetVisible(false);
  EXPECT_TRUE(DrawnScreenBox(scene.Root, scene.Camera, settings).Empty());
  scene.Board->SetVisible(true);
  // The eye between the board and the lever.
  scene.Camera.Position().SetPoint(0, 0, 0.3f);
  EXPECT_EQ(DrawnScreenBox(scene.Root, scene.Camera, settings), (TScreenBox{0, 0, settings.Width, settings.Height}));
}
