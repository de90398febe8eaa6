#pragma once

#include "platform/scene/Extrusion.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/SceneObject.h"

#include <vector>

// Small helpers the ride scenes share to build their nodes (with those of
// scenes/mechanisms/MechanismNodes.h).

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
