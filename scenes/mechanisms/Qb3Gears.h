#pragma once

#include "platform/scene/VectorGeometry.h"

class TGLBaseObject;
class TGLDummyCube;
class TGLMaterialLibrary;

// Two meshing spur cogs on keyed axles along X in the plane z = 0.

// Root children: the groups of the two cogs.
constexpr int TwoCogGroup1 = 0;
constexpr int TwoCogGroup2 = 1;
// Children of each group: the rotation marker, the cog, its hub cover and the axle (cog 2's a
// copy of cog 1's).
constexpr int TwoCogMarker = 0;
constexpr int TwoCogCog = 1;
constexpr int TwoCogAxle = 3;

// Adds to Group a cog (sized, both faces, rolled by Roll degrees, "Brass") and the hub cover
// closing its bore ("DarkBrass"), both at Position.
void MakeDemoCog(TGLDummyCube &Group, TGLMaterialLibrary &MatLib, int Teeth, float Pitch, float Depth, float Thickness,
                 float HoleRadius, float Roll, const TVector4f &Position);

void BuildTwoCog(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Teeth1, int Teeth2, bool ShowMarkers);
// Cog 1 rolls by Phase and cog 2 by -Phase x Teeth1 / Teeth2 (cog 2 stays put with no teeth).
void AnimateTwoCog(TGLBaseObject &Root, float Phase, float Teeth1, float Teeth2);
void ShowTwoCogMarkers(TGLBaseObject &Root, bool Visible);
