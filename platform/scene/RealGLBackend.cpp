/*
 * Forwards each back-end call to the same-named fixed-function OpenGL entry point in the current
 * context, and passes the calls that place geometry to FExtents while a display list compiles, so
 * each list's extent and vertex count are known afterwards. NewList and EndList bracket that
 * recording, nested CallList calls fold into it, and DeleteLists drops it. Outside compilation,
 * CallList adds the called list's vertex count to FVerticesUnflushed and flushes at a threshold,
 * and Clear resets the count each frame. Extents are keyed by ContextId, which numbers each
 * QOpenGLContext once and forgets it when the context is destroyed.
 */
#include "platform/scene/RealGLBackend.h"

#include "platform/scene/GLReleases.h"
#include "platform/system/Guard.h"

#include <QHash>
#include <QOpenGLContext>

#include <GL/glu.h>

#include <cstring>

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
// Supplied only when the GL headers lack the anisotropic filtering extension's tokens, which
// ReadMaxAnisotropy and its callers use.
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif

void TRealGLBackend::Begin(GLenum mode)
{
  glBegin(mode);
}
void TRealGLBackend::End()
{
  glEnd();
}
void TRealGLBackend::Vertex3f(GLfloat x, GLfloat y, GLfloat z)
{
  glVertex3f(x, y, z);
  // Only vertices emitted inside a list being compiled reach the extents; immediate-mode vertices
  // are drawn and not recorded.
  if (FExtents.Compiling())
    FExtents.Vertex(x, y, z);
}
void TRealGLBackend::Normal3f(GLfloat x, GLfloat y, GLfloat z)
{
  glNormal3f(x, y, z);
}
void TRealGLBackend::TexCoord2f(GLfloat s, GLfloat t)
{
  glTexCoord2f(s, t);
}
void TRealGLBackend::Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
  glColor4f(r, g, b, a);
}
void TRealGLBackend::Materialfv(GLenum face, GLenum pname, const GLfloat *params)
{
  glMaterialfv(face, pname, params);
}
void TRealGLBackend::Materialf(GLenum face, GLenum pname, GLfloat param)
{
  glMaterialf(face, pname, param);
}
void TRealGLBackend::Enable(GLenum cap)
{
  glEnable(cap);
}
void TRealGLBackend::Disable(GLenum cap)
{
  glDisable(cap);
}
void TRealGLBackend::PushAttrib(GLbitfield mask)
{
  glPushAttrib(mask);
}
void TRealGLBackend::PopAttrib()
{
  glPopAttrib();
}
void TRealGLBackend::MatrixMode(GLenum mode)
{
  glMatrixMode(mode);
  // Unlike the other matrix calls, the mode reaches FExtents whether or not a list is compiling,
  // so the extents already know the mode when a list starts compiling after it was set.
  FExtents.MatrixMode(mode);
}
void TRealGLBackend::PushMatrix()
{
  glPushMatrix();
  if (FExtents.Compiling())
    FExtents.PushMatrix();
}
void TRealGLBackend::PopMatrix()
{
  glPopMatrix();
  if (FExtents.Compiling())
    FExtents.PopMatrix();
}
void TRealGLBackend::LoadIdentity()
{
  glLoadIdentity();
  // LoadIdentity and LoadMatrixf both report as LoadMatrix with no matrix: the extents learn only
  // that the current matrix was replaced.
  if (FExtents.Compiling())
    FExtents.LoadMatrix();
}
void TRealGLBackend::LoadMatrixf(const GLfloat *m)
{
  glLoadMatrixf(m);
  if (FExtents.Compiling())
    FExtents.LoadMatrix();
}
void TRealGLBackend::MultMatrixf(const GLfloat *m)
{
  glMultMatrixf(m);
  if (FExtents.Compiling())
    FExtents.MultMatrix(m);
}
void TRealGLBackend::ColorMaterial(GLenum face, GLenum mode)
{
  glColorMaterial(face, mode);
}
void TRealGLBackend::ShadeModel(GLenum mode)
{
  glShadeModel(mode);
}
void TRealGLBackend::LineWidth(GLfloat width)
{
  glLineWidth(width);
}
void TRealGLBackend::FrontFace(GLenum mode)
{
  glFrontFace(mode);
}
void TRealGLBackend::CullFace(GLenum mode)
{
  glCullFace(mode);
}
void TRealGLBackend::Hint(GLenum target, GLenum mode)
{
  glHint(target, mode);
}
void TRealGLBackend::BlendFunc(GLenum sfactor, GLenum dfactor)
{
  glBlendFunc(sfactor, dfactor);
}
void TRealGLBackend::DepthFunc(GLenum func)
{
  glDepthFunc(func);
}
void TRealGLBackend::LightModelfv(GLenum pname, const GLfloat *params)
{
  glLightModelfv(pname, params);
}
void TRealGLBackend::LightModeli(GLenum pname, GLint param)
{
  glLightModeli(pname, param);
}
void TRealGLBackend::Lightfv(GLenum light, GLenum pname, const GLfloat *params)
{
  glLightfv(light, pname, params);
}
void TRealGLBackend::TexEnvi(GLenum target, GLenum pname, GLint param)
{
  glTexEnvi(target, pname, param);
}
void TRealGLBackend::TexGeni(GLenum coord, GLenum pname, GLint param)
{
  glTexGeni(coord, pname, param);
}
void TRealGLBackend::TexParameteri(GLenum target, GLenum pname, GLint param)
{
  glTexParameteri(target, pname, param);
}
void TRealGLBackend::TexParameterf(GLenum target, GLenum pname, GLfloat param)
{
  glTexParameterf(target, pname, param);
}
void TRealGLBackend::GenTextures(GLsizei n, GLuint *textures)
{
  glGenTextures(n, textures);
}
void TRealGLBackend::DeleteTextures(GLsizei n, const GLuint *textures)
{
  glDeleteTextures(n, textures);
}
void TRealGLBackend::BindTexture(GLenum target, GLuint texture)
{
  glBindTexture(target, texture);
}

