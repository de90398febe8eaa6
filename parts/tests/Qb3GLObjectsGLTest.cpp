/*
 * Renders one scene holding every part type and checks that something visible shows where each
 * part's origin projects. TPartsScene places the parts on a five-column grid and records them in
 * Parts in the order they were placed. The test projects each recorded position through the camera
 * and looks for a lit pixel nearby. When a folder is named in the environment, it also saves the
 * whole picture and a close-up of each part.
 */
#include "parts/CircuitObjects.h"
#include "parts/PulleyUtils.h"
#include "parts/Qb3GLObjects.h"

#include "platform/scene/Lights.h"
#include "platform/scene/Renderer.h"
#include "platform/testing/GLTestContext.h"

#include <QDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// The belt, pulley, linkage, cam, battery, box and switch parts side by side in rows, each
// turned a little to show its faces, lit from the front left and above.
struct TPartsScene {
  TGLDummyCube Root;
  TGLCamera Camera;
  // Parts are stored in placement order, so a failure's index matches the order of the Place
  // calls.
  std::vector<TGLBaseObject *> Parts;

  TPartsScene()
  {
    // Key and Fill are extra lights; they are not recorded in Parts.
    auto *Key = Root.AddNewChild<TGLLight>();
    Key->ShiningDirection = {0.3f, -1, -0.6f};
    auto *Fill = Root.AddNewChild<TGLLight>();
    Fill->ShiningDirection = {-0.6f, -0.2f, -0.6f};
    Fill->Diffuse = {0.4f, 0.4f, 0.4f, 1};

    auto *Belt = Place(Root.AddNewChild<TBelt>(), 0, {0.9f, 0.6f, 0.3f});
    Belt->SetAngle(40);
    for (float X : {-0.5f, 0.5f}) {
      // The drive pulley sits on +X and the driven one on −X. Each one's outer radius is 0.02
      // short of its belt radius so the belt hugs it.
      const float R = X > 0 ? Belt->DriveRadius : Belt->DrivenRadius;
      auto *Pulley = Belt->AddNewChild<TVPulley>(CreateSized, R - 0.02f, R - Belt->Inset, 0.2f, 32, 31);
      Pulley->Position().SetPoint(X, 0, 0);
      Pulley->Material().FrontProperties.Diffuse = {0.7f, 0.7f, 0.75f, 1};
    }
    Place(Root.AddNewChild<TVPulley>(CreateSized, 0.6f, 0.45f, 0.4f, 32, 31), 1, {0.7f, 0.7f, 0.8f});
    Place(Root.AddChild(MakeVPulley(32, 0.6f, 0.45f, 0.4f, 0.4f)), 2, {0.6f, 0.8f, 0.6f});
    auto *Link = Place(Root.AddNewChild<TLinkage>(CreateSized, 0.2f, 0.1f, 1.2f, 12), 3, {0.8f, 0.8f, 0.5f});
    Link->Alignment = 1;
    Link->UseColor = true;
    Link->Colour = {0.9f, 0.3f, 0.2f, 1};
    Place(Root.AddNewChild<TLinkAxle>(CreateSized, 1.4f, 0.06f, 0.15f, 0.12f, 20, false), 4, {0.8f, 0.6f, 0.4f});
    Place(Root.AddNewChild<TSpoke>(CreateSized, 1.2f, 0.06f, 0.08f, 60, 20), 5, {0.5f, 0.7f, 0.9f});
    Place(Root.AddNewChild<TPearCam>(), 6, {0.9f, 0.5f, 0.7f});
    Place(Root.AddNewChild<TBattery>(), 7, {0.4f, 0.8f, 0.8f});
    Place(Root.AddNewChild<TSwitch>(), 8, {0.8f, 0.8f, 0.8f})->Scale().SetPoint(1.5f, 1.5f, 1.5f);
    // Cells 9 to 12 hold one open box per style. The arched-ends style is reached by setting a
    // corner radius instead of calling SetStyle.
    for (std::uint8_t Style : {0, 1, 2, 3}) {
      auto *Box =
          Place(Root.AddNewChild<TOpenBox>(CreateSized, 1.0f, 0.6f, 0.8f, 0.08f), 9 + Style, {0.6f, 0.6f, 0.9f});
      if (Style == TOpenBox::bsArchedEnds)
        Box->SetCornerRadius(0.25f);
      else
        Box->SetStyle(Style);
      Box->SetUseColor(true);
      Box->Colour = {0.9f, 0.7f, 0.2f, 1};
    }
    Camera.Position().SetPoint(0, 1.5f, 5.5f);
    Camera.SetTargetObject(&Root);
  }

