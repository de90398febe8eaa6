#pragma once

#include "parts/PartConventions.h"
#include "platform/scene/SceneObject.h"

#include <cstdint>

// Square-toothed gears drawn about their local Z axis; scenes turn them by the node's roll.

// Roll in degrees that makes a second spur gear of N teeth mesh with a first one at roll 0.
float MeshPhase(int N);
// Roll in degrees that makes a bevel pinion of N teeth mesh with its crown wheel.
float BevelMeshPhase(int N);

// Spur gear: a toothed disc with its faces at z = +Thickness/2 and -Thickness/2 and an optional
// bore.
class TCog : public TGLSceneObject {
public:
  TCog();
  // Faces stays 0: no end faces until the caller sets them.
  TCog(TCreateSized, int ATeeth, float APitch, float ADepth, float AThickness, float AHoleRadius);

  int Teeth = 0;
  float Pitch = 0;
  float Thickness = 0;
  float Depth = 0;
  // Not above 0: no bore.
  float HoleRadius = 0;
  // Bit 0 (1): the front face at +Thickness/2; bit 1 (2): the back face.
  uint8_t Faces = 0;

  // Tip radius, Teeth x Pitch / (2 pi).
  float PitchRadius() const;
  void BuildList(TGLRenderContext &rci) override;
};

// Crown wheel: the toothed face looks towards +Z and slopes down outwards at the cone angle,
// with a back ring down to z = -BackThickness.
class TBevelCog : public TGLSceneObject {
public:
  // ConeAngle in degrees.
  TBevelCog(TCreateSized, int ATeeth, float APitch, float ADepth, float ABackThickness, float AConeAngle);

  float ConeAngle = 0;  // degrees
  float BackThickness = 0;
  float Depth = 0;
  float Pitch = 0;
  int Teeth = 0;
  float FaceWidth = 0;
  TColorVector BackColour{};
  bool UseBackColour = false;
  // Bit 2 (4): draw the two back discs.
  uint8_t FaceParts = 0;

  // Outer radius of the toothed face.
  float PitchRadius() const;
  void BuildList(TGLRenderContext &rci) override;
};

// Bevel pinion: a toothed truncated cone, small end at z = 0 facing +Z, big end at
// z = -FaceWidth.
class TBevelCogEx : public TGLSceneObject {
public:
  // ConeAngle in degrees; stored in radians.
  TBevelCogEx(TCreateSized, int ATeeth, float APitch, float ADepth, float AConeAngle);

  float ConeAngle = 0;  // radians
  float Depth = 0;
  float Pitch = 0;
  int Teeth = 0;
  float FaceWidth = 0;

  // Tip radius at the big end.
  float PitchRadius() const;
  void BuildList(TGLRenderContext &rci) override;
};
