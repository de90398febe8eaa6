#include "platform/scene/Proxy.h"

#include "platform/scene/GLRecorder.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/tests/support/MeshChecks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

// Draws one point at `Point`, coloured by its id so that the recording shows who drew what.
class TMarker : public TGLSceneObject {
public:
  explicit TMarker(int id, TAffineVector point = {}) : FId(id), FPoint(point) {}
  void BuildList(TGLRenderContext &) override
  {
    xgl::Color3f(FId / 10.0f, 0, 0);
    xgl::Begin(GL_POINTS);
    xgl::Vertex3(FPoint);
    xgl::End();
  }

private:
  int FId;
  TAffineVector FPoint;
};

using TPlaces = std::map<int, std::vector<TAffineVector>>;

// Where each marker landed, in world coordinates rounded to a thousandth.
TPlaces Render(TGLBaseObject &root)
{
  TGLRecorder recorder;
  TGLRenderContext rci;
  root.Render(rci);
  EXPECT_TRUE(Balanced(recorder));
  TPlaces places;
  for (const TRecordedVertex &v : recorder.Vertices()) {
    auto round = [](float f) { return std::round(f * 1000) / 1000 + 0.0f; };
    places[int(std::lround(v.Color.X * 10))].push_back(
        AffineVectorMake(round(v.World.X), round(v.World.Y), round(v.World.Z)));
  }
  for (auto &[id, points] : places)
    std::sort(points.begin(), points.end(), [](const TAffineVector &a, const TAffineVector &b) {
      return std::tie(a.X, a.Y, a.Z) < std::tie(b.X, b.Y, b.Z);
    });
  return places;
}

// A master translated, turned and scaled unevenly, with a child and a hidden child; a default
// proxy at (10, 0, 0) and an objects-only proxy at (0, 10, 0) rolled by 90 degrees.
struct TProxyScene {
  TGLDummyCube Root;
  TMarker *Master;
  TGLProxyObject *Copy;
  TGLProxyObject *ObjectCopy;

  TProxyScene()
  {
    Master = Root.AddNewChild<TMarker>(1, AffineVectorMake(1, 0, 0));
    Master->Position().SetPoint(1, 2, 3);
    Master->SetTurnAngle(90);
    Master->Scale().SetPoint(2, 1, 1);
    Master->AddNewChild<TMarker>(2)->Position().SetPoint(0, 1, 0);
    Master->AddNewChild<TMarker>(3)->SetVisible(false);
    Copy = Root.AddNewChild<TGLProxyObject>();
    EXPECT_TRUE(Copy->SetMasterObject(Master));
    Copy->Position().SetPoint(10, 0, 0);
    ObjectCopy = Root.AddNewChild<TGLProxyObject>();
    EXPECT_TRUE(ObjectCopy->SetMasterObject(Master));
    ObjectCopy->SetProxyOptions({pooObjects});
    ObjectCopy->Position().SetPoint(0, 10, 0);
    ObjectCopy->SetRollAngle(90);
  }
};

TEST(Proxy, DrawsTheMasterUnderAMOrUnderAAlone)
{
  // The master's point (1, 0, 0): scaled to (2, 0, 0), turned to (0, 0, -2), moved to (1, 2, 1).
  // Its child's origin sits at (0, 1, 0) in the master: (1, 3, 3). The default copy adds
  // (10, 0, 0). The objects-only copy ignores the master's transform: roll 90 takes (1, 0, 0)
  // to (0, 1, 0) and the child's (0, 1, 0) to (-1, 0, 0), then (0, 10, 0) is added.
  struct TCase {
    const char *Name;
    bool MasterVisible;
    TPlaces Expected;
  };
  const TCase cases[] = {
      {"visible master", true, {{1, {{0, 11, 0}, {1, 2, 1}, {11, 2, 1}}}, {2, {{-1, 10, 0}, {1, 3, 3}, {11, 3, 3}}}}},
      {"hidden master", false, {{1, {{0, 11, 0}, {11, 2, 1}}}, {2, {{-1, 10, 0}, {11, 3, 3}}}}},
  };
  for (const TCase &c : cases) {
    TProxyScene scene;
    scene.Master->SetVisible(c.MasterVisible);
    EXPECT_EQ(Render(scene.Root), c.Expected) << c.Name;
  }
}

