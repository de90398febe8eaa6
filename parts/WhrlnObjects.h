#pragma once

#include "platform/scene/Primitives.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Solids.h"
#include "platform/scene/VectorGeometry.h"

// Decorated, textured parts of the rides. Textured faces take the node's material; the other
// faces are drawn in a colour field of the part with texturing off. Counts below one (slices,
// segments) and impossible arcs draw nothing.

// Stadium-shaped slab: outline in the XY plane, top face (textured) at z = +Height/2.
class TOvalBase : public TGLSceneObject {
public:
  TOvalBase();

  float Length = 2.0f;
  float Height = 0.5f;
  float BottomRadius = 1.0f;
  float TopRadius = 0.8f;
  int SlicesPerEnd = 8;

  void BuildList(TGLRenderContext &rci) override;
};

// The frustum with texture coordinates that follow each slanted face (the bottom edge spans the
// whole picture, the top edge its middle) and with inner faces, seen from inside, in a fixed
// colour. Top face only while Height < ApexHeight.
class TFrustrumEx : public TGLFrustrum {
public:
  void BuildList(TGLRenderContext &rci) override;
};

// A box standing on y = 0 (x and z centred), the whole picture on every face, with inner faces
// in the frustum's inner colour for every face present but the bottom.
class TCubeEx : public TGLCube {
public:
  void BuildList(TGLRenderContext &rci) override;
};

// Round platform about Y, a disc or (InnerRadius not 0) a ring, centred on y = 0; textured top.
class TRoundaboutBase : public TGLSceneObject {
public:
  TRoundaboutBase();

  float Radius = 10.0f;
  float Height = 1.0f;
  int Slices = 16;
  float InnerRadius = 0.0f;
  TColorVector Colour;

  void BuildList(TGLRenderContext &rci) override;
};

// Flat panel in the XY plane from x = 0 to Width standing on y = 0, with an arched top: one arch
// (Style other than 1) or three (Style 1). Textured front (+Z), coloured back.
class TRoundaboutPanel : public TGLSceneObject {
public:
  TRoundaboutPanel();

  float ArcRadius = 1.0f;
  float Height = 0.5f;
  int Segments = 5;
  float Width = 1.0f;
  TColorVector Colour;
  unsigned char Style = 0;

  void BuildList(TGLRenderContext &rci) override;
};

// Low conical roof about Y with its apex at (0, Height, 0) and its rim of radius Radius on y = 0;
// segments alternately in Colour1 and Colour2, not textured.
class TCanopy : public TGLSceneObject {
public:
  TCanopy();

  float Radius = 5.0f;
  float Height = 1.0f;
  int Segments = 8;
  TColorVector Colour1;
  TColorVector Colour2;

  void BuildList(TGLRenderContext &rci) override;
};

// Grooved pulley about Z, faces at z = +-Width/2 textured, rim and groove in Colour.
class TTexPulley : public TGLSceneObject {
public:
  TTexPulley();

  float InnerRadius = 0.9f;
  float OuterRadius = 1.0f;
  float Width = 0.2f;
  int Slices = 16;
  TColorVector Colour;

  void BuildList(TGLRenderContext &rci) override;
};

// Panel with a fixed scalloped outline in the XY plane, Width wide from x = 0, textured front.
class TCarouselPanel : public TGLSceneObject {
public:
  TCarouselPanel();

  float Height = 1.0f;
  float Width = 2.0f;
  TColorVector Colour;

  void BuildList(TGLRenderContext &rci) override;
};
