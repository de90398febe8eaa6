#include "scenes/mechanisms/GTineObjects.h"

#include "parts/PartConventions.h"
#include "platform/scene/XOpenGL.h"

#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

using TPoints = std::vector<TAffineVector>;

TPoints AtZ(const TPoints &Profile, float Z)
{
  TPoints Moved = Profile;
  for (TAffineVector &P : Moved)
    P.Z = Z;
  return Moved;
}

// Front and back faces: fans about Centre (x, y) through the closed profile, the back one in
// reverse.
void EmitFaces(const TAffineVector &Centre, const TPoints &Profile, float Z)
{
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, 1);
  xgl::Vertex3f(Centre.X, Centre.Y, Z);
  for (const TAffineVector &P : Profile)
    xgl::Vertex3f(P.X, P.Y, Z);
  xgl::Vertex3f(Profile.front().X, Profile.front().Y, Z);
  xgl::End();
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, -1);
  xgl::Vertex3f(Centre.X, Centre.Y, -Z);
  xgl::Vertex3f(Profile.front().X, Profile.front().Y, -Z);
  for (auto P = Profile.rbegin(); P != Profile.rend(); ++P)
    xgl::Vertex3f(P->X, P->Y, -Z);
  xgl::End();
}

// One pair of a side strip: the front point, then the back one.
void EmitPair(const TAffineVector &Normal, const TAffineVector &Front, const TAffineVector &Back)
{
  xgl::Normal3(Normal);
  xgl::Vertex3(Front);
  xgl::Vertex3(Back);
}

// The side of a closed profile between Front and Back: the first Curved pairs take the normal
// of the plane through their points and the next back point; each of the remaining pairs, and
// the first pair again, takes its own normal from Straight, where a zero vector keeps the
// previous one.
void EmitSide(const TPoints &Front, const TPoints &Back, size_t Curved, std::initializer_list<TAffineVector> Straight)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  TAffineVector Normal;
  for (size_t i = 0; i < Curved; ++i) {
    Normal = CalcPlaneNormal(Front[i], Back[i], Back[(i + 1) % Back.size()]);
    EmitPair(Normal, Front[i], Back[i]);
  }
  size_t i = Curved;
  for (const TAffineVector &N : Straight) {
    const size_t k = i++ % Front.size();
    EmitPair(N == TAffineVector{} ? Normal : N, Front[k], Back[k]);
  }
  xgl::End();
}

// A band between two closed outlines, each pair with the normal of the plane through its points
// and the next second point; closed on the first pair.
void EmitBand(const TPoints &First, const TPoints &Second)
{
  xgl::Begin(GL_TRIANGLE_STRIP);
  const size_t Count = First.size();
  for (size_t i = 0; i <= Count; ++i) {
    const size_t k = i % Count;
    EmitPair(CalcPlaneNormal(First[k], Second[k], Second[(k + 1) % Count]), First[k], Second[k]);
  }
  xgl::End();
}

void EmitTriangle(const TAffineVector &Normal, std::initializer_list<TAffineVector> Corners)
{
  xgl::Begin(GL_TRIANGLES);
  xgl::Normal3(Normal);
  for (const TAffineVector &C : Corners)
    xgl::Vertex3(C);
  xgl::End();
}

TPoints EndProfile(const TGTEnd &End)
{
  const float L = End.Length, H = End.Height, R = End.Radius, F = End.FootDepth;
  const int N = End.Segments;
  const float E = std::atan2(H, L);
  TPoints Profile;
  for (int i = 0; i <= N; ++i) {
    const float T = float(i) * (Pi / 2 + E) / float(N);
    Profile.push_back({R * std::cos(T), H - R + R * std::sin(T), 0});
  }
  for (const TAffineVector &P : {TAffineVector{-L, 0, 0}, {0, 0, 0}, {0, -F, 0}, {R, -F, 0}})
    Profile.push_back(P);
  return Profile;
}

// The slider's section with its half width A: the half circle over the top, then the bottom
// corners.
TPoints SliderProfile(const TGTSlider &Slider, float A, float Z)
{
  const float Q = Slider.Height - Slider.Width / 2;
  TPoints Profile;
  for (int i = 0; i <= Slider.Segments; ++i) {
    const float T = float(i) * Pi / float(Slider.Segments);
    Profile.push_back({A * std::cos(T), A * std::sin(T), Z});
  }
  Profile.push_back({-A, -Q, Z});
  Profile.push_back({A, -Q, Z});
  return Profile;
}

