/*
 * Turns the mouse, wheel and key events on the drawing area Pic and the palette PalPic into
 * drawing edits, keeping a mouse state machine in MouseState. eventFilter runs DrawingAreaEvent
 * through Commands(). Presses are dispatched by the current tool, and moves and releases by
 * MouseState. For rubber bands, resizes and node drags, presses and moves change only preview
 * state (StartX/StartY, CurX/CurY, DragRect, NodePoints), which DrawOverlay paints over the
 * picture; the release commits it to Drawing. The free functions supply the resize maths, the sine
 * and tube-bend rubber shapes, and which nodes move with a dragged node.
 */
#include "drawing/MainLite.h"

#include "platform/ui/Commands.h"

#include "drawing/KyPaintbox.h"
#include "drawing/MainLiteHelpers.h"
#include "drawing/Text.h"
#include "drawing/ZqPanels.h"
#include "platform/gdi/PainterCanvas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kArcFactor = 0.5522847498308;
constexpr double kSineStep = 0.17453292;  // ten degrees
constexpr int32_t skArrowLine = 11;       // a two-point line of older drawings

// Kinds whose nodes the node pop-up edits: polygons and polylines, and curve chains.
bool IsPolyKind(int32_t Kind)
{
  // These kinds decide whether the node menu and the add and delete commands use polygon or
  // curve-chain node calls.
  return Kind == skPolygon || Kind == skRectangle || Kind == skPolyline || Kind == skOpenPolygon;
}
bool IsChainKind(int32_t Kind)
{
  return Kind == skOpenChain || Kind == skClosedChain || Kind == skClosedChainConverted || Kind == skFilledOpenChain;
}

TRect Normalised(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
  // Corners given in either order yield the same rect, so dragging up or left works like dragging
  // down and right.
  return {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
}

void DrawSquare(TCanvas &Canvas, TPoint P, int Reach)
{
  // Reach is half the side: Reach 3 draws a box 6 pixels across, centred on P.
  Canvas.Rectangle(P.X - Reach, P.Y - Reach, P.X + Reach, P.Y + Reach);
}

// The complete Bezier segments of Points[First..Last].
void DrawBezier(TCanvas &Canvas, const TPointArray &Points, size_t First, size_t Last)
{
  // Last is clamped to the final point, so asking for 0..12 of 7 points draws from 0..6.
  Last = std::min(Last, Points.size() - 1);
  if (Last < First + 3)
    return;
  // Only whole segments of three points after the start are kept. First 0 with Last 6 gives 7
  // points; with Last 5 it gives 4 points, dropping the incomplete second segment.
  const size_t count = (Last - First) / 3 * 3 + 1;
  Canvas.PolyBezier(
      TPointArray(Points.begin() + std::ptrdiff_t(First), Points.begin() + std::ptrdiff_t(First + count)));
}

}  // namespace

void DrawLine(TCanvas &Canvas, TPoint A, TPoint B)
{
  Canvas.MoveTo(A.X, A.Y);
  Canvas.LineTo(B.X, B.Y);
}

// Any value that is not a handle, including -1 for no handle, starts a move.
int StateForHandle(int Handle)
{
  switch (Handle) {
  case hTopLeft:
    return msResizeTopLeft;
  case hTop:
    return msResizeTop;
  case hTopRight:
    return msResizeTopRight;
  case hRight:
    return msResizeRight;
  case hBottomRight:
    return msResizeBottomRight;
  case hBottom:
    return msResizeBottom;
  case hBottomLeft:
    return msResizeBottomLeft;
  case hLeft:
    return msResizeLeft;
  default:
    return msMove;
  }
}

// Diagonal handles get the diagonal arrow of their corner. The default matches StateForHandle's
// move.
Qt::CursorShape HandleCursor(int Handle)
{
  switch (Handle) {
  case hTopLeft:
  case hBottomRight:
    return Qt::SizeFDiagCursor;
  case hTop:
  case hBottom:
    return Qt::SizeVerCursor;
  case hTopRight:
  case hBottomLeft:
    return Qt::SizeBDiagCursor;
  case hRight:
  case hLeft:
    return Qt::SizeHorCursor;
  default:
    return Qt::SizeAllCursor;
  }
}

