/*
 * Finds the screen region a render would touch, without drawing it. While lists compile,
 * TListExtents records each list's box, its radius about the list's origin and its vertex count,
 * all under the modelview compiled with them. TScreenBoxBackend takes the place of the installed
 * back end for one pass. Between NewList and EndList it forwards everything to the wrapped back
 * end. Outside lists it keeps its own modelview and projection stacks, projects vertices and
 * called lists' extents to pixels and grows FDrawn, which Box widens by the margin and clips.
 * Texture and list-name calls always pass through.
 */
#include "platform/scene/ScreenBox.h"

#include <algorithm>
#include <cmath>

namespace {

// Nearer to the eye than this (in clip w), a point has no place on the screen.
constexpr float MinClipW = 1e-4f;

std::array<TAffineVector, 8> Corners(const TBoundingBox &box)
{
  std::array<TAffineVector, 8> corners;
  // Bit 0 of i picks X, bit 1 picks Y and bit 2 picks Z; for example, i = 5 (binary 101) gives
  // (Max.X, Min.Y, Max.Z).
  for (int i = 0; i < 8; ++i)
    corners[i] = {(i & 1) ? box.Max.X : box.Min.X, (i & 2) ? box.Max.Y : box.Min.Y, (i & 4) ? box.Max.Z : box.Min.Z};
  return corners;
}

// A bound of how much m's linear part lengthens a vector: the square root of the largest row sum
// of |m^T m| (Gershgorin), exact when m's columns are orthogonal.
float LengthScaleBound(const TMatrix4f &m)
{
  float largest = 0;
  for (int i = 0; i < 3; ++i) {
    float sum = 0;
    for (int j = 0; j < 3; ++j) {
      float dot = 0;
      for (int k = 0; k < 3; ++k)
        dot += m.At(k, i) * m.At(k, j);
      sum += std::fabs(dot);
    }
    largest = std::max(largest, sum);
  }
  return std::sqrt(largest);
}

// The extreme slopes x / depth of the lines from the eye that touch a circle about (x, depth).
std::pair<float, float> TangentSlopes(float x, float depth, float radius)
{
  // Callers keep depth above radius, so d2 is positive; for x = 0, depth 5 and radius 3: d2 = 16,
  // spread = 12, and the slopes are -0.75 and 0.75.
  const float d2 = depth * depth - radius * radius;
  const float spread = radius * std::sqrt(x * x + d2);
  return {(x * depth - spread) / d2, (x * depth + spread) / d2};
}

}  // namespace

void TListExtent::Add(const TAffineVector &point)
{
  Box.Add(point);
  // Measured from the frame's origin, not from the box's centre, so the sphere still holds the
  // list after a turn about that origin.
  Radius = std::max(Radius, VectorLength(point));
}

void TBoundingBox::Add(const TAffineVector &point)
{
  // A default box has Min above Max, so the first point becomes both corners.
  if (Empty()) {
    Min = Max = point;
    return;
  }
  Min = {std::min(Min.X, point.X), std::min(Min.Y, point.Y), std::min(Min.Z, point.Z)};
  Max = {std::max(Max.X, point.X), std::max(Max.Y, point.Y), std::max(Max.Z, point.Z)};
}

void TMatrixStack::Reset(const TMatrix4f &top)
{
  FDepth = 0;
  FOverflow = 0;
  FStack[0] = top;
}

void TMatrixStack::Push()
{
  // With all 32 slots in use, a push is only counted and the top is left as it is; Pop drains that
  // count before it lowers the depth.
  if (FDepth + 1 == Depth) {
    ++FOverflow;
    return;
  }
  FStack[FDepth + 1] = FStack[FDepth];
  ++FDepth;
}

void TMatrixStack::Pop()
{
  if (FOverflow > 0)
    --FOverflow;
  else if (FDepth > 0)
    --FDepth;
}