  // Cell c goes to column c % 5 and row c / 5, at X = 2.3 × (column − 2) and Y = 1 − 2 × row. For
  // example, cell 7 lands at (0, −1). Only scene objects get material colours; ambient is 30% of
  // diffuse.
  template <class TPart> TPart *Place(TPart *Part, int Cell, TAffineVector Colour)
  {
    constexpr int Columns = 5;
    Part->Position().SetPoint(2.3f * (Cell % Columns - 2), 1.0f - 2.0f * (Cell / Columns), 0);
    Part->SetTurnAngle(-30);
    Part->SetPitchAngle(-25);
    if (auto *Drawn = dynamic_cast<TGLSceneObject *>(Part)) {
      Drawn->Material().FrontProperties.Diffuse = {Colour.X, Colour.Y, Colour.Z, 1};
      Drawn->Material().FrontProperties.Ambient = {0.3f * Colour.X, 0.3f * Colour.Y, 0.3f * Colour.Z, 1};
    }
    Parts.push_back(Part);
    return Part;
  }
};

// Searches a 13 × 13 window around (X, Y) and skips pixels outside the image. On the black
// background, any pixel with red + green + blue above 30 counts as part content.
bool HasContentNear(const QImage &Image, int X, int Y)
{
  for (int dy = -6; dy <= 6; ++dy)
    for (int dx = -6; dx <= 6; ++dx) {
      const QPoint P(X + dx, Y + dy);
      if (!Image.rect().contains(P))
        continue;
      const QRgb C = Image.pixel(P);
      if (qRed(C) + qGreen(C) + qBlue(C) > 30)
        return true;
    }
  return false;
}

}  // namespace

// With WHRLN_SCENE_SHOTS naming a folder, the picture is saved there to be looked at.
TEST(Qb3PartsGL, EveryPartShowsInItsPlace)
{
  TGLTestContext GL(QSize(1000, 600));
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  TPartsScene Scene;
  TRenderSettings Settings;
  Settings.Width = GL.Size().width();
  Settings.Height = GL.Size().height();
  Settings.Background = {0, 0, 0, 1};
  RenderScene(Scene.Root, Scene.Camera, Settings);
  const QImage Image = GL.Grab();

  // Projection is applied after the view transform, so clip = P × V × position.
  const TMatrix4f ViewProjection = Multiply(ProjectionMatrix(Settings, Scene.Camera), Scene.Camera.ViewMatrix());
  for (size_t i = 0; i < Scene.Parts.size(); ++i) {
    const TVector4f Clip = Transform(ViewProjection, Scene.Parts[i]->AbsolutePosition());
    // Divides by W to get device coordinates in [−1, 1], then maps them to pixels. Y is flipped
    // because image rows run downward. For example, a device X of 0 gives column 500 of 1000.
    const int X = int((Clip.X / Clip.W + 1) / 2 * Image.width());
    const int Y = int((1 - Clip.Y / Clip.W) / 2 * Image.height());
    EXPECT_TRUE(HasContentNear(Image, X, Y)) << "part " << i << " at " << X << ", " << Y;
  }
  const QString Shots = qEnvironmentVariable("WHRLN_SCENE_SHOTS");
  // Without the variable set, the test stops once the checks are done.
  if (Shots.isEmpty())
    return;
  Image.save(QDir(Shots).filePath("qb3-parts.png"));
  // A close-up of each part, to see its faces and joins.
  for (size_t i = 0; i < Scene.Parts.size(); ++i) {
    const TVector4f At = Scene.Parts[i]->AbsolutePosition();
    // The camera sits slightly above and in front of each part and aims at it. The camera is left
    // aimed at the last part afterwards.
    Scene.Camera.Position().SetPoint(At.X + 0.3f, At.Y + 0.6f, At.Z + 2.2f);
    Scene.Camera.SetTargetObject(Scene.Parts[i]);
    RenderScene(Scene.Root, Scene.Camera, Settings);
    GL.Grab().save(QDir(Shots).filePath(QString("qb3-part-%1.png").arg(i)));
  }
}
