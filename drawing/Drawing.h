#pragma once

#include "drawing/DrawingGlobals.h"
#include "drawing/Polygons.h"

#include <QImage>
#include <QString>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

struct TPageRects;

// What an undo snapshot undoes; its caption names it (UndoActionCaption).
enum : int32_t {
  uaAddObject = 0,
  uaCreateLine = 1,
  uaCreateArrow = 2,
  uaCreatePolygon = 3,
  uaCreatePolyline = 4,
  uaCreateCircle = 5,
  uaCreateCurve = 6,
  uaCreateText = 7,
  uaCreateTube = 8,
  uaCreateSine = 9,
  uaMoveSelection = 10,
  uaEditNode = 11,
  uaResizeSelection = 12,
  uaDeleteNode = 13,
  uaGroupSelection = 14,
  uaUngroupSelection = 15,
  uaCreateRectangle = 16,
  uaFillColour = 17,
  uaLineColour = 18,
  uaLineStyle = 19,
  uaLineEndingStyle = 20,
  uaRotation = 21,
  uaReflection = 22,
  uaPaste = 23,
  uaDeleteSelection = 24,
  uaMoveBackOne = 25,
  uaMoveForwardOne = 26,
  uaMoveToBack = 27,
  uaMoveToFront = 28,
  uaConvertToClosedCurve = 29,
  uaConvertToOpenCurve = 30,
  uaConvertCurveToPolygon = 31,
  uaRemoveLabels = 32,
  uaAlignment = 33,
  uaConvertToPolygon = 34,
  uaConvertToOpenPolygon = 35,
  uaEditText = 36,
};

// "Undo" for an action without a caption of its own.
QString UndoActionCaption(int32_t Action);

// The editor's tools whose shapes AddRectShape lays out from the dragged rectangle.
enum : int32_t { tlCircle = 3, tlSine = 12, tlTubeBend = 13, tlGraphPaper = 16, tlStraightTube = 17 };

// A full copy of the drawing and its selection, taken before an edit.
class TUndoObject {
public:
  explicit TUndoObject(int32_t AAction) : Action(AAction) {}

  TShapeList Shapes;
  std::vector<TPolygon *> Selection;  // those of Shapes that were selected
  int32_t Action;
};

// A background picture that could not be read; what() is the reader's reason (UTF-8).
class EPictureError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// The open drawing: its shapes, the selection, the internal clipboard, the undo snapshots and the
// view. Shapes are in millimetres; the view shows them at Scale pixels per millimetre, scrolled by
// (ScrollX, ScrollY) pixels. Operations that take (X, Y) take view pixels. An index is a position
// in Shapes; an index out of range makes an operation do nothing. Every edit takes an undo
// snapshot first and marks the drawing changed.
class TDrawing {
public:
  // Canvas is the picture the editor shows; Redraw replaces it.
  explicit TDrawing(QImage &ACanvas) : Canvas(ACanvas) {}
  TDrawing(const TDrawing &) = delete;
  TDrawing &operator=(const TDrawing &) = delete;

  TShapeList Shapes;                  // back to front
  std::vector<TPolygon *> Selection;  // shapes of Shapes, in the order they were selected
  QImage &Canvas;
  float Scale = 10;
  int32_t ViewWidth = 0;
  int32_t ViewHeight = 0;
  int32_t ScrollX = 0;
  int32_t ScrollY = 0;
  bool ShowGrid = true;
  TMMArray NewPoints;    // of the polygon or polyline being drawn
  int32_t Tool = 0;      // the editor's current tool
  uint8_t NodeMode = 0;  // the selection shows 0 handles, 1 nodes, other values nothing
  TShapeList ClipList;
  std::vector<std::unique_ptr<TUndoObject>> UndoStack;  // oldest first
  bool MoveUndoPending = false;                         // the next MoveSelection takes a snapshot first
  int32_t UndoDepth = 10;                               // the stack is trimmed when it reaches this count
  QImage BackPicture;                                   // null when there is none
  float BackPicX = 0;                                   // top-left of the picture, millimetres
  float BackPicY = 0;
  float CentreX = 100;  // the rotation centre, millimetres
  float CentreY = 100;
  bool ShowCentre = false;