TEST(Proxy, OptionsWithoutObjectsDrawNothingOfTheMaster)
{
  for (const TGLProxyObjectOptions options : {TGLProxyObjectOptions{}, TGLProxyObjectOptions{pooEffects},
                                              TGLProxyObjectOptions{pooEffects, pooTransformation}}) {
    TProxyScene scene;
    scene.Master->SetVisible(false);
    scene.ObjectCopy->SetVisible(false);
    scene.Copy->SetProxyOptions(options);
    EXPECT_TRUE(Render(scene.Root).empty()) << options.Value();
  }
}

TEST(Proxy, OwnChildrenSitInTheProxyFrameAndNestedProxiesDraw)
{
  TProxyScene scene;
  scene.Master->SetVisible(false);
  scene.ObjectCopy->SetVisible(false);
  scene.Copy->AddNewChild<TMarker>(4)->Position().SetPoint(0, 0, 1);
  // A second master holding a copy of the first; its own copy shows both.
  auto *group = scene.Root.AddNewChild<TMarker>(5);
  group->Position().SetPoint(0, 0, -5);
  group->SetVisible(false);
  ASSERT_TRUE(group->AddNewChild<TGLProxyObject>()->SetMasterObject(scene.Master));
  auto *groupCopy = scene.Root.AddNewChild<TGLProxyObject>();
  ASSERT_TRUE(groupCopy->SetMasterObject(group));
  groupCopy->Position().SetPoint(0, -10, 0);
  const TPlaces places = Render(scene.Root);
  EXPECT_EQ(places.at(4), std::vector<TAffineVector>{AffineVectorMake(10, 0, 1)});
  EXPECT_EQ(places.at(5), std::vector<TAffineVector>{AffineVectorMake(0, -10, -5)});
  // The master's point (1, 2, 1) under the group (z - 5) under its copy (y - 10).
  EXPECT_EQ(places.at(1), (std::vector<TAffineVector>{AffineVectorMake(1, -8, -4), AffineVectorMake(11, 2, 1)}));
}

TEST(Proxy, FreedMasterLeavesOnlyTheProxysOwnChildren)
{
  TProxyScene scene;
  scene.Copy->AddNewChild<TMarker>(4);
  scene.Root.Remove(scene.Master).reset();
  EXPECT_EQ(scene.Copy->MasterObject(), nullptr);
  EXPECT_EQ(scene.ObjectCopy->MasterObject(), nullptr);
  EXPECT_EQ(Render(scene.Root), (TPlaces{{4, {{10, 0, 0}}}}));
  // Freeing the whole tree frees masters and proxies in any order.
  TProxyScene other;
  other.Root.DeleteChildren();
  EXPECT_EQ(other.Root.Count(), 0);
}

TEST(Proxy, CyclesAreRefused)
{
  TProxyScene scene;
  auto *inside = scene.Master->AddNewChild<TGLProxyObject>();
  EXPECT_FALSE(inside->SetMasterObject(scene.Master)) << "an ancestor";
  EXPECT_FALSE(inside->SetMasterObject(&scene.Root)) << "the root above it";
  EXPECT_FALSE(scene.Copy->SetMasterObject(scene.Copy)) << "itself";
  EXPECT_EQ(scene.Copy->MasterObject(), scene.Master);
  // A proxy inside the master may not show a proxy that shows the master.
  auto *other = scene.Root.AddNewChild<TGLProxyObject>();
  ASSERT_TRUE(other->SetMasterObject(scene.Copy));
  EXPECT_FALSE(inside->SetMasterObject(other)) << "through another proxy";
  EXPECT_EQ(inside->MasterObject(), nullptr);
  Render(scene.Root);
}

}  // namespace