void TMatrixStack::Multiply(const TMatrix4f &m)
{
  // Multiplies on the right, as glMultMatrix does, so m acts on vertices before the matrices
  // already on the stack.
  FStack[FDepth] = ::Multiply(FStack[FDepth], m);
}

void TListExtents::BeginList(int contextId, GLuint list)
{
  FContext = contextId;
  FList = list;
  // Each list starts known and empty, with the vertex count at zero, under a fresh matrix stack.
  FCurrent = {};
  FStack.Reset();
}

void TListExtents::EndList()
{
  // FList 0 means nothing is being compiled; the result replaces any extent stored earlier for the
  // same context and list.
  if (FList != 0)
    FExtents[Key(FContext, FList)] = FCurrent;
  FList = 0;
}

void TListExtents::PushMatrix()
{
  // Only modelview pushes and pops are tracked, because only the modelview places the list's
  // vertices.
  if (FMatrixMode == GL_MODELVIEW)
    FStack.Push();
}

void TListExtents::PopMatrix()
{
  if (FMatrixMode == GL_MODELVIEW)
    FStack.Pop();
}

void TListExtents::MultMatrix(const GLfloat *m)
{
  // A projection change inside a list moves its screen footprint in a way the stored box cannot
  // describe.
  if (FMatrixMode == GL_PROJECTION)
    FCurrent.Known = false;
  if (FMatrixMode != GL_MODELVIEW)
    return;
  TMatrix4f matrix;
  std::copy(m, m + 16, matrix.m);
  FStack.Multiply(matrix);
}

void TListExtents::LoadMatrix()
{
  // A load into the modelview or the projection replaces the frame the extent is measured in;
  // texture loads leave it alone.
  if (FMatrixMode != GL_TEXTURE)
    FCurrent.Known = false;
}

void TListExtents::Vertex(GLfloat x, GLfloat y, GLfloat z)
{
  FCurrent.Add(TransformPoint(FStack.Top(), {x, y, z}));
  // The count includes vertices that did not move the box.
  ++FCurrent.Vertices;
}

void TListExtents::CallList(GLuint list)
{
  // The vertex count is added even for an unknown list; a list with no record leaves the caller
  // unknown.
  const TListExtent *called = Extent(FContext, list);
  if (called)
    FCurrent.Vertices += called->Vertices;
  if (!called || !called->Known) {
    FCurrent.Known = false;
    return;
  }
  // A known list whose box is empty draws nothing, so it adds nothing to the box or the radius.
  if (called->Box.Empty())
    return;
  const TMatrix4f &m = FStack.Top();
  for (const TAffineVector &corner : Corners(called->Box))
    FCurrent.Box.Add(TransformPoint(m, corner));
  // The called sphere's centre moves to m's image of the origin, and its radius stretches by at
  // most LengthScaleBound; for example, a centre moved to (3, 4, 0) and a radius of 1 under a
  // scale of 2 give a reach of 5 + 2 = 7.
  const float reach = VectorLength(TransformPoint(m, {0, 0, 0})) + called->Radius * LengthScaleBound(m);
  FCurrent.Radius = std::max(FCurrent.Radius, reach);
}

void TListExtents::DeleteLists(int contextId, GLuint list, GLsizei range)
{
  // Erases range consecutive names from list upward, matching glDeleteLists.
  for (GLsizei i = 0; i < range; ++i)
    FExtents.erase(Key(contextId, list + GLuint(i)));
}

void TListExtents::ContextDestroyed(int contextId)
{
  // The context id sits in the key's upper 32 bits, as Key packs it.
  std::erase_if(FExtents, [contextId](const auto &entry) { return int(entry.first >> 32) == contextId; });
}

const TListExtent *TListExtents::Extent(int contextId, GLuint list) const
{
  const auto found = FExtents.find(Key(contextId, list));
  // The pointer stays valid until that entry is erased, because unordered_map keeps element
  // addresses across inserts.
  return found == FExtents.end() ? nullptr : &found->second;
}

