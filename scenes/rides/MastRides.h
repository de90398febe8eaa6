#pragma once

#include "parts/BodyParts.h"
#include "scenes/mechanisms/MechanismNodes.h"

#include <QString>

#include <utility>
#include <vector>

class TGLExtrusionSolid;

// Pieces the rides with a turning top on a central mast share: chairs hanging from an arm,
// riders, the bevel drive under the top and its frame, and the small node helpers they need.

using TOutline = std::vector<std::pair<float, float>>;

// Gear count 1..4 of a ratio; ratios outside that range are clamped.
int ClampedRatioSteps(float Ratio);

// An extrusion solid of Height with one contour Outline (x, y), in the shared material Name.
TGLExtrusionSolid *AddExtrusion(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Name, float Height,
                                const TOutline &Outline);
// Points (Radius cos(Step k), Radius sin(Step k)) for k = First..Last (or down to Last).
TOutline ArcPoints(float RadiusX, float RadiusY, float Step, int First, int Last);
// A round-ended tongue of radius Radius: (Radius, Bottom), the upper half circle, (-Radius,
// Bottom); or, with Closing, the half circle then (-Radius, Bottom), (Radius, Bottom).
TOutline TongueOutline(float Radius, float Bottom, bool Closing = false);

// Gives a node's own material the picture FileName when it can be read.
void UseTexture(TGLSceneObject &Object, const QString &FileName);

// A dummy at Position under Parent holding one rider (BuildPlacedFigure's arguments) at a
// uniform Scale.
struct TRider {
  TAffineVector Position;
  float Turn;
  float Scale;
  const char *Face, *Top, *Legs;
  float Arm1Roll, Arm2Roll, Lean, OffsetX, OffsetY;
  unsigned Parts;
};
TGLDummyCube *AddRider(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const TRider &Rider);
// A rider and its proxy turned by CopyTurn.
void AddRiderPair(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const TRider &Rider, float CopyTurn);

// The chair of the chair rides: a pivot at PivotAt under Arm, the seat Drop below it with its
// frame, posts and two pairs of chains meeting at the pivot.
void AddChair(TGLBaseObject &Arm, TGLMaterialLibrary &MatLib, const TAffineVector &PivotAt, float Drop);

// Proxies of Master under Parent turned by Step x i for i = 1..Count.
void AddTurnedCopies(TGLBaseObject &Parent, TGLBaseObject &Master, float Step, int Count);

// The frame and bevel drive of the rides whose crown wheel under the top meshes with a 16-tooth
// pinion on a horizontal shaft reaching out to ShaftEndX.
namespace MastDrive {
constexpr float ToothPitch = 0.1f;
constexpr float ToothDepth = 0.05f;
constexpr float LargestCrownRadius = 1.01859f;
// Height of the pinion's shaft above the crown's face.
float DriveHeight();
float CrownRadius(int Steps);
// Top: crown (child 0) and mast (child 1); drive: pinion (0) and shaft (1) out to ShaftEndX.
void AddCrownAndMast(TGLBaseObject &Top, TGLMaterialLibrary &MatLib, int Steps);
void AddPinionAndShaft(TGLBaseObject &Drive, TGLMaterialLibrary &MatLib, int Steps, float ShaftEndX);
// The eight frame arms (children 2..9 of the top); returns the master arm.
TGLBaseObject &AddArms(TGLBaseObject &Top, TGLMaterialLibrary &MatLib);
void AddCanopy(TGLBaseObject &Top, const TColorVector &Colour1, const TColorVector &Colour2);
// The eight rim panels round the arms' tips (texture Picture).
void AddPanels(TGLBaseObject &Top, const TColorVector &Colour, const QString &Picture);
// Resizes the crown and moves pinion and shaft for Ratio; resets the top's turn and the drive's
// pitch.
void SetRatio(TGLBaseObject *Top, TGLBaseObject *Drive, float Ratio, float ShaftEndX);
// The bearing bracket of radius Radius round the drive's shaft.
void AddBracket(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Radius);
TGLExtrusionSolid *AddPost(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, float Depth);
// Base box, cross foot, collar, four stays of StayMaterial and the ground.
void AddBaseAndGround(TGLBaseObject &Root, TGLMaterialLibrary &MatLib, const QString &StayMaterial);
}  // namespace MastDrive

// The electric motor of the belt rides: body of radius 0.4 along its Y axis with an end cap, a
// rim and its shaft towards +Y.
TGLCylinder *AddBeltMotor(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib);
