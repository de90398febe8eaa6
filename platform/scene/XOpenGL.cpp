#include "platform/scene/XOpenGL.h"

#include <QHash>
#include <QOpenGLContext>

#include <cmath>
#include <cstring>
#include <deque>
#include <numbers>
#include <unordered_set>

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#define GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT 0x84FF
#endif

void TRealGLBackend::Begin(GLenum mode) { glBegin(mode); }
void TRealGLBackend::End() { glEnd(); }
void TRealGLBackend::Vertex3f(GLfloat x, GLfloat y, GLfloat z) { glVertex3f(x, y, z); }
void TRealGLBackend::Normal3f(GLfloat x, GLfloat y, GLfloat z) { glNormal3f(x, y, z); }
void TRealGLBackend::TexCoord2f(GLfloat s, GLfloat t) { glTexCoord2f(s, t); }
void TRealGLBackend::Color4f(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { glColor4f(r, g, b, a); }
void TRealGLBackend::Materialfv(GLenum face, GLenum pname, const GLfloat *params) { glMaterialfv(face, pname, params); }
void TRealGLBackend::Materialf(GLenum face, GLenum pname, GLfloat param) { glMaterialf(face, pname, param); }
void TRealGLBackend::Enable(GLenum cap) { glEnable(cap); }
void TRealGLBackend::Disable(GLenum cap) { glDisable(cap); }
void TRealGLBackend::PushAttrib(GLbitfield mask) { glPushAttrib(mask); }
void TRealGLBackend::PopAttrib() { glPopAttrib(); }
void TRealGLBackend::MatrixMode(GLenum mode) { glMatrixMode(mode); }
void TRealGLBackend::PushMatrix() { glPushMatrix(); }
void TRealGLBackend::PopMatrix() { glPopMatrix(); }
void TRealGLBackend::LoadIdentity() { glLoadIdentity(); }
void TRealGLBackend::LoadMatrixf(const GLfloat *m) { glLoadMatrixf(m); }
void TRealGLBackend::MultMatrixf(const GLfloat *m) { glMultMatrixf(m); }
void TRealGLBackend::ColorMaterial(GLenum face, GLenum mode) { glColorMaterial(face, mode); }
void TRealGLBackend::ShadeModel(GLenum mode) { glShadeModel(mode); }
void TRealGLBackend::LineWidth(GLfloat width) { glLineWidth(width); }
void TRealGLBackend::FrontFace(GLenum mode) { glFrontFace(mode); }
void TRealGLBackend::CullFace(GLenum mode) { glCullFace(mode); }
void TRealGLBackend::Hint(GLenum target, GLenum mode) { glHint(target, mode); }
void TRealGLBackend::BlendFunc(GLenum sfactor, GLenum dfactor) { glBlendFunc(sfactor, dfactor); }
void TRealGLBackend::DepthFunc(GLenum func) { glDepthFunc(func); }
void TRealGLBackend::LightModelfv(GLenum pname, const GLfloat *params) { glLightModelfv(pname, params); }
void TRealGLBackend::LightModeli(GLenum pname, GLint param) { glLightModeli(pname, param); }
void TRealGLBackend::Lightfv(GLenum light, GLenum pname, const GLfloat *params) { glLightfv(light, pname, params); }
void TRealGLBackend::TexEnvi(GLenum target, GLenum pname, GLint param) { glTexEnvi(target, pname, param); }
void TRealGLBackend::TexGeni(GLenum coord, GLenum pname, GLint param) { glTexGeni(coord, pname, param); }
void TRealGLBackend::TexParameteri(GLenum target, GLenum pname, GLint param) { glTexParameteri(target, pname, param); }
void TRealGLBackend::TexParameterf(GLenum target, GLenum pname, GLfloat param) { glTexParameterf(target, pname, param); }
void TRealGLBackend::GenTextures(GLsizei n, GLuint *textures) { glGenTextures(n, textures); }
void TRealGLBackend::DeleteTextures(GLsizei n, const GLuint *textures) { glDeleteTextures(n, textures); }
void TRealGLBackend::BindTexture(GLenum target, GLuint texture) { glBindTexture(target, texture); }

void TRealGLBackend::TexImage2D(GLsizei width, GLsizei height, const void *rgba, bool mipmaps)
{
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (mipmaps)
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  else
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
}

GLuint TRealGLBackend::GenLists(GLsizei range) { return glGenLists(range); }
void TRealGLBackend::NewList(GLuint list, GLenum mode) { glNewList(list, mode); }
void TRealGLBackend::EndList() { glEndList(); }
void TRealGLBackend::CallList(GLuint list) { glCallList(list); }
void TRealGLBackend::DeleteLists(GLuint list, GLsizei range) { glDeleteLists(list, range); }
void TRealGLBackend::Viewport(GLint x, GLint y, GLsizei w, GLsizei h) { glViewport(x, y, w, h); }
void TRealGLBackend::ClearColor(GLfloat r, GLfloat g, GLfloat b, GLfloat a) { glClearColor(r, g, b, a); }
void TRealGLBackend::Clear(GLbitfield mask) { glClear(mask); }
void TRealGLBackend::SelectBuffer(GLsizei size, GLuint *buffer) { glSelectBuffer(size, buffer); }
GLint TRealGLBackend::RenderMode(GLenum mode) { return glRenderMode(mode); }
void TRealGLBackend::InitNames() { glInitNames(); }
void TRealGLBackend::PushName(GLuint name) { glPushName(name); }
void TRealGLBackend::LoadName(GLuint name) { glLoadName(name); }
void TRealGLBackend::Finish() { glFinish(); }

const char *TRealGLBackend::GetString(GLenum name) { return reinterpret_cast<const char *>(glGetString(name)); }
void TRealGLBackend::GetIntegerv(GLenum pname, GLint *value) { glGetIntegerv(pname, value); }

float TRealGLBackend::MaxAnisotropy()
{
  const char *extensions = reinterpret_cast<const char *>(glGetString(GL_EXTENSIONS));
  if (!extensions || !std::strstr(extensions, "GL_EXT_texture_filter_anisotropic"))
    return 0;
  GLfloat maximum = 0;
  glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &maximum);
  return maximum;
}

