#include "scenes/rides/SpShutObj.h"

#include "scenes/rides/RideParts.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

using TShell = std::array<TAffineVector, 24>;

// The 24 points of one face of the shell: the +z edge (0..11), then the -z edge (12..23), each
// from the open end over the bottom's eleven points up to the nose. Nose is the nose's reach
// along x, Depth the depth of the bottom; the sides keep the outer face's z.
TShell ShellPoints(float Nose, float Depth)
{
  const float h = 1.8f * std::cos(std::numbers::pi_v<float> / 6);
  const float w = 1.8f * std::sin(std::numbers::pi_v<float> / 6);
  TShell P;
  P[0] = {-3, -Depth, w};
  P[12] = {-3, -Depth, -w};
  for (int k = 0; k <= 10; ++k) {
    const float t = float(9 * k) * std::numbers::pi_v<float> / 180;
    const float p = h * std::cos(t) * 0.57735f;
    P[k + 1] = {Nose * std::sin(t), -Depth * std::cos(t), p};
    P[k + 13] = {Nose * std::sin(t), -Depth * std::cos(t), -p};
  }
  return P;
}

// A strip of eleven steps from A[i], B[i] on, the normal that of the plane through Plane(i),
// closed by A[11], B[11].
template <typename TPlane> std::vector<TStripStep> Strip(const TAffineVector *A, const TAffineVector *B, TPlane Plane)
{
  std::vector<TStripStep> Steps;
  for (int i = 0; i <= 10; ++i)
    Steps.push_back({Plane(i), A[i], B[i]});
  Steps.push_back({Steps.back().Normal, A[11], B[11]});
  return Steps;
}

}  // namespace

void TFloor::BuildList(TGLRenderContext &)
{
  const float h = 1.8f * std::cos(std::numbers::pi_v<float> / 6);
  const TShell O = ShellPoints(2.6f, h);
  const TShell I = ShellPoints(2.5f, h - 0.1f);
  EmitStrip(Strip(&O[0], &O[12], [&](int i) { return CalcPlaneNormal(O[i], O[i + 12], O[i + 13]); }));
  EmitStrip(Strip(&I[12], &I[0], [&](int i) { return CalcPlaneNormal(I[i + 13], I[i + 12], I[i]); }));
  EmitStrip(Strip(&I[0], &O[0], [&](int i) { return CalcPlaneNormal(I[i], O[i], O[i + 1]); }));
  EmitStrip(Strip(&O[12], &I[12], [&](int i) { return CalcPlaneNormal(O[i + 12], I[i + 12], I[i + 13]); }));
}
