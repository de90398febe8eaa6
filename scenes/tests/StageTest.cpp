/*
 * Checks that AddStage puts one root dummy under the objects node. That root holds three parallel
 * lights, the scene base at index 3 and a fourth light. The camera targets the root, with depth of
 * view 1000 and focal length 200.
 */
#include "scenes/Stage.h"

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Lights.h"

#include <gtest/gtest.h>

namespace {

// Three lights, the scene root, a fourth light; the camera looks at their common parent.
TEST(Stage, LightsAndCameraSurroundTheSceneRoot)
{
  TGLDummyCube Objects;
  TGLCamera Camera;
  const TStage Stage = AddStage(Objects, Camera);
  ASSERT_EQ(Objects.Count(), 1);
  EXPECT_EQ(Objects.Children(0), Stage.RootDC);
  ASSERT_EQ(Stage.RootDC->Count(), 5);
  EXPECT_EQ(Stage.RootDC->Children(3), Stage.SceneBase);
  struct Row {
    int Child;
    float Ambient, Diffuse, Specular;
    TAffineVector Direction;
  };
  // Each row gives a light's child index, one channel from each colour (ambient Y, diffuse X,
  // specular Z) and its shining direction. Index 3 is left out because it is the scene base.
  const Row Rows[] = {
      {0, 0.2f, 0.2f, 0.6f, {1, 1, 1}},
      {1, 0.2f, 0.2f, 0.3f, {1, 0, 3}},
      {2, 0.2f, 0.2f, 0, {-1, -2, -3}},
      {4, 0, 0.2f, 0, {-4, 1, -4}},
  };
  for (const Row &R : Rows) {
    SCOPED_TRACE(R.Child);
    auto *Light = dynamic_cast<TGLLight *>(Stage.RootDC->Children(R.Child));
    ASSERT_NE(Light, nullptr);
    EXPECT_EQ(Light->LightStyle, lsParallel);
    EXPECT_FLOAT_EQ(Light->Ambient.Y, R.Ambient);
    EXPECT_FLOAT_EQ(Light->Diffuse.X, R.Diffuse);
    EXPECT_FLOAT_EQ(Light->Specular.Z, R.Specular);
    // Every light's diffuse alpha is 1.
    EXPECT_FLOAT_EQ(Light->Diffuse.W, 1);
    EXPECT_FLOAT_EQ(Light->ShiningDirection.X, R.Direction.X);
    EXPECT_FLOAT_EQ(Light->ShiningDirection.Y, R.Direction.Y);
    EXPECT_FLOAT_EQ(Light->ShiningDirection.Z, R.Direction.Z);
  }
  EXPECT_EQ(Camera.TargetObject(), Stage.RootDC);
  EXPECT_FLOAT_EQ(Camera.DepthOfView, 1000);
  EXPECT_FLOAT_EQ(Camera.FocalLength, 200);
}

}  // namespace