int TRealGLBackend::ContextId()
{
  static QHash<const QOpenGLContext *, int> ids;
  QOpenGLContext *context = QOpenGLContext::currentContext();
  if (!context)
    return 0;
  if (context == FLastContext && ids.contains(context))
    return FLastId;
  auto found = ids.find(context);
  if (found == ids.end()) {
    const int id = xgl::NewContextId();
    found = ids.insert(context, id);
    QObject::connect(context, &QOpenGLContext::aboutToBeDestroyed, [context, id]() {
      ids.remove(context);
      xgl::ContextDestroyed(id);
    });
  }
  FLastContext = context;
  FLastId = found.value();
  return FLastId;
}

namespace xgl {

namespace {

TRealGLBackend gRealBackend;
TGLBackend *gBackend = &gRealBackend;

struct TPendingRelease {
  int ContextId;
  GLuint Handle;
  bool IsTexture;
};
std::vector<TPendingRelease> gPending;
std::unordered_set<int> gLiveContexts;
int gLastContextId = 0;

void Release(int contextId, GLuint handle, bool isTexture)
{
  if (handle == 0 || !ContextAlive(contextId))
    return;
  if (ContextId() == contextId) {
    if (isTexture)
      DeleteTextures(1, &handle);
    else
      DeleteLists(handle, 1);
    return;
  }
  gPending.push_back({contextId, handle, isTexture});
}

} // namespace

void SetBackend(TGLBackend *backend) { gBackend = backend ? backend : &gRealBackend; }

TGLBackend &Backend() { return *gBackend; }

void Translatef(GLfloat x, GLfloat y, GLfloat z) { MultMatrixf(TranslationMatrix(x, y, z).m); }
void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z) { MultMatrixf(RotationMatrix(angle, x, y, z).m); }
void Scalef(GLfloat x, GLfloat y, GLfloat z) { MultMatrixf(ScaleMatrix(x, y, z).m); }

void ReleaseList(int contextId, GLuint list) { Release(contextId, list, false); }
void ReleaseTexture(int contextId, GLuint texture) { Release(contextId, texture, true); }

void FlushReleases()
{
  const int current = ContextId();
  std::erase_if(gPending, [current](const TPendingRelease &pending) {
    if (pending.ContextId != current)
      return false;
    if (pending.IsTexture)
      DeleteTextures(1, &pending.Handle);
    else
      DeleteLists(pending.Handle, 1);
    return true;
  });
}

int NewContextId()
{
  gLiveContexts.insert(++gLastContextId);
  return gLastContextId;
}

void ContextDestroyed(int contextId)
{
  gLiveContexts.erase(contextId);
  std::erase_if(gPending, [contextId](const TPendingRelease &pending) { return pending.ContextId == contextId; });
}