TRect ResizedRect(const TRect &R, int State, int32_t X, int32_t Y, bool Shift)
{
  TRect r = R;
  // k is width over height, or 1 for a rect with no area. With Shift held at a corner, it keeps
  // the shape's proportions.
  const double k = r.Height() > 0 && r.Width() > 0 ? double(r.Width()) / r.Height() : 1;
  switch (State) {
  case msResizeLeft:
    r.Left = X;
    break;
  case msResizeRight:
    r.Right = X;
    break;
  case msResizeTop:
    r.Top = Y;
    break;
  case msResizeBottom:
    r.Bottom = Y;
    break;
  case msResizeTopLeft:
    r.Left = X;
    // With Shift, the top is worked out from X. A 100×50 rect (k 2) whose left is dragged to 20
    // pixels inside it gets Top = Bottom − 40. Once the corner crosses the opposite side, Y is
    // used as it is.
    r.Top = Shift && X < r.Right && Y < r.Bottom ? r.Bottom - Round((r.Right - X) / k) : Y;
    break;
  case msResizeTopRight:
    r.Right = X;
    r.Top = Shift && X > r.Left && Y < r.Bottom ? r.Bottom - Round((X - r.Left) / k) : Y;
    break;
  case msResizeBottomLeft:
    r.Left = X;
    r.Bottom = Shift && X < r.Right && Y > r.Top ? r.Top + Round((r.Right - X) / k) : Y;
    break;
  case msResizeBottomRight:
    r.Right = X;
    r.Bottom = Shift && X > r.Left && Y > r.Top ? r.Top + Round((X - r.Left) / k) : Y;
    break;
  default:
    break;
  }
  return r;
}

TPointArray SinePreview(TPoint Start, TPoint Cur)
{
  TPointArray points;
  // 37 points over 36 steps of ten degrees give one full sine period from Start.X to Cur.X. The
  // curve is centred between the two Ys, with half their gap as its amplitude.
  for (int i = 0; i <= 36; ++i)
    points.push_back({Start.X + Round(i * ((Cur.X - Start.X) / 36.0)),
                      (Start.Y + Cur.Y) / 2 + Round(std::sin(i * kSineStep) * ((Cur.Y - Start.Y) / 2.0))});
  return points;
}

TPointArray TubeBendPreview(TPoint Start, TPoint Cur)
{
  // The outer arc runs from the box's bottom-left to its top-right. The inner arc is inset by a
  // quarter of the horizontal drag, so a drag from (0,0) to (80,80) gives an inner arc from
  // (80,20) to (20,80). Repeating the corner points makes the joining segments straight.
  const int32_t r = std::max(Start.X, Cur.X), l = std::min(Start.X, Cur.X);
  const int32_t b = std::max(Start.Y, Cur.Y), t = std::min(Start.Y, Cur.Y);
  const int32_t w = (Cur.X - Start.X) / 4, l2 = l + w, t2 = t + w;
  const TPoint outerStart{l, b}, outerEnd{r, t}, innerStart{r, t2}, innerEnd{l2, b};
  return {outerStart,
          {l, b - Round((b - t) * kArcFactor)},
          {r - Round((r - l) * kArcFactor), t},
          outerEnd,
          outerEnd,
          innerStart,
          innerStart,
          {r - Round((r - l2) * kArcFactor), t2},
          {l2, b - Round((b - t2) * kArcFactor)},
          innerEnd,
          innerEnd,
          outerStart,
          outerStart};
}

// Returns nullopt when that node of that kind may not be dragged, and an empty list when it moves
// alone; a node out of range is never draggable. On a 13-point ellipse, node 0 carries 12 and node
// 12 carries 0. On a tube bend, node 0 carries 10–12, node 3 carries 4–5, and nodes 1, 2 and 6–9
// move alone. Curves and chains need at least 4 points, and the ends of a converted closed chain
// move together.
std::optional<std::vector<int>> NodeFollowers(int32_t Kind, int Node, int Count)
{
  if (Node < 0 || Node >= Count)
    return std::nullopt;
  switch (Kind) {
  case skEllipse:
    if (Count == 13 && (Node == 0 || Node == 12))
      return std::vector<int>{12 - Node};
    return std::vector<int>{};
  case skTubeBend:
    if (Count != 13)
      return std::nullopt;
    if (Node == 0)
      return std::vector<int>{10, 11, 12};
    if (Node == 3)
      return std::vector<int>{4, 5};
    if (Node <= 3 || (Node >= 6 && Node <= 9))
      return std::vector<int>{};
    return std::nullopt;
  case skCurve:
    return Count >= 4 ? std::optional(std::vector<int>{}) : std::nullopt;
  case skClosedChainConverted:
    if (Count < 4)
      return std::nullopt;
    if (Node == 0 || Node == Count - 1)
      return std::vector<int>{Count - 1 - Node};
    return std::vector<int>{};
  case skOpenChain:
  case skClosedChain:
  case skFilledOpenChain:
    return Count >= 4 ? std::optional(std::vector<int>{}) : std::nullopt;
  default:
    return std::vector<int>{};
  }
}

