#pragma once

#include "platform/scene/SceneObject.h"

enum TCubePart { cpTop, cpBottom, cpFront, cpBack, cpLeft, cpRight };
using TCubeParts = TSet<TCubePart>;

// A box centred on its origin: width along x, height along y, depth along z. Each face faces
// outwards with one normal and texture coordinates 0..1. Parts: 1 top (+y), 2 bottom, 4 front
// (+z), 8 back, 16 left (-x), 32 right.
class TGLCube : public TGLSceneObject {
public:
  float CubeWidth() const { return FWidth; }
  void SetCubeWidth(float value) { SetStructureField(*this, FWidth, value); }
  float CubeHeight() const { return FHeight; }
  void SetCubeHeight(float value) { SetStructureField(*this, FHeight, value); }
  float CubeDepth() const { return FDepth; }
  void SetCubeDepth(float value) { SetStructureField(*this, FDepth, value); }
  TCubeParts Parts() const { return FParts; }
  void SetParts(TCubeParts value) { SetStructureField(*this, FParts, value); }

  void BuildList(TGLRenderContext &rci) override;
  void Assign(const TGLBaseObject &source) override;

private:
  float FWidth = 1, FHeight = 1, FDepth = 1;
  TCubeParts FParts{cpTop, cpBottom, cpFront, cpBack, cpLeft, cpRight};
};

enum TCylinderPart { cySides, cyBottom, cyTop };
using TCylinderParts = TSet<TCylinderPart>;

// A cylinder or cone along the local y axis, centred on its origin: the top disc at
// +Height / 2 with TopRadius, the bottom at -Height / 2.
class TGLCylinder : public TGLQuadricObject {
public:
  float TopRadius() const { return FTopRadius; }
  void SetTopRadius(float value) { SetStructureField(*this, FTopRadius, value); }
  float BottomRadius() const { return FBottomRadius; }
  void SetBottomRadius(float value) { SetStructureField(*this, FBottomRadius, value); }
  float Height() const { return FHeight; }
  void SetHeight(float value) { SetStructureField(*this, FHeight, value); }
  int Slices() const { return FSlices; }
  void SetSlices(int value) { SetStructureField(*this, FSlices, value); }
  int Stacks() const { return FStacks; }
  void SetStacks(int value) { SetStructureField(*this, FStacks, value); }
  int Loops() const { return FLoops; }
  void SetLoops(int value) { SetStructureField(*this, FLoops, value); }
  TCylinderParts Parts() const { return FParts; }
  void SetParts(TCylinderParts value) { SetStructureField(*this, FParts, value); }

  void BuildList(TGLRenderContext &rci) override;
  void Assign(const TGLBaseObject &source) override;

private:
  float FTopRadius = 0.5f, FBottomRadius = 0.5f, FHeight = 1;
  int FSlices = 16, FStacks = 1, FLoops = 1;
  TCylinderParts FParts{cySides, cyBottom, cyTop};
};