bool ContextAlive(int contextId) { return gLiveContexts.count(contextId) != 0; }

// ---- Quadrics

void QuadricNormals(TQuadric &q, GLenum normals) { q.Normals = normals; }
void QuadricOrientation(TQuadric &q, GLenum orientation) { q.Orientation = orientation; }
void QuadricTexture(TQuadric &q, bool texture) { q.Texture = texture; }

namespace {

constexpr double Pi = std::numbers::pi;

double SliceAngle(int i, int slices) { return i == slices ? 0 : 2 * Pi * i / slices; }

void CylinderVertex(const TQuadric &q, double angle, double radius, double z, float s, float t)
{
  if (q.Texture)
    TexCoord2f(s, t);
  Vertex3f(float(radius * std::sin(angle)), float(radius * std::cos(angle)), float(z));
}

} // namespace

void Cylinder(const TQuadric &q, double base, double top, double height, int slices, int stacks)
{
  const double slant = std::hypot(base - top, height);
  if (slices < 2 || stacks < 1 || base < 0 || top < 0 || height < 0 || slant == 0)
    return;
  const double sign = q.Orientation == GLU_INSIDE ? -1 : 1;
  const double radial = sign * height / slant, axial = sign * (base - top) / slant;
  const bool flat = q.Normals == GLU_FLAT;
  auto normalAt = [&](double angle) {
    if (q.Normals != GLU_NONE)
      Normal3f(float(radial * std::sin(angle)), float(radial * std::cos(angle)), float(axial));
  };
  for (int j = 0; j < stacks; ++j) {
    const double zLow = height * j / stacks, zHigh = height * (j + 1) / stacks;
    const double rLow = base + (top - base) * j / stacks, rHigh = base + (top - base) * (j + 1) / stacks;
    const float tLow = float(j) / stacks, tHigh = float(j + 1) / stacks;
    auto pair = [&](int i) {
      const double angle = SliceAngle(i, slices);
      const float s = 1 - float(i) / slices;
      if (q.Orientation == GLU_OUTSIDE) {
        CylinderVertex(q, angle, rLow, zLow, s, tLow);
        CylinderVertex(q, angle, rHigh, zHigh, s, tHigh);
      } else {
        CylinderVertex(q, angle, rHigh, zHigh, s, tHigh);
        CylinderVertex(q, angle, rLow, zLow, s, tLow);
      }
    };
    if (flat) {
      Begin(GL_QUADS);
      for (int i = 0; i < slices; ++i) {
        normalAt(Pi * (2 * i + 1) / slices);
        // A quad of a quad strip (a, b, c, d) is drawn a, b, d, c.
        const double a0 = SliceAngle(i, slices), a1 = SliceAngle(i + 1, slices);
        const float s0 = 1 - float(i) / slices, s1 = 1 - float(i + 1) / slices;
        const bool out = q.Orientation == GLU_OUTSIDE;
        CylinderVertex(q, a0, out ? rLow : rHigh, out ? zLow : zHigh, s0, out ? tLow : tHigh);
        CylinderVertex(q, a0, out ? rHigh : rLow, out ? zHigh : zLow, s0, out ? tHigh : tLow);
        CylinderVertex(q, a1, out ? rHigh : rLow, out ? zHigh : zLow, s1, out ? tHigh : tLow);
        CylinderVertex(q, a1, out ? rLow : rHigh, out ? zLow : zHigh, s1, out ? tLow : tHigh);
      }
      End();
    } else {
      Begin(GL_QUAD_STRIP);
      for (int i = 0; i <= slices; ++i) {
        normalAt(SliceAngle(i, slices));
        pair(i);
      }
      End();
    }
  }
}

namespace {

void DiskVertex(const TQuadric &q, double radius, double angle, double outer)
{
  const double x = radius * std::sin(angle), y = radius * std::cos(angle);
  if (q.Texture)
    TexCoord2f(float(0.5 + x / (2 * outer)), float(0.5 + y / (2 * outer)));
  Vertex3f(float(x), float(y), 0);
}

} // namespace

