#pragma once

#include "drawing/Drawing.h"

#include <QImage>

// A drawing at scale 4 (x1) on a 96 ppi screen, unscrolled, holding the fixture shapes below in
// this order, with a saved and unchanged state and no snapshots.
enum TFixtureShape : int {
  fxRectangle,   // (10, 10)-(30, 20), solid blue
  fxEllipse,     // (40, 10)-(60, 30)
  fxLine,        // (10, 40)-(50, 40), across
  fxSine,        // an open chain of three segments in (10, 50)-(40, 60)
  fxText,        // "Label" at (70, 10)
  fxGroup,       // a text (10, 70)-(20, 75) and a rectangle (20, 75)-(40, 85)
  fxGraphPaper,  // (70, 40)-(100, 70), 5 mm squares
  fxCount
};

class TFixtureDrawing {
public:
  TFixtureDrawing();

  QImage View;
  TDrawing Drawing{View};

  TPolygon &Shape(int index) { return *Drawing.Shapes[size_t(index)]; }
  // Selects the shapes, in this order.
  void Select(std::initializer_list<int> indexes);
};

// Brings the drawing to State (dsUntitled .. dsSavedChanged) as the editor's commands do: a save,
// to a scratch file, makes it saved; Clear untitled, keeping its shapes but not its snapshots;
// an edit's mark changed.
void PutInState(TDrawing &Drawing, uint8_t State);

// Every field a file or a copy keeps, children included.
bool SameShape(const TPolygon &a, const TPolygon &b);
bool SameShapes(const TShapeList &a, const TShapeList &b);
// Deep copies.
TShapeList CopyShapes(const TShapeList &shapes);