void TMainDrawFrm::SetDrawStyle(QAction *Sender)
{
  // The action's data holds the tool number.
  Drawing->Tool = Sender->data().toInt();
  Sender->setChecked(true);
  // Changing tool while a polygon is being clicked out ends that entry and releases the pointer
  // grab.
  if (MouseState == msPolygon) {
    ConfineCursor(false);
    MouseState = msIdle;
  }
  const int32_t tool = Drawing->Tool;
  Pic->setCursor(ToolCursor(tool));
  // The select and node tools keep the selection. The zoom and dropper tools keep both the
  // selection and NodeMode. Every other tool clears the selection and sets NodeMode to 1 only for
  // the curve tool.
  if (tool == tlSelect)
    Drawing->NodeMode = 0;
  else if (tool == tlNode)
    Drawing->NodeMode = 1;
  else if (tool != tlZoom && tool != tlDropper) {
    Drawing->ClearSelection();
    Drawing->NodeMode = tool == tlCurve ? 1 : 0;
  }
  Redraw();
  Pic->setStatusTip(ToolHint(tool));
}

void TMainDrawFrm::DeleteNode1Click()
{
  // The hot shape's kind picks polygon or chain node deletion; other kinds are left alone, but the
  // hot shape is forgotten either way.
  const int32_t kind = Drawing->ShapeKind(HotShape);
  if (IsPolyKind(kind))
    Drawing->DeleteNode(HotShape);
  else if (IsChainKind(kind))
    Drawing->DeleteCurveNode(HotShape);
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::Addnode1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  const int node = Drawing->GetSelectedNode(HotShape);
  if (IsPolyKind(kind))
    Drawing->InsertNode(HotShape, node);
  else if (IsChainKind(kind))
    Drawing->InsertCurveNode(HotShape, node);
  // The cached node pixels are dropped because the shape's nodes have moved.
  NodePoints.clear();
  Redraw();
}

void TMainDrawFrm::MoveByKey(int32_t DX, int32_t DY)
{
  if (Drawing->SelectedCount() == 0)
    return;
  Drawing->MoveUndoPending = true;  // one snapshot a key
  Drawing->MoveSelection(DX, DY);
}

void TMainDrawFrm::MoveBackPicture(float DX, float DY)
{
  Drawing->BackPicX += DX;
  Drawing->BackPicY += DY;
}

void TMainDrawFrm::ArrowKeyMove(int &Key, Qt::KeyboardModifiers Shift)
{
  int dx = 0, dy = 0;
  switch (Key) {
  case Qt::Key_Left:
    dx = -1;
    break;
  case Qt::Key_Right:
    dx = 1;
    break;
  case Qt::Key_Up:
    dy = -1;
    break;
  case Qt::Key_Down:
    dy = 1;
    break;
  default:
    return;
  }
  // With Ctrl and a background picture, the picture moves by 5 a press. Otherwise the selection
  // moves 1 pixel, or 5 with Shift.
  if (Shift & Qt::ControlModifier && Drawing->HasBackPicture())
    MoveBackPicture(5.0f * dx, 5.0f * dy);
  else {
    const int step = Shift & Qt::ShiftModifier ? 5 : 1;
    MoveByKey(step * dx, step * dy);
  }
  // Key is set to 0 through the reference once an arrow has acted. Other keys return early and
  // keep their value.
  Key = 0;
  Redraw();
}

void TMainDrawFrm::PicKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
  if (Key == Qt::Key_Delete) {
    Drawing->DeleteSelection();
    ForgetHotShape();
    Redraw();
    return;
  }
  // Only keypad digits move things: 2, 4, 6 and 8 move down, left, right and up. The selection
  // moves 5 pixels a press, or the background picture moves 0.1 with Ctrl.
  if (!(Shift & Qt::KeypadModifier))
    return;
  int dx = 0, dy = 0;
  switch (Key) {
  case Qt::Key_2:
    dy = 1;
    break;
  case Qt::Key_4:
    dx = -1;
    break;
  case Qt::Key_6:
    dx = 1;
    break;
  case Qt::Key_8:
    dy = -1;
    break;
  default:
    return;
  }
  if (Shift & Qt::ControlModifier && Drawing->HasBackPicture())
    MoveBackPicture(0.1f * dx, 0.1f * dy);
  else
    MoveByKey(5 * dx, 5 * dy);
  Redraw();
}

void TMainDrawFrm::PicClick()
{
  Pic->setFocus();
}

void TMainDrawFrm::PicPaint()
{
  Pic->update();
}

void TMainDrawFrm::PicMouseWheel(int Delta, QPoint MousePos)
{
  // A zero delta is ignored. A positive delta is passed to ZoomStep as true.
  if (Delta == 0)
    return;
  ZoomStep(MousePos.x(), MousePos.y(), Delta > 0);
  // While a polygon is being entered, the rubber line's end is kept at the pointer after the zoom.
  if (MouseState == msPolygon) {
    CurX = MousePos.x();
    CurY = MousePos.y();
  }
}

