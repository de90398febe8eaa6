#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Extrusion.h"
#include "platform/scene/Material.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/SceneObject.h"

#include <QString>

#include <cmath>
#include <initializer_list>
#include <numbers>

// Small helpers the mechanism scenes share to build and address their nodes.

// The node at Path below Node (child Path[0], then its child Path[1], ...); nullptr when any
// index is missing, so routines given a short or foreign root leave it alone.
inline TGLBaseObject *NodeAt(TGLBaseObject &Node, std::initializer_list<int> Path)
{
  TGLBaseObject *Current = &Node;
  for (int Index : Path) {
    if (Index < 0 || Index >= Current->Count())
      return nullptr;
    Current = Current->Children(Index);
  }
  return Current;
}

inline void SetNodeVisible(TGLBaseObject &Root, std::initializer_list<int> Path, bool Visible)
{
  if (TGLBaseObject *Node = NodeAt(Root, Path))
    Node->SetVisible(Visible);
}

// Gives Object the shared material Name.
inline void UseLibMaterial(TGLSceneObject &Object, TGLMaterialLibrary &MatLib, const QString &Name)
{
  Object.Material().MaterialLibrary = &MatLib;
  Object.Material().LibMaterialName = Name;
}

// A cylinder of one stack and one loop under Parent, in the shared material Name.
inline TGLCylinder *AddCylinder(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Name,
                                float BottomRadius, float TopRadius, float Height, int Slices,
                                TCylinderParts Parts = {cySides, cyBottom, cyTop})
{
  auto *Cylinder = Parent.AddNewChild<TGLCylinder>();
  Cylinder->SetBottomRadius(BottomRadius);
  Cylinder->SetTopRadius(TopRadius);
  Cylinder->SetHeight(Height);
  Cylinder->SetSlices(Slices);
  Cylinder->SetStacks(1);
  Cylinder->SetLoops(1);
  Cylinder->SetParts(Parts);
  UseLibMaterial(*Cylinder, MatLib, Name);
  return Cylinder;
}

// A box under Parent, in the shared material Name.
inline TGLCube *AddCube(TGLBaseObject &Parent, TGLMaterialLibrary &MatLib, const QString &Name, float Width,
                        float Height, float Depth)
{
  auto *Cube = Parent.AddNewChild<TGLCube>();
  Cube->SetCubeWidth(Width);
  Cube->SetCubeHeight(Height);
  Cube->SetCubeDepth(Depth);
  UseLibMaterial(*Cube, MatLib, Name);
  return Cube;
}

inline TGLProxyObject *AddProxy(TGLBaseObject &Parent, TGLBaseObject &Master, TGLProxyObjectOptions Options)
{
  auto *Proxy = Parent.AddNewChild<TGLProxyObject>();
  Proxy->SetMasterObject(&Master);
  Proxy->SetProxyOptions(Options);
  return Proxy;
}

// The outline of a keyed axle: a circle of Radius with a keyway 2 x HalfWidth wide cut from the
// top down to the centre, as one contour of 19 nodes.
inline void AddKeyedAxleContour(TGLExtrusionSolid &Axle, float Radius, float HalfWidth)
{
  const float G = std::asin(HalfWidth / Radius);
  const float Step = (2 * std::numbers::pi_v<float> - 2 * G) / 16;
  TGLPathNodes &Nodes = Axle.Contours().Add().Nodes();
  Nodes.BeginUpdate();
  for (int i = 0; i <= 16; ++i) {
    const float T = std::numbers::pi_v<float> / 2 + G + float(i) * Step;
    Nodes.AddNode(Radius * std::cos(T), Radius * std::sin(T), 0);
  }
  Nodes.AddNode(HalfWidth, 0, 0);
  Nodes.AddNode(-HalfWidth, 0, 0);
  Nodes.EndUpdate();
}
