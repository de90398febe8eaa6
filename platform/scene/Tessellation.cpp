/*
 * Wraps the GLU tessellator to turn planar contours into triangles. Tessellate feeds each
 * contour's points to GLU, whose vertex callback appends every output corner to a shared
 * TTessState and whose combine callback stores new crossing points there. Afterwards the corners
 * are grouped by three, and each triangle is turned to face the given normal.
 */
#include "platform/scene/Tessellation.h"

#include "platform/scene/XOpenGL.h"

#include <cstddef>
#include <deque>
#include <utility>

namespace xgl {

namespace {

struct TTessState {
  // A deque, because pushing onto it never moves the points already stored, so pointers handed to
  // GLU stay valid until tessellation ends.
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
  // A point made where edges cross is kept in Points and handed back by pointer; neighbours and
  // weights are ignored, as only the position is used.
  state->Points.push_back({coords[0], coords[1], coords[2]});
  *out = state->Points.back().data();
}

void GLAPIENTRY TessBegin(GLenum, void *) {}
void GLAPIENTRY TessEnd(void *) {}
void GLAPIENTRY TessEdgeFlag(GLboolean, void *) {}
void GLAPIENTRY TessError(GLenum, void *) {}

}  // namespace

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
      // The same pointer serves as position and as data, so TessVertex gets back the coordinates
      // it reads.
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
    // A triangle whose cross product points against the normal is turned round. With normal (0, 0,
    // 1), the corners (0,0,0), (0,1,0), (1,0,0) give (0, 0, -1), so the last two swap.
    if (VectorDotProduct(n, normal) < 0)
      std::swap(t[1], t[2]);
    triangles.push_back(t);
  }
  return triangles;
}

}  // namespace xgl
