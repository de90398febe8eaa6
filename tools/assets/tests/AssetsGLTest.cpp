/*
 * Renders each generated model with its picture in an offscreen GL context, from two opposite
 * sides, and checks that enough of each frame is lit. Each model sits under a centring node whose
 * offset comes from the rotated model's bounding box, so the camera, aimed at the root, looks at
 * the model's middle. The frames are pasted into a contact sheet, two models to a row.
 */
#include "tools/assets/AssetTable.h"

#include "platform/scene/FreeForm.h"
#include "platform/scene/Lights.h"
#include "platform/scene/Renderer.h"
#include "platform/sceneload/FreeFormLoader.h"
#include "platform/testing/GLTestContext.h"
#include "platform/testing/ImageChecks.h"

#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A model stood up as its scene stands it, seen from two sides.
struct TModelView {
  const char *Model, *Picture;
  // Degrees, applied to the model itself, so they also turn the bounding box used for centring.
  float Pitch, Roll;
};

const TModelView kViews[] = {
    {"Ship.3ds", "Pirate.png", 0, 0},       {"Palm.3ds", "Palm.png", 0, 0},
    {"car.3ds", "car3.png", 0, 0},          {"FlyBoat.3ds", "FBoat.png", 90, 0},
    {"FBHead.3ds", "FBHead.png", 90, 0},    {"MiniGond.3ds", "MGond1.png", 0, 0},
    {"Galleon.3ds", "Galleon.png", 90, 90}, {"Gondola.3ds", "Gondola.png", 90, 90},
    {"CHorse.3ds", "CHorse.png", 0, 0},     {"Swan.3ds", "Swan.png", 0, 0},
    {"Chicken.3ds", "Chicken.png", 0, 0},   {"Horse.3ds", "Horse2.png", 90, 0},
    {"Dragon.3ds", "Dragon.png", 0, 0},
};

// The viewer's lights: three parallel lights and a fourth, dim one.
void AddLights(TGLDummyCube &root)
{
  const struct {
    TAffineVector Direction;
    float Grey, Specular;
  } lights[] = {{{1, 1, 1}, 0.2f, 0.6f}, {{1, 0, 3}, 0.2f, 0.3f}, {{-1, -2, -3}, 0.2f, 0}, {{-4, 1, -4}, 0, 0}};
  for (const auto &setting : lights) {
    auto *light = root.AddNewChild<TGLLight>();
    // A light with no grey gets no ambient and a fixed dim diffuse; the others use their grey for
    // both ambient and diffuse.
    if (setting.Grey == 0)
      light->Diffuse = {0.2f, 0.2f, 0.2f, 1};
    light->LightStyle = lsParallel;
    light->ShiningDirection = setting.Direction;
    light->Ambient = {setting.Grey, setting.Grey, setting.Grey, 1};
    if (setting.Grey > 0)
      light->Diffuse = {setting.Grey, setting.Grey, setting.Grey, 1};
    light->Specular = {setting.Specular, setting.Specular, setting.Specular, 1};
  }
}

}  // namespace

// Every model renders textured from the front and the back; with WHRLN_ASSET_SHOTS naming a
// folder, a contact sheet of all of them is saved there to be looked at.
TEST(AssetsGL, ModelsRenderWithTheirPictures)
{
  constexpr int kCell = 320;
  TGLTestContext gl(QSize(kCell, kCell));
  ASSERT_TRUE(gl.IsValid());
  gl.Bind();
  // Four cells across hold two models with two sides each; rows are rounded up, so 13 views give 7
  // rows.
  QImage sheet(kCell * 4, kCell * int((std::size(kViews) + 1) / 2), QImage::Format_RGB32);
  sheet.fill(Qt::black);
  int index = 0;
  for (const TModelView &view : kViews) {
    SCOPED_TRACE(view.Model);
    TGLDummyCube root;
    AddLights(root);
    auto *centre = root.AddNewChild<TGLDummyCube>();
    auto *model = centre->AddNewChild<TGLFreeForm>();
    ASSERT_TRUE(LoadFreeFormFromFile(*model, QDir(WHRLN_BIN_DIR).filePath(QString("3DS/") + view.Model)));
    TGLTexture texture;
    ASSERT_TRUE(texture.LoadImageFromFile(QDir(WHRLN_BIN_DIR).filePath(QString("Textures/") + view.Picture)));
    texture.Enabled = true;
    texture.MinFilter = miLinearMipmapNearest;
    texture.TextureMode = tmModulate;
    model->Material().Texture = texture;
    model->Material().FrontProperties.Ambient = {0.9f, 0.9f, 0.9f, 1};
    model->Material().FrontProperties.Diffuse = {0.9f, 0.9f, 0.9f, 1};
    model->SetPitchAngle(view.Pitch);
    model->SetRollAngle(view.Roll);
    // The bounds start out inverted, so the first point sets both of them.
    TAffineVector low{1e9f, 1e9f, 1e9f}, high{-1e9f, -1e9f, -1e9f};
    for (const TMeshObject &mesh : model->MeshObjects())
      for (const TAffineVector &p : mesh.Positions) {
        // Points go through the local matrix so that pitch and roll are included in the box.
        const TAffineVector q = TransformPoint(model->LocalMatrix(), p);
        low = {std::min(low.X, q.X), std::min(low.Y, q.Y), std::min(low.Z, q.Z)};
        high = {std::max(high.X, q.X), std::max(high.Y, q.Y), std::max(high.Z, q.Z)};
      }
    // Moving the centre by minus half of low plus high brings the box's midpoint to the origin,
    // where the camera aims.
    centre->Position().SetPoint(VectorScale(VectorAdd(low, high), -0.5f));
    // The box diagonal scales the camera's distance, so every model fills about the same share of
    // its frame.
    const float size = VectorLength(VectorSubtract(high, low));
    TGLCamera camera;
    camera.DepthOfView = 1000;
    camera.FocalLength = 200;
    camera.SetTargetObject(&root);
    for (int side = 0; side < 2; ++side) {
      const float s = side == 0 ? 1.f : -1.f;
      // The second side negates x and z, viewing from the opposite direction at the same height.
      camera.Position().SetPoint(s * -0.55f * size * 1.05f, 0.45f * size * 1.05f, s * 0.8f * size * 1.05f);
      TRenderSettings settings;
      settings.Width = kCell;
      settings.Height = kCell;
      settings.Background = {0.27f, 0.35f, 0.43f, 1};
      RenderScene(root, camera, settings);
      const QImage image = gl.Grab();
      // At least a fortieth of the cell must differ from the background, which is 2560 pixels at
      // 320 by 320.
      EXPECT_GT(LitPixels(image), kCell * kCell / 40);
      // index modulo 2 picks the left or right pair and side picks the column within it; index 3,
      // side 1 lands at x 960, y 320.
      QPainter(&sheet).drawImage((index % 2) * 2 * kCell + side * kCell, (index / 2) * kCell, image);
    }
    ++index;
  }
  // The sheet is only saved when the variable names a folder; the checks above run either way.
  const QString shots = qEnvironmentVariable("WHRLN_ASSET_SHOTS");
  if (!shots.isEmpty())
    sheet.save(QDir(shots).filePath("contact-sheet.png"));
}