void PartialDisk(const TQuadric &q, double inner, double outer, int slices, int loops, double startAngle,
                 double sweepAngle)
{
  if (slices < 2 || loops < 1 || inner < 0 || outer <= 0 || inner >= outer)
    return;
  if (sweepAngle < 0) {
    startAngle += sweepAngle;
    sweepAngle = -sweepAngle;
  }
  const bool full = sweepAngle >= 360;
  if (full)
    sweepAngle = 360;
  auto angleAt = [&](int i) {
    return (full && i == slices) ? startAngle * Pi / 180 : (startAngle + sweepAngle * i / slices) * Pi / 180;
  };
  const bool outside = q.Orientation == GLU_OUTSIDE;
  auto normal = [&]() {
    if (q.Normals != GLU_NONE)
      Normal3f(0, 0, outside ? 1 : -1);
  };
  // Increasing angles run clockwise seen from +Z.
  for (int l = 0; l < loops; ++l) {
    const double rIn = inner + (outer - inner) * l / loops, rOut = inner + (outer - inner) * (l + 1) / loops;
    if (rIn == 0) {
      Begin(GL_TRIANGLE_FAN);
      normal();
      DiskVertex(q, 0, 0, outer);
      for (int k = 0; k <= slices; ++k)
        DiskVertex(q, rOut, angleAt(outside ? slices - k : k), outer);
      End();
      continue;
    }
    Begin(GL_QUAD_STRIP);
    normal();
    for (int i = 0; i <= slices; ++i) {
      DiskVertex(q, outside ? rOut : rIn, angleAt(i), outer);
      DiskVertex(q, outside ? rIn : rOut, angleAt(i), outer);
    }
    End();
  }
}

void Disk(const TQuadric &q, double inner, double outer, int slices, int loops)
{
  PartialDisk(q, inner, outer, slices, loops, 0, 360);
}

namespace {

void SphereVertex(const TQuadric &q, double radius, double rho, double theta, float s, float t, bool normal)
{
  const double x = -std::sin(theta) * std::sin(rho), y = std::cos(theta) * std::sin(rho), z = std::cos(rho);
  const double sign = q.Orientation == GLU_INSIDE ? -1 : 1;
  if (normal && q.Normals != GLU_NONE)
    Normal3f(float(sign * x), float(sign * y), float(sign * z));
  if (q.Texture)
    TexCoord2f(s, t);
  Vertex3f(float(radius * x), float(radius * y), float(radius * z));
}

} // namespace

void Sphere(const TQuadric &q, double radius, int slices, int stacks)
{
  if (slices < 2 || stacks < 1 || radius <= 0)
    return;
  stacks = std::max(stacks, 2);
  const bool outside = q.Orientation == GLU_OUTSIDE;
  const bool smooth = q.Normals != GLU_FLAT;
  auto cellNormal = [&](double rho, double theta) {
    const double sign = outside ? 1 : -1;
    if (q.Normals != GLU_NONE)
      Normal3f(float(-sign * std::sin(theta) * std::sin(rho)), float(sign * std::cos(theta) * std::sin(rho)),
               float(sign * std::cos(rho)));
  };
  // Each cell as a quad (a triangle at the poles), counter-clockwise seen from outside when the
  // corners run: upper-left, lower-left, lower-right, upper-right with theta growing to the right.
  Begin(GL_QUADS);
  for (int j = 1; j < stacks - 1; ++j)
    for (int i = 0; i < slices; ++i) {
      const double r0 = Pi * j / stacks, r1 = Pi * (j + 1) / stacks;
      const double t0 = SliceAngle(i, slices), t1 = SliceAngle(i + 1, slices);
      const float s0 = float(i) / slices, s1 = float(i + 1) / slices;
      const float v0 = 1 - float(j) / stacks, v1 = 1 - float(j + 1) / stacks;
      if (!smooth)
        cellNormal((r0 + r1) / 2, Pi * (2 * i + 1) / slices);
      const double corners[4][2] = {{r0, t0}, {r1, t0}, {r1, t1}, {r0, t1}};
      const float tex[4][2] = {{s0, v0}, {s0, v1}, {s1, v1}, {s1, v0}};
      for (int k = 0; k < 4; ++k) {
        const int c = outside ? k : 3 - k;
        SphereVertex(q, radius, corners[c][0], corners[c][1], tex[c][0], tex[c][1], smooth);
      }
    }
  End();
  Begin(GL_TRIANGLES);
  for (int pole = 0; pole < 2; ++pole) {
    const double rhoPole = pole == 0 ? 0 : Pi, rhoRing = pole == 0 ? Pi / stacks : Pi * (stacks - 1) / stacks;
    const float tPole = pole == 0 ? 1 : 0, tRing = pole == 0 ? 1 - 1.0f / stacks : 1.0f / stacks;
    for (int i = 0; i < slices; ++i) {
      const double t0 = SliceAngle(i, slices), t1 = SliceAngle(i + 1, slices);
      const float s0 = float(i) / slices, s1 = float(i + 1) / slices;
      if (!smooth)
        cellNormal((rhoPole + rhoRing) / 2, Pi * (2 * i + 1) / slices);
      // At the north pole (pole, ring i, ring i+1) runs counter-clockwise from outside; at the
      // south pole the ring comes first.
      const double corners[3][2] = {{rhoPole, t0}, {rhoRing, t0}, {rhoRing, t1}};
      const float tex[3][2] = {{(s0 + s1) / 2, tPole}, {s0, tRing}, {s1, tRing}};
      const int northOrder[3] = {0, 1, 2}, southOrder[3] = {0, 2, 1};
      const bool reverse = (pole == 1) == outside;
      for (int k = 0; k < 3; ++k) {
        const int c = reverse ? southOrder[k] : northOrder[k];
        SphereVertex(q, radius, corners[c][0], corners[c][1], tex[c][0], tex[c][1], smooth);
      }
    }
  }
  End();
}

