#pragma once

#include "parts/PartConventions.h"
#include "platform/scene/SceneObject.h"

#include <array>
#include <cstdint>
#include <vector>

// Belts, pulleys, linkages, cams, the battery and the open box. Every part draws in its own local
// frame; lengths are in scene units, angles in degrees unless a field says otherwise.

// Colour of the belt's moving mark.
inline const TColorVector BeltMarkColour{0.502f, 0.525f, 0.882f, 1.0f};

// Outer and inner point of the belt loop at one arc length, in the belt's XY plane.
struct TBeltPoint {
  TAffineVector Outer;
  TAffineVector Inner;
};

// The loop of a belt round two pulleys: the drive pulley (DriveRadius, at +CentreDistance/2) and
// the driven pulley (DrivenRadius, at -CentreDistance/2), run counter-clockwise from the
// rightmost point of the drive pulley. Radii are those of the outer face.
class TBeltPath {
public:
  TBeltPath(float DriveRadius, float DrivenRadius, float CentreDistance, float Inset);

  // False when the pulleys leave no tangent (|Ra - Rb| > D, or D not above zero) or a radius
  // is not above zero: the other values are then zero and nothing is to be drawn.
  bool Valid() const { return FValid; }
  float Alpha() const { return FAlpha; }  // radians
  float Beta() const { return FBeta; }    // radians: the upper tangent point on each pulley
  float StraightLength() const { return FStraight; }
  float Length() const { return FLength; }
  // The points at arc length T along the outer face, 0 <= T <= Length.
  TBeltPoint At(float T) const;

private:
  TBeltPoint OnPulley(float Radius, float CentreX, float Theta) const;

  float FRa, FRb, FD, FInset;
  bool FValid = false;
  float FAlpha = 0, FSign = 1, FBeta = 0, FStraight = 0, FLength = 0;
};

// A closed V-belt in the XY plane (mid-plane z = 0) whose mark moves round the loop as Angle
// grows. Its sections slide round the loop with every angle, so it draws without a display list.
class TBelt : public TGLSceneObject {
public:
  TBelt();

  float Width = 0.15f;      // outer face, z = -Width/2 .. +Width/2
  float Thickness = 0.05f;  // inner face, z = -Thickness/2 .. +Thickness/2
  float Inset = 0.1f;       // radial depth from the outer to the inner face
  float DrivenRadius = 0.3f;
  float DriveRadius = 0.6f;
  float CentreDistance = 1.0f;
  int Segments = 80;
  float Travel = 0.0f;  // distance along the loop carried over phase wraps
  int MarkSegments = 3;

  // Driving angle in degrees.
  float Angle() const { return FAngle; }
  void SetAngle(float Value);

  TBeltPath Path() const;
  float Length() const { return Path().Length(); }

  void BuildList(TGLRenderContext &rci) override;
  // Emits the geometry itself: a list would be compiled on every step to be called once, which
  // costs more than emitting it.
  void DrawGeometry(TGLRenderContext &rci) override;

private:
  float FAngle = 0.0f;
  // The corners of each section, kept from one drawing to the next so that drawing allocates
  // nothing once the belt has been drawn.
  std::vector<std::array<TAffineVector, 4>> FSections;
};

// Folds the distance the drive pulley's rim has travelled at the current Angle into Travel, so
// that a smaller angle after a phase wrap continues from there. Sends no notification.
void AdvanceBelt(TBelt &Belt);

// TVPulley.Option bits.
enum : std::uint8_t {
  vpFrontFace = 1,
  vpBackFace = 2,
  vpFrontRecess = 4,
  vpBackRecess = 8,
  vpBore = 16,
};

// A grooved pulley about Z, spanning z = -Width/2 .. +Width/2, drawn with quadrics.
class TVPulley : public TGLQuadricObject {
public:
  TVPulley(TCreateSized, float AOuterRadius, float AGrooveRadius, float AWidth, int ASlices, std::uint8_t AOption);

  float OuterRadius = 0;
  float GrooveRadius = 0;
  float Width = 0;
  int Slices = 0;
  std::uint8_t Option = 0;
  float CoreRadius = 0;          // inner radius of the faces, radius of the bore
  bool FlatRim = false;          // a flat groove between two flanges instead of the V
  TColorVector Colour = Grey60;  // of the hub recesses

  void BuildList(TGLRenderContext &rci) override;
};

