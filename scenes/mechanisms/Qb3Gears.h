#pragma once

#include "platform/scene/VectorGeometry.h"

class TGLBaseObject;
class TGLDummyCube;
class TGLMaterialLibrary;

// Two meshing spur cogs on keyed axles along X in the plane z = 0. Root child 0 is cog 1's
// group, child 1 cog 2's; each group's child 0 is its rotation marker.

// Adds to Group a cog (sized, both faces, rolled by Roll degrees, "Brass") and the hub cover
// closing its bore ("DarkBrass"), both at Position.
void MakeDemoCog(TGLDummyCube &Group, TGLMaterialLibrary &MatLib, int Teeth, float Pitch, float Depth,
                 float Thickness, float HoleRadius, float Roll, const TVector4f &Position);

void BuildTwoCog(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, int Teeth1, int Teeth2, bool ShowMarkers);
// Cog 1 rolls by Phase and cog 2 by -Phase x Teeth1 / Teeth2 (cog 2 stays put with no teeth).
void AnimateTwoCog(TGLBaseObject &Root, float Phase, float Teeth1, float Teeth2);
void ShowTwoCogMarkers(TGLBaseObject &Root, bool Visible);