TScreenBox Union(const TScreenBox &a, const TScreenBox &b)
{
  if (a.Empty())
    return b;
  if (b.Empty())
    return a;
  return {std::min(a.Left, b.Left), std::min(a.Bottom, b.Bottom), std::max(a.Right, b.Right), std::max(a.Top, b.Top)};
}

// FContext is read once from the wrapped back end; the constructor then installs this object, and
// the destructor puts the wrapped one back.
TScreenBoxBackend::TScreenBoxBackend(int width, int height, int margin)
    : FWrapped(xgl::Backend()), FWidth(width), FHeight(height), FMargin(margin), FContext(FWrapped.ContextId()),
      FDrawn(EmptyRect())
{
  xgl::SetBackend(this);
}

TScreenBoxBackend::~TScreenBoxBackend()
{
  xgl::SetBackend(&FWrapped);
}

TScreenBox TScreenBoxBackend::Box() const
{
  // Unbounded overrides every edge, so the result is the whole viewport.
  if (FDrawn.Unbounded)
    return {0, 0, FWidth, FHeight};
  if (FDrawn.Right < FDrawn.Left || FDrawn.Top < FDrawn.Bottom)
    return {};
  // Edges round outward to whole pixels before the margin; for example, Left 10.3 with margin 2
  // gives 8, and Right 50.2 gives 53, which is then clamped to a width of 40.
  auto clamp = [](float value, int high) { return std::clamp(int(value), 0, high); };
  return {clamp(std::floor(FDrawn.Left) - float(FMargin), FWidth),
          clamp(std::floor(FDrawn.Bottom) - float(FMargin), FHeight),
          clamp(std::ceil(FDrawn.Right) + float(FMargin), FWidth),
          clamp(std::ceil(FDrawn.Top) + float(FMargin), FHeight)};
}

TScreenBoxBackend::TRect TScreenBoxBackend::EmptyRect() const
{
  // Left and Bottom start at the far edges and Right and Top at zero, so this reads as empty until
  // a point is added.
  return {float(FWidth), float(FHeight), 0, 0};
}

void TScreenBoxBackend::AddClipPoint(TRect &rect, const TVector4f &p) const
{
  // A w below MinClipW means the point is at or behind the eye, so dividing by it gives no screen
  // position.
  if (p.W < MinClipW) {
    rect.Unbounded = true;
    return;
  }
  // Maps normalised -1..1 to pixels; with a width of 800, x/w = 0.5 lands at 600.
  const float x = (p.X / p.W + 1) * 0.5f * float(FWidth), y = (p.Y / p.W + 1) * 0.5f * float(FHeight);
  rect.Left = std::min(rect.Left, x);
  rect.Right = std::max(rect.Right, x);
  rect.Bottom = std::min(rect.Bottom, y);
  rect.Top = std::max(rect.Top, y);
}

void TScreenBoxBackend::Add(const TRect &rect)
{
  // The unbounded flag carries over even from a rect with no extent.
  FDrawn.Unbounded = FDrawn.Unbounded || rect.Unbounded;
  if (rect.Right < rect.Left || rect.Top < rect.Bottom)
    return;
  FDrawn.Left = std::min(FDrawn.Left, rect.Left);
  FDrawn.Right = std::max(FDrawn.Right, rect.Right);
  FDrawn.Bottom = std::min(FDrawn.Bottom, rect.Bottom);
  FDrawn.Top = std::max(FDrawn.Top, rect.Top);
}