void TRealGLBackend::TexImage2D(GLsizei width, GLsizei height, const void *rgba, bool mipmaps)
{
  // RGBA byte rows are always a multiple of 4 bytes, so alignment 4 fits any width; setting it
  // here keeps the upload independent of whatever unpack alignment was left before.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (mipmaps)
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

GLuint TRealGLBackend::GenLists(GLsizei range)
{
  return glGenLists(range);
}

void TRealGLBackend::NewList(GLuint list, GLenum mode)
{
  glNewList(list, mode);
  // List numbers belong to a context, so the extent is keyed by both the context id and the list.
  FExtents.BeginList(ContextId(), list);
}

void TRealGLBackend::EndList()
{
  glEndList();
  FExtents.EndList();
}

void TRealGLBackend::CallList(GLuint list)
{
  // A ride of some thirty thousand triangles goes in five parts; each part costs the rasteriser
  // a little setting up, and a small model goes in one.
  constexpr long verticesFlushed = 12000;
  glCallList(list);
  // While compiling, the called list's extent is folded into the list being compiled and the flush
  // count is left alone, since nothing is being sent to the rasteriser then.
  if (FExtents.Compiling()) {
    FExtents.CallList(list);
    return;
  }
  // A list with no recorded extent adds nothing. With lists of 7000 vertices, the first call
  // leaves 7000, the second reaches 14000 >= 12000, flushes and resets to 0, discarding the excess
  // rather than carrying it over.
  if (const TListExtent *called = ListExtent(list)) {
    FVerticesUnflushed += called->Vertices;
    if (FVerticesUnflushed >= verticesFlushed) {
      glFlush();
      FVerticesUnflushed = 0;
    }
  }
}

void TRealGLBackend::DeleteLists(GLuint list, GLsizei range)
{
  glDeleteLists(list, range);
  // Drops the extents of every list in the deleted range for this context, so a reused list number
  // starts with no stale extent.
  FExtents.DeleteLists(ContextId(), list, range);
}

const TListExtent *TRealGLBackend::ListExtent(GLuint list)
{
  return FExtents.Extent(ContextId(), list);
}

void TRealGLBackend::Viewport(GLint x, GLint y, GLsizei w, GLsizei h)
{
  glViewport(x, y, w, h);
}
void TRealGLBackend::ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a)
{
  glClearColor(r, g, b, a);
}
void TRealGLBackend::Clear(GLbitfield mask)
{
  glClear(mask);
  // A frame starts with its clear; the frame before went to the screen with everything it sent,
  // so a small model's frame goes to the rasteriser in one part every time.
  FVerticesUnflushed = 0;
}
void TRealGLBackend::SelectBuffer(GLsizei size, GLuint *buffer)
{
  glSelectBuffer(size, buffer);
}
GLint TRealGLBackend::RenderMode(GLenum mode)
{
  return glRenderMode(mode);
}
void TRealGLBackend::InitNames()
{
  glInitNames();
}
void TRealGLBackend::PushName(GLuint name)
{
  glPushName(name);
}
void TRealGLBackend::LoadName(GLuint name)
{
  glLoadName(name);
}
void TRealGLBackend::Finish()
{
  glFinish();
}

