#pragma once

#include "platform/scene/PathNodes.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TriangleMesh.h"

#include <vector>

enum TFrustrumPart { fpTop, fpBottom, fpFront, fpBack, fpLeft, fpRight };
using TFrustrumParts = TSet<TFrustrumPart>;

// A truncated pyramid standing on y = 0: base BaseWidth (x) by BaseDepth (z) centred on the
// origin, sides leaning towards an apex at y = ApexHeight, cut off at y = Height.
class TGLFrustrum : public TGLSceneObject {
public:
  float ApexHeight() const { return FApexHeight; }
  void SetApexHeight(float value);
  float BaseDepth() const { return FBaseDepth; }
  void SetBaseDepth(float value);
  float BaseWidth() const { return FBaseWidth; }
  void SetBaseWidth(float value);
  float Height() const { return FHeight; }
  void SetHeight(float value);
  TFrustrumParts Parts() const { return FParts; }
  void SetParts(TFrustrumParts value);
  // Also copies the frustum's sizes and parts when the source is a frustum.
  void Assign(const TGLBaseObject &source) override;
  void BuildList(TGLRenderContext &rci) override;

private:
  float FApexHeight = 1, FBaseDepth = 1, FBaseWidth = 1, FHeight = 0.5f;
  TFrustrumParts FParts{fpTop, fpBottom, fpFront, fpBack, fpLeft, fpRight};
};

enum TAnnulusPart { anInnerSides, anOuterSides, anBottom, anTop };
using TAnnulusParts = TSet<TAnnulusPart>;

// A ring along the local Y axis, centred on the origin; the top at +Height / 2. Either ring may
// have zero width (then it draws nothing), and the walls may slope.
class TGLAnnulus : public TGLQuadricObject {
public:
  float TopRadius() const { return FTopRadius; }
  void SetTopRadius(float value);
  float TopInnerRadius() const { return FTopInnerRadius; }
  void SetTopInnerRadius(float value);
  float BottomRadius() const { return FBottomRadius; }
  void SetBottomRadius(float value);
  float BottomInnerRadius() const { return FBottomInnerRadius; }
  void SetBottomInnerRadius(float value);
  float Height() const { return FHeight; }
  void SetHeight(float value);
  int Slices() const { return FSlices; }
  void SetSlices(int value);
  int Stacks() const { return FStacks; }
  void SetStacks(int value);
  int Loops() const { return FLoops; }
  void SetLoops(int value);
  TAnnulusParts Parts() const { return FParts; }
  void SetParts(TAnnulusParts value);
  void BuildList(TGLRenderContext &rci) override;

private:
  float FTopRadius = 0.5f, FTopInnerRadius = 0.3f, FBottomRadius = 0.5f, FBottomInnerRadius = 0.3f;
  float FHeight = 1;
  int FSlices = 16, FStacks = 1, FLoops = 1;
  TAnnulusParts FParts{anInnerSides, anOuterSides, anBottom, anTop};
};

// A sphere centred on the origin with its poles on the local Y axis. Texture coordinates: s
// goes once round (0 on +X, increasing towards -Z), t from 0 at -Y to 1 at +Y.
class TGLSphere : public TGLQuadricObject {
public:
  float Radius() const { return FRadius; }
  void SetRadius(float value);
  int Slices() const { return FSlices; }
  void SetSlices(int value);
  int Stacks() const { return FStacks; }
  void SetStacks(int value);
  void BuildList(TGLRenderContext &rci) override;

private:
  float FRadius = 0.5f;
  int FSlices = 24, FStacks = 16;
};

// A torus in the local XY plane about the Z axis. Rings: segments round the ring; Sides:
// segments round the tube.
class TGLTorus : public TGLSceneObject {
public:
  float MajorRadius() const { return FMajorRadius; }
  void SetMajorRadius(float value);
  float MinorRadius() const { return FMinorRadius; }
  void SetMinorRadius(float value);
  int Rings() const { return FRings; }
  void SetRings(int value);
  int Sides() const { return FSides; }
  void SetSides(int value);
  void BuildList(TGLRenderContext &rci) override;

private:
  float FMajorRadius = 0.4f, FMinorRadius = 0.1f;
  int FRings = 25, FSides = 15;
};

// A rectangle Width (x) by Height (y) centred in the local XY plane, facing +Z, with texture
// coordinates 0..1.
class TGLPlane : public TGLSceneObject {
public:
  float Width() const { return FWidth; }
  void SetWidth(float value);
  float Height() const { return FHeight; }
  void SetHeight(float value);
  void BuildList(TGLRenderContext &rci) override;

private:
  float FWidth = 1, FHeight = 1;
};

enum TPolygonPart { ppTop, ppBottom };
using TPolygonParts = TSet<TPolygonPart>;

// A closed outline of nodes in the local XY plane (the last node joins the first), concave or
// not, filled by tessellation: the top faces +Z, the bottom -Z.
class TGLPolygon : public TGLSceneObject {
public:
  TGLPathNodes &Nodes() { return FNodes; }
  const TGLPathNodes &Nodes() const { return FNodes; }
  TPolygonParts Parts() const { return FParts; }
  void SetParts(TPolygonParts value);
  void BuildList(TGLRenderContext &rci) override;

private:
  TGLPathNodes FNodes{this};
  TPolygonParts FParts{ppTop, ppBottom};
};