// Clip x = Sx * x + Ox * z, y = Sy * y + Oy * z and w = -z (eye coordinates), as the renderer's
// projection has it.
std::optional<TScreenBoxBackend::TRect> TScreenBoxBackend::SphereRect(float radius) const
{
  const TMatrix4f &p = FProjection.Top();
  // Matches only the projection form in the comment above, so that Sx, Ox, Sy and Oy can be read
  // from entries (0,0), (0,2), (1,1) and (1,2); any other projection falls back to the box alone.
  const bool perspective = p.At(3, 0) == 0 && p.At(3, 1) == 0 && p.At(3, 2) == -1 && p.At(3, 3) == 0 &&
                           p.At(0, 1) == 0 && p.At(0, 3) == 0 && p.At(1, 0) == 0 && p.At(1, 3) == 0;
  const TMatrix4f &m = FModelView.Top();
  const TAffineVector centre = TransformPoint(m, {0, 0, 0});
  const float reach = radius * LengthScaleBound(m), depth = -centre.Z;
  // The whole sphere has to lie at least MinClipW in front of the eye, which also keeps d2 in
  // TangentSlopes positive.
  if (!perspective || depth - reach < MinClipW)
    return std::nullopt;
  // Screen position of a slope: x / depth maps to Sx * slope - Ox in normalised coordinates.
  auto screen = [](std::pair<float, float> slopes, float scale, float offset, int pixels) {
    const float a = (scale * slopes.first - offset + 1) * 0.5f * float(pixels);
    const float b = (scale * slopes.second - offset + 1) * 0.5f * float(pixels);
    // A negative scale reverses the order of the two edges.
    return std::pair{std::min(a, b), std::max(a, b)};
  };
  const auto [left, right] = screen(TangentSlopes(centre.X, depth, reach), p.At(0, 0), p.At(0, 2), FWidth);
  const auto [bottom, top] = screen(TangentSlopes(centre.Y, depth, reach), p.At(1, 1), p.At(1, 2), FHeight);
  return TRect{left, bottom, right, top};
}

const TListExtent *TScreenBoxBackend::ListExtent(GLuint list)
{
  return FWrapped.ListExtent(list);
}

void TScreenBoxBackend::CallList(GLuint list)
{
  if (FCompiling) {
    // The call is compiled into the enclosing list, so this pass adds nothing for it now.
    FWrapped.CallList(list);
    return;
  }
  const TListExtent *extent = FWrapped.ListExtent(list);
  // A list that was never recorded, or whose frame is unknown, could land anywhere on the screen.
  if (!extent || !extent->Known) {
    FDrawn.Unbounded = true;
    return;
  }
  if (extent->Box.Empty())
    return;
  const TMatrix4f toClip = Multiply(FProjection.Top(), FModelView.Top());
  TRect box = EmptyRect();
  for (const TAffineVector &corner : Corners(extent->Box))
    AddClipPoint(box, Transform(toClip, VectorMake(corner)));
  // Both bound what the list draws, so their overlap does too.
  if (const std::optional<TRect> sphere = SphereRect(extent->Radius)) {
    // The sphere lies wholly in front of the eye, so it replaces a box that a corner behind the
    // eye made unbounded.
    if (box.Unbounded)
      box = *sphere;
    // If the two sides do not overlap, the result is inverted and Add skips it.
    box = {std::max(box.Left, sphere->Left), std::max(box.Bottom, sphere->Bottom), std::min(box.Right, sphere->Right),
           std::min(box.Top, sphere->Top)};
  }
  Add(box);
}

void TScreenBoxBackend::Vertex3f(GLfloat x, GLfloat y, GLfloat z)
{
  if (FCompiling)
    FWrapped.Vertex3f(x, y, z);
  else
    AddClipPoint(FDrawn, Transform(Multiply(FProjection.Top(), FModelView.Top()), {x, y, z, 1}));
}

void TScreenBoxBackend::NewList(GLuint list, GLenum mode)
{
  // The flag is set before forwarding and cleared after EndList forwards, so every call in between
  // goes into the list.
  FCompiling = true;
  FWrapped.NewList(list, mode);
}

void TScreenBoxBackend::EndList()
{
  FWrapped.EndList();
  FCompiling = false;
}

