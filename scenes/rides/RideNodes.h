#pragma once

#include "platform/scene/Extrusion.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/VectorGeometry.h"
#include "scenes/rides/RideRatio.h"

#include <GL/gl.h>

#include <QString>

#include <vector>

class TGLBaseObject;
class TGLCylinder;
class TGLMaterialLibrary;
class TGLPathNodes;

// Small helpers the ride scenes share to build, pose and draw their nodes (with those of
// scenes/mechanisms/MechanismNodes.h).

// The eleven nodes (Radius cos(i a), Radius sin(i a)) for i = 0 to 10, a = pi / 10: a half
// circle from (Radius, 0) over the top to (-Radius, 0).
void AddHalfCircleNodes(TGLPathNodes &Nodes, float Radius);

// An electric motor: a "Blue" body along its local Y axis (sides only) with an end cap at +Y,
// a "Metal" flange at -Y and a "Bronze" shaft standing out of the cap, in this child order.
struct TMotorSizes {
  float Radius, Height;
  float CapRadius, CapHeight;  // the cap narrows from Radius to CapRadius
  float FlangeRadius;          // the flange is as high as the cap
  float ShaftRadius, ShaftHeight, ShaftY;
  int ShaftSlices;
};
TGLCylinder *AddMotor(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const TMotorSizes &Sizes);

// The drive train of the wheels that a motor turns through a belt and two V-pulleys or a hand
// crank turns: these root and wheel children have the same indices in each such scene.
constexpr int CrankDriveWheel = 0;        // root: the wheel, which turns about Z
constexpr int CrankDriveMotorPulley = 1;  // root: a TVPulley
constexpr int CrankDriveBelt = 2;         // root: a TBelt
constexpr int CrankDriveMotor = 3;        // root: the motor with its cap, flange and shaft
constexpr int CrankDriveWheelPulley = 0;  // wheel: a TVPulley
constexpr int CrankDriveAxle = 1;         // wheel
constexpr int CrankDriveHandle = 2;       // wheel: the crank handle

// The wheel turns by Phase with the handle, else by Phase x InvRatio, and wheel children First
// to Last back by the same angle so that they stay level; the motor pulley and the belt follow
// Phase.
void PoseCrankDrive(TGLBaseObject &Root, bool UseHandle, float Phase, float InvRatio, int First, int Last);
// The wheel pulley gets the outer radius k x Ratio, its groove 0.1 and its core 0.15 less, and
// the belt the same driven radius and the drive radius k, each with a rebuild.
void SizeCrankDrivePulleys(TGLBaseObject &Root, float Ratio, float k);
// The crank handle in place of the axle and the wheel pulley, and without motor, pulley and belt.
void SetCrankDrive(TGLBaseObject &Root, bool UseHandle);
// Visible := Show for every child of Node from First on.
void SetChildrenVisible(TGLBaseObject &Node, int First, bool Show);

// Copies drawn with their master's transform after their own, and copies placed by their own
// transform only.
inline const TGLProxyObjectOptions DefaultCopy{pooEffects, pooObjects, pooTransformation};
inline const TGLProxyObjectOptions OwnTransform{pooObjects};

struct TPoint2 {
  float X, Y;
};
using TOutline = std::vector<TPoint2>;

// Front ambient and diffuse of the node's own material.
inline void SetOwnColour(TGLSceneObject &Node, const TColorVector &Colour)
{
  Node.Material().FrontProperties.Ambient = Colour;
  Node.Material().FrontProperties.Diffuse = Colour;
}

// An extrusion under Parent with all its parts: the first contour the outline, the others holes.
inline TGLExtrusionSolid *AddExtrusion(TGLBaseObject &Parent, float Height, const std::vector<TOutline> &Contours)
{
  auto *Solid = Parent.AddNewChild<TGLExtrusionSolid>();
  Solid->SetHeight(Height);
  Solid->SetParts({espOutside, espStartPolygon, espStopPolygon});
  for (const TOutline &Contour : Contours) {
    TGLPathNodes &Nodes = Solid->Contours().Add().Nodes();
    Nodes.BeginUpdate();
    for (const TPoint2 &P : Contour)
      Nodes.AddNode(P.X, P.Y, 0);
    Nodes.EndUpdate();
  }
  return Solid;
}

// Fills a path, outline or profile with the points, in the XY plane.
inline void SetNodes(TGLPathNodes &Nodes, const TOutline &Points)
{
  Nodes.BeginUpdate();
  Nodes.Clear();
  for (const TPoint2 &P : Points)
    Nodes.AddNode(P.X, P.Y, 0);
  Nodes.EndUpdate();
}