  // Untitled or saved, and changed since (dsUntitled .. dsSavedChanged). The drawing alone sets
  // it: an edit marks it changed, a save or a load saved, Clear untitled; the screen reads it.
  uint8_t DrawingState() const { return FDrawingState; }
  bool DrawingChanged() const { return FDrawingState == dsUntitledChanged || FDrawingState == dsSavedChanged; }
  // An untitled drawing becomes untitled and changed, a saved one saved and changed.
  void MarkDrawingChanged();

  // A new drawing, untitled: the snapshots go too; the clipboard and the background picture stay.
  void Clear();
  void ClearShapes();
  void ClearUndo() { UndoStack.clear(); }

  // Written to a temporary file and renamed over FileName; the drawing counts as saved only then.
  void SaveToFile(const QString &FileName);
  // Read into a new list first, so that a bad file leaves the drawing as it was; raises the
  // reader's error. A drawing loaded has no undo snapshots.
  void LoadFromFile(const QString &FileName);
  // The selection, back to front, at true size.
  void CopyAsMetafile() const;
  void ExportMetafile(const QString &FileName) const;

  void SetScale(float Value);
  // Every box at the current scale.
  void Rescale();
  // Paints the view into a white picture of ViewWidth x ViewHeight and makes it the Canvas:
  // background picture, grid, shapes, selection marks, rotation centre. Errors go to the
  // draw-error collector and leave the Canvas as it was.
  void Redraw();
  void DrawGrid(TCanvas &ACanvas) const;
  void DrawShapes(TCanvas &ACanvas, double AScale, int32_t OffsetX, int32_t OffsetY) const;
  void DrawSelection(TCanvas &ACanvas) const;

  TMMPoint PixelToMM(int32_t X, int32_t Y) const;
  TMMPoint PixelToCM(int32_t X, int32_t Y) const;
  TPoint MMToPixel(float X, float Y) const;
  // The scroll offset that puts P under the view pixel (X, Y).
  TPoint ScrollForPoint(const TMMPoint &P, int32_t X, int32_t Y) const;
  // To whole millimetres.
  void SnapToGrid(int32_t &X, int32_t &Y) const;
  // In view pixels; empty out of range.
  TRect ShapeRect(int Index) const;
  // Unions of the boxes, in pixels, not scrolled.
  TRect DrawingRect() const;
  TRect SelectionRect() const;
  // False when nothing is selected.
  bool SelectionMMBounds(TMMRect &R) const;

  // The topmost shape under the view pixel, -1 none. Lines drawn straight across or down are hit
  // within 4 pixels; groups, lines and curves by their box, other shapes by their outline.
  int ShapeAt(int32_t X, int32_t Y) const;
  // The position in Selection of the topmost selected shape whose box is hit, -1 none.
  int SelectedAt(int32_t X, int32_t Y) const;
  // The sizing handle under the pixel, ShapeIndex its shape; -2 a handle that cannot be dragged,
  // -1 none (a selected text ends the search).
  int HandleAt(int32_t X, int32_t Y, int &ShapeIndex) const;
  // The first node under the pixel, from the top; without one -1 and ShapeIndex the shape there.
  int NodeHit(int32_t X, int32_t Y, int &ShapeIndex) const;
  // 19 when the rotation centre is shown and the pixel lies within 5 pixels of it, -1 otherwise.
  int CentreHit(int32_t X, int32_t Y) const;
  // Adds the shapes whose boxes meet the rectangle of the two pixels.
  void SelectInRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

