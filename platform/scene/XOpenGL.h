#pragma once

#include "platform/scene/VectorGeometry.h"

#include <GL/gl.h>

struct TListExtent;

// The one emission layer: every GL call of the scene library and of the part drawings goes
// through xgl, which forwards it to the current back end (real OpenGL by default, a recorder in
// tests). The functions are named after the GL calls without the gl prefix and take the same
// arguments. Built on it, each in its own unit: the real back end (RealGLBackend.h), the release
// queue of GL objects (GLReleases.h), the quadrics (Quadrics.h) and tessellation (Tessellation.h).

class TGLBackend {
public:
  virtual ~TGLBackend() = default;

  virtual void Begin(GLenum mode) = 0;
  virtual void End() = 0;
  virtual void Vertex3f(GLfloat x, GLfloat y, GLfloat z) = 0;
  virtual void Normal3f(GLfloat x, GLfloat y, GLfloat z) = 0;
  virtual void TexCoord2f(GLfloat s, GLfloat t) = 0;
  virtual void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) = 0;
  virtual void Materialfv(GLenum face, GLenum pname, const GLfloat *params) = 0;
  virtual void Materialf(GLenum face, GLenum pname, GLfloat param) = 0;
  virtual void Enable(GLenum cap) = 0;
  virtual void Disable(GLenum cap) = 0;
  virtual void PushAttrib(GLbitfield mask) = 0;
  virtual void PopAttrib() = 0;
  virtual void MatrixMode(GLenum mode) = 0;
  virtual void PushMatrix() = 0;
  virtual void PopMatrix() = 0;
  virtual void LoadIdentity() = 0;
  virtual void LoadMatrixf(const GLfloat *m) = 0;
  virtual void MultMatrixf(const GLfloat *m) = 0;
  virtual void ColorMaterial(GLenum face, GLenum mode) = 0;
  virtual void ShadeModel(GLenum mode) = 0;
  virtual void LineWidth(GLfloat width) = 0;
  virtual void FrontFace(GLenum mode) = 0;
  virtual void CullFace(GLenum mode) = 0;
  virtual void Hint(GLenum target, GLenum mode) = 0;
  virtual void BlendFunc(GLenum sfactor, GLenum dfactor) = 0;
  virtual void DepthFunc(GLenum func) = 0;
  virtual void LightModelfv(GLenum pname, const GLfloat *params) = 0;
  virtual void LightModeli(GLenum pname, GLint param) = 0;
  virtual void Lightfv(GLenum light, GLenum pname, const GLfloat *params) = 0;
  virtual void TexEnvi(GLenum target, GLenum pname, GLint param) = 0;
  virtual void TexGeni(GLenum coord, GLenum pname, GLint param) = 0;
  virtual void TexParameteri(GLenum target, GLenum pname, GLint param) = 0;
  virtual void TexParameterf(GLenum target, GLenum pname, GLfloat param) = 0;
  virtual void GenTextures(GLsizei n, GLuint *textures) = 0;
  virtual void DeleteTextures(GLsizei n, const GLuint *textures) = 0;
  virtual void BindTexture(GLenum target, GLuint texture) = 0;
  // Uploads RGBA8 pixels, bottom row first; with mipmaps the whole chain is built.
  virtual void TexImage2D(GLsizei width, GLsizei height, const void *rgba, bool mipmaps) = 0;
  virtual GLuint GenLists(GLsizei range) = 0;
  virtual void NewList(GLuint list, GLenum mode) = 0;
  virtual void EndList() = 0;
  virtual void CallList(GLuint list) = 0;
  virtual void DeleteLists(GLuint list, GLsizei range) = 0;
  virtual void Viewport(GLint x, GLint y, GLsizei width, GLsizei height) = 0;
  virtual void ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) = 0;
  virtual void Clear(GLbitfield mask) = 0;
  virtual void SelectBuffer(GLsizei size, GLuint *buffer) = 0;
  virtual GLint RenderMode(GLenum mode) = 0;
  virtual void InitNames() = 0;
  virtual void PushName(GLuint name) = 0;
  virtual void LoadName(GLuint name) = 0;
  virtual void Finish() = 0;
  // The largest anisotropy the driver allows, or 0 without the anisotropic-filtering extension.
  virtual float MaxAnisotropy() = 0;
  // Queries for the information dialog and the view; a back end without a context answers null and 0.
  virtual const char *GetString(GLenum) { return nullptr; }
  virtual void GetIntegerv(GLenum, GLint *value) { *value = 0; }
  // A number that identifies the current context for the life of the process (0: none).
  // Display lists and textures belong to the context they were made in.
  virtual int ContextId() = 0;
  // What a display list of the current context draws on, in its own frame, when this back end
  // kept it; nullptr otherwise.
  virtual const TListExtent *ListExtent(GLuint) { return nullptr; }
};