constexpr int EdgeSteps = 5;

// The section of rounding step k at the front (Sign 1) or the back (Sign -1).
TPoints EdgeStep(const TGTSlider &Slider, int k, float Sign)
{
  const float Angle = float(k) * Pi / (2 * EdgeSteps), r = Slider.EdgeRadius;
  return SliderProfile(Slider, Slider.Width / 2 + (std::cos(Angle) - 1) * r,
                       Sign * (Slider.Depth / 2 + r * std::sin(Angle)));
}

// The bottom's rounded corners at the front (Sign 1) or the back (Sign -1): a fan from the
// bottom's middle through the two quarter circles.
void EmitBottomCorners(const TGTSlider &Slider, float Sign)
{
  const float r = Slider.EdgeRadius, Inner = Slider.Width / 2 - r, D = Slider.Depth / 2;
  const float Y = Slider.Width / 2 - Slider.Height;
  TPoints Rim;
  for (int k = 0; k <= EdgeSteps; ++k) {
    const float A = float(k) * Pi / (2 * EdgeSteps);
    Rim.push_back({Inner + r * std::cos(A), Y, D + r * std::sin(A)});
  }
  for (int k = EdgeSteps; k >= 0; --k) {
    const float A = float(k) * Pi / (2 * EdgeSteps);
    Rim.push_back({-Inner - r * std::cos(A), Y, D + r * std::sin(A)});
  }
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, -1, 0);
  xgl::Vertex3f(0, Y, Sign * D);
  if (Sign > 0)
    for (const TAffineVector &P : Rim)
      xgl::Vertex3f(P.X, P.Y, P.Z);
  else
    for (auto P = Rim.rbegin(); P != Rim.rend(); ++P)
      xgl::Vertex3f(P->X, P->Y, -P->Z);
  xgl::End();
}

}  // namespace

void TGTEnd::BuildList(TGLRenderContext &)
{
  const TPoints Profile = EndProfile(*this);
  const float Z = Thickness / 2;
  EmitFaces({0, 0, 0}, Profile, Z);
  // The slope keeps the last arc normal (a zero entry); then base, step, foot and face.
  EmitSide(AtZ(Profile, Z), AtZ(Profile, -Z), size_t(Segments) + 1,
           {{}, {0, -1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
}

void TGTSlider::BuildList(TGLRenderContext &)
{
  const TPoints Profile = SliderProfile(*this, Width / 2, 0);
  const float Z = Depth / 2;
  EmitSide(AtZ(Profile, Z), AtZ(Profile, -Z), size_t(Segments) + 1, {{-1, 0, 0}, {0, -1, 0}, {1, 0, 0}});
  for (int k = 1; k <= EdgeSteps; ++k) {
    EmitBand(EdgeStep(*this, k, 1), EdgeStep(*this, k - 1, 1));
    EmitBand(EdgeStep(*this, k - 1, -1), EdgeStep(*this, k, -1));
  }
  EmitFaces({0, 0, 0}, EdgeStep(*this, EdgeSteps, 1), Z + EdgeRadius);
  EmitBottomCorners(*this, 1);
  EmitBottomCorners(*this, -1);
}

void TGTBlade::BuildList(TGLRenderContext &)
{
  const float h = Length / 2, t = Thickness;
  const TAffineVector A{h, 0, t}, B{h, 0, 0}, C{-h, 0, 0}, D{-h, 0, t};
  const TAffineVector E{h, t - Height, t}, G{h, -Height, 0}, K{-h, -t, 0};
  EmitQuad({0, 0, -1}, {B, G, K, C});
  EmitQuad({1, 0, 0}, {B, A, E, G});
  EmitQuad({0, 1, 0}, {A, B, C, D});
  EmitQuad(CalcPlaneNormal(K, G, E), {K, G, E, D});
  EmitTriangle({0, 0, 1}, {A, D, E});
  EmitTriangle({-1, 0, 0}, {D, C, K});
}