  int ShapeCount() const { return int(Shapes.size()); }
  int SelectedCount() const { return int(Selection.size()); }
  int ClipCount() const { return int(ClipList.size()); }
  bool IsSelected(const TPolygon *Shape) const;
  // The selected shapes as they are stacked, bottom first.
  std::vector<TPolygon *> SelectionInDrawingOrder() const;
  void ToggleSelected(int Index);
  void SelectAll();
  void ClearSelection();
  // The position in Selection of the first group, -1 none.
  int SelectedGroup() const;
  // A line, polyline or curve is selected.
  bool SelectionHasLines() const;
  int GetSelectedNode(int Index) const;
  void SetSelectedNode(int Index, int Node);
  int ShapeKind(int Index) const;
  void SetShapeKind(int Index, int32_t Kind);
  // The shape's points in view pixels; empty out of range.
  TPointArray GetShapePixels(int Index) const;

  // Point Index of the polygon being drawn, the points after it dropped.
  void SetNewPoint(int32_t X, int32_t Y, int Index);
  TPointArray GetNewPoints() const;
  // A shape of NewPoints, selected alone; false with fewer than two points.
  bool AddPolyShape(int32_t Kind, const TBrush &ABrush, const TPen &APen);
  // The shape of the tool laid out in the dragged rectangle R; the selection stays.
  void AddRectShape(const TRect &R, int32_t ATool, const TPen &APen, const TBrush &ABrush);
  // Selected alone; nothing when both ends are the same pixel.
  void AddLine(uint8_t LineEnd, TPoint Start, TPoint End, const TPen &APen);
  void AddCurve(TPoint Start, TPoint End, const TPen &APen);
  // A text with its top-left corner at the pixel, its font two points larger than AFont (the
  // dialog shows two points less); added to the selection.
  void AddText(const QString &AText, const TFont &AFont, int32_t X, int32_t Y);
  // New text and font for a text shape; its anchor and its angle stay. Other shapes stay as
  // they are.
  void EditText(const QString &AText, const TFont &AFont, int Index);
  // False, and nothing set, out of range.
  bool GetText(int Index, QString &AText, TFont &AFont) const;
  // A copy of a library shape, whose coordinates count from the pixel, selected alone.
  void AddLibraryShape(const TPolygon *Shape, int32_t X, int32_t Y);

  // A group's children take the fill, a text takes it as its colour; clNone clears the brush.
  void SetFillColour(TColor Colour);
  void SetLineColour(TColor Colour);
  void SetLineStyle(TPenStyle Style);
  void SetLineStyleWidth(TPenStyle Style, int32_t Width);
  void SetLineEnd(uint8_t Value);
  // A graph paper's spacing in millimetres and its major lines: 0 none, 1 every 5, 2 every 10.
  // Out of range 10 and 0.
  void GetGridSpacing(int Index, int32_t &Spacing, int32_t &Major) const;
  void SetGridSpacing(int Index, int32_t Spacing, int32_t Major);

  // The selected shapes, as they are stacked, into one group on top, which becomes the selection.
  void GroupSelection();
  // The members of the selected groups go on top, selected.
  void UngroupSelection();
  void DeleteSelection();
  // Frees the selected texts and the texts in selected groups; a group left empty goes too.
  void RemoveLabels();
  void BringToFront();
  void SendToBack();
  // One layer up or down; selected shapes next to each other move together.
  void MoveForward();
  void MoveBackward();

  // Copies of the selected shapes, as they are stacked.
  void CopySelection();
  // Copies of the clipboard 2 mm right and down, selected.
  void Paste();
  // Copies of the clipboard where they were, selected; no snapshot (the caller takes it).
  void PasteInPlace();

  // At most UndoDepth - 1 snapshots are kept.
  void PushUndo(int32_t Action);
  // The newest snapshot replaces the shapes and the selection; there is no redo.
  void Undo();
  bool CanUndo() const { return !UndoStack.empty(); }
  QString UndoCaption() const;

  // Raises EPictureError and keeps the old picture when the file cannot be read or is not a
  // regular file.
  void LoadBackPicture(const QString &FileName);
  void ClearBackPicture();
  bool HasBackPicture() const { return !BackPicture.isNull(); }
  void SetCentre(int32_t X, int32_t Y);

