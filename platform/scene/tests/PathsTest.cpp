/*
 * Checks path nodes and what is built from them. Edits made to a node list between BeginUpdate and
 * EndUpdate reach the owner as one StructureChanged call, and a revolution solid turns that call
 * into a single list recompile. EvaluatePath expands nodes into points that pass through every
 * node and, in spline mode, have no corners. Lines record as one unlit strip in their own colour
 * and leave GL state as they found it.
 */
#include "platform/scene/Lines.h"
#include "platform/scene/PathNodes.h"
#include "platform/scene/Revolution.h"

#include "platform/scene/GLRecorder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Counts the rebuild notices its nodes send.
class TNoticeCounter : public TGLSceneObject {
public:
  int Notices = 0;
  // Owned by this object, so every change to the list arrives here as a StructureChanged call.
  TGLPathNodes Nodes{this};
  void StructureChanged() override
  {
    ++Notices;
    TGLSceneObject::StructureChanged();
  }
};

TEST(PathNodes, NestedUpdatesSendOneNoticeAfterTheOutermostEnd)
{
  TNoticeCounter node;
  for (int i = 0; i < 12; ++i)
    node.Nodes.AddNode(float(i), 0, 0);
  // Adding the nodes may already have sent notices; only the ones from the nested update are
  // counted.
  node.Notices = 0;
  node.Nodes.BeginUpdate();
  node.Nodes.BeginUpdate();
  for (int i = 0; i < 12; ++i)
    node.Nodes.SetItems(i, VectorMake(float(i), 1, 0, 1));
  // The inner end leaves one update still open, so nothing is sent yet.
  node.Nodes.EndUpdate();
  EXPECT_EQ(node.Notices, 0);
  node.Nodes.EndUpdate();
  EXPECT_EQ(node.Notices, 1);
  EXPECT_EQ(node.Nodes.Items(5).Y, 1);
  EXPECT_EQ(node.Nodes.Items(5).W, 1);
  // This end has no matching begin; the next edit must still notify at once, which brings the
  // count to exactly 2.
  node.Nodes.EndUpdate();
  node.Nodes.SetNode(0, 0, 2, 0);
  EXPECT_EQ(node.Notices, 2);
  // Twelve nodes take indexes 0 to 11, so index 12 and index -1 both throw.
  EXPECT_THROW(node.Nodes.SetItems(12, VectorMake(0, 0, 0)), std::out_of_range);
  EXPECT_THROW(node.Nodes.Items(-1), std::out_of_range);
}

TEST(PathNodes, ReshapingARevolutionSolidRebuildsItOnce)
{
  TGLRevolutionSolid solid;
  solid.Nodes().AddNode(0, 1, 0);
  solid.Nodes().AddNode(1, 0, 0);
  TGLRecorder recorder;
  TGLRenderContext rci;
  solid.Render(rci);
  solid.Render(rci);
  solid.Nodes().BeginUpdate();
  solid.Nodes().SetItems(0, VectorMake(0, 2, 0));
  solid.Nodes().SetItems(1, VectorMake(2, 0, 0));
  solid.Nodes().EndUpdate();
  solid.Render(rci);
  solid.Render(rci);
  // One compile comes from the first render and one from the batched edit, not one for each
  // SetItems.
  EXPECT_EQ(recorder.ListsCompiled(), 2);
}

TEST(PathNodes, CubicSplinePassesThroughEveryNodeAndRunsSmoothly)
{
  const std::vector<TAffineVector> nodes = {AffineVectorMake(0, 0, 0), AffineVectorMake(1, 1, 0),
                                            AffineVectorMake(2, 0, 1), AffineVectorMake(4, 0, 1)};
  const std::vector<TAffineVector> points = EvaluatePath(nodes, lsmCubicSpline, 10);
  // Four nodes give three spans of ten steps, plus the last point: 3 * 10 + 1 = 31.
  ASSERT_EQ(points.size(), 31u);
  for (size_t i = 0; i < nodes.size(); ++i)
    EXPECT_EQ(points[i * 10], nodes[i]) << "node " << i;
  // No corner at a node: the path turns there no more than one step further on.
  auto turn = [&](size_t i) {
    // The cosine of the angle between the step into point i and the step out of it; 1 means the
    // path runs straight on.
    return VectorDotProduct(VectorNormalize(VectorSubtract(points[i], points[i - 1])),
                            VectorNormalize(VectorSubtract(points[i + 1], points[i])));
  };
  for (size_t i = 10; i < 30; i += 10)
    EXPECT_GT(turn(i), std::min(turn(i - 1), turn(i + 1)) - 0.01f) << "node " << i / 10;
  // Straight lines need no points between the nodes, so the step count is ignored.
  EXPECT_EQ(EvaluatePath(nodes, lsmLines, 10), nodes);
}

// Notes whether lighting was on when each primitive began.
class TLightingAtBegin : public TGLRecorder {
public:
  std::vector<bool> Lit;
  void Begin(GLenum mode) override
  {
    Lit.push_back(IsEnabled(GL_LIGHTING));
    TGLRecorder::Begin(mode);
  }
};

TEST(Lines, DrawUnlitInTheirColourAndRestoreTheState)
{
  TGLLines lines;
  lines.SetLineColor(VectorMake(0.7729f, 0.7129f, 0.5329f, 1));
  lines.SetAntiAliased(true);
  lines.SetSplineMode(lsmCubicSpline);
  for (float x : {0.f, 1.f, 2.f})
    lines.Nodes().AddNode(x, x * x, 0);
  TLightingAtBegin recorder;
  recorder.Enable(GL_LIGHTING);
  TGLRenderContext rci;
  lines.BuildList(rci);
  ASSERT_EQ(recorder.Primitives().size(), 1u);
  const TRecordedPrimitive &line = recorder.Primitives()[0];
  EXPECT_EQ(line.Mode, GLenum(GL_LINE_STRIP));
  // Three nodes give two spline spans of ten steps each, plus the end point: 21.
  EXPECT_EQ(line.Vertices.size(), 21u);
  EXPECT_EQ(line.Vertices.back().Color, lines.LineColor());
  EXPECT_FALSE(recorder.Lit[0]);
  EXPECT_TRUE(recorder.IsEnabled(GL_LIGHTING));
  // Lighting is back on, smoothing is back off, and every pushed attribute group has been popped.
  EXPECT_FALSE(recorder.IsEnabled(GL_LINE_SMOOTH));
  EXPECT_EQ(recorder.AttribDepth(), 0);
}

}  // namespace