// A flat bar with two semicircular ends, EndRadius wide either side of the X axis.
class TLinkage : public TGLSceneObject {
public:
  TLinkage(TCreateSized, float AEndRadius, float AThickness, float ALength, int ASlicesPerEnd);

  float Thickness = 0;
  float EndRadius = 0;
  int SlicesPerEnd = 0;
  float Length = 0;  // between the two end centres
  // 0: ends at x = -Length and 0; 1: centred; 3: centred and shifted by -Offset; other: 0 .. Length.
  std::uint8_t Alignment = 0;
  bool UseColor = false;  // edge band in Colour
  TColorVector Colour = Grey60;
  float Offset = 0;

  void Assign(const TGLBaseObject &Source) override;
  void BuildList(TGLRenderContext &rci) override;
};

// An axle along Z, centred, with a chamfered collar beyond each end unless NoCollars.
class TLinkAxle : public TGLQuadricObject {
public:
  TLinkAxle(TCreateSized, float ALength, float ARadius, float ACollarRadius, float ACollarLength, int ASlices,
            bool ANoCollars);

  float Radius = 0;
  float CollarRadius = 0;
  float CollarLength = 0;
  int Slices = 0;
  bool NoCollars = false;
  float Length = 0;

  void Assign(const TGLBaseObject &Source) override;
  void BuildList(TGLRenderContext &rci) override;
};

// Two spokes from the origin, along +X and at Angle degrees, joined by a rounded fillet. Their
// outer sides and tips stay open: neighbouring elements round a wheel close them.
class TSpoke : public TGLSceneObject {
public:
  TSpoke(TCreateSized, float ALength, float ATipWidth, float AThickness, int AAngle, int ASegments);

  float Thickness = 0;
  float Length = 0;  // radius of the spoke tips
  float TipWidth = 0;
  int Segments = 0;  // of the fillet
  int Angle = 0;     // degrees between the spokes

  void BuildList(TGLRenderContext &rci) override;
};

// A pear-shaped cam: a large and a small circle joined by their tangents.
class TPearCam : public TGLSceneObject {
public:
  TPearCam();
  TPearCam(TCreateSized, float ABigRadius, float ASmallRadius, float ACentreDistance, float AThickness, int ASlices);

  float Thickness = 0.2f;
  float BigRadius = 0.5f;
  float SmallRadius = 0.2f;
  float CentreDistance = 0.7f;
  int Slices = 16;
  // False: the large circle at the origin, the small one at (-CentreDistance, 0); true: the
  // large circle at (CentreDistance, 0), the small one at the origin.
  bool PivotAtSmallEnd = false;

  void BuildList(TGLRenderContext &rci) override;
};

// A textured cylinder along Y, centred, with ringed ends.
class TBattery : public TGLSceneObject {
public:
  TBattery() = default;

  int Slices = 16;
  float Radius = 0.25f;
  float Length = 1.4f;

  void BuildList(TGLRenderContext &rci) override;
};

// A box-like housing centred on the origin: Width along X, Height along Y, Depth along Z.
class TOpenBox : public TGLSceneObject {
public:
  enum : std::uint8_t {
    bsTray = 0,
    bsChannel = 1,
    bsArchedEnds = 2,
    bsBlock = 3,
    bsTrayWithFloor = 4,
  };

  TOpenBox(TCreateSized, float AWidth, float AHeight, float ADepth, float AWall);

  float Wall = 0;  // wall and floor thickness
  float Width = 0;
  float Height = 0;
  float Depth = 0;
  int Segments = 10;  // per rounded corner of the arched end plates
  TColorVector Colour = Grey60;

  float CornerRadius() const { return FCornerRadius; }
  // A new radius also switches the box to the arched end plates.
  void SetCornerRadius(float Value);
  // Any value other than 1, 2 or 3 draws the tray (4 with a floor).
  std::uint8_t Style() const { return FStyle; }
  void SetStyle(std::uint8_t Value);
  // The arched end plates draw their rims and the slab sides in Colour.
  bool UseColor() const { return FUseColor; }
  void SetUseColor(bool Value);

  void Assign(const TGLBaseObject &Source) override;
  void BuildList(TGLRenderContext &rci) override;

private:
  void BuildBlock() const;
  void BuildTray() const;
  void BuildChannel() const;
  void BuildArchedEnds() const;

  float FCornerRadius = 0;
  std::uint8_t FStyle = bsTray;
  bool FUseColor = false;
};
