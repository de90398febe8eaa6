#pragma once

#include <QString>

#include <span>

class TDiagram;

// A drawing of one ride or mechanism at time t of its cycle (0 to 1; the stills use 0).
using TDiagramFunction = void (*)(TDiagram &d, double t);

struct TRideDiagram {
  const char *Name;  // picture base name: images/<Name>.png and images/<Name>Big.png
  TDiagramFunction Draw;
  double Still;  // the time of the cycle drawn for the still pictures
};

// The drawings of the topic pages whose pictures are drawn rather than rendered from a scene.
std::span<const TRideDiagram> RideDiagrams();
// The drawing named name, or nullptr.
const TRideDiagram *FindRideDiagram(const QString &name);
