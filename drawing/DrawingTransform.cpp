/*
 * Edits TDrawing's shapes in place: moving, resizing, node editing, rotation, mirroring, scaling,
 * alignment and conversion between kinds. Edits open their undo step before changing anything,
 * through StartEdit, BeginTransform or the pending move step. Methods taking an index return with
 * no step when Shape(Index) finds nothing or the input is refused. After points change, boxes and
 * handles are recomputed at the drawing's Scale, and groups go through their own routines.
 */
#include "drawing/Drawing.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/ShapeGeometry.h"

#include <optional>

namespace {

// How far a shape with the box b moves to line up with the reference box r0.
TMMPoint AlignOffset(int32_t mode, const TMMRect &r0, const TMMRect &b)
{
  // Mode 1 matches both centres, 2 and 3 match one centre, and 4 to 7 match the left, right, top
  // or bottom edge. With r0 from 0 to 10 and b from 20 to 24, cx = (10 - 44) / 2 = -17, which
  // moves b to 3..7, centred on 5.
  const float cx = ((r0.Right + r0.Left) - (b.Right + b.Left)) / 2;
  const float cy = ((r0.Top + r0.Bottom) - (b.Top + b.Bottom)) / 2;
  switch (mode) {
  case 1:
    return {cx, cy};
  case 2:
    return {cx, 0};
  case 3:
    return {0, cy};
  case 4:
    return {r0.Left - b.Left, 0};
  case 5:
    return {r0.Right - b.Right, 0};
  case 6:
    return {0, r0.Top - b.Top};
  case 7:
    return {0, r0.Bottom - b.Bottom};
  default:
    return {0, 0};
  }
}

TMMRect ScaleBox(const TMMRect &b, float f, const TMMPoint &c)
{
  // Each edge moves to f times its distance from c; f = 2 about the origin takes 1..3 to 2..6.
  return {c.X + f * (b.Left - c.X), c.Y + f * (b.Top - c.Y), c.X + f * (b.Right - c.X), c.Y + f * (b.Bottom - c.Y)};
}

}  // namespace

void TDrawing::MoveSelection(int32_t DX, int32_t DY)
{
  // Only the first move after the flag is set pushes an undo step; later moves join that step.
  if (MoveUndoPending) {
    PushUndo(uaMoveSelection);
    MoveUndoPending = false;
  }
  for (TPolygon *shape : Selection)
    MoveShape(*shape, DX / double(Scale), DY / double(Scale));
  MarkDrawingChanged();
}

void TDrawing::ResizeShapeTo(int Index, const TRect &R)
{
  TPolygon *shape = Shape(Index);
  if (!shape)
    return;
  StartEdit(uaResizeSelection);
  if (shape->Kind == skGroup)
    ResizeGroup(*shape, R, ScrollX, ScrollY, Scale);
  else
    ResizeShape(*shape, R, ScrollX, ScrollY, Scale);
}

void TDrawing::SetShapePixels(int Index, const TPointArray &Points)
{
  TPolygon *shape = Shape(Index);
  if (!shape || Points.empty())
    return;
  StartEdit(uaEditNode);
  const TPointArray before = shape->GetDevicePoints(ScrollX, ScrollY, Scale);
  if (before.size() != Points.size())
    shape->SetPointCount(int(Points.size()));
  // With an equal count, only points that differ from the current pixels are rewritten. Unmoved
  // points keep their exact millimetres instead of being rounded through pixels.
  for (size_t i = 0; i < Points.size(); ++i)
    if (before.size() != Points.size() || Points[i] != before[i])
      shape->Points[i] = PixelToMM(Points[i].X, Points[i].Y);
  UpdateBoxes(*shape);
}

void TDrawing::DeleteNode(int Index)
{
  TPolygon *shape = Shape(Index);
  if (!shape)
    return;
  StartEdit(uaDeleteNode);
  // A two-point shape is taken out whole instead of losing a node.
  if (shape->PointCount() == 2) {
    TakeShape(shape);
    return;
  }
  DeletePolyNode(*shape);
  UpdateBoxes(*shape);
}

void TDrawing::DeleteCurveNode(int Index)
{
  TPolygon *shape = Shape(Index);
  if (!shape)
    return;
  StartEdit(uaDeleteNode);
  // A four-point shape is taken out whole instead of losing a node.
  if (shape->PointCount() == 4) {
    TakeShape(shape);
    return;
  }
  ::DeleteCurveNode(*shape);
  UpdateBoxes(*shape);
}

void TDrawing::InsertNode(int Index, int Node)
{
  TPolygon *shape = Shape(Index);
  if (!shape || Node < 0 || Node >= shape->PointCount())
    return;
  StartEdit(uaEditNode);
  InsertPolyNode(*shape, Node);
  UpdateBoxes(*shape);
}

void TDrawing::InsertCurveNode(int Index, int Node)
{
  TPolygon *shape = Shape(Index);
  if (!shape || !IsCurveAnchor(*shape, Node))
    return;
  StartEdit(uaEditNode);
  ::InsertCurveNode(*shape, Node);
  UpdateBoxes(*shape);
}