void TMainDrawFrm::ConfineCursor(bool On)
{
  // The grab is released only when Pic holds it, so another widget's grab is never dropped here.
  if (On)
    Pic->grabMouse();
  else if (QWidget::mouseGrabber() == Pic)
    Pic->releaseMouse();
}

bool TMainDrawFrm::eventFilter(QObject *Watched, QEvent *Event)
{
  // The mouse and the keys on the drawing and the palette give the user's commands too.
  bool handled = false;
  Commands().Run([&] { handled = DrawingAreaEvent(Watched, Event); });
  return handled;
}

bool TMainDrawFrm::DrawingAreaEvent(QObject *Watched, QEvent *Event)
{
  // Palette events are handled and then passed on. X is measured from the first cell by
  // subtracting kPaletteLeft.
  if (Watched == PalPic) {
    if (Event->type() == QEvent::MouseButtonPress) {
      const auto *mouse = static_cast<QMouseEvent *>(Event);
      PalPicMouseDown(mouse->button(), mouse->position().toPoint().x() - kPaletteLeft, mouse->position().toPoint().y());
    } else if (Event->type() == QEvent::MouseMove) {
      const QPoint at = static_cast<QMouseEvent *>(Event)->position().toPoint();
      PalPicMouseMove(at.x(), at.y());
    }
    return false;
  }
  if (Watched != Pic)
    return QMainWindow::eventFilter(Watched, Event);
  switch (Event->type()) {
  case QEvent::MouseButtonPress:
  case QEvent::MouseButtonRelease:
  case QEvent::MouseMove: {
    const auto *mouse = static_cast<QMouseEvent *>(Event);
    QPoint at = mouse->position().toPoint();
    // While Pic holds the grab, points outside it are pulled to its edge: x −15 becomes 0, and x
    // of width+10 becomes width−1.
    if (QWidget::mouseGrabber() == Pic)
      at = QPoint(std::clamp(at.x(), 0, Pic->width() - 1), std::clamp(at.y(), 0, Pic->height() - 1));
    if (Event->type() == QEvent::MouseButtonPress) {
      PicClick();
      PicMouseDown(mouse->button(), mouse->modifiers(), at.x(), at.y());
    } else if (Event->type() == QEvent::MouseButtonRelease)
      PicMouseUp(mouse->button(), mouse->modifiers(), at.x(), at.y());
    else
      PicMouseMove(mouse->modifiers(), at.x(), at.y());
    // Mouse and wheel events are consumed here; key presses and resizes go on to Pic as well.
    return true;
  }
  case QEvent::Wheel: {
    const auto *wheel = static_cast<QWheelEvent *>(Event);
    PicMouseWheel(wheel->angleDelta().y(), wheel->position().toPoint());
    return true;
  }
  case QEvent::KeyPress: {
    const auto *key = static_cast<QKeyEvent *>(Event);
    PicKeyDown(key->key(), key->modifiers());
    return false;
  }
  case QEvent::Resize:
    PicWinResize();
    return false;
  default:
    return false;
  }
}

void TMainDrawFrm::Snap(int32_t &X, int32_t &Y) const
{
  // X and Y change only when the snap button is checked.
  if (SnapBtn->isChecked())
    Drawing->SnapToGrid(X, Y);
}

void TMainDrawFrm::StartSelectionRect(int32_t X, int32_t Y)
{
  StartX = CurX = X;
  StartY = CurY = Y;
  MouseState = msSelectRect;
  Pic->update();
}

void TMainDrawFrm::PicMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)
{
  switch (Drawing->Tool) {
  case tlSelect:
    SelectDown(Button, Shift, X, Y);
    break;
  case tlPolygon:
  case tlPolyline:
    PolyDown(Button, X, Y);
    break;
  case tlRectangle:
  case tlCircle:
  case tlSine:
  case tlTubeBend:
  case tlGraphPaper:
  case tlStraightTube:
    Snap(X, Y);
    StartX = CurX = X;
    StartY = CurY = Y;
    MouseState = msRubber;
    break;
  case tlLine:
  case tlArrow:
  case tlCurve:
    // A press while a line is already being drawn, or a press with any button but left, is
    // ignored; the line ends on release.
    if (MouseState != msIdle || Button != Qt::LeftButton)
      break;
    Snap(X, Y);
    StartX = CurX = X;
    StartY = CurY = Y;
    MouseState = Drawing->Tool == tlCurve ? msCurve : msLine;
    ConfineCursor(true);
    break;
  case tlText:
    TextDown(X, Y);
    break;
  case tlNode:
    NodeDown(Button, X, Y);
    break;
  case tlDropper:
    DropperDown(Button, X, Y);
    break;
  default:
    break;
  }
}

