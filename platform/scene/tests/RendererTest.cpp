/*
 * Tests the scene renderer by capturing GL calls in a TGLRecorder. Each part must receive a fixed
 * state: back faces culled with counter-clockwise fronts, normals normalized, lighting with depth
 * test, and colour material off in ambient-and-diffuse mode. The renderer must leave the attribute
 * and matrix stacks balanced. Further tests check where a parallel light is placed, picking a
 * point on a horizontal plane with ScreenToPlaneY, camera distance and orbit, and that a camera
 * drops its target once that target is destroyed.
 */
#include "platform/scene/Renderer.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Lights.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

namespace {

// A part drawing that pushes and pops state of its own, and notes the state it was given.
class TStatefulPart : public TGLSceneObject {
public:
  // The recorder is held by reference so BuildList can read the GL state in force at the moment
  // the renderer calls it; the recorder must outlive the part.
  explicit TStatefulPart(TGLRecorder &recorder) : FRecorder(recorder) {}
  // ColorMaterial starts true and the other flags start false, so the test's expectations fail if
  // BuildList never ran.
  bool Culling = false, Normalize = false, Lighting = false, ColorMaterial = true;
  GLenum ColorMaterialMode = 0;

  void BuildList(TGLRenderContext &) override
  {
    // True only when all three parts of the culling contract hold at once.
    Culling =
        FRecorder.IsEnabled(GL_CULL_FACE) && FRecorder.CullFaceMode() == GL_BACK && FRecorder.FrontFaceMode() == GL_CCW;
    Normalize = FRecorder.IsEnabled(GL_NORMALIZE);
    Lighting = FRecorder.IsEnabled(GL_LIGHTING) && FRecorder.IsEnabled(GL_DEPTH_TEST);
    ColorMaterial = FRecorder.IsEnabled(GL_COLOR_MATERIAL);
    ColorMaterialMode = FRecorder.ColorMaterialMode();
    // The part's own enable and matrix changes are wrapped in push/pop pairs, so after a
    // well-behaved renderer pops its own state the stacks end at depth zero and colour material is
    // off again.
    xgl::PushAttrib(GL_ENABLE_BIT);
    xgl::Enable(GL_COLOR_MATERIAL);
    xgl::PushMatrix();
    xgl::Translatef(1, 0, 0);
    xgl::Begin(GL_TRIANGLES);
    xgl::Vertex3f(0, 0, 0);
    xgl::Vertex3f(1, 0, 0);
    xgl::Vertex3f(0, 1, 0);
    xgl::End();
    xgl::PopMatrix();
    xgl::PopAttrib();
  }

private:
  TGLRecorder &FRecorder;
};

}  // namespace

TEST(Renderer, StateContractAndBalancedStacks)
{
  TGLRecorder recorder;
  TGLDummyCube root;
  auto *group = root.AddNewChild<TGLDummyCube>();
  group->Position().SetPoint(0, 1, 0);
  auto *part = group->AddNewChild<TStatefulPart>(recorder);
  // A sibling drawn after the part, so the part's pushes and pops must not disturb the state the
  // cylinder is given.
  group->AddNewChild<TGLCylinder>();
  // The hidden cube must add no primitives.
  root.AddNewChild<TGLCube>()->SetVisible(false);
  TGLCamera camera;
  camera.Position().SetPoint(0, 0, 10);
  camera.SetTargetObject(&root);
  TRenderSettings settings;
  settings.Width = 200;
  settings.Height = 100;
  RenderScene(root, camera, settings);

  EXPECT_TRUE(part->Culling);
  EXPECT_TRUE(part->Normalize);
  EXPECT_TRUE(part->Lighting);
  EXPECT_FALSE(part->ColorMaterial);
  EXPECT_EQ(part->ColorMaterialMode, GLenum(GL_AMBIENT_AND_DIFFUSE));
  EXPECT_TRUE(Balanced(recorder));
  // The part enabled colour material inside its PushAttrib, so seeing it off here shows PopAttrib
  // restored it.
  EXPECT_FALSE(recorder.IsEnabled(GL_COLOR_MATERIAL));
  EXPECT_EQ(recorder.ShadeModelMode(), GLenum(GL_SMOOTH));
  // The part's triangle sits at its group's place in the world, seen from the camera.
  const TMatrix4f world = Invert(camera.ViewMatrix());
  // Recorded World coordinates include the camera's view transform, so the inverse view matrix
  // brings the first corner back to world space: (0,0,0), moved by the part's Translatef(1,0,0)
  // and the group's (0,1,0), lands at x = 1, y = 1.
  const TAffineVector corner = TransformPoint(world, recorder.Primitives().front().Vertices[0].World);
  EXPECT_NEAR(corner.X, 1, 1e-5);
  EXPECT_NEAR(corner.Y, 1, 1e-5);
}