void TDrawing::CloseCurve(int Index)
{
  TPolygon *shape = Shape(Index);
  if (!shape || shape->PointCount() == 0)
    return;
  StartEdit(uaEditNode);
  ::InsertCurveNode(*shape, shape->PointCount() - 1);
  shape->Points.back() = shape->Points.front();
  UpdateBoxes(*shape);
  shape->Kind = skClosedChainConverted;
  shape->SelectedNode = -1;
}

void TDrawing::RotateSelection(double Angle)
{
  StartEdit(uaRotation);
  RotateSelected(std::nullopt, Angle);
}

void TDrawing::RotateSelectionAboutCentre(double Angle, bool ToCopy)
{
  BeginTransform(uaRotation, ToCopy);
  RotateSelected(TMMPoint{CentreX, CentreY}, Angle);
}

// About the point, or each shape about the centre of its own box.
void TDrawing::RotateSelected(const std::optional<TMMPoint> &Centre, double Angle)
{
  // Without a given centre, each shape turns about its own box centre, read before the shape
  // moves.
  for (TPolygon *shape : Selection) {
    const TMMRect &b = shape->MMBounds;
    const TMMPoint c = Centre.value_or(TMMPoint{(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2});
    if (shape->Kind == skGroup) {
      RotateGroupAbout(*shape, Scale, c.X, c.Y, Angle);
      UpdateGroupBounds(*shape, Scale);
    } else {
      RotateShapeAbout(*shape, c.X, c.Y, Angle);
      shape->UpdateBounds(Scale);
    }
    shape->UpdateHandles();
  }
}

void TDrawing::MirrorSelection(bool Vertical)
{
  StartEdit(uaReflection);
  for (TPolygon *shape : Selection)
    MirrorShape(*shape, Vertical, Scale);
}

void TDrawing::ScaleSelection(int32_t Percent, bool ToCopy)
{
  if (Selection.empty())
    return;
  BeginTransform(uaResizeSelection, ToCopy);
  TMMRect b;
  SelectionMMBounds(b);
  const TMMPoint c{(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2};
  // Percent 150 gives f = 1.5, applied about the centre of the whole selection's box.
  const float f = float(Percent * 0.01);
  const TAffineMatrix m = ScaleMatrix(f, f, c.X, c.Y);
  for (TPolygon *shape : Selection) {
    if (shape->Kind != skGroup) {
      TransformShape(*shape, m, Scale);
      continue;
    }
    TransformGroup(*shape, m, Scale);
    // A group's box is scaled from its old box about the same centre, not rebuilt from its
    // children.
    shape->SetBoundsFromRect(ScaleBox(shape->MMBounds, f, c), Scale);
    shape->UpdateHandles();
  }
  Redraw();
}

void TDrawing::AlignSelection(int32_t Mode)
{
  if (Selection.empty())
    return;
  StartEdit(uaAlignment);
  // Clearing the pending flag means the next MoveSelection pushes no undo step of its own.
  MoveUndoPending = false;
  // The first selected shape is the reference and does not move.
  const TMMRect reference = Selection.front()->MMBounds;
  for (size_t i = 1; i < Selection.size(); ++i) {
    const TMMPoint d = AlignOffset(Mode, reference, Selection[i]->MMBounds);
    MoveShape(*Selection[i], d.X, d.Y);
  }
  Redraw();
}

void TDrawing::ConvertToPolygon(int Index)
{
  TPolygon *shape = Shape(Index);
  if (!shape)
    return;
  StartEdit(uaConvertToPolygon);
  shape->SetKind(skPolygon);
}

bool TDrawing::ConvertToCurve(int Index, bool Closed)
{
  TPolygon *shape = Shape(Index);
  // Fewer than two points is refused with false and no undo step.
  if (!shape || shape->PointCount() < 2)
    return false;
  StartEdit(Closed ? uaConvertToClosedCurve : uaConvertToOpenCurve);
  PolygonToCurve(*shape, Closed);
  shape->UpdateBounds(Scale);
  return true;
}

bool TDrawing::ConvertCurveToPolygon(int Index, bool Closed)
{
  TPolygon *shape = Shape(Index);
  if (!shape)
    return false;
  StartEdit(uaConvertCurveToPolygon);
  CurveToPolygon(*shape, Closed);
  shape->UpdateBounds(Scale);
  return true;
}

bool TDrawing::ConvertToRegular(int Index, int Sides)
{
  TPolygon *shape = Shape(Index);
  // Only ellipses are converted, and they need at least 3 sides.
  if (!shape || shape->Kind != skEllipse || Sides < 3)
    return false;
  StartEdit(uaConvertToPolygon);
  MakeRegularPolygon(*shape, Sides);
  shape->UpdateBounds(Scale);
  return true;
}

bool TDrawing::ConvertToStar(int Index, int Points)
{
  TPolygon *shape = Shape(Index);
  if (!shape || shape->Kind != skEllipse || Points < 3)
    return false;
  StartEdit(uaConvertToPolygon);
  MakeStarPolygon(*shape, Points);
  shape->UpdateBounds(Scale);
  return true;
}