void TMainDrawFrm::PicMouseMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)
{
  const TMMPoint cm = Drawing->PixelToCM(X, Y);
  XYLabel->setText(QString::asprintf("x = %f y=%f", double(cm.X), double(cm.Y)));
  switch (MouseState) {
  // In the idle state only the select tool reacts, updating the hover cursor and hot shape.
  case msIdle:
    if (Drawing->Tool == tlSelect)
      SelectMove(Shift, X, Y);
    return;
  case msMove:
  case msMoveMany:
    Snap(X, Y);
    // The selection moves by the change since the last event, and the new point is then recorded,
    // so each snapped step stays on the grid.
    Drawing->MoveSelection(X - CurX, Y - CurY);
    CurX = X;
    CurY = Y;
    Redraw();
    return;
  case msNodeDrag:
    NodeMove(X, Y);
    return;
  case msCentreDrag:
    Snap(X, Y);
    Drawing->SetCentre(X, Y);
    Pic->update();
    return;
  case msSelectRect:
    CurX = X;
    CurY = Y;
    break;
  case msRubber:
    Snap(X, Y);
    CurX = X;
    CurY = Y;
    // Shift with the rectangle or circle tool makes the height equal the width. A start of (10,10)
    // with the pointer at (50,30) gives Cur (50,50).
    if (Shift & Qt::ShiftModifier && (Drawing->Tool == tlRectangle || Drawing->Tool == tlCircle))
      CurY = StartY + (CurX - StartX);
    break;
  case msPolygon:
  case msLine:
  case msCurve:
    Snap(X, Y);
    CurX = X;
    CurY = Y;
    break;
  default:
    // The resize states are tested as a range, so they must stay consecutive from msResizeLeft to
    // msResizeBottomRight.
    if (MouseState >= msResizeLeft && MouseState <= msResizeBottomRight) {
      Snap(X, Y);
      DragRect = ResizedRect(DragRect, MouseState, X, Y, Shift & Qt::ShiftModifier);
    }
    break;
  }
  Pic->update();
}

void TMainDrawFrm::PicMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
  // The zoom tool acts on release. A left release passes true to ZoomStep, and any other button
  // passes false.
  if (Drawing->Tool == tlZoom) {
    ZoomStep(X, Y, Button == Qt::LeftButton);
    return;
  }
  // The release point is snapped before any state uses it, so rectangles and lines end on the
  // grid.
  Snap(X, Y);
  switch (MouseState) {
  case msMove:
  case msMoveMany:
    MouseState = msIdle;
    Redraw();
    break;
  case msSelectRect:
    MouseState = msIdle;
    Drawing->SelectInRect(StartX, StartY, X, Y);
    Redraw();
    break;
  case msCentreDrag:
    MouseState = msIdle;
    break;
  // A right click set msPolygonEnded on the press, so the polygon is added on that button's
  // release.
  case msPolygonEnded:
    PolyUp();
    break;
  case msRubber:
    RectUp();
    break;
  case msLine:
  case msCurve:
    LineUp(X, Y);
    break;
  case msNodeDrag:
    NodeUp(X, Y);
    break;
  default:
    if (MouseState >= msResizeLeft && MouseState <= msResizeBottomRight) {
      MouseState = msIdle;
      // The resized frame from the drag is applied to the hot shape.
      Drawing->ResizeShapeTo(HotShape, DragRect);
      Redraw();
    }
    break;
  }
}

void TMainDrawFrm::SelectMove(Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
  // The centre marker takes priority over handles and shapes.
  if (Drawing->CentreHit(X, Y) != -1) {
    Pic->setCursor(Qt::PointingHandCursor);
    return;
  }
  HotHandle = Drawing->HandleAt(X, Y, HotShape);
  // When no handle is under the pointer, HotShape becomes the shape under it, or -1 for none.
  if (HotHandle == -1)
    HotShape = Drawing->ShapeAt(X, Y);
  const int selected = Drawing->SelectedCount();
  // Handles act only when exactly one shape is selected.
  if (selected > 1)
    HotHandle = -1;
  Pic->setCursor(selected == 1 && HotHandle >= 0 ? QCursor(HandleCursor(HotHandle)) : QCursor(Qt::ArrowCursor));
}

