#pragma once

#include "platform/scene/XOpenGL.h"

#include <array>
#include <cstdint>
#include <optional>
#include <unordered_map>

// An axis-aligned box; empty until a point is added.
struct TBoundingBox {
  TAffineVector Min{1, 1, 1}, Max{-1, -1, -1};

  bool Empty() const { return Min.X > Max.X; }
  void Add(const TAffineVector &point);
};

// What a display list draws on, in the list's own frame: a box, and a sphere about the frame's
// origin, which stays tight when the list turns about it (a wheel's box, turned, is wider than the
// wheel). Unknown when the list loads a matrix of its own or calls a list of unknown extent.
struct TListExtent {
  TBoundingBox Box;
  float Radius = 0;
  bool Known = true;
  // The vertices a call of the list sends, those of the lists it calls included.
  long Vertices = 0;

  void Add(const TAffineVector &point);
};

// Viewport pixels, x from the left and y from the bottom; Right and Top are not in the box.
struct TScreenBox {
  int Left = 0, Bottom = 0, Right = 0, Top = 0;

  bool Empty() const { return Right <= Left || Top <= Bottom; }
  int Width() const { return Right - Left; }
  int Height() const { return Top - Bottom; }
  bool operator==(const TScreenBox &) const = default;
};

// The smallest box holding both; an empty one adds nothing.
TScreenBox Union(const TScreenBox &a, const TScreenBox &b);

// A GL matrix stack on the CPU, as deep as GL's modelview stack is at least; pushes beyond that
// are counted, so that their pops match, as GL refuses them.
class TMatrixStack {
public:
  void Reset(const TMatrix4f &top = {});
  const TMatrix4f &Top() const { return FStack[FDepth]; }
  void Push();
  void Pop();
  void Load(const TMatrix4f &m) { FStack[FDepth] = m; }
  void Multiply(const TMatrix4f &m);

private:
  static constexpr int Depth = 32;
  std::array<TMatrix4f, Depth> FStack{};
  int FDepth = 0;
  int FOverflow = 0;
};

// Keeps the extent of each display list while it is compiled: the vertices and called lists
// between NewList and EndList under the modelview changes compiled with them. The real back end
// feeds it, so that the view can clear and resolve only where the scene draws.
class TListExtents {
public:
  void BeginList(int contextId, GLuint list);
  void EndList();
  bool Compiling() const { return FList != 0; }
  void MatrixMode(GLenum mode) { FMatrixMode = mode; }
  void PushMatrix();
  void PopMatrix();
  void MultMatrix(const GLfloat *m);
  // Loading a matrix inside a list leaves its frame unknown.
  void LoadMatrix();
  void Vertex(GLfloat x, GLfloat y, GLfloat z);
  void CallList(GLuint list);
  void DeleteLists(int contextId, GLuint list, GLsizei range);
  void ContextDestroyed(int contextId);
  // nullptr for a list not compiled here.
  const TListExtent *Extent(int contextId, GLuint list) const;

private:
  static std::uint64_t Key(int contextId, GLuint list) { return std::uint64_t(unsigned(contextId)) << 32 | list; }

  std::unordered_map<std::uint64_t, TListExtent> FExtents;
  int FContext = 0;
  GLuint FList = 0;
  TListExtent FCurrent;
  TMatrixStack FStack;
  GLenum FMatrixMode = GL_MODELVIEW;
};

// A back end for one pass over a tree that draws nothing but finds the screen box of what a
// render would draw. Display lists the pass needs are compiled through the back end it wraps,
// which also gets every texture call, so that the render after the pass finds them made; other
// state, matrices and geometry outside lists stay here. Install it for the pass only.
class TScreenBoxBackend : public TGLBackend {
public:
  // Width and height of the viewport in pixels; margin: pixels added on every side for
  // antialiased edges and wide lines.
  TScreenBoxBackend(int width, int height, int margin);
  ~TScreenBoxBackend() override;
  TScreenBoxBackend(const TScreenBoxBackend &) = delete;
  TScreenBoxBackend &operator=(const TScreenBoxBackend &) = delete;

