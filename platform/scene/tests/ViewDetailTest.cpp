#include "platform/scene/ViewDetail.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Renderer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace {

constexpr float Infinite = std::numeric_limits<float>::infinity();

// A mesh of Triangles triangles 4 units across.
std::vector<TMeshObject> Fan(int Triangles)
{
  TMeshObject mesh;
  mesh.Positions = {{0, 0, 0}, {4, 0, 0}};
  for (int i = 0; i < Triangles; ++i) {
    mesh.Positions.push_back({4, 4 * float(i + 1) / float(Triangles), 0});
    mesh.Indices.insert(mesh.Indices.end(), {0, uint32_t(i + 1), uint32_t(i + 2)});
  }
  return {mesh};
}

TGLRenderContext ViewAt(float Pixels)
{
  TGLRenderContext rci;
  rci.ViewPixels = Pixels;
  return rci;
}

}  // namespace

TEST(ViewDetail, LevelsComeInAtHalfTheirPixelsAndLeaveAFifthPast)
{
  // Cut in full for 100 pixels a unit: level k comes in at 50 / 2^k and leaves for a finer one
  // past 60 / 2^k.
  struct TCase {
    float View;
    int Current, Level;
  };
  const TCase Cases[] = {
      {Infinite, 3, 0}, {320, 0, 0}, {25.5f, 0, 0}, {25, 0, 1},   {12.5f, 0, 2},
      {6.25f, 0, 3},    {0, 0, 3},   {29, 1, 1},    {31, 1, 0},   {14, 2, 2},
      {16, 2, 1},       {31, 3, 0},  {7.4f, 3, 3},  {7.6f, 3, 2}, {std::nanf(""), 2, 0},
  };
  for (const TCase &C : Cases)
    EXPECT_EQ(FollowDetail(100, C.View, C.Current), C.Level) << C.View << " from " << C.Current;
}

TEST(ViewDetail, TheCutsOfAModelAreNamedBesideIt)
{
  EXPECT_EQ(DetailFileName("Horse.3ds", 2), "Horse~2.3ds");
  EXPECT_EQ(DetailFileName("car.3ds", 1), "car~1.3ds");
  EXPECT_EQ(DetailFileName("Palm", 3), "Palm~3");
}

TEST(ViewDetail, ThePixelsAUnitSpansAtTheTargetFollowTheSmallerSide)
{
  TGLDummyCube Target;
  TGLCamera Camera;
  Camera.Position().SetPoint(0, 0, 10);
  Camera.SetTargetObject(&Target);
  TRenderSettings Settings;
  Settings.FieldOfView = 90;
  Settings.Width = 600;
  Settings.Height = 400;
  constexpr float Tolerance = 1e-3f;
  EXPECT_NEAR(ViewPixelsPerUnit(Settings, Camera), 20, Tolerance);
  Camera.ScaleDistanceToTarget(2);
  EXPECT_NEAR(ViewPixelsPerUnit(Settings, Camera), 10, Tolerance);
  Camera.Position().SetPoint(0, 0, 0);
  EXPECT_EQ(ViewPixelsPerUnit(Settings, Camera), Infinite);
}

// The counts a node's cut sets follow the view, and its list is compiled again only when the
// level changes; a proxy's render of its master takes the master along.
TEST(ViewDetail, ACutNodeRecutsOnlyWhenItsLevelChanges)
{
  TGLRecorder Recorder;
  TGLDummyCube Root;
  auto *Tube = Root.AddNewChild<TGLPipe>();
  Tube->Nodes().AddNode(0, 0, 0);
  Tube->Nodes().AddNode(0, 1, 0);
  Tube->SetRadius(0.5f);
  int Cuts = 0;
  Tube->SetDetailCut(64, [Tube, &Cuts](float Pixels) {
    ++Cuts;
    Tube->SetSlices(int(Pixels / 4));
  });
  EXPECT_EQ(Tube->Slices(), 16);
  auto *Copy = Root.AddNewChild<TGLProxyObject>();
  Copy->SetMasterObject(Tube);

  struct TStep {
    float View;
    int Slices, Level, Compiled;
  };
  const TStep Steps[] = {{Infinite, 16, 0, 1}, {Infinite, 16, 0, 0}, {8, 4, 2, 1},   {9.5f, 4, 2, 0},
                         {10, 8, 1, 1},        {20, 16, 0, 1},       {200, 16, 0, 0}};
  for (const TStep &S : Steps) {
    Recorder.Clear();
    TGLRenderContext rci = ViewAt(S.View);
    Root.Render(rci);
    EXPECT_EQ(Tube->Slices(), S.Slices) << S.View;
    EXPECT_EQ(Tube->DetailLevel(), S.Level) << S.View;
    EXPECT_EQ(Recorder.ListsCompiled(), S.Compiled) << S.View;
  }
  EXPECT_EQ(Cuts, 4);
}

TEST(ViewDetail, AFreeFormDrawsTheCutItsPixelsAllow)
{
  TGLRecorder Recorder;
  TGLFreeForm Model;
  Model.SetMeshObjects(Fan(64));
  // 4 units across: cut in full for 80 pixels a unit.
  const float Full = ClosestViewPixels(4);
  struct TStep {
    float View;
    size_t Triangles;
  };
  auto Draw = [&](float View) {
    Recorder.Clear();
    TGLRenderContext rci = ViewAt(View);
    Model.Render(rci);
    return Recorder.Triangles().size();
  };
  // Without coarser cuts the model keeps its own at every view.
  EXPECT_EQ(Draw(1), 64u);

  Model.SetCoarserMeshes({std::make_shared<const std::vector<TMeshObject>>(Fan(16)),
                          std::make_shared<const std::vector<TMeshObject>>(Fan(4))});
  const TStep Steps[] = {{Infinite, 64}, {Full / 4, 16}, {Full / 8, 4}, {Full / 16, 4}, {Full, 64}};
  for (const TStep &S : Steps)
    EXPECT_EQ(Draw(S.View), S.Triangles) << S.View;

  // A new model starts over without its old cuts.
  Model.SetMeshObjects(Fan(8));
  EXPECT_EQ(Draw(Full / 16), 8u);
}
