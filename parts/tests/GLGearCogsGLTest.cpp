/*
 * Draws eight gear and marker parts, each tilted and coloured by Place, in a 900 by 400 offscreen
 * context lit by one light. It then counts bright pixels in a fixed screen rectangle for each
 * part.
 */
#include "parts/CrankHandles.h"
#include "parts/GLGearCogs.h"
#include "parts/Markers.h"
#include "parts/WormGears.h"

#include "platform/scene/Lights.h"
#include "platform/scene/Renderer.h"
#include "platform/testing/GLTestContext.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Lit parts in a row; with WHRLN_PART_SHOTS naming a folder the frame is saved there.
TEST(GearPartsGL, PartsSideBySide)
{
  TGLTestContext GL(QSize(900, 400));
  // Without a valid context nothing can be rendered, so the test stops here.
  ASSERT_TRUE(GL.IsValid());
  GL.Bind();
  TGLDummyCube Root;
  auto *Light = Root.AddNewChild<TGLLight>();
  Light->ShiningDirection = {-0.3f, -0.5f, -1};
  Light->Ambient = {0.2f, 0.2f, 0.2f, 1};

  // Every part is pitched 20 degrees and given a diffuse colour; the z of its position is always
  // 0.
  auto Place = [](TGLSceneObject *Part, float X, float Y, TColorVector Colour) {
    Part->Position().SetPoint(X, Y, 0);
    Part->SetPitchAngle(20);
    Part->Material().FrontProperties.Diffuse = Colour;
  };
  const TColorVector Brass{0.8f, 0.6f, 0.2f, 1};
  Place(Root.AddNewChild<TCog>(), -3, 0.6f, Brass);
  auto *Bored = Root.AddNewChild<TCog>(CreateSized, 20, 0.15f, 0.075f, 0.2f, 0.2f);
  Bored->Faces = 3;
  Place(Bored, -1.9f, 0.6f, Brass);
  auto *Crown = Root.AddNewChild<TBevelCog>(CreateSized, 30, 0.2f, 0.1f, 0.3f, 25);
  Crown->FaceWidth = 0.3f;
  Crown->UseBackColour = true;
  Crown->BackColour = {0.2f, 0.4f, 0.9f, 1};
  Place(Crown, -0.3f, 0.4f, Brass);
  Place(Root.AddNewChild<TBevelCogEx>(CreateSized, 15, 0.2f, 0.1f, 25), 1.3f, 0.6f, Brass);
  Place(Root.AddNewChild<TWormWheel>(CreateSized, 20, 0.15f, 0.075f, 0.2f, -0.15f), 2.8f, 0.6f, Brass);
  // The worm has core radius 0.1, thread depth 0.075, pitch 0.15, root width 0.075, tip width
  // 0.02, and 6 turns of 20 segments.
  Place(Root.AddNewChild<TWorm>(CreateSized, 0.1f, 0.075f, 0.15f, 0.075f, 0.02f, 6, 20), -2.2f, -0.9f, Brass);
  Place(Root.AddChild(MakeArrow(1.0f, 0.3f, 0.15f, 0.05f)), 0, -0.9f, {0.9f, 0.9f, 0.9f, 1});
  Place(Root.AddChild(MakeCrankHandle(0.4f, 0.5f, 0.5f, 0.04f, 0.1f)), 1.8f, -0.6f, {0.7f, 0.7f, 0.7f, 1});

  TGLCamera Camera;
  Camera.Position().SetPoint(0, 0, 5.5f);
  Camera.SetTargetObject(&Root);
  TRenderSettings Settings;
  Settings.Width = GL.Size().width();
  Settings.Height = GL.Size().height();
  RenderScene(Root, Camera, Settings);
  const QImage Image = GL.Grab();

  // Every part's place shows lit pixels.
  const QRect Places[] = {{240, 120, 45, 80}, {300, 120, 60, 80}, {375, 120, 110, 80}, {495, 120, 60, 80},
                          {590, 120, 70, 80}, {275, 240, 70, 30}, {445, 245, 70, 20},  {560, 230, 65, 42}};
  for (const QRect &R : Places) {
    int Lit = 0;
    for (int y = R.top(); y <= R.bottom(); ++y)
      for (int x = R.left(); x <= R.right(); ++x)
        Lit += qGray(Image.pixel(x, y)) > 40;
    EXPECT_GT(Lit, 50) << "around " << R.center().x() << ", " << R.center().y();
  }
  const QString Shots = qEnvironmentVariable("WHRLN_PART_SHOTS");
  if (!Shots.isEmpty())
    Image.save(QDir(Shots).filePath("gear-parts.png"));
}

}  // namespace
