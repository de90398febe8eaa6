/*
 * Builds a V-pulley as a revolution solid from a fixed twelve-node profile. MakeVPulley only
 * creates the solid and sets its slices, and ReshapeVPulley writes the profile, so a new pulley
 * and a reshaped one get the same nodes.
 */
#include "parts/PulleyUtils.h"

#include <array>

namespace {

constexpr int ProfileNodes = 12;

// The profile nodes as (radius, height), from the centre of one face round the rim to the
// centre of the other.
std::array<TAffineVector, ProfileNodes> VPulleyProfile(float Ro, float Rg, float Rc, float W)
{
  // Face centre at 0.25 W, out to Rc - 0.25 W, then up to the face at 0.5 W. That last step rises
  // 0.25 W over 0.25 W of radius, so the hub recess is a 45-degree cone. Then rim, flank and
  // groove, mirrored below zero.
  return {{{0, 0.25f * W, 0},
           {Rc - 0.25f * W, 0.25f * W, 0},
           {Rc, 0.5f * W, 0},
           {Ro, 0.5f * W, 0},
           {Ro, 0.375f * W, 0},
           {Rg, 0.125f * W, 0},
           {Rg, -0.125f * W, 0},
           {Ro, -0.375f * W, 0},
           {Ro, -0.5f * W, 0},
           {Rc, -0.5f * W, 0},
           {Rc - 0.25f * W, -0.25f * W, 0},
           {0, -0.25f * W, 0}}};
}

}  // namespace

std::unique_ptr<TGLRevolutionSolid> MakeVPulley(int Slices, float OuterRadius, float GrooveRadius, float CoreRadius,
                                                float Width)
{
  auto Pulley = std::make_unique<TGLRevolutionSolid>();
  Pulley->SetSlices(Slices);
  ReshapeVPulley(*Pulley, OuterRadius, GrooveRadius, CoreRadius, Width);
  return Pulley;
}

void ReshapeVPulley(TGLRevolutionSolid &Pulley, float OuterRadius, float GrooveRadius, float CoreRadius, float Width)
{
  const auto Profile = VPulleyProfile(OuterRadius, GrooveRadius, CoreRadius, Width);
  TGLPathNodes &Nodes = Pulley.Nodes();
  Nodes.BeginUpdate();
  for (int i = 0; i < ProfileNodes; ++i) {
    // Node i is overwritten when it exists; otherwise it is appended.
    if (i < Nodes.Count())
      Nodes.SetItems(i, VectorMake(Profile[i].X, Profile[i].Y, 0, 1));
    else
      Nodes.AddNode(Profile[i]);
  }
  Nodes.EndUpdate();
}
