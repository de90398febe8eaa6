/*
 * Tests display-list caching through a recorder. A node compiles its list on the first render and
 * replays it until StructureChanged is called. It compiles again under a new recorder, deletes its
 * list when destroyed, emits geometry on every render when lists are off, and is skipped together
 * with its children when hidden.
 */
#include "platform/scene/SceneObject.h"
#include "platform/scene/GLRecorder.h"

#include <gtest/gtest.h>

namespace {

// A part-like node whose geometry depends on a plain field.
class TTriangleNode : public TGLSceneObject {
public:
  // Size shapes the geometry but notifies nothing when written; Builds counts BuildList calls,
  // which tells a compile apart from a replay.
  float Size = 1;
  int Builds = 0;

  void BuildList(TGLRenderContext &) override
  {
    ++Builds;
    xgl::Begin(GL_TRIANGLES);
    xgl::Normal3f(0, 0, 1);
    xgl::Vertex3f(0, 0, 0);
    xgl::Vertex3f(Size, 0, 0);
    xgl::Vertex3f(0, Size, 0);
    xgl::End();
  }
};

// The largest recorded x reveals which Size the drawn geometry used; with no vertices it stays 0.
float MaxX(const TGLRecorder &recorder)
{
  float x = 0;
  for (const TRecordedVertex &v : recorder.Vertices())
    x = std::max(x, v.Position.X);
  return x;
}

}  // namespace

TEST(DisplayList, CompiledOnFirstRenderAndAfterNotificationOnly)
{
  TGLRecorder recorder;
  TTriangleNode node;
  TGLRenderContext rci;
  for (int i = 0; i < 3; ++i)
    node.Render(rci);
  // Three renders compile once and call the list three times, and each call replays one triangle
  // into the recorder.
  EXPECT_EQ(recorder.ListsCompiled(), 1);
  EXPECT_EQ(recorder.ListsCalled(), 3);
  EXPECT_EQ(recorder.Triangles().size(), 3u);

  // Written without the notification: the old geometry stays.
  node.Size = 2;
  // Clearing resets the counters so the checks that follow see only this render.
  recorder.Clear();
  node.Render(rci);
  EXPECT_EQ(recorder.ListsCompiled(), 0);
  EXPECT_FLOAT_EQ(MaxX(recorder), 1);

  node.StructureChanged();
  recorder.Clear();
  node.Render(rci);
  node.Render(rci);
  EXPECT_EQ(recorder.ListsCompiled(), 1);
  // Two builds: the first compile and the one after StructureChanged; the render just before this
  // check only replays the list.
  EXPECT_EQ(node.Builds, 2);
  EXPECT_FLOAT_EQ(MaxX(recorder), 2);
  EXPECT_EQ(recorder.MatrixDepth(), 0);
  EXPECT_FALSE(recorder.Unbalanced());
}

TEST(DisplayList, ANewContextCompilesAgainAndDeadNodesReleaseTheirLists)
{
  auto node = std::make_unique<TTriangleNode>();
  TGLRenderContext rci;
  {
    TGLRecorder first;
    node->Render(rci);
  }
  TGLRecorder second;
  node->Render(rci);
  // The list from the first recorder does not carry over, so the node compiles again.
  EXPECT_EQ(second.ListsCompiled(), 1);
  node.reset();
  // Destroying the node deletes its list in the live recorder.
  EXPECT_EQ(second.ListsDeleted(), 1);
}

TEST(DisplayList, WithoutListsGeometryIsEmittedEveryTime)
{
  TGLRecorder recorder;
  TTriangleNode node;
  TGLRenderContext rci;
  rci.UseDisplayLists = false;
  node.Render(rci);
  node.Render(rci);
  EXPECT_EQ(recorder.ListsCompiled(), 0);
  EXPECT_EQ(node.Builds, 2);
  EXPECT_EQ(recorder.Triangles().size(), 2u);
}

TEST(DisplayList, HiddenNodesAndTheirChildrenAreNotDrawn)
{
  TGLRecorder recorder;
  TGLDummyCube root;
  auto *parent = root.AddNewChild<TTriangleNode>();
  parent->AddNewChild<TTriangleNode>();
  TGLRenderContext rci;
  root.Render(rci);
  EXPECT_EQ(recorder.Triangles().size(), 2u);
  // Hiding the parent must also drop its visible child, leaving no triangles.
  parent->SetVisible(false);
  recorder.Clear();
  root.Render(rci);
  EXPECT_TRUE(recorder.Triangles().empty());
}