  // The box so far, clipped to the viewport: all of it when some geometry reached behind the
  // eye or had no known extent.
  TScreenBox Box() const;

  void Begin(GLenum mode) override;
  void End() override;
  void Vertex3f(GLfloat x, GLfloat y, GLfloat z) override;
  void Normal3f(GLfloat x, GLfloat y, GLfloat z) override;
  void TexCoord2f(GLfloat s, GLfloat t) override;
  void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) override;
  void Materialfv(GLenum face, GLenum pname, const GLfloat *params) override;
  void Materialf(GLenum face, GLenum pname, GLfloat param) override;
  void Enable(GLenum cap) override;
  void Disable(GLenum cap) override;
  void PushAttrib(GLbitfield mask) override;
  void PopAttrib() override;
  void MatrixMode(GLenum mode) override;
  void PushMatrix() override;
  void PopMatrix() override;
  void LoadIdentity() override;
  void LoadMatrixf(const GLfloat *m) override;
  void MultMatrixf(const GLfloat *m) override;
  void ColorMaterial(GLenum face, GLenum mode) override;
  void ShadeModel(GLenum mode) override;
  void LineWidth(GLfloat width) override;
  void FrontFace(GLenum mode) override;
  void CullFace(GLenum mode) override;
  void Hint(GLenum target, GLenum mode) override;
  void BlendFunc(GLenum sfactor, GLenum dfactor) override;
  void DepthFunc(GLenum func) override;
  void LightModelfv(GLenum pname, const GLfloat *params) override;
  void LightModeli(GLenum pname, GLint param) override;
  void Lightfv(GLenum light, GLenum pname, const GLfloat *params) override;
  void TexEnvi(GLenum target, GLenum pname, GLint param) override;
  void TexGeni(GLenum coord, GLenum pname, GLint param) override;
  void TexParameteri(GLenum target, GLenum pname, GLint param) override;
  void TexParameterf(GLenum target, GLenum pname, GLfloat param) override;
  void GenTextures(GLsizei n, GLuint *textures) override;
  void DeleteTextures(GLsizei n, const GLuint *textures) override;
  void BindTexture(GLenum target, GLuint texture) override;
  void TexImage2D(GLsizei width, GLsizei height, const void *rgba, bool mipmaps) override;
  GLuint GenLists(GLsizei range) override;
  void NewList(GLuint list, GLenum mode) override;
  void EndList() override;
  void CallList(GLuint list) override;
  void DeleteLists(GLuint list, GLsizei range) override;
  void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) override;
  void ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) override;
  void Clear(GLbitfield mask) override;
  void SelectBuffer(GLsizei size, GLuint *buffer) override;
  GLint RenderMode(GLenum mode) override;
  void InitNames() override;
  void PushName(GLuint name) override;
  void LoadName(GLuint name) override;
  void Finish() override;
  float MaxAnisotropy() override;
  const char *GetString(GLenum name) override;
  void GetIntegerv(GLenum pname, GLint *value) override;
  int ContextId() override;
  const TListExtent *ListExtent(GLuint list) override;

private:
  // State, matrices and geometry reach GL only while a list is compiled.
  template <class... P, class... A> void InList(void (TGLBackend::*call)(P...), A... args)
  {
    if (FCompiling)
      (FWrapped.*call)(args...);
  }
  TMatrixStack &Stack() { return FMatrixMode == GL_PROJECTION ? FProjection : FModelView; }
  // Screen bounds in pixels; unbounded when some of it lies behind the eye.
  struct TRect {
    float Left, Bottom, Right, Top;
    bool Unbounded = false;
  };
  TRect EmptyRect() const;
  void AddClipPoint(TRect &rect, const TVector4f &p) const;
  // The screen bounds of a sphere about the modelview's origin, when the projection is a
  // perspective one and the sphere lies in front of the eye; else nothing.
  std::optional<TRect> SphereRect(float radius) const;
  void Add(const TRect &rect);

  TGLBackend &FWrapped;
  int FWidth, FHeight, FMargin;
  int FContext;
  bool FCompiling = false;
  TRect FDrawn;
  GLenum FMatrixMode = GL_MODELVIEW;
  TMatrixStack FModelView, FProjection;
};