void TMainDrawFrm::SelectDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y)
{
  if (Drawing->CentreHit(X, Y) != -1) {
    MouseState = msCentreDrag;
    return;
  }
  SelectMove(Shift, X, Y);  // the shape and handle under the press, whatever moved before
  if (Button == Qt::RightButton) {
    PopupMenu(*ConvertPUM, {X, Y});
    return;
  }
  if (Button != Qt::LeftButton)
    return;
  // Ctrl toggles the shape under the pointer without starting a drag.
  if (Shift & Qt::ControlModifier) {
    if (HotShape != -1) {
      Drawing->ToggleSelected(HotShape);
      Drawing->NodeMode = 0;
      Redraw();
    }
    return;
  }
  // With at most one shape selected, a press selects only the hot shape. It then starts a resize
  // on a handle or a move otherwise; on empty space it starts a selection rectangle.
  if (Drawing->SelectedCount() < 2) {
    Drawing->ClearSelection();
    if (HotShape == -1) {
      Redraw();
      StartSelectionRect(X, Y);
      return;
    }
    DragRect = Drawing->ShapeRect(HotShape);
    // The starting frame is kept so the overlay can draw it in silver beside the new one.
    FResizeFrom = DragRect;
    Drawing->ToggleSelected(HotShape);
    Drawing->NodeMode = 0;
    Redraw();
    MouseState = StateForHandle(HotHandle);
    if (MouseState == msMove)
      BeginMove(X, Y);
    return;
  }
  // With several shapes selected, a press on one of them moves them all. A press elsewhere clears
  // the selection and starts a rectangle.
  if (Drawing->SelectedAt(X, Y) == -1) {
    Drawing->ClearSelection();
    Redraw();
    StartSelectionRect(X, Y);
    return;
  }
  DragRect = Drawing->ShapeRect(HotShape);
  MouseState = msMoveMany;
  BeginMove(X, Y);
}

// The pointer's steps are whole millimetres from a start that keeps the shape's top-left corner
// on the grid.
void TMainDrawFrm::BeginMove(int32_t X, int32_t Y)
{
  Snap(X, Y);
  int32_t left = DragRect.Left, top = DragRect.Top;
  Snap(left, top);
  // With a grid of 10, a left edge of 13 snaps to 10, and a pointer snapped to 30 gives StartX 33.
  // The first move to 30 then shifts the shape by −3, putting its left edge on the grid.
  StartX = CurX = X + (DragRect.Left - left);
  StartY = CurY = Y + (DragRect.Top - top);
  // One undo snapshot is taken for the whole drag.
  Drawing->MoveUndoPending = true;
}

void TMainDrawFrm::PolyDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
  // The first left press starts the polygon. Each later press with any button adds a point, and a
  // right press also marks it as ended.
  if (MouseState == msIdle && Button == Qt::LeftButton) {
    PointCount = 0;
    Snap(X, Y);
    Drawing->SetNewPoint(X, Y, 0);
    MouseState = msPolygon;
    StartX = CurX = X;
    StartY = CurY = Y;
    ConfineCursor(true);
  } else if (MouseState == msPolygon) {
    if (Button == Qt::RightButton)
      MouseState = msPolygonEnded;
    // PointCount counts the points after the first, so the nth added point is stored at index n.
    ++PointCount;
    Snap(X, Y);
    Drawing->SetNewPoint(X, Y, PointCount);
    CurX = X;
    CurY = Y;
  }
  Pic->update();
}