  // By (DX, DY) pixels; the snapshot only when MoveUndoPending, which is then cleared.
  void MoveSelection(int32_t DX, int32_t DY);
  // To the box R in view pixels that a handle drag made.
  void ResizeShapeTo(int Index, const TRect &R);
  // The shape's points from view pixels, as a node drag left them. Points whose pixel did not
  // change keep their millimetres.
  void SetShapePixels(int Index, const TPointArray &Points);
  // The selected node; a shape of two points goes whole.
  void DeleteNode(int Index);
  // The selected anchor with its control points; a curve of four points goes whole.
  void DeleteCurveNode(int Index);
  void InsertNode(int Index, int Node);
  void InsertCurveNode(int Index, int Node);
  // A last segment back to the first point.
  void CloseCurve(int Index);
  // Each shape about its own centre, or all about the rotation centre. ToCopy first puts copies
  // of the selection in its place and turns those; one snapshot covers both.
  void RotateSelection(double Angle);
  void RotateSelectionAboutCentre(double Angle, bool ToCopy = false);
  void MirrorSelection(bool Vertical);
  // About the centre of the selection's box.
  void ScaleSelection(int32_t Percent, bool ToCopy = false);
  // To the first selected shape: 1 centres, 2 centres on a vertical line, 3 on a horizontal
  // line, 4 left, 5 right, 6 top, 7 bottom edges; other modes move nothing.
  void AlignSelection(int32_t Mode);
  void ConvertToPolygon(int Index);
  bool ConvertToCurve(int Index, bool Closed);
  bool ConvertCurveToPolygon(int Index, bool Closed);
  // Ellipses only, at least three corners.
  bool ConvertToRegular(int Index, int Sides);
  bool ConvertToStar(int Index, int Points);

  // Cut-out patterns in millimetres about the centre (CX, CY), each added on top as the selection
  // alone. Fewer than three sides add nothing.
  // N corners at radius R, the side from the first corner to the second upright on the right of
  // the centre; the rotation centre moves to the centre.
  void AddRegularPolygon(int N, float CX, float CY, float R);
  // A group of that polygon and a glue tab T deep standing outwards on every side.
  void AddTabbedPolygon(int N, float CX, float CY, float R, float T);
  // The net of a pyramid roof of N faces sloping at 30 degrees over a base of sides S, its apex at
  // the centre: faces in Colour1 and Colour2 by turns, each followed by the glue tab T deep on its
  // base (in its face's colour when ColourTabs, else unfilled), then the outline of the flap that
  // closes the roof. The rotation centre stays.
  void AddRoundaboutTop(int N, TColor Colour1, float CX, float CY, float S, float T, TColor Colour2, bool ColourTabs);

  // The selected shapes, stacked as on the screen, printed as PrintDrawing prints a drawing
  // (DrawingPrint.h).
  void PrintSelection(TCanvas &ACanvas, const TPageRects &R, const QString &UserName, int Layout) const;

private:
  uint8_t FDrawingState = dsUntitled;
  TPolygon *Shape(int Index) const;
  int IndexOf(const TPolygon *Shape) const;
  void Select(TPolygon *Shape);
  void SelectOnly(TPolygon *Shape);
  void StartEdit(int32_t Action);
  void BeginTransform(int32_t Action, bool ToCopy);
  void RotateSelected(const std::optional<TMMPoint> &Centre, double Angle);
  std::unique_ptr<TPolygon> TakeShape(TPolygon *Shape);
  TPolygon &Append(std::unique_ptr<TPolygon> Shape);
  void FitToScale(TPolygon &Shape) const;
  void UpdateBoxes(TPolygon &Shape) const;
  void MoveShape(TPolygon &Shape, double DX, double DY) const;
  void SetTextBox(TPolygon &Shape, const TMMPoint &Anchor) const;
  void DrawBackPicture(TCanvas &ACanvas) const;
  void DrawCentre(TCanvas &ACanvas) const;
};

// The radius of the circle through the base corners of the roof that AddRoundaboutTop makes of N
// faces with base sides S.
double RoundaboutBaseRadius(int N, double S);