void TScreenBoxBackend::MatrixMode(GLenum mode)
{
  if (FCompiling)
    FWrapped.MatrixMode(mode);
  else
    FMatrixMode = mode;
}

void TScreenBoxBackend::PushMatrix()
{
  if (FCompiling)
    FWrapped.PushMatrix();
  else
    Stack().Push();
}

void TScreenBoxBackend::PopMatrix()
{
  if (FCompiling)
    FWrapped.PopMatrix();
  else
    Stack().Pop();
}

void TScreenBoxBackend::LoadIdentity()
{
  if (FCompiling)
    FWrapped.LoadIdentity();
  else
    Stack().Load({});
}

void TScreenBoxBackend::LoadMatrixf(const GLfloat *m)
{
  if (FCompiling) {
    FWrapped.LoadMatrixf(m);
    return;
  }
  TMatrix4f matrix;
  std::copy(m, m + 16, matrix.m);
  Stack().Load(matrix);
}

void TScreenBoxBackend::MultMatrixf(const GLfloat *m)
{
  if (FCompiling) {
    FWrapped.MultMatrixf(m);
    return;
  }
  TMatrix4f matrix;
  std::copy(m, m + 16, matrix.m);
  Stack().Multiply(matrix);
}

void TScreenBoxBackend::Begin(GLenum mode)
{
  // Outside lists these calls are dropped, because the pass draws nothing.
  InList(&TGLBackend::Begin, mode);
}
void TScreenBoxBackend::End()
{
  InList(&TGLBackend::End);
}
void TScreenBoxBackend::Normal3f(GLfloat x, GLfloat y, GLfloat z)
{
  InList(&TGLBackend::Normal3f, x, y, z);
}
void TScreenBoxBackend::TexCoord2f(GLfloat s, GLfloat t)
{
  InList(&TGLBackend::TexCoord2f, s, t);
}
void TScreenBoxBackend::Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
  InList(&TGLBackend::Color4f, r, g, b, a);
}
void TScreenBoxBackend::Materialfv(GLenum face, GLenum pname, const GLfloat *params)
{
  InList(&TGLBackend::Materialfv, face, pname, params);
}
void TScreenBoxBackend::Materialf(GLenum face, GLenum pname, GLfloat param)
{
  InList(&TGLBackend::Materialf, face, pname, param);
}
void TScreenBoxBackend::Enable(GLenum cap)
{
  InList(&TGLBackend::Enable, cap);
}
void TScreenBoxBackend::Disable(GLenum cap)
{
  InList(&TGLBackend::Disable, cap);
}
void TScreenBoxBackend::PushAttrib(GLbitfield mask)
{
  InList(&TGLBackend::PushAttrib, mask);
}
void TScreenBoxBackend::PopAttrib()
{
  InList(&TGLBackend::PopAttrib);
}
void TScreenBoxBackend::ColorMaterial(GLenum face, GLenum mode)
{
  InList(&TGLBackend::ColorMaterial, face, mode);
}
void TScreenBoxBackend::ShadeModel(GLenum mode)
{
  InList(&TGLBackend::ShadeModel, mode);
}
void TScreenBoxBackend::LineWidth(GLfloat width)
{
  InList(&TGLBackend::LineWidth, width);
}
void TScreenBoxBackend::FrontFace(GLenum mode)
{
  InList(&TGLBackend::FrontFace, mode);
}
void TScreenBoxBackend::CullFace(GLenum mode)
{
  InList(&TGLBackend::CullFace, mode);
}
void TScreenBoxBackend::Hint(GLenum target, GLenum mode)
{
  InList(&TGLBackend::Hint, target, mode);
}
void TScreenBoxBackend::BlendFunc(GLenum sfactor, GLenum dfactor)
{
  InList(&TGLBackend::BlendFunc, sfactor, dfactor);
}
void TScreenBoxBackend::DepthFunc(GLenum func)
{
  InList(&TGLBackend::DepthFunc, func);
}
void TScreenBoxBackend::LightModelfv(GLenum pname, const GLfloat *params)
{
  InList(&TGLBackend::LightModelfv, pname, params);
}
void TScreenBoxBackend::LightModeli(GLenum pname, GLint param)
{
  InList(&TGLBackend::LightModeli, pname, param);
}
void TScreenBoxBackend::Lightfv(GLenum light, GLenum pname, const GLfloat *params)
{
  InList(&TGLBackend::Lightfv, light, pname, params);
}
void TScreenBoxBackend::Viewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
  InList(&TGLBackend::Viewport, x, y, w, h);
}
void TScreenBoxBackend::ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
  InList(&TGLBackend::ClearColor, r, g, b, a);
}
void TScreenBoxBackend::Clear(GLbitfield mask)
{
  InList(&TGLBackend::Clear, mask);
}
void TScreenBoxBackend::InitNames()
{
  InList(&TGLBackend::InitNames);
}
void TScreenBoxBackend::PushName(GLuint name)
{
  InList(&TGLBackend::PushName, name);
}
void TScreenBoxBackend::LoadName(GLuint name)
{
  InList(&TGLBackend::LoadName, name);
}