const char *TRealGLBackend::GetString(GLenum name)
{
  return reinterpret_cast<const char *>(glGetString(name));
}
void TRealGLBackend::GetIntegerv(GLenum pname, GLint *value)
{
  glGetIntegerv(pname, value);
}

// Mesa's llvmpipe samples anisotropically on a path that can take seconds over a single frame
// of a multisampled buffer, as over a textured base seen from below and panned, and the program
// takes no input meanwhile: it is given plain filtering.
static float ReadMaxAnisotropy()
{
  const char *renderer = reinterpret_cast<const char *>(glGetString(GL_RENDERER));
  // The renderer check comes first, so llvmpipe gets 0 even when it advertises the extension.
  if (renderer && std::strstr(renderer, "llvmpipe"))
    return 0;
  const char *extensions = reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
  // A plain substring search of the extension string; no extension string or no match gives 0,
  // which callers receive as the maximum.
  if (!extensions || !std::strstr(extensions, "GL_EXT_texture_filter_anisotropic"))
    return 0;
  GLfloat maximum = 0;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
  return maximum;
}

float TRealGLBackend::MaxAnisotropy()
{
  const int context = ContextId();
  // FAnisotropyContext starts at -1, which no context id matches, so the first call always reads;
  // afterwards it rereads only when the current context's id changes.
  if (context != FAnisotropyContext) {
    FAnisotropy = ReadMaxAnisotropy();
    FAnisotropyContext = context;
  }
  return FAnisotropy;
}

int TRealGLBackend::ContextId()
{
  // One map for the whole process, shared by every back end; each context gets its id from
  // xgl::NewContextId once, on first sight.
  static QHash<const QOpenGLContext *, int> ids;
  QOpenGLContext *context = QOpenGLContext::currentContext();
  // With no current context the id is 0.
  if (!context)
    return 0;
  // The contains check matters after a context is destroyed: the handler removes its entry but
  // leaves FLastContext, so a new context at the same address falls through and gets a new id
  // instead of the old one.
  if (context == FLastContext && ids.contains(context))
    return FLastId;
  auto found = ids.find(context);
  if (found == ids.end()) {
    const int id = xgl::NewContextId();
    found = ids.insert(context, id);
    // Deep below any error box: what goes wrong as a context goes is logged.
    QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [this, context, id]() {
      RunGuarded(WarnOfError, [&] {
        ids.remove(context);
        FExtents.ContextDestroyed(id);
        xgl::ContextDestroyed(id);
      });
    });
  }
  FLastContext = context;
  FLastId = found.value();
  return FLastId;
}
