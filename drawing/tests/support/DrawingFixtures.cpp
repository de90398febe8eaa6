/*
 * Builds the shared drawing used by the drawing tests, plus helpers that set its saved or changed
 * state and compare or copy shape lists. The constructor sets page and view metrics, creates one
 * shape for each TFixtureShape entry in that order, appends them, rescales, and then saves so the
 * drawing starts saved and unchanged. PutInState either saves or clears while keeping the shapes,
 * then marks the drawing changed for the two changed states. SameShape and SameShapes call each
 * other, so comparison descends through every level of children.
 */
#include "drawing/tests/support/DrawingFixtures.h"

#include "drawing/DrawingGlobals.h"

#include <QTemporaryDir>

namespace {

// Bounds are computed at scale 4, the same scale the fixture drawing uses, so each shape has valid
// bounds before it joins the drawing.
std::unique_ptr<TPolygon> NewShape(int32_t kind, TMMArray points)
{
  auto shape = std::make_unique<TPolygon>();
  shape->Kind = kind;
  shape->Points = std::move(points);
  shape->UpdateBounds(4);
  return shape;
}

std::unique_ptr<TPolygon> Text(const QString &text, float x, float y, float w, float h)
{
  // The corners run down, across and up from the top-left: Text("Label", 70, 10, 20, 5) gives (70,
  // 10), (70, 15), (90, 15), (90, 10).
  auto shape = NewShape(skText, {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}});
  shape->Text = text;
  shape->Font.SetColor(clBlack);
  return shape;
}

}  // namespace

TFixtureDrawing::TFixtureDrawing()
{
  BaseScale = 4;
  // 96 pixels per inch divided by 25.4 mm per inch, about 3.78 pixels per mm.
  ScreenPixelsPerMM = 96 / 25.4f;
  PageWidth = 210;
  PageHeight = 280;
  Drawing.Scale = 4;
  Drawing.ViewWidth = 480;
  Drawing.ViewHeight = 400;

  auto rectangle = NewShape(skRectangle, {{10, 10}, {10, 20}, {30, 20}, {30, 10}});
  rectangle->Brush.SetColor(clBlue);
  auto ellipse = NewShape(skEllipse, {});
  // The ellipse is created with no points; SetFromRect lays them out from the rectangle.
  ellipse->SetFromRect({40, 10, 60, 30}, 4);
  ellipse->Pen.Color = clRed;
  auto sine = NewShape(skOpenChain, {});
  sine->SetSinePoints({10, 50, 40, 60}, 4);
  auto group = NewShape(skGroup, {});
  group->AddChild(Text("In", 10, 70, 10, 5), 4);
  group->AddChild(NewShape(skRectangle, {{20, 75}, {20, 85}, {40, 85}, {40, 75}}), 4);
  auto grid = NewShape(skGraphPaper, {{70, 40}, {70, 70}, {100, 70}, {100, 40}});
  grid->Font.SetSize(5);
  grid->Pen.Color = clGray;

  Drawing.Shapes.push_back(std::move(rectangle));
  Drawing.Shapes.push_back(std::move(ellipse));
  Drawing.Shapes.push_back(NewShape(skLine, {{10, 40}, {50, 40}}));
  Drawing.Shapes.push_back(std::move(sine));
  Drawing.Shapes.push_back(Text("Label", 70, 10, 20, 5));
  Drawing.Shapes.push_back(std::move(group));
  Drawing.Shapes.push_back(std::move(grid));
  // Rescale runs once, after every shape has been added.
  Drawing.Rescale();
  PutInState(Drawing, dsSaved);
}

void PutInState(TDrawing &Drawing, uint8_t State)
{
  if (State == dsSaved || State == dsSavedChanged) {
    // The scratch directory and the file saved in it are removed when Scratch goes out of scope at
    // the end of this branch.
    const QTemporaryDir Scratch;
    Drawing.SaveToFile(Scratch.filePath("state.sd"));
  } else {
    // Clear would also drop the shapes, so they are moved out before it and moved back after it.
    TShapeList Shapes = std::move(Drawing.Shapes);
    Drawing.Clear();
    Drawing.Shapes = std::move(Shapes);
  }
  if (State == dsUntitledChanged || State == dsSavedChanged)
    Drawing.MarkDrawingChanged();
}

void TFixtureDrawing::Select(std::initializer_list<int> indexes)
{
  Drawing.ClearSelection();
  for (const int i : indexes)
    Drawing.ToggleSelected(i);
}

bool SameShape(const TPolygon &a, const TPolygon &b)
{
  if (a.Kind != b.Kind || a.Points != b.Points || !(a.Pen == b.Pen) || !(a.Brush == b.Brush) || !(a.Font == b.Font) ||
      a.Text != b.Text || !(a.MMBounds == b.MMBounds) || !(a.Bounds == b.Bounds) || a.LineEnd != b.LineEnd)
    return false;
  return SameShapes(a.Children, b.Children);
}

bool SameShapes(const TShapeList &a, const TShapeList &b)
{
  // An empty list equals another empty list. Shapes are compared by position, so the same shapes
  // in a different order do not match.
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!SameShape(*a[i], *b[i]))
      return false;
  return true;
}

TShapeList CopyShapes(const TShapeList &shapes)
{
  TShapeList copies;
  for (const auto &shape : shapes) {
    // Each copy is a new TPolygon filled by Assign, so the result owns its own shapes and none of
    // the input's pointers.
    auto copy = std::make_unique<TPolygon>();
    copy->Assign(*shape);
    copies.push_back(std::move(copy));
  }
  return copies;
}
