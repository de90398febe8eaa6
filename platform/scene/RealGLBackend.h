#pragma once

#include "platform/scene/ScreenBox.h"
#include "platform/scene/XOpenGL.h"

// Calls OpenGL in the current context, and keeps the extent of every display list it compiles.
// The software rasteriser starts on a frame only when it is flushed, so the geometry of the lists
// called is flushed every so many vertices: the rasteriser's threads draw what came so far while
// the rest is still being sent.
class TRealGLBackend : public TGLBackend {
public:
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
  TListExtents FExtents;
  long FVerticesUnflushed = 0;
  const void *FLastContext = nullptr;
  int FLastId = 0;
  // Read once a context: every textured node asks each frame.
  int FAnisotropyContext = -1;
  float FAnisotropy = 0;
};