// ---- Tessellation

namespace {

struct TTessState {
  std::deque<std::array<GLdouble, 3>> Points;
  std::vector<TAffineVector> Vertices;
};

void GLAPIENTRY TessVertex(void *vertex, void *data)
{
  auto *state = static_cast<TTessState *>(data);
  const auto *p = static_cast<const GLdouble *>(vertex);
  state->Vertices.push_back({float(p[0]), float(p[1]), float(p[2])});
}

void GLAPIENTRY TessCombine(GLdouble coords[3], void *[4], GLfloat[4], void **out, void *data)
{
  auto *state = static_cast<TTessState *>(data);
  state->Points.push_back({coords[0], coords[1], coords[2]});
  *out = state->Points.back().data();
}

void GLAPIENTRY TessBegin(GLenum, void *) {}
void GLAPIENTRY TessEnd(void *) {}
void GLAPIENTRY TessEdgeFlag(GLboolean, void *) {}
void GLAPIENTRY TessError(GLenum, void *) {}

} // namespace

std::vector<TTriangle> Tessellate(const std::vector<std::vector<TAffineVector>> &contours, const TAffineVector &normal,
                                  GLenum windingRule)
{
  GLUtesselator *tess = gluNewTess();
  if (!tess)
    return {};
  TTessState state;
  using TCallback = void(GLAPIENTRY *)();
  gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<TCallback>(TessBegin));
  gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<TCallback>(TessEnd));
  gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<TCallback>(TessVertex));
  gluTessCallback(tess, GLU_TESS_COMBINE_DATA, reinterpret_cast<TCallback>(TessCombine));
  // An edge-flag callback makes the tessellator hand out plain triangles only.
  gluTessCallback(tess, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<TCallback>(TessEdgeFlag));
  gluTessCallback(tess, GLU_TESS_ERROR_DATA, reinterpret_cast<TCallback>(TessError));
  gluTessProperty(tess, GLU_TESS_WINDING_RULE, windingRule);
  gluTessNormal(tess, normal.X, normal.Y, normal.Z);
  gluTessBeginPolygon(tess, &state);
  for (const auto &contour : contours) {
    gluTessBeginContour(tess);
    for (const TAffineVector &v : contour) {
      state.Points.push_back({v.X, v.Y, v.Z});
      gluTessVertex(tess, state.Points.back().data(), state.Points.back().data());
    }
    gluTessEndContour(tess);
  }
  gluTessEndPolygon(tess);
  gluDeleteTess(tess);

  std::vector<TTriangle> triangles;
  triangles.reserve(state.Vertices.size() / 3);
  for (size_t i = 0; i + 2 < state.Vertices.size(); i += 3) {
    TTriangle t = {state.Vertices[i], state.Vertices[i + 1], state.Vertices[i + 2]};
    const TAffineVector n = VectorCrossProduct(VectorSubtract(t[1], t[0]), VectorSubtract(t[2], t[0]));
    if (VectorDotProduct(n, normal) < 0)
      std::swap(t[1], t[2]);
    triangles.push_back(t);
  }
  return triangles;
}

void EmitTriangles(const std::vector<TTriangle> &triangles, const TAffineVector &normal)
{
  Begin(GL_TRIANGLES);
  Normal3(normal);
  for (const TTriangle &t : triangles)
    for (const TAffineVector &v : t)
      Vertex3(v);
  End();
}

} // namespace xgl