void TMainDrawFrm::PolyUp()
{
  ConfineCursor(false);
  MouseState = msIdle;
  PointCount = 0;
  // The polygon tool makes a closed polygon and the polyline tool an open one, using the current
  // brush and pen.
  Drawing->AddPolyShape(Drawing->Tool == tlPolygon ? skPolygon : skPolyline, NewBrush, NewPen);
  Drawing->NewPoints.clear();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::RectUp()
{
  MouseState = msIdle;
  const TRect r = Normalised(StartX, StartY, CurX, CurY);
  // A drag with no width or no height, such as a plain click, adds nothing.
  if (IsRectEmpty(r)) {
    Pic->update();
    return;
  }
  Drawing->AddRectShape(r, Drawing->Tool, NewPen, NewBrush);
  Drawing->ClearSelection();
  ForgetHotShape();
  // The new shape is taken to be the last one and is left selected.
  HotShape = Drawing->ShapeCount() - 1;
  Drawing->ToggleSelected(HotShape);
  // The graph paper tool is used once and then hands back to the select tool.
  if (Drawing->Tool == tlGraphPaper)
    SelectTool();
  Redraw();
}

void TMainDrawFrm::LineUp(int32_t X, int32_t Y)
{
  ConfineCursor(false);
  const bool curve = MouseState == msCurve;
  MouseState = msIdle;
  if (curve)
    Drawing->AddCurve({StartX, StartY}, {X, Y}, NewPen);
  else
    Drawing->AddLine(Drawing->Tool == tlArrow ? leArrowThreeQuarter : leNone, {StartX, StartY}, {X, Y}, NewPen);
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::TextDown(int32_t X, int32_t Y)
{
  // Cancelling the text dialog adds nothing.
  if (!ShowModal(*TextFrm))
    return;
  Drawing->AddText(TextFrm->MemoText(), TextFrm->MemoFont(), X, Y);
  ForgetHotShape();
  SelectTool();
  Redraw();
}

void TMainDrawFrm::NodeDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
  if (Button == Qt::RightButton) {
    const int32_t kind = Drawing->ShapeKind(HotShape);
    // The right-click node menu is offered only for polygon-like and chain shapes.
    if (HotShape != -1 && (IsPolyKind(kind) || IsChainKind(kind)))
      PopupMenu(*DeletePUM, {X, Y});
    return;
  }
  if (Button != Qt::LeftButton)
    return;
  Drawing->ClearSelection();
  NodePoints.clear();
  HotNode = Drawing->NodeHit(X, Y, HotShape);
  // A press away from any shape starts a selection rectangle instead.
  if (HotShape == -1) {
    Redraw();
    StartSelectionRect(X, Y);
    return;
  }
  Drawing->SetSelectedNode(HotShape, HotNode);
  Drawing->ToggleSelected(HotShape);
  Drawing->NodeMode = 1;
  Redraw();
  NodePoints = Drawing->GetShapePixels(HotShape);
  // A drag starts only for a node that NodeFollowers allows. Otherwise the shape is just selected
  // with its node marked.
  if (HotNode != -1 && NodeFollowers(Drawing->ShapeKind(HotShape), HotNode, int(NodePoints.size()))) {
    MouseState = msNodeDrag;
    Pic->update();
  }
}

void TMainDrawFrm::NodeMove(int32_t X, int32_t Y)
{
  Snap(X, Y);
  const std::optional<std::vector<int>> followers =
      NodeFollowers(Drawing->ShapeKind(HotShape), HotNode, int(NodePoints.size()));
  if (!followers)
    return;
  // The dragged node jumps to the snapped pointer, and its followers shift by the same amount.
  // Moving node 0 of a tube bend by (5,−2) carries nodes 10, 11 and 12 by (5,−2).
  const TPoint from = NodePoints[size_t(HotNode)];
  const int32_t dx = X - from.X, dy = Y - from.Y;
  NodePoints[size_t(HotNode)] = {X, Y};
  for (int follower : *followers) {
    TPoint &p = NodePoints[size_t(follower)];
    p = {p.X + dx, p.Y + dy};
  }
  Pic->update();
}

void TMainDrawFrm::NodeUp(int32_t, int32_t)
{
  MouseState = msIdle;
  // The edited node pixels are written back to the shape in one step on release.
  Drawing->SetShapePixels(HotShape, NodePoints);
  Redraw();
}

void TMainDrawFrm::DropperDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
  // Points outside the canvas are ignored. A right press sets the line colour and a left press
  // sets the fill colour from the pixel.
  if (!PicCanvas.valid(X, Y))
    return;
  const TColor colour = QColorToColor(PicCanvas.pixelColor(X, Y));
  if (Button == Qt::RightButton)
    Drawing->SetLineColour(colour);
  else if (Button == Qt::LeftButton)
    Drawing->SetFillColour(colour);
  Redraw();
}

void TMainDrawFrm::DrawOverlay(QImage &Image) const
{
  QPainter painter(&Image);
  TPainterCanvas canvas(painter, 96, 96);
  canvas.Brush().SetStyle(TBrushStyle::bsClear);
  // Rubber shapes are drawn in black and selection frames in blue, both with the pmNotXor pen
  // mode.
  const TPen rubber{clBlack, TPenStyle::psSolid, 1, TPenMode::pmNotXor};
  const TPen selection{clBlue, TPenStyle::psSolid, 1, TPenMode::pmNotXor};
  const TPoint start{StartX, StartY}, cur{CurX, CurY};
  switch (MouseState) {
  case msRubber: {
    canvas.SetPen(rubber);
    const TRect r = Normalised(StartX, StartY, CurX, CurY);
    if (Drawing->Tool == tlCircle)
      canvas.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
    else if (Drawing->Tool == tlSine)
      canvas.Polyline(SinePreview(start, cur));
    else if (Drawing->Tool == tlTubeBend)
      canvas.PolyBezier(TubeBendPreview(start, cur));
    else
      canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    break;
  }
  case msPolygon:
  case msPolygonEnded: {
    const TPointArray points = Drawing->GetNewPoints();
    canvas.SetPen(TPen{});
    canvas.Polyline(points);
    for (const TPoint &p : points)
      DrawSquare(canvas, p, 3);
    // The rubber line from the last point is drawn only while points are still being added.
    if (MouseState == msPolygon && !points.empty()) {
      canvas.SetPen(rubber);
      DrawLine(canvas, points.back(), cur);
    }
    break;
  }
  case msLine:
  case msCurve:
    canvas.SetPen(rubber);
    DrawLine(canvas, start, cur);
    break;
  case msSelectRect: {
    canvas.SetPen(selection);
    const TRect r = Normalised(StartX, StartY, CurX, CurY);
    canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    break;
  }
  case msNodeDrag:
    DrawNodePreview(canvas);
    break;
  default:
    if (MouseState >= msResizeLeft && MouseState <= msResizeBottomRight) {
      canvas.SetPen({clSilver, TPenStyle::psSolid, 1, TPenMode::pmCopy});
      canvas.Rectangle(FResizeFrom.Left, FResizeFrom.Top, FResizeFrom.Right, FResizeFrom.Bottom);
      canvas.SetPen(selection);
      // The frame is normalised because dragging a handle past the opposite edge flips it.
      const TRect r = Normalised(DragRect.Left, DragRect.Top, DragRect.Right, DragRect.Bottom);
      canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
    }
    break;
  }
}

