#pragma once

#include "platform/scene/BaseObject.h"

#include <QByteArray>
#include <QString>

#include <vector>

// A point of the demo scene, in the root's frame, that a frame must show covered by geometry,
// or (Covered false) left open, such as the middle of the extrusion's hole.
struct TDemoMark {
  const char *Name;
  TAffineVector Point;
  bool Covered;
};

// Adds to root, seen from (0, 0, 10) looking at the origin: a light; in the top row an
// extrusion with a hole, a cup-shaped partial revolution solid, a pipe along a spline and a
// textured sphere; below them a free form loaded from modelFile (for example DemoPyramidModel
// written to a file), a default proxy of the extrusion, an objects-only proxy of the cup
// turned round and a default proxy of the sphere. Returns where each should show.
std::vector<TDemoMark> BuildSolidsDemo(TGLBaseObject &root, const QString &modelFile);

// A .3ds model of a square pyramid 1.6 wide and 1.4 high standing on y = -0.6.
QByteArray DemoPyramidModel();
