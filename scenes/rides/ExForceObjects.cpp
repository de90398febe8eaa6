#include "scenes/rides/ExForceObjects.h"

#include "platform/scene/XOpenGL.h"
#include "scenes/rides/RideNodes.h"
#include "scenes/rides/RideParts.h"

#include <array>

namespace {

struct TArmPoint {
  float X, Y;
};

const std::array<TArmPoint, 12> Outline{{{0.4f, -7.4f},
                                         {0.8f, 0},
                                         {0.4f, 7.0f},
                                         {0.8f, 7.4f},
                                         {0.8f, 8.6f},
                                         {0.4f, 8.8f},
                                         {-0.4f, 8.8f},
                                         {-0.8f, 8.6f},
                                         {-0.8f, 7.4f},
                                         {-0.4f, 7.0f},
                                         {-0.8f, 0},
                                         {-0.4f, -7.4f}}};
const float Front = 0.1f;
// The picture spans the arm's length: 1 / 16.2 per unit.
const float TexScale = 0.0617284f;

TAffineVector At(int i, float Z)
{
  return {Outline[i].X, Outline[i].Y, Z};
}

// The two sides zipped together from the narrow lower end: point 11 - k of the left side and
// point k of the right, left first on the front face and right first on the back.
void EmitFace(float Z)
{
  const bool IsFront = Z > 0;
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 0, IsFront ? 1.0f : -1.0f);
  for (int k = 0; k < 6; ++k)
    for (int i : IsFront ? std::array<int, 2>{11 - k, k} : std::array<int, 2>{k, 11 - k}) {
      if (IsFront)
        xgl::TexCoord2f(Outline[i].X * TexScale + 0.5f, (Outline[i].Y + 7.4f) * TexScale);
      xgl::Vertex3(At(i, Z));
    }
  xgl::End();
}

void EmitEdges()
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i + 1 < int(Outline.size()); ++i) {
    xgl::Normal3(CalcPlaneNormal(At(i, Front), At(i, -Front), At(i + 1, -Front)));
    xgl::Vertex3(At(i, Front));
    xgl::Vertex3(At(i, -Front));
    xgl::Vertex3(At(i + 1, Front));
    xgl::Vertex3(At(i + 1, -Front));
  }
  xgl::End();
}

}  // namespace

TExForceArm::TExForceArm() : Colour{0.6f, 0.6f, 0.6f, 1} {}

void TExForceArm::BuildList(TGLRenderContext &)
{
  EmitFace(Front);
  const TColourFaces Plain({Colour.X, Colour.Y, Colour.Z, 1}, GL_ENABLE_BIT | GL_LIGHTING_BIT, true);
  EmitFace(-Front);
  EmitEdges();
}