// The nodes in olive, and the dragged node with the lines and curves that meet it.
void TMainDrawFrm::DrawNodePreview(TCanvas &Canvas) const
{
  const TPointArray &p = NodePoints;
  const int n = int(p.size()), k = HotNode;
  // Nothing is drawn when no valid node is hot.
  if (k < 0 || k >= n)
    return;
  const int32_t kind = Drawing->ShapeKind(HotShape);
  Canvas.SetPen({clOlive, TPenStyle::psSolid, 1, TPenMode::pmXor});
  for (int i = 0; i < n; ++i)
    if (i != k)
      DrawSquare(Canvas, p[size_t(i)], 3);
  Canvas.SetPen({clWhite, TPenStyle::psSolid, 1, TPenMode::pmXor});  // inverts what it crosses
  const auto line = [&](int a, int b) {
    if (a >= 0 && a < n && b >= 0 && b < n)
      DrawLine(Canvas, p[size_t(a)], p[size_t(b)]);
  };
  // Closed straight-sided kinds get a larger square on the dragged node.
  const bool boxy = kind == skPolygon || kind == skRectangle || kind == skTubeH || kind == skTubeV;
  switch (kind) {
  case skPolygon:
  case skRectangle:
  case skTubeH:
  case skTubeV:
    // Closed kinds wrap around, so node 0 of 4 joins node 3 and node 1.
    line((k + n - 1) % n, k);
    line(k, (k + 1) % n);
    break;
  case skPolyline:
  case skOpenPolygon:
    // For open kinds, the line helper skips neighbours past either end.
    line(k - 1, k);
    line(k, k + 1);
    break;
  case skLine:
  case skArrowLine:
    line(0, 1);
    break;
  case skCurve:
    DrawBezier(Canvas, p, 0, 3);
    // A curve's handles join 0 to 1 and 3 to 2; the dragged node's own handle line is drawn.
    k <= 1 ? line(0, 1) : line(3, 2);
    break;
  case skOpenChain:
  case skClosedChain:
  case skFilledOpenChain:
  case skClosedChainConverted:
    DrawBezier(Canvas, p, 0, size_t(n - 1));
    // Every third node is an anchor with a handle on each side. Control 3m+1 joins the anchor
    // before it and 3m+2 the anchor after, so k 4 joins 3 and k 5 joins 6.
    if (k % 3 == 0) {
      line(k, k - 1);
      line(k, k + 1);
    } else
      line(k, k % 3 == 1 ? k - 1 : k + 1);
    break;
  case skEllipse: {
    DrawBezier(Canvas, p, 0, 12);
    // Nodes 0, 1, 11 and 12 belong to anchor 0. Any other node belongs to (k+1)/3*3, so k 2 and k
    // 4 use anchor 3 and k 5 uses anchor 6.
    const int anchor = k == 12 || k <= 1 || k == 11 ? 0 : (k + 1) / 3 * 3;
    line(anchor, anchor == 0 ? 11 : anchor - 1);
    line(anchor, anchor + 1);
    break;
  }
  case skTubeBend:
    // Nodes 0–3 redraw the first arc and the other nodes redraw the arc made of nodes 6–9, each
    // with its handle line.
    DrawBezier(Canvas, p, k <= 3 ? 0 : 6, k <= 3 ? 3 : 9);
    if (k <= 1 || k == 6 || k == 7)
      line(k <= 1 ? 0 : 6, k <= 1 ? 1 : 7);
    else
      line(k <= 3 ? 3 : 8, k <= 3 ? 2 : 9);
    break;
  default:
    break;
  }
  DrawSquare(Canvas, p[size_t(k)], boxy ? 4 : 3);
}
