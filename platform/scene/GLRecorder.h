#pragma once

#include "platform/scene/XOpenGL.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct TRecordedVertex {
  TAffineVector Position;  // object coordinates, as passed
  TAffineVector World;     // after the recorder's modelview matrix
  TAffineVector Normal;    // the current normal, as passed
  float S = 0, T = 0;
  bool HasTexCoord = false;  // a texture coordinate was given since the previous Begin
  TColorVector Color;
};

struct TRecordedPrimitive {
  GLenum Mode = GL_POINTS;
  std::vector<TRecordedVertex> Vertices;
  GLuint Name = 0;  // the selection name loaded when the primitive began
};

struct TRecordedUpload {
  GLuint Texture = 0;
  int Width = 0, Height = 0;
  bool Mipmaps = false;
  std::vector<unsigned char> Pixels;  // RGBA, bottom row first
};

// A back end for tests that records what is emitted instead of drawing it. While it lives it is
// the current back end; its destructor restores the previous one. Display lists are kept and
// replayed on CallList, so geometry drawn through lists records too. It keeps the modelview,
// projection and texture stacks, the attribute stack (a pop restores every recorded state), the
// enables, the material, texture and light settings.
class TGLRecorder : public TGLBackend {
public:
  TGLRecorder();
  ~TGLRecorder() override;
  TGLRecorder(const TGLRecorder &) = delete;
  TGLRecorder &operator=(const TGLRecorder &) = delete;

  const std::vector<TRecordedPrimitive> &Primitives() const { return FPrimitives; }
  // Every primitive broken into triangles with the winding its mode implies.
  std::vector<std::array<TRecordedVertex, 3>> Triangles() const;
  // Every vertex of every primitive, in order.
  std::vector<TRecordedVertex> Vertices() const;
  int AttribDepth() const { return int(FAttribStack.size()); }
  int MatrixDepth() const;
  bool IsEnabled(GLenum cap) const { return FState.Enabled.count(cap) != 0; }
  int ListsCompiled() const { return FListsCompiled; }
  int ListsCalled() const { return FListsCalled; }
  int ListsDeleted() const { return FListsDeleted; }
  int TexturesDeleted() const { return FTexturesDeleted; }
  // A pop without a push, an End without a Begin, a vertex outside Begin/End or a nested list.
  bool Unbalanced() const { return FUnbalanced; }
  // Forgets what was recorded (primitives, counts, uploads, the unbalanced flag); keeps the GL state and the lists.
  void Clear();

  TMatrix4f ModelView() const { return FModelView.back(); }
  TMatrix4f Projection() const { return FProjection.back(); }
  // The front material as last set.
  TColorVector MaterialColor(GLenum pname) const;
  float Shininess() const { return FState.Shininess; }
  GLenum ColorMaterialFace() const { return FState.ColorMaterialFace; }
  GLenum ColorMaterialMode() const { return FState.ColorMaterialMode; }
  GLenum FrontFaceMode() const { return FState.FrontFace; }
  GLenum CullFaceMode() const { return FState.CullFace; }
  GLenum ShadeModelMode() const { return FState.ShadeModel; }
  GLint TexEnvMode() const { return FState.TexEnvMode; }
  // GL_TEXTURE_GEN_MODE of GL_S or GL_T, 0 when never set.
  GLint TexGenMode(GLenum coord) const;
  GLuint BoundTexture() const { return FState.BoundTexture; }
  // A parameter set on a texture, or -1 when never set.
  float TexParameter(GLuint texture, GLenum pname) const;
  const std::vector<TRecordedUpload> &Uploads() const { return FUploads; }
  // A light parameter as GL stores it (positions in eye coordinates); zero when never set.
  TVector4f LightParameter(GLenum light, GLenum pname) const;
  TColorVector ClearColorValue() const { return FState.ClearColor; }
  void SetMaxAnisotropy(float value) { FMaxAnisotropy = value; }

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
  float MaxAnisotropy() override { return FMaxAnisotropy; }
  int ContextId() override { return FContextId; }

private:
  struct TState {
    std::set<GLenum> Enabled;
    TAffineVector Normal{0, 0, 1};
    TColorVector Color{1, 1, 1, 1};
    std::map<GLenum, TColorVector> Material;
    float Shininess = 0;
    GLenum ColorMaterialFace = GL_FRONT_AND_BACK, ColorMaterialMode = GL_AMBIENT_AND_DIFFUSE;
    GLenum FrontFace = GL_CCW, CullFace = GL_BACK, ShadeModel = GL_SMOOTH;
    GLint TexEnvMode = GL_MODULATE;
    std::map<GLenum, GLint> TexGen;
    GLuint BoundTexture = 0;
    std::map<std::pair<GLenum, GLenum>, TVector4f> Lights;
    TColorVector ClearColor{0, 0, 0, 0};
  };

  // Runs a command now, or stores it in the list being compiled (and runs it too in
  // GL_COMPILE_AND_EXECUTE mode).
  void Do(std::function<void()> command);
  std::vector<TMatrix4f> &CurrentStack();

  TGLBackend *FPrevious;
  int FContextId;
  TState FState;
  std::vector<TState> FAttribStack;
  std::vector<TMatrix4f> FModelView{TMatrix4f()}, FProjection{TMatrix4f()}, FTextureMatrix{TMatrix4f()};
  GLenum FMatrixMode = GL_MODELVIEW;
  std::vector<TRecordedPrimitive> FPrimitives;
  bool FInBegin = false;
  bool FTexCoordGiven = false;
  float FS = 0, FT = 0;
  GLuint FName = 0;
  std::map<GLuint, std::vector<std::function<void()>>> FLists;
  GLuint FCompiling = 0;
  GLenum FCompileMode = GL_COMPILE;
  GLuint FNextList = 1, FNextTexture = 1;
  std::map<GLuint, std::map<GLenum, float>> FTexParameters;
  std::vector<TRecordedUpload> FUploads;
  int FListsCompiled = 0, FListsCalled = 0, FListsDeleted = 0, FTexturesDeleted = 0;
  int FCallDepth = 0;
  bool FUnbalanced = false;
  float FMaxAnisotropy = 16;
};