TEST(Renderer, ParallelLightsShineAlongTheirDirection)
{
  TGLRecorder recorder;
  TGLDummyCube root;
  auto *light = root.AddNewChild<TGLLight>();
  light->ShiningDirection = {1, 1, 1};
  auto *off = root.AddNewChild<TGLLight>();
  off->Shining = false;
  TGLCamera camera;
  camera.Position().SetPoint(3, 4, 5);
  camera.SetTargetObject(&root);
  RenderScene(root, camera, TRenderSettings());
  const TVector4f eye = recorder.LightParameter(GL_LIGHT0, GL_POSITION);
  const TAffineVector towards = TransformDirection(Invert(camera.ViewMatrix()), AffineOf(eye));
  // The eye-space position, taken back to world space, must be the unit vector against
  // ShiningDirection (1,1,1), which is -1/sqrt(3), about -0.577, on each axis.
  const float k = -1 / std::sqrt(3.0f);
  EXPECT_NEAR(towards.X, k, 1e-5);
  EXPECT_NEAR(towards.Y, k, 1e-5);
  EXPECT_NEAR(towards.Z, k, 1e-5);
  // A w of zero is how OpenGL marks a directional light.
  EXPECT_EQ(eye.W, 0);
  EXPECT_TRUE(recorder.IsEnabled(GL_LIGHT0));
  // The second light has Shining off, so its GL light stays disabled.
  EXPECT_FALSE(recorder.IsEnabled(GL_LIGHT1));
}

TEST(Renderer, PlaneRayThroughTheViewCentreHitsTheTarget)
{
  TGLDummyCube target;
  target.Position().SetPoint(1, 2, 3);
  TGLCamera camera;
  camera.Position().SetPoint(5, 8, 9);
  camera.SetTargetObject(&target);
  TRenderSettings settings;
  settings.Width = 300;
  settings.Height = 200;
  TVector4f hit;
  // Pixel (150,100) is the centre of the 300 x 200 view, and the plane height 2 equals the
  // target's y, so the centre ray must hit the target at (1,2,3).
  ASSERT_TRUE(ScreenToPlaneY(camera, settings, 150, 100, 2, hit));
  EXPECT_NEAR(hit.X, 1, 1e-3);
  EXPECT_NEAR(hit.Y, 2, 1e-5);
  EXPECT_NEAR(hit.Z, 3, 1e-3);
  // A plane above the eye lies behind the ray through the centre.
  EXPECT_FALSE(ScreenToPlaneY(camera, settings, 150, 100, 20, hit));
}

TEST(Camera, DistanceScalingAndOrbitKeepTheTarget)
{
  TGLDummyCube target;
  target.Position().SetPoint(1, 0, 0);
  TGLCamera camera;
  camera.Position().SetPoint(1, 0, 10);
  camera.SetTargetObject(&target);
  EXPECT_FLOAT_EQ(camera.DistanceToTarget(), 10);
  camera.ScaleDistanceToTarget(1.05f);
  EXPECT_FLOAT_EQ(camera.DistanceToTarget(), 10.5f);
  camera.MoveAroundTarget(0, 90);
  // Camera at (1,0,10) with target (1,0,0) gives distance 10; scaling by 1.05 gives 10.5. Orbiting
  // 90 degrees about the vertical then puts it at x = 1 + 10.5 = 11.5, z = 0.
  EXPECT_NEAR(camera.Position().X(), 11.5f, 1e-4);
  EXPECT_NEAR(camera.Position().Z(), 0, 1e-4);
  camera.MoveAroundTarget(-200, 0);  // elevation stops short of the pole
  EXPECT_NEAR(camera.DistanceToTarget(), 10.5f, 1e-4);
  EXPECT_LT(camera.Position().Y(), 10.5f);
  EXPECT_GT(camera.Position().Y(), 10.4f);
}

TEST(Camera, ForgetsAFreedTarget)
{
  TGLCamera camera;
  auto target = std::make_unique<TGLDummyCube>();
  camera.SetTargetObject(target.get());
  target.reset();
  // The camera must not keep a dangling pointer once its target is destroyed.
  EXPECT_EQ(camera.TargetObject(), nullptr);
}