// Textures and lists are objects the render after the pass needs as they are.
void TScreenBoxBackend::TexEnvi(GLenum target, GLenum pname, GLint param)
{
  FWrapped.TexEnvi(target, pname, param);
}
void TScreenBoxBackend::TexGeni(GLenum coord, GLenum pname, GLint param)
{
  FWrapped.TexGeni(coord, pname, param);
}
void TScreenBoxBackend::TexParameteri(GLenum target, GLenum pname, GLint param)
{
  FWrapped.TexParameteri(target, pname, param);
}
void TScreenBoxBackend::TexParameterf(GLenum target, GLenum pname, GLfloat param)
{
  FWrapped.TexParameterf(target, pname, param);
}
void TScreenBoxBackend::GenTextures(GLsizei n, GLuint *textures)
{
  FWrapped.GenTextures(n, textures);
}
void TScreenBoxBackend::DeleteTextures(GLsizei n, const GLuint *textures)
{
  FWrapped.DeleteTextures(n, textures);
}
void TScreenBoxBackend::BindTexture(GLenum target, GLuint texture)
{
  FWrapped.BindTexture(target, texture);
}
void TScreenBoxBackend::TexImage2D(GLsizei width, GLsizei height, const void *rgba, bool mipmaps)
{
  FWrapped.TexImage2D(width, height, rgba, mipmaps);
}
GLuint TScreenBoxBackend::GenLists(GLsizei range)
{
  // The names come from the wrapped back end, so lists compiled during the pass are the ones the
  // later render calls.
  return FWrapped.GenLists(range);
}
void TScreenBoxBackend::DeleteLists(GLuint list, GLsizei range)
{
  FWrapped.DeleteLists(list, range);
}
void TScreenBoxBackend::SelectBuffer(GLsizei size, GLuint *buffer)
{
  FWrapped.SelectBuffer(size, buffer);
}
GLint TScreenBoxBackend::RenderMode(GLenum mode)
{
  return FWrapped.RenderMode(mode);
}
void TScreenBoxBackend::Finish()
{
  FWrapped.Finish();
}
float TScreenBoxBackend::MaxAnisotropy()
{
  return FWrapped.MaxAnisotropy();
}
const char *TScreenBoxBackend::GetString(GLenum name)
{
  return FWrapped.GetString(name);
}
void TScreenBoxBackend::GetIntegerv(GLenum pname, GLint *value)
{
  FWrapped.GetIntegerv(pname, value);
}
int TScreenBoxBackend::ContextId()
{
  // Gives the context captured at construction, so list extents are looked up under the wrapped
  // back end's context.
  return FContext;
}
