#pragma once

#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/SceneObject.h"
#include "scenes/SceneFiles.h"

#include <QString>

#include <cmath>
#include <vector>

// Small helpers the ride scenes build their nodes with (beside scenes/mechanisms/MechanismNodes.h).

// Copies drawn with their master's own transform after theirs, and copies placed by their own
// transform alone.
inline const TGLProxyObjectOptions DefaultCopy{pooEffects, pooObjects, pooTransformation};
inline const TGLProxyObjectOptions OwnTransform{pooObjects};
inline const TExtrusionSolidParts AllExtrusionParts{espOutside, espStartPolygon, espStopPolygon};

// Degrees of a turn the scene tables give in radians.
inline float TurnDegrees(float Radians) { return Radians * 57.29578f; }

struct TPoint2 {
    float X, Y;
};
using TOutline = std::vector<TPoint2>;

// An extrusion under Parent: the first contour its outline, the others holes.
inline TGLExtrusionSolid *AddExtrusion(TGLBaseObject &Parent, float Height, TExtrusionSolidParts Parts,
                                       const std::vector<TOutline> &Contours)
{
    auto *Solid = Parent.AddNewChild<TGLExtrusionSolid>();
    Solid->SetHeight(Height);
    Solid->SetParts(Parts);
    for (const TOutline &Contour : Contours) {
        TGLPathNodes &Nodes = Solid->Contours().Add().Nodes();
        Nodes.BeginUpdate();
        for (const TPoint2 &P : Contour)
            Nodes.AddNode(P.X, P.Y, 0);
        Nodes.EndUpdate();
    }
    return Solid;
}

// Eleven points round the upper half of a circle from (Radius, 0) to (-Radius, 0), then the
// foot corners (-Radius, FootY) and (Radius, FootY): a motor's cradle.
inline TOutline HalfDisc(float Radius, float FootY)
{
    TOutline Points;
    for (int i = 0; i <= 10; ++i)
        Points.push_back({Radius * std::cos(float(i) * 0.31415927f), Radius * std::sin(float(i) * 0.31415927f)});
    Points.push_back({-Radius, FootY});
    Points.push_back({Radius, FootY});
    return Points;
}

// Front ambient and diffuse of the node's own material.
inline void SetOwnColour(TGLSceneObject &Node, const TColorVector &Colour)
{
    Node.Material().FrontProperties.Ambient = Colour;
    Node.Material().FrontProperties.Diffuse = Colour;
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
