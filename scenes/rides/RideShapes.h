#pragma once

#include "platform/scene/FreeForm.h"
#include "scenes/SceneFiles.h"
#include "scenes/rides/RideNodes.h"

#include <QString>

// A few more helpers for the ride scenes' nodes, beside RideNodes.h.

// Degrees of a turn the scene tables give in radians.
inline float TurnDegrees(float Radians)
{
  return Radians * 57.29578f;
}

// The half circle of AddHalfCircleNodes closed by the foot corners (-Radius, FootY) and
// (Radius, FootY): a motor's cradle.
inline TGLExtrusionSolid *AddCradle(TGLBaseObject &Parent, float Radius, float FootY, float Height)
{
  auto *Cradle = AddExtrusion(Parent, Height, {});
  TGLPathNodes &Nodes = Cradle->Contours().Add().Nodes();
  AddHalfCircleNodes(Nodes, Radius);
  Nodes.AddNode(-Radius, FootY, 0);
  Nodes.AddNode(Radius, FootY, 0);
  return Cradle;
}

inline void SetOwnShine(TGLSceneObject &Node, const TColorVector &Specular, int Shininess)
{
  Node.Material().FrontProperties.Specular = Specular;
  Node.Material().FrontProperties.Shininess = Shininess;
}

// A model node under Parent, in place whether or not Model loads; only a loaded model gets its
// picture, with a white highlight of shininess 100.
inline TGLFreeForm *AddShinyModel(TGLBaseObject &Parent, const QString &Model, const QString &Picture)
{
  auto *Node = Parent.AddNewChild<TGLFreeForm>();
  if (LoadSceneModel(*Node, Model) && LoadSceneTexture(Node->Material(), Picture))
    SetOwnShine(*Node, {1, 1, 1, 1}, 100);
  return Node;
}