namespace xgl {

// The current back end; nullptr restores the real one.
void SetBackend(TGLBackend *backend);
TGLBackend &Backend();

inline void Begin(GLenum mode)
{
  Backend().Begin(mode);
}
inline void End()
{
  Backend().End();
}
inline void Vertex3f(GLfloat x, GLfloat y, GLfloat z)
{
  Backend().Vertex3f(x, y, z);
}
inline void Vertex3(const TAffineVector &v)
{
  Backend().Vertex3f(v.X, v.Y, v.Z);
}
inline void Normal3f(GLfloat x, GLfloat y, GLfloat z)
{
  Backend().Normal3f(x, y, z);
}
inline void Normal3(const TAffineVector &v)
{
  Backend().Normal3f(v.X, v.Y, v.Z);
}
// The texture-coordinate entry of the part drawings.
inline void TexCoord2f(GLfloat s, GLfloat t)
{
  Backend().TexCoord2f(s, t);
}
inline void TexCoord2fv(const GLfloat *st)
{
  Backend().TexCoord2f(st[0], st[1]);
}
inline void Color3f(GLfloat r, GLfloat g, GLfloat b)
{
  Backend().Color4f(r, g, b, 1);
}
inline void Color3fv(const GLfloat *c)
{
  Backend().Color4f(c[0], c[1], c[2], 1);
}
inline void Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
  Backend().Color4f(r, g, b, a);
}
inline void Color4fv(const GLfloat *c)
{
  Backend().Color4f(c[0], c[1], c[2], c[3]);
}
inline void Materialfv(GLenum face, GLenum pname, const GLfloat *params)
{
  Backend().Materialfv(face, pname, params);
}
inline void Materialf(GLenum face, GLenum pname, GLfloat param)
{
  Backend().Materialf(face, pname, param);
}
inline void Materiali(GLenum face, GLenum pname, GLint param)
{
  Backend().Materialf(face, pname, GLfloat(param));
}
inline void Enable(GLenum cap)
{
  Backend().Enable(cap);
}
inline void Disable(GLenum cap)
{
  Backend().Disable(cap);
}
inline void PushAttrib(GLbitfield mask)
{
  Backend().PushAttrib(mask);
}
inline void PopAttrib()
{
  Backend().PopAttrib();
}
inline void MatrixMode(GLenum mode)
{
  Backend().MatrixMode(mode);
}
inline void PushMatrix()
{
  Backend().PushMatrix();
}
inline void PopMatrix()
{
  Backend().PopMatrix();
}
inline void LoadIdentity()
{
  Backend().LoadIdentity();
}
inline void LoadMatrixf(const GLfloat *m)
{
  Backend().LoadMatrixf(m);
}
inline void MultMatrixf(const GLfloat *m)
{
  Backend().MultMatrixf(m);
}
void Translatef(GLfloat x, GLfloat y, GLfloat z);
void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void Scalef(GLfloat x, GLfloat y, GLfloat z);
inline void ColorMaterial(GLenum face, GLenum mode)
{
  Backend().ColorMaterial(face, mode);
}
inline void ShadeModel(GLenum mode)
{
  Backend().ShadeModel(mode);
}
inline void LineWidth(GLfloat width)
{
  Backend().LineWidth(width);
}
inline void FrontFace(GLenum mode)
{
  Backend().FrontFace(mode);
}
inline void CullFace(GLenum mode)
{
  Backend().CullFace(mode);
}
inline void Hint(GLenum target, GLenum mode)
{
  Backend().Hint(target, mode);
}
inline void BlendFunc(GLenum sfactor, GLenum dfactor)
{
  Backend().BlendFunc(sfactor, dfactor);
}
inline void DepthFunc(GLenum func)
{
  Backend().DepthFunc(func);
}
inline void LightModelfv(GLenum pname, const GLfloat *params)
{
  Backend().LightModelfv(pname, params);
}
inline void LightModeli(GLenum pname, GLint param)
{
  Backend().LightModeli(pname, param);
}
inline void Lightfv(GLenum light, GLenum pname, const GLfloat *params)
{
  Backend().Lightfv(light, pname, params);
}
inline void TexEnvi(GLenum target, GLenum pname, GLint param)
{
  Backend().TexEnvi(target, pname, param);
}
inline void TexGeni(GLenum coord, GLenum pname, GLint param)
{
  Backend().TexGeni(coord, pname, param);
}
inline void TexParameteri(GLenum target, GLenum pname, GLint param)
{
  Backend().TexParameteri(target, pname, param);
}
inline void TexParameterf(GLenum target, GLenum pname, GLfloat param)
{
  Backend().TexParameterf(target, pname, param);
}
inline void GenTextures(GLsizei n, GLuint *textures)
{
  Backend().GenTextures(n, textures);
}
inline void DeleteTextures(GLsizei n, const GLuint *textures)
{
  Backend().DeleteTextures(n, textures);
}
inline void BindTexture(GLenum target, GLuint texture)
{
  Backend().BindTexture(target, texture);
}
inline GLuint GenLists(GLsizei range)
{
  return Backend().GenLists(range);
}
inline void NewList(GLuint list, GLenum mode)
{
  Backend().NewList(list, mode);
}
inline void EndList()
{
  Backend().EndList();
}
inline void CallList(GLuint list)
{
  Backend().CallList(list);
}
inline void DeleteLists(GLuint list, GLsizei range)
{
  Backend().DeleteLists(list, range);
}
inline void Viewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
  Backend().Viewport(x, y, w, h);
}
inline void ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
  Backend().ClearColor(r, g, b, a);
}
inline void Clear(GLbitfield mask)
{
  Backend().Clear(mask);
}
inline int ContextId()
{
  return Backend().ContextId();
}
inline void SelectBuffer(GLsizei size, GLuint *buffer)
{
  Backend().SelectBuffer(size, buffer);
}
inline GLint RenderMode(GLenum mode)
{
  return Backend().RenderMode(mode);
}
inline void InitNames()
{
  Backend().InitNames();
}
inline void PushName(GLuint name)
{
  Backend().PushName(name);
}
inline void LoadName(GLuint name)
{
  Backend().LoadName(name);
}
inline void Finish()
{
  Backend().Finish();
}
inline const char *GetString(GLenum name)
{
  return Backend().GetString(name);
}
inline void GetIntegerv(GLenum pname, GLint *value)
{
  Backend().GetIntegerv(pname, value);
}

}  // namespace xgl
