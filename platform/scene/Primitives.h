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
  void SetCubeWidth(float value) { SetField(FWidth, value); }
  float CubeHeight() const { return FHeight; }
  void SetCubeHeight(float value) { SetField(FHeight, value); }
  float CubeDepth() const { return FDepth; }
  void SetCubeDepth(float value) { SetField(FDepth, value); }
  TCubeParts Parts() const { return FParts; }
  void SetParts(TCubeParts value);

  void BuildList(TGLRenderContext &rci) override;
  void Assign(const TGLBaseObject &source) override;

private:
  void SetField(float &field, float value);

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
  void SetTopRadius(float value) { SetField(FTopRadius, value); }
  float BottomRadius() const { return FBottomRadius; }
  void SetBottomRadius(float value) { SetField(FBottomRadius, value); }
  float Height() const { return FHeight; }
  void SetHeight(float value) { SetField(FHeight, value); }
  int Slices() const { return FSlices; }
  void SetSlices(int value) { SetField(FSlices, value); }
  int Stacks() const { return FStacks; }
  void SetStacks(int value) { SetField(FStacks, value); }
  int Loops() const { return FLoops; }
  void SetLoops(int value) { SetField(FLoops, value); }
  TCylinderParts Parts() const { return FParts; }
  void SetParts(TCylinderParts value);

  void BuildList(TGLRenderContext &rci) override;
  void Assign(const TGLBaseObject &source) override;

private:
  template <class T>
  void SetField(T &field, T value)
  {
    if (field == value)
      return;
    field = value;
    StructureChanged();
  }

  float FTopRadius = 0.5f, FBottomRadius = 0.5f, FHeight = 1;
  int FSlices = 16, FStacks = 1, FLoops = 1;
  TCylinderParts FParts{cySides, cyBottom, cyTop};
};
