/*
 * Draws the speedway shed's two walls from fixed point tables in the wall's XY plane. Each
 * BuildList emits the front facing +z with texture coordinates, then the back facing -z in the
 * wall colour. The back visits the same points with each triangle's order reversed, so both sides
 * wind counter-clockwise as seen from outside.
 */
#include "scenes/rides/SpeedwayObjects.h"

#include "platform/scene/XOpenGL.h"
#include "scenes/rides/RideNodes.h"
#include "scenes/rides/RideParts.h"

#include <array>
#include <initializer_list>

namespace {

struct TWallPoint {
  float X, Y;
};

// The picture spans the wall: 1 / 5.6 per unit, from its left edge and its foot.
constexpr float TexScale = 0.17857143f;

// Points 0 to 3 are the outer corners, right foot first; 4 to 7 are the right window (x 0.3 to
// 1.7, y 3 to 5) and 8 to 11 the left one. No triangle covers a window's inside.
const std::array<TWallPoint, 12> ShedPoints{{{2, 0},
                                             {2, 5.6f},
                                             {-2, 5.6f},
                                             {-2, 0},
                                             {1.7f, 3},
                                             {1.7f, 5},
                                             {0.3f, 5},
                                             {0.3f, 3},
                                             {-0.3f, 3},
                                             {-0.3f, 5},
                                             {-1.7f, 5},
                                             {-1.7f, 3}}};
// Points 4 to 7 outline the doorway; the strip wraps its right jamb, lintel and left jamb and
// leaves the opening empty.
const std::array<TWallPoint, 8> DoorPoints{{{2, 0}, {2, 5.6f}, {-2, 5.6f}, {-2, 0}, {1, 0}, {1, 5}, {-1, 5}, {-1, 0}}};

void TexturedPoint(const TWallPoint &P)
{
  // For example the top right corner (2, 5.6) gets (0.714, 1): the picture's full height but only
  // 4 / 5.6 of its width.
  xgl::TexCoord2f((P.X + 2) * TexScale, P.Y * TexScale);
  xgl::Vertex3f(P.X, P.Y, 0);
}

template <size_t N>
void EmitFront(GLenum Mode, const std::array<TWallPoint, N> &Points, std::initializer_list<int> Order)
{
  xgl::Begin(Mode);
  xgl::Normal3f(0, 0, 1);
  for (int i : Order)
    TexturedPoint(Points[i]);
  xgl::End();
}

// The back in the wall colour, untextured, with the attributes it changes saved around it.
template <size_t N>
void EmitBack(GLenum Mode, const std::array<TWallPoint, N> &Points, std::initializer_list<int> Order)
{
  const TColourFaces Plain({0.7729f, 0.7129f, 0.5329f, 1}, GL_ENABLE_BIT | GL_LIGHTING_BIT, true);
  xgl::Begin(Mode);
  xgl::Normal3f(0, 0, -1);
  for (int i : Order)
    xgl::Vertex3f(Points[i].X, Points[i].Y, 0);
  xgl::End();
}

}  // namespace

void TShed::BuildList(TGLRenderContext &)
{
  EmitFront(GL_TRIANGLES, ShedPoints, {0, 1,  4,  4, 1, 5,  5, 1, 6, 6, 1, 2, 9, 6, 2, 10, 9, 2, 3, 10, 2,
                                       3, 11, 10, 3, 8, 11, 3, 7, 8, 3, 0, 7, 0, 4, 7, 7,  6, 9, 7, 9,  8});
  EmitBack(GL_TRIANGLES, ShedPoints, {4,  1,  0, 5, 1,  4, 6, 1, 5, 2, 1, 6, 2, 6, 9, 2, 9, 10, 2, 10, 3,
                                      10, 11, 3, 3, 11, 8, 8, 7, 3, 7, 0, 3, 7, 4, 0, 9, 6, 7,  8, 9,  7});
}

void TShedDoor::BuildList(TGLRenderContext &)
{
  EmitFront(GL_TRIANGLE_STRIP, DoorPoints, {4, 0, 5, 1, 6, 2, 7, 3});
  EmitBack(GL_TRIANGLE_STRIP, DoorPoints, {0, 4, 1, 5, 2, 6, 3, 7});
}
