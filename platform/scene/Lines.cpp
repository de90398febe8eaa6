/*
 * Draws the path's evaluated points as an unlit, untextured line strip in the line colour, with
 * optional smoothing and a wire cube at each node.
 */
#include "platform/scene/Lines.h"

#include "platform/scene/XOpenGL.h"

void TGLLines::SetLineColor(const TColorVector &value)
{
  SetStructureField(*this, FLineColor, value);
}
void TGLLines::SetAntiAliased(bool value)
{
  SetStructureField(*this, FAntiAliased, value);
}
void TGLLines::SetNodesAspect(TLineNodesAspect value)
{
  SetStructureField(*this, FNodesAspect, value);
}
void TGLLines::SetSplineMode(TGLLineSplineMode value)
{
  SetStructureField(*this, FSplineMode, value);
}
void TGLLines::SetDivision(int value)
{
  SetStructureField(*this, FDivision, value);
}

void TGLLines::BuildList(TGLRenderContext &)
{
  const std::vector<TAffineVector> points = EvaluatePath(FNodes.Points(), FSplineMode, FDivision);
  // An empty path draws nothing and pushes no attributes, so there is nothing to pop.
  if (points.empty())
    return;
  // These bits cover every state changed below, so PopAttrib hands the lighting, texturing,
  // blending, line and hint state back unchanged to the next object.
  xgl::PushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT | GL_LINE_BIT | GL_COLOR_BUFFER_BIT | GL_HINT_BIT);
  xgl::Disable(GL_LIGHTING);
  xgl::Disable(GL_TEXTURE_2D);
  if (FAntiAliased) {
    xgl::Enable(GL_LINE_SMOOTH);
    xgl::Enable(GL_BLEND);
    xgl::BlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    xgl::Hint(GL_LINE_SMOOTH_HINT, GL_NICEST);
  }
  xgl::LineWidth(LinePixels);
  xgl::Color4fv(FLineColor.Data());
  xgl::Begin(GL_LINE_STRIP);
  for (const TAffineVector &p : points)
    xgl::Vertex3(p);
  xgl::End();
  // The cubes are drawn before the pop, so they share the line's colour and unlit state.
  if (FNodesAspect == lnaCube)
    DrawNodeCubes();
  xgl::PopAttrib();
}

void TGLLines::DrawNodeCubes() const
{
  const float h = NodeCubeSize / 2;
  xgl::Begin(GL_LINES);
  for (const TAffineVector &node : FNodes.Points())
    // The twelve edges: along each axis, at the four corners of the other two.
    for (int axis = 0; axis < 3; ++axis)
      for (int corner = 0; corner < 4; ++corner) {
        float from[3], to[3];
        const int u = (axis + 1) % 3, v = (axis + 2) % 3;
        from[axis] = -h;
        to[axis] = h;
        // The bits of corner choose the side on the other two axes: axis 0 with corner 3 gives the
        // edge from (-h, h, h) to (h, h, h) around the node.
        from[u] = to[u] = corner & 1 ? h : -h;
        from[v] = to[v] = corner & 2 ? h : -h;
        xgl::Vertex3f(node.X + from[0], node.Y + from[1], node.Z + from[2]);
        xgl::Vertex3f(node.X + to[0], node.Y + to[1], node.Z + to[2]);
      }
  xgl::End();
}
