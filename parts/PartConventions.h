#pragma once

#include "platform/scene/VectorGeometry.h"

#include <array>
#include <vector>

// Shape of a part class: public fields named as the part's parameters, a plain constructor that
// stores the defaults and a CreateSized one that does not, and a BuildList override that emits
// the part in its local frame through xgl only. A class that copies its parameters on Assign
// copies them when the source is of its own class and then always calls the base Assign:
//   if (auto* Src = dynamic_cast<const TWorm*>(&Source)) { Pitch = Src->Pitch; ... }
//   TGLSceneObject::Assign(Source);

// Tag of the second constructor of a part class: it takes the part's main sizes and leaves every
// default of the plain constructor unset (fields it does not take start at zero), e.g.
//   TCog Cog(CreateSized, 20, 0.4f, 0.2f, 0.5f, 0.87f);
struct TCreateSized {};
inline constexpr TCreateSized CreateSized{};

// Colours the part constructors default to.
inline const TColorVector Grey50{0.5f, 0.5f, 0.5f, 1.0f};
inline const TColorVector Grey60{0.6f, 0.6f, 0.6f, 1.0f};
inline const TColorVector Grey30{0.3f, 0.3f, 0.3f, 1.0f};

// Tip radius of a toothed part: Teeth x Pitch / (2 pi); 0 for fewer than one tooth.
float PitchRadius(int Teeth, float Pitch);

// Square-tooth outline: 4 x Teeth points, point i at angle i x pi / (2 Teeth) (+ AngleOffset,
// radians) from +X, counter-clockwise seen from +Z.
int OutlinePointCount(int Teeth);
bool IsTipPoint(int Index);
float OutlineAngle(int Teeth, int Index);
// The outline at the given radii and heights (tip points at TipZ, root points at RootZ); empty
// for fewer than one tooth, so a drawing of it emits nothing.
std::vector<TAffineVector> SquareToothOutline(int Teeth, float TipRadius, float RootRadius, float TipZ, float RootZ,
                                              float AngleOffset = 0.0f);
// The same points moved to height Z.
std::vector<TAffineVector> AtHeight(const std::vector<TAffineVector> &Points, float Z);

// Flat-faceted side: one GL_QUAD_STRIP in which facet k is its own normal, the plane normal of
// (Front[k], Back[k], Back[k+1]), then Front[k], Back[k], Front[k+1], Back[k+1]; a closing facet
// joins the last pair to pair 0. Emits nothing for fewer than two pairs or unequal sizes.
void EmitFacetedStrip(const std::vector<TAffineVector> &Front, const std::vector<TAffineVector> &Back);

inline TAffineVector WithZ(const TAffineVector &P, float Z)
{
  return AffineVectorMake(P.X, P.Y, Z);
}

// Front face (+Z) at height Z: a fan from Centre through the outline in order, closed on its
// first point when asked.
void EmitFrontFan(const TAffineVector &Centre, const std::vector<TAffineVector> &Outline, float Z, bool CloseOnFirst);
// Back face (-Z) at height Z: a fan from Centre through the outline in reverse, closed on its
// last point when asked.
void EmitBackFan(const TAffineVector &Centre, const std::vector<TAffineVector> &Outline, float Z, bool CloseOnLast);

// One flat GL_QUADS face: its normal, then the four corners in order.
void EmitQuad(const TAffineVector &Normal, const std::array<TAffineVector, 4> &Corners);
