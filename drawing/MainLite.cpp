#include "drawing/MainLite.h"

#include "drawing/DrawErrors.h"
#include "drawing/DrawImages.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/GridDlg.h"
#include "drawing/KyPaintbox.h"
#include "drawing/MFPrntPreview.h"
#include "drawing/PolyLib.h"
#include "drawing/Text.h"
#include "drawing/ZqPanels.h"
#include "platform/gdi/PainterCanvas.h"
#include "platform/gdi/RecordingCanvas.h"
#include "platform/html/HelpRouter.h"
#include "platform/system/DataPaths.h"
#include "platform/system/IniFile.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SafeSave.h"
#include "platform/ui/MRUList.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Prompts.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QDrag>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A tool button: its tool, caption, hint, cursor and status hint.
struct TToolRow {
  int32_t Tool;
  const char *Caption;
  const char *Hint;
  const char *Cursor;  // empty: the default cursor
  const char *Status;
};

const char kSelectStatus[] = "Click to select a shape. Control click to multiselect,";
const char kPointStatus[] = "Click to add a point. Right click to end drawing";

const TToolRow kToolRows[] = {
    {tlSelect, "Selection tool", "Selection tool", "", kSelectStatus},
    {tlNode, "node", "Bezier slection tool", "NODE", "Click to edit nodes"},
    {tlRectangle, "square", "Rectangle", "SQUARE", "Click and drag to draw a rectangle."},
    {tlCircle, "circle", "Circle", "CIRCLE", "Click and drag to draw a circle."},
    {tlPolygon, "polygon", "Closed polygon", "POLY", kPointStatus},
    {tlPolyline, "polyline", "Open polygon", "POLYLINE", kPointStatus},
    {tlLine, "line", "Straight line", "LINE", "Click and drag to draw a straight line"},
    {tlArrow, "Arrow", "Arrow", "LINEARROW", "Click and drag to draw a straight line ending in an arrow."},
    {tlCurve, "curve", "Single curve", "BEZIER", "Click and drag to draw a curve"},
    {tlSine, "sine", "Wave", "SINE", "Click and drag to draw a sine wave."},
    {tlStraightTube, "tube", "Straight tube", "STTUBE", "Click and drag to draw a straight tube."},
    {tlText, "text", "Text", "TEXT", "Click to add text"},
    {tlTubeBend, "bend", "Tube bend", "TUBE", "Click and drag to draw a tube bend."},
    {tlGraphPaper, "graph", "Graph paper", "GRID", "Click and drag to draw a grid."},
    {tlDropper, "dropper", "Select a colour", "DROPPER", kSelectStatus},
};
// The zoom tool has no button.
const TToolRow kZoomRow = {tlZoom, "", "", "ZOOM", "Left click to zoom in; right click to zoom out."};

const TToolRow *ToolRow(int32_t Tool)
{
  if (Tool == tlZoom)
    return &kZoomRow;
  for (const TToolRow &row : kToolRows)
    if (row.Tool == Tool)
      return &row;
  return nullptr;
}

// Red, green, blue.
constexpr std::array<uint32_t, kPaletteCount> kPalette = {
    0,        0x000000, 0x504F4F, 0x70706F, 0x808080, 0x909090, 0xAFAFA0, 0xC0C0C0, 0xDFDFDF, 0xF0F0F0, 0xFFFFFF,
    0x300F70, 0x008FDF, 0x00904F, 0xFFFF00, 0xEF3F00, 0xEF2F70, 0xA04F70, 0xF08000, 0xFF9F9F, 0x70605F, 0xBFB0D0,
    0x9080B0, 0x6070B0, 0x705F9F, 0x7F7090, 0x4F507F, 0x504F5F, 0x606F80, 0x0070C0, 0x60BFF0, 0x90AFBF, 0x708090,
    0x5F6F6F, 0x40404F, 0x405F60, 0x2F706F, 0x507F7F, 0x209080, 0x20906F, 0x00AFC0, 0x208FA0, 0x90AFA0, 0xAFDFCF,
    0x60C0A0, 0x708F7F, 0x708F6F, 0x90B06F, 0x90B080, 0x6FC030, 0xAFDF7F, 0xE1FFC0, 0x706F60, 0x90907F, 0x90906F,
    0xC0C060, 0xFFFF70, 0xFFFF9F, 0xFFFFC0, 0xFFFFE1, 0xC0805F, 0xC0A060, 0xF07F30, 0xFFA03F, 0xFFC060, 0xFFCF00,
    0xFFCF8F, 0x70604F, 0x905F40, 0xC06F31, 0xF07F50, 0xFF9F7F, 0xFFCFB0, 0x9F6F6F, 0xC06F60, 0xC06F70, 0xEF3F3F,
    0xF07F6F, 0xF05F60, 0xC08080, 0x70505F, 0x905F6F, 0xFF9FBF, 0xC0809F, 0x9F808F, 0xC0A0AF, 0xA06080, 0xC0508F,
    0xC070A0, 0xA07F9F, 0xC08FBF, 0x60505F, 0x80607F, 0x90609F, 0x9F2070, 0x804070, 0x70408F, 0x6F4F6F,
};

constexpr int kPaletteTop = 12;  // where the cells begin on PalPic
constexpr int kPaletteLeft = 2;
constexpr int kCellStep = 16;
constexpr int kColumnCells = 49;  // cells 0 to 48 in the first column
constexpr int kRulerBreadth = 20;
constexpr double kArcFactor = 0.5522847498308;
constexpr double kSineStep = 0.17453292;  // ten degrees
constexpr int32_t skArrowLine = 11;       // a two-point line of older drawings

// Kinds whose nodes the node pop-up edits: polygons and polylines, and curve chains.
bool IsPolyKind(int32_t Kind)
{
  return Kind == skPolygon || Kind == skRectangle || Kind == skPolyline || Kind == skOpenPolygon;
}
bool IsChainKind(int32_t Kind)
{
  return Kind == skOpenChain || Kind == skClosedChain || Kind == skClosedChainConverted || Kind == skFilledOpenChain;
}

TRect Normalised(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2)
{
  return {std::min(X1, X2), std::min(Y1, Y2), std::max(X1, X2), std::max(Y1, Y2)};
}

QAction *AddTextButton(QToolBar *Toolbar, const QString &Caption, const QString &Hint = {})
{
  QAction *button = Toolbar->addAction(Caption);
  if (!Hint.isEmpty())
    SetHint(button, Hint);
  return button;
}

QToolBar *NewToolbar(QMainWindow *Form, const QString &Title, Qt::ToolBarArea Area)
{
  auto *toolbar = new QToolBar(Title, Form);
  toolbar->setObjectName(Title);
  toolbar->setMovable(false);
  toolbar->setFloatable(false);
  toolbar->setIconSize(QSize(24, 24));
  Form->addToolBar(Area, toolbar);
  return toolbar;
}

QSpinBox *NewSpin(QWidget *Parent, int Min, int Max, int Value, const QString &Hint = {})
{
  auto *spin = new QSpinBox(Parent);
  spin->setRange(Min, Max);
  spin->setValue(Value);
  if (!Hint.isEmpty())
    SetHint(spin, Hint);
  return spin;
}

// A spin changed by its buttons, the arrow keys and the wheel, never typed into.
void SpinButtonsOnly(QSpinBox *Spin)
{
  Spin->findChild<QLineEdit *>()->setReadOnly(true);
}

QToolButton *NewDropDown(QToolBar *Toolbar, TDrawImage Image, const QString &Hint)
{
  auto *button = new QToolButton(Toolbar);
  button->setIcon(DrawImageIcon(Image));
  SetHint(button, Hint);
  button->setPopupMode(QToolButton::InstantPopup);
  button->setMenu(new QMenu(button));
  Toolbar->addWidget(button);
  return button;
}

void DrawLine(TCanvas &Canvas, TPoint A, TPoint B)
{
  Canvas.MoveTo(A.X, A.Y);
  Canvas.LineTo(B.X, B.Y);
}

void DrawSquare(TCanvas &Canvas, TPoint P, int Reach)
{
  Canvas.Rectangle(P.X - Reach, P.Y - Reach, P.X + Reach, P.Y + Reach);
}

// The complete Bezier segments of Points[First..Last].
void DrawBezier(TCanvas &Canvas, const TPointArray &Points, size_t First, size_t Last)
{
  Last = std::min(Last, Points.size() - 1);
  if (Last < First + 3)
    return;
  const size_t count = (Last - First) / 3 * 3 + 1;
  Canvas.PolyBezier(
      TPointArray(Points.begin() + std::ptrdiff_t(First), Points.begin() + std::ptrdiff_t(First + count)));
}

}  // namespace

float ZoomScale(int Index)
{
  return Index == 0 ? BaseScale / 2 : float(Index) * BaseScale;
}

int ZoomIndex(float Scale)
{
  if (Scale < BaseScale)
    return 0;
  return std::min(kZoomCount - 1, Round(Scale / BaseScale));
}

TColor PaletteColor(int Index)
{
  if (Index <= 0 || Index >= kPaletteCount)
    return clNone;
  const uint32_t rgb = kPalette[size_t(Index)];
  return RGB(int(rgb >> 16), int(rgb >> 8 & 255), int(rgb & 255));
}

int PaletteCellAt(int X, int Y)
{
  const int cell = (Y - kPaletteTop) / kCellStep + (X >= kCellStep ? kColumnCells : 0);
  return cell >= 0 && cell < kPaletteCount ? cell : -1;
}

QString ToolHint(int32_t Tool)
{
  const TToolRow *row = ToolRow(Tool);
  return row ? row->Status : kSelectStatus;
}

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
  for (int i = 0; i <= 36; ++i)
    points.push_back({Start.X + Round(i * ((Cur.X - Start.X) / 36.0)),
                      (Start.Y + Cur.Y) / 2 + Round(std::sin(i * kSineStep) * ((Cur.Y - Start.Y) / 2.0))});
  return points;
}

TPointArray TubeBendPreview(TPoint Start, TPoint Cur)
{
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

std::vector<TRulerMark> RulerMarks(float Scale, int32_t Offset, int32_t Length)
{
  std::vector<TRulerMark> marks;
  const int32_t c = Round(Scale);
  if (c < 1)
    return marks;
  const int32_t e = c >= 4 ? 4 : 2;
  const int32_t off = Offset % (10 * c), first = Offset / (10 * c);
  if (e < c) {
    for (int32_t i = 0; i <= Length / c + 10; ++i)
      marks.push_back({c * i - off, i % 10 != 0 || i == 0 ? -1 : int(first + i / 10)});
  } else {
    for (int32_t i = 1; i <= Length / (10 * e) + 1; ++i)
      marks.push_back({10 * e * i - off, int(first + i)});
  }
  return marks;
}

TMainDrawFrm::TMainDrawFrm(QWidget *AOwner, TPrompts *Prompts)
    : QMainWindow(AOwner), FOwnPrompts(Prompts ? nullptr : std::make_unique<TMessagePrompts>(this)),
      FPrompts(Prompts ? Prompts : FOwnPrompts.get())
{
  setWindowFlags(Qt::Widget);
  ShowModal = [](QDialog &Dialog) { return Dialog.exec() == QDialog::Accepted; };
  ChooseColour = [this](const QColor &Initial) -> std::optional<QColor> {
    const QColor colour = QColorDialog::getColor(Initial, this);
    return colour.isValid() ? std::optional(colour) : std::nullopt;
  };
  PopupMenu = [this](QMenu &Menu, QPoint At) { Menu.popup(Pic->mapToGlobal(At)); };
  CreateMenu();
  CreateTopToolbar();
  CreateHiddenToolbars();
  CreateToolToolbar();
  CreateDrawingArea();
  CreateStatusBar();
  CreateLibrary();
  CreatePopupMenus();
  TextFrm = new TTextFrm(this);
  ConnectHandlers();
  CreateCommands();
  ConnectCommands();
  FormCreate();
}

TMainDrawFrm::~TMainDrawFrm()
{
  SaveMRU();
  // Docks and toolbars report being hidden while the window takes them down.
  LibPanel->disconnect(this);
  RotateToolbar->disconnect(this);
}

void TMainDrawFrm::CreateMenu()
{
  DrawMainMenu = new QMenuBar(this);
  File1 = DrawMainMenu->addMenu("File");
  New1 = AddItem(File1, "&New");
  Open1 = AddItem(File1, "&Open...");
  MRUList = File1->addMenu("Reopen..");
  Save1 = AddItem(File1, "&Save");
  SaveAs1 = AddItem(File1, "Save &As...");
  File1->addSeparator();
  Import1 = AddItem(File1, "Import..");
  Export1 = AddItem(File1, "Export selected as metafile");
  File1->addSeparator();
  PrintAll1 = AddItem(File1, "Print...");
  PrintSelected = AddItem(File1, "Print selected");
  PrinterSetup1 = AddItem(File1, "Printer setup");
  PageSetup1 = File1->addMenu("Page setup");
  A41 = AddItem(PageSetup1, "A4", true);
  A31 = AddItem(PageSetup1, "A3", true);
  auto *pages = new QActionGroup(this);
  pages->addAction(A41);
  pages->addAction(A31);
  A41->setChecked(true);

  Edit1 = DrawMainMenu->addMenu("Edit");
  Undo1 = AddItem(Edit1, "Undo");
  Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Cut1 = AddItem(Edit1, "Cu&t");
  Cut1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  Copy1 = AddItem(Edit1, "&Copy");
  Paste1 = AddItem(Edit1, "&Paste");
  Paste1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  Selectall1 = AddItem(Edit1, "Select all");
  Selectall1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
  Clearbackgroundpicture1 = AddItem(Edit1, "Clear background picture");

  View1 = DrawMainMenu->addMenu("View");
  ShowLibrary1 = AddItem(View1, "Show library", true);
  QMenu *thumbs = View1->addMenu("Library thumbnail size");
  SmallThumbs = AddItem(thumbs, "Small", true);
  LargeThumbs = AddItem(thumbs, "Large", true);
  auto *sizes = new QActionGroup(this);
  sizes->addAction(SmallThumbs);
  sizes->addAction(LargeThumbs);
  LargeThumbs->setChecked(true);
  Grid1 = AddItem(View1, "Grid", true);
  SnapToGrid1 = AddItem(View1, "Snap to grid", true);
  UseSpecialCursors1 = AddItem(View1, "Use special cursors", true);
  for (QAction *item : {ShowLibrary1, Grid1, SnapToGrid1, UseSpecialCursors1})
    item->setChecked(true);

  Tools = DrawMainMenu->addMenu("Tools");
  Rotate1 = AddItem(Tools, "Rotate..", true);
  Scale1 = AddItem(Tools, "Scale", true);
  Align1 = AddItem(Tools, "Align", true);
  RABTop1 = AddItem(Tools, "Roundabout top", true);
  Polygon1 = AddItem(Tools, "Polygon", true);
}

void TMainDrawFrm::CreateTopToolbar()
{
  TopToolbar = NewToolbar(this, "Main toolbar", Qt::TopToolBarArea);
  NewBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::New), "new", "Create a new blank drawing");
  OpenBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Open), "open", "Open an existing drawing");
  SaveBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Save), "save", "Save the current drawing");
  PrintBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Print), "print", "Print the drawing");
  TopToolbar->addSeparator();
  CopyBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Copy), "copy", "Copy selected items");
  PasteBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Paste), "paste", "Paste");
  PasteBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  CutBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Cut), "cut", "Cut selected items");
  UndoBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Undo), "undo", "Undo last action");
  TopToolbar->addSeparator();
  SnapBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Snap), "snap", "Snap to grid");
  GridBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Grid), "grid", "Show / hide the grid");
  for (QAction *button : {SnapBtn, GridBtn}) {
    button->setCheckable(true);
    button->setChecked(true);
  }
  TopToolbar->addSeparator();
  GroupBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Group), "group", "Group selected shapes");
  UnGroupBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::UnGroup), "ungroup", "Ungroup selected shapes");
  ToFrontBtn =
      AddButton(TopToolbar, DrawImageIcon(TDrawImage::ToFront), "to front", "Move selected shapes to the front");
  ToBackBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::ToBack), "to back", "Move selected shapes to the back");
  MoveBackBtn =
      AddButton(TopToolbar, DrawImageIcon(TDrawImage::MoveBack), "move back", "Move selected shapes back one layer");
  MoveUpBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::MoveForward), "move forward",
                        "Move selected shapes forward one layer");
  TopToolbar->addSeparator();
  RotateBtn =
      AddButton(TopToolbar, DrawImageIcon(TDrawImage::Rotate), "rotate", "Rotate selected shapes anti-clockwise");
  RotateCWBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::RotateCW), "", "Rotate selected shapes clockwise");
  HMirrorBtn =
      AddButton(TopToolbar, DrawImageIcon(TDrawImage::HMirror), "H mirror", "Mirror selected shapes horizontally");
  VMirrorBtn =
      AddButton(TopToolbar, DrawImageIcon(TDrawImage::VMirror), "V Mirror", "Mirror selected shapes vertically");
  TopToolbar->addSeparator();
  ZoomCombo = new QComboBox(TopToolbar);
  ZoomCombo->addItem("x0.5");
  for (int i = 1; i < kZoomCount; ++i)
    ZoomCombo->addItem(QString("x%1").arg(i));
  ZoomCombo->setCurrentIndex(1);
  SetHint(ZoomCombo, "Zoom");
  TopToolbar->addWidget(ZoomCombo);
  LineStyleBtn = NewDropDown(TopToolbar, TDrawImage::LineStyle, "Line styles");
  LineEndBtn = NewDropDown(TopToolbar, TDrawImage::LineEnd, "Line ending styles");
  TopToolbar->addSeparator();
  HelpBtn = AddButton(TopToolbar, DrawImageIcon(TDrawImage::Help), "help", "Help");
}

void TMainDrawFrm::CreateHiddenToolbars()
{
  addToolBarBreak(Qt::TopToolBarArea);
  RotateToolbar = NewToolbar(this, "Rotation toolbar", Qt::TopToolBarArea);
  RotateToolbar->addWidget(new QLabel(" Rotation angle ", RotateToolbar));
  AngleEdit = new QLineEdit("60", RotateToolbar);
  AngleEdit->setMaximumWidth(60);
  SetHint(AngleEdit, "Rotation angle");
  RotateToolbar->addWidget(AngleEdit);
  ApplyRotBtn = AddTextButton(RotateToolbar, "Apply");
  ApplyToCopyBtn = AddTextButton(RotateToolbar, "Apply to copy");

  ScaleToolbar = NewToolbar(this, "Scale toolbar", Qt::TopToolBarArea);
  ScaleUpDn = NewSpin(ScaleToolbar, 1, 500, 100, "Set the scale factor in %");
  ScaleToolbar->addWidget(ScaleUpDn);
  ApplyScaleBtn = AddTextButton(ScaleToolbar, "Apply");
  ApplyScaleCopyBtn = AddTextButton(ScaleToolbar, "Apply to copy");

  AlignToolbar = NewToolbar(this, "Aligment toolbar", Qt::TopToolBarArea);
  const std::pair<const char *, const char *> aligns[] = {
      {"C", "Align centres of selected shapes"},
      {"VC", "Align centres of selected shapes vertically"},
      {"HC", "Align centres of selected shapes horizontally"},
      {"L", "Align left edges of selected shapes"},
      {"R", "Align right edges of selected shapes"},
      {"T", "Align top edges of selected shapes"},
      {"B", "Align bottom edges of selected shapes"},
  };
  int tag = 1;
  for (const auto &[caption, hint] : aligns)
    AddTextButton(AlignToolbar, caption, hint)->setData(tag++);

  TentToolbar = NewToolbar(this, "Roundabout tops", Qt::TopToolBarArea);
  TentToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  TentBtn = AddTextButton(TentToolbar, "Create top with ", "Draw a top for a roundabout");
  TentBtn->setIcon(DrawImageIcon(TDrawImage::RoundaboutTop));
  TentSidesCB = new QComboBox(TentToolbar);
  TentSidesCB->addItems({"6 side", "8 sides", "10 sides", "12 sides", "14 sides", "16 sides"});
  TentToolbar->addWidget(TentSidesCB);
  TentToolbar->addWidget(new QLabel(" Side length(mm) ", TentToolbar));
  SideLength = NewSpin(TentToolbar, 10, 100, 20, "Set the side length");
  TentToolbar->addWidget(SideLength);
  TentToolbar->addWidget(new QLabel(" Tab length(mm) ", TentToolbar));
  TabLength = NewSpin(TentToolbar, 5, 30, 10, "Set the length of the tabs");
  SpinButtonsOnly(SideLength);
  SpinButtonsOnly(TabLength);
  TentToolbar->addWidget(TabLength);
  RadiusLabel = new QLabel("Base radius", TentToolbar);
  TentToolbar->addWidget(RadiusLabel);
  Color1 = new QToolButton(TentToolbar);
  Color2 = new QToolButton(TentToolbar);
  SetHint(Color1, "Select first colour");
  SetHint(Color2, "Select second colour");
  for (QToolButton *button : {Color1, Color2}) {
    button->setIcon(DrawImageIcon(TDrawImage::Colour));
    button->setPopupMode(QToolButton::InstantPopup);
    button->setMenu(new QMenu(button));
    TentToolbar->addWidget(button);
  }
  ColorTabs = new QCheckBox("Colour tabs", TentToolbar);
  TentToolbar->addWidget(ColorTabs);

  PolygonToolbar = NewToolbar(this, "Polygon toolbar", Qt::TopToolBarArea);
  PolygonToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  CreatePolyBtn = AddTextButton(PolygonToolbar, "Create a polygon with ", "Draw a polygon");
  CreatePolyBtn->setIcon(DrawImageIcon(TDrawImage::RegularPolygon));
  PolySides = NewSpin(PolygonToolbar, 6, 16, 6, "Set the number of sides");
  PolygonToolbar->addWidget(PolySides);
  PolygonToolbar->addWidget(new QLabel(" sides ", PolygonToolbar));
  PolygonToolbar->addSeparator();
  PolygonToolbar->addWidget(new QLabel(" Radius (mm) ", PolygonToolbar));
  PolyRadius = new QLineEdit("50", PolygonToolbar);
  PolyRadius->setMaximumWidth(60);
  PolygonToolbar->addWidget(PolyRadius);
  PolygonToolbar->addSeparator();
  AddPolygonTabs = new QCheckBox("Tab length", PolygonToolbar);
  PolygonToolbar->addWidget(AddPolygonTabs);
  PolyTabLength = NewSpin(PolygonToolbar, 5, 30, 10);
  SpinButtonsOnly(PolySides);
  SpinButtonsOnly(PolyTabLength);
  PolygonToolbar->addWidget(PolyTabLength);

  for (QToolBar *toolbar : {RotateToolbar, ScaleToolbar, AlignToolbar, TentToolbar, PolygonToolbar})
    toolbar->hide();
}

void TMainDrawFrm::CreateToolToolbar()
{
  ToolToolbar = NewToolbar(this, "Tools", Qt::LeftToolBarArea);
  ToolGroup = new QActionGroup(this);
  QAction **buttons[] = {&SelectBtn,   &NodeBtn, &SqBtn,       &CircleBtn, &PolyBtn,
                         &PolylineBtn, &LineBtn, &ArrowBtn,    &CurveBtn,  &SineBtn,
                         &StTubeBtn,   &TextBtn, &BendTubeBtn, &GraphBtn,  &DropperBtn};
  for (size_t i = 0; i < std::size(kToolRows); ++i) {
    const TToolRow &row = kToolRows[i];
    QAction *button = ToolToolbar->addAction(ToolIcon(row.Tool), row.Caption);
    SetHint(button, row.Hint);
    button->setCheckable(true);
    button->setData(row.Tool);
    ToolGroup->addAction(button);
    *buttons[i] = button;
  }
  SelectBtn->setChecked(true);
}

void TMainDrawFrm::CreateDrawingArea()
{
  auto *leftWin = new QWidget(this);
  PicWin = new QWidget(leftWin);
  Pic = new TZqPaintPanel(PicWin);
  Pic->setMouseTracking(true);
  Pic->setFocusPolicy(Qt::StrongFocus);
  Pic->setMinimumSize(100, 100);
  Pic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
  CmPanel = new QLabel("cm", PicWin);
  CmPanel->setAlignment(Qt::AlignCenter);
  CmPanel->setFixedSize(kRulerBreadth, kRulerBreadth);
  XRulePic = new TZqPaintPanel(PicWin);
  XRulePic->setFixedHeight(kRulerBreadth);
  XRulePic->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  YRulePic = new TZqPaintPanel(PicWin);
  YRulePic->setFixedWidth(kRulerBreadth);
  YRulePic->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  XHsb = new QScrollBar(Qt::Horizontal, PicWin);
  YHsb = new QScrollBar(Qt::Vertical, PicWin);
  for (QScrollBar *bar : {XHsb, YHsb}) {
    QSizePolicy policy = bar->sizePolicy();
    policy.setRetainSizeWhenHidden(true);  // Pic keeps its size when a bar comes or goes
    bar->setSizePolicy(policy);
  }
  auto *grid = new QGridLayout(PicWin);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setSpacing(0);
  grid->addWidget(CmPanel, 0, 0);
  grid->addWidget(XRulePic, 0, 1);
  grid->addWidget(YRulePic, 1, 0);
  grid->addWidget(Pic, 1, 1);
  grid->addWidget(YHsb, 1, 2);
  grid->addWidget(XHsb, 2, 1);
  CreatePalette();
  auto *row = new QHBoxLayout(leftWin);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(2);
  row->addWidget(PicWin, 1);
  row->addWidget(PalettePanel);
  setCentralWidget(leftWin);
}

void TMainDrawFrm::CreatePalette()
{
  PalettePanel = new QWidget(this);
  PageScroller1 = new QScrollArea(PalettePanel);
  PageScroller1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  PageScroller1->setFrameShape(QFrame::NoFrame);
  PalPic = new TKyPaintbox;
  PalPic->setFixedSize(34, 784);
  PalPic->setMouseTracking(true);
  PageScroller1->setWidget(PalPic);
  PageScroller1->setFixedWidth(34 + PageScroller1->verticalScrollBar()->sizeHint().width());
  ColorBtn = new QPushButton(DrawImageIcon(TDrawImage::Colour), "", PalettePanel);
  SetHint(ColorBtn, "Choose a fill colour");
  auto *column = new QVBoxLayout(PalettePanel);
  column->setContentsMargins(0, 0, 0, 0);
  column->addWidget(PageScroller1, 1);
  column->addWidget(ColorBtn);
}

void TMainDrawFrm::CreateStatusBar()
{
  StatusBar = new QStatusBar(this);
  XYLabel = new QLabel(StatusBar);
  XYLabel->setMinimumWidth(150);
  HintLabel = new QLabel(StatusBar);
  StatusBar->addWidget(XYLabel);
  auto *separator = new QFrame(StatusBar);
  separator->setFrameShape(QFrame::VLine);
  StatusBar->addWidget(separator);
  StatusBar->addWidget(HintLabel, 1);
  setStatusBar(StatusBar);
}

void TMainDrawFrm::CreateLibrary()
{
  LibPanel = new QDockWidget("Library", this);
  LibPanel->setFeatures(QDockWidget::DockWidgetClosable);
  LibPanel->setMinimumWidth(60);
  auto *inside = new QWidget(LibPanel);
  LibCombo = new QComboBox(inside);
  LibListBox = new QListWidget(inside);
  auto *column = new QVBoxLayout(inside);
  column->setContentsMargins(2, 2, 2, 2);
  column->addWidget(LibCombo);
  column->addWidget(LibListBox, 1);
  LibPanel->setWidget(inside);
  addDockWidget(Qt::RightDockWidgetArea, LibPanel);
  resizeDocks({LibPanel}, {160}, Qt::Horizontal);
}

void TMainDrawFrm::CreatePopupMenus()
{
  DeletePUM = new QMenu(this);
  DeleteNode1 = AddItem(DeletePUM, "Delete node");
  Addnode1 = AddItem(DeletePUM, "Add node");
  ConvertPUM = new QMenu(this);
  Converttopolygon1 = AddItem(ConvertPUM, "Convert to polygon");
  ConvertToPolyline1 = AddItem(ConvertPUM, "Convert to polyline");
  ConvertToOpenCurve1 = AddItem(ConvertPUM, "Convert to open curve");
  ConvertToClosedCurve1 = AddItem(ConvertPUM, "Convert to closed curve");
  Converttopentagon1 = AddItem(ConvertPUM, "Convert to pentagon");
  Converttopentagon1->setData(5);
  Converttohexagon1 = AddItem(ConvertPUM, "Convert to hexagon");
  Converttohexagon1->setData(6);
  Coverttostar1 = AddItem(ConvertPUM, "Convert to star");
  ConvertPUM->addSeparator();
  EditText1 = AddItem(ConvertPUM, "Edit text");
  Editgrid1 = AddItem(ConvertPUM, "Edit graph paper..");
}

void TMainDrawFrm::ConnectHandlers()
{
  connect(ToolGroup, &QActionGroup::triggered, this, &TMainDrawFrm::SetDrawStyle);
  Pic->OnPaint = [this](TZqPaintPanel *) {
    QImage image = PicCanvas.isNull() ? QImage(Pic->size(), QImage::Format_RGB32) : PicCanvas;
    if (PicCanvas.isNull())
      image.fill(Qt::white);
    DrawOverlay(image);
    QPainter(Pic).drawImage(0, 0, image);
  };
  XRulePic->OnPaint = [this](TZqPaintPanel *) { XRulePicPaint(); };
  YRulePic->OnPaint = [this](TZqPaintPanel *) { YRulePicPaint(); };
  PalPic->OnPaint = [this](TKyPaintbox *) { PalPicPaint(); };
  for (QWidget *watched : {static_cast<QWidget *>(Pic), static_cast<QWidget *>(PalPic)})
    watched->installEventFilter(this);
  connect(XHsb, &QScrollBar::valueChanged, this, [this] { XHsbScroll(XHsb); });
  connect(YHsb, &QScrollBar::valueChanged, this, [this] { XHsbScroll(YHsb); });
  connect(ZoomCombo, &QComboBox::activated, this, &TMainDrawFrm::ZoomComboClick);
  connect(ColorBtn, &QPushButton::clicked, this, &TMainDrawFrm::ColorBtnClick);
  connect(GridBtn, &QAction::triggered, this, &TMainDrawFrm::GridBtnClick);
  connect(Grid1, &QAction::triggered, this, &TMainDrawFrm::Grid1Click);
  connect(SnapBtn, &QAction::triggered, this, [this] { SnapBtnClick(SnapBtn); });
  connect(SnapToGrid1, &QAction::triggered, this, [this] { SnapBtnClick(SnapToGrid1); });
  connect(TentSidesCB, &QComboBox::currentIndexChanged, this, &TMainDrawFrm::TentSidesCBChange);
  connect(DeleteNode1, &QAction::triggered, this, &TMainDrawFrm::DeleteNode1Click);
  connect(Addnode1, &QAction::triggered, this, &TMainDrawFrm::Addnode1Click);
  ConnectGenerators();
}

void TMainDrawFrm::FormCreate()
{
  BaseScale = 4.0f;
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    ScreenPixelsPerMM = float(screen->logicalDotsPerInch() / 25.4);
  Drawing = std::make_unique<TDrawing>(PicCanvas);
  for (const TCursorName &entry : kCursorNames)
    FCursors.emplace(entry.Name, NamedCursor(entry.Name));
  NewBrush.SetStyle(TBrushStyle::bsClear);
  NewPen = TPen{};
  Drawing->SetScale(BaseScale);
  HotShape = -1;
  HotHandle = -1;
  OpenShapeLibrary();
  Pic->setStatusTip(ToolHint(tlSelect));
  UseCursors = true;
  ShowNames = true;
  LoadMRU();
  TentSidesCBChange();
}

QCursor TMainDrawFrm::ToolCursor(int32_t Tool) const
{
  const TToolRow *row = ToolRow(Tool);
  if (!row || !*row->Cursor)
    return QCursor(Qt::ArrowCursor);
  const bool always = Tool == tlZoom || Tool == tlNode || Tool == tlDropper;
  if (!always && !UseCursors)
    return QCursor(Qt::CrossCursor);
  return FCursors.at(row->Cursor);
}

void TMainDrawFrm::SetDrawStyle(QAction *Sender)
{
  Drawing->Tool = Sender->data().toInt();
  Sender->setChecked(true);
  if (MouseState == msPolygon) {
    ConfineCursor(false);
    MouseState = msIdle;
  }
  const int32_t tool = Drawing->Tool;
  Pic->setCursor(ToolCursor(tool));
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

void TMainDrawFrm::SelectTool()
{
  Drawing->Tool = tlSelect;
  Drawing->NodeMode = 0;
  SelectBtn->setChecked(true);
  Pic->setCursor(Qt::ArrowCursor);
  Pic->setStatusTip(ToolHint(tlSelect));
  if (Pic->underMouse())  // the pointer stays on Pic, so no new hint would come
    AppHint(Pic->statusTip());
}

void TMainDrawFrm::ForgetHotShape()
{
  HotShape = -1;
  HotNode = 0;
  HotHandle = -1;
  NodePoints.clear();
}

void TMainDrawFrm::Redraw()
{
  QStringList errors;
  {
    TDrawErrorCollector collector;
    Drawing->Redraw();
    errors = collector.Messages();
  }
  Pic->update();
  const QStringList shown = FShownErrors;
  FShownErrors = errors;
  for (const QString &message : errors)
    if (!shown.contains(message))
      Prompts().Information(message);
}

void TMainDrawFrm::SetScrollBar(QScrollBar &Bar, int32_t PagePixels, int32_t ViewPixels, int32_t Offset)
{
  const QSignalBlocker block(Bar);
  if (ViewPixels < PagePixels) {
    const int32_t max = PagePixels - ViewPixels;
    Bar.setVisible(true);
    Bar.setRange(0, max);
    Bar.setPageStep(ViewPixels);
    Bar.setValue(Offset < 0 || Offset > max ? 0 : Offset);
  } else {
    Bar.setVisible(false);
    Bar.setValue(0);
  }
}

void TMainDrawFrm::ZoomAt(int32_t X, int32_t Y, int Index)
{
  const TMMPoint p = Drawing->PixelToMM(X, Y);
  Drawing->SetScale(ZoomScale(std::clamp(Index, 0, kZoomCount - 1)));
  {
    // Before the scroll bars come or go: the resize that follows re-applies the combo's zoom.
    const QSignalBlocker block(ZoomCombo);
    ZoomCombo->setCurrentIndex(ZoomIndex(Drawing->Scale));
  }
  const TPoint offset = Drawing->ScrollForPoint(p, X, Y);
  SetScrollBar(*XHsb, Round(PageWidth * Drawing->Scale), Pic->width(), offset.X);
  Drawing->ScrollX = XHsb->isVisibleTo(PicWin) ? XHsb->value() : 0;
  SetScrollBar(*YHsb, Round(PageHeight * Drawing->Scale), Pic->height(), offset.Y);
  Drawing->ScrollY = YHsb->isVisibleTo(PicWin) ? YHsb->value() : 0;
  Drawing->Rescale();
  Redraw();
  XRulePic->update();
  YRulePic->update();
}

void TMainDrawFrm::ZoomStep(int32_t X, int32_t Y, bool In)
{
  const int i = ZoomIndex(Drawing->Scale);
  if (In && i <= kZoomCount - 2)
    ZoomAt(X, Y, i + 1);
  else if (!In && i > 0)
    ZoomAt(X, Y, i - 1);
}

void TMainDrawFrm::ZoomComboClick()
{
  ZoomAt(Pic->width() / 2, Pic->height() / 2, ZoomCombo->currentIndex());
}

void TMainDrawFrm::PicWinResize()
{
  if (!Drawing)
    return;
  Drawing->ViewWidth = Pic->width();
  Drawing->ViewHeight = Pic->height();
  ZoomComboClick();
}

void TMainDrawFrm::XHsbScroll(QScrollBar *Sender)
{
  if (Sender == XHsb) {
    Drawing->ScrollX = XHsb->value();
    XRulePic->update();
  } else {
    Drawing->ScrollY = YHsb->value();
    YRulePic->update();
  }
  Redraw();
}

void TMainDrawFrm::DrawRuler(TZqPaintPanel &Ruler, bool Vertical)
{
  const QColor face = palette().color(QPalette::Button);
  QImage image(Ruler.size(), QImage::Format_RGB32);
  image.fill(face);
  QPainter p(&image);
  QFont font("arial");
  font.setPixelSize(12);
  p.setFont(font);
  p.setPen(Qt::black);
  const int32_t length = Vertical ? Ruler.height() : Ruler.width();
  const int32_t offset = Vertical ? Drawing->ScrollY : Drawing->ScrollX;
  const QFontMetrics metrics(font);
  for (const TRulerMark &mark : RulerMarks(Drawing->Scale, offset, length)) {
    if (mark.Number < 0) {
      Vertical ? p.drawLine(8, mark.At, 11, mark.At) : p.drawLine(mark.At, 8, mark.At, 11);
      continue;
    }
    const QString number = QString::number(mark.Number);
    if (Vertical)
      p.drawText(4, mark.At - metrics.height() / 2 + metrics.ascent(), number);
    else
      p.drawText(mark.At - metrics.horizontalAdvance(number) / 2, 4 + metrics.ascent(), number);
  }
  const int32_t pageEnd = Round(Drawing->Scale) * (Vertical ? PageHeight : PageWidth) + 10;
  if (pageEnd < length)
    Vertical ? p.fillRect(0, pageEnd, image.width(), length - pageEnd, face)
             : p.fillRect(pageEnd, 0, length - pageEnd, image.height(), face);
  p.setPen(Qt::gray);
  Vertical ? p.drawLine(image.width() - 1, 0, image.width() - 1, image.height())
           : p.drawLine(0, image.height() - 1, image.width(), image.height() - 1);
  p.end();
  QPainter(&Ruler).drawImage(0, 0, image);
}

void TMainDrawFrm::XRulePicPaint()
{
  DrawRuler(*XRulePic, false);
}

void TMainDrawFrm::YRulePicPaint()
{
  DrawRuler(*YRulePic, true);
}

void TMainDrawFrm::PalPicPaint()
{
  QImage image(32, 784, QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Button));
  {
    QPainter painter(&image);
    TPainterCanvas canvas(painter, 96, 96);
    canvas.SetPen(TPen{});
    for (int i = 0; i < kPaletteCount; ++i) {
      const int column = i < kColumnCells ? 0 : 1, row = i < kColumnCells ? i : i - kColumnCells;
      const TRect r{16 * column, kCellStep * row, 16 * column + 17, kCellStep * row + 17};
      canvas.Brush().SetStyle(TBrushStyle::bsSolid);
      canvas.Brush().SetColor(i == 0 ? clWhite : PaletteColor(i));
      canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
      if (i == 0) {
        DrawLine(canvas, {r.Left, r.Top}, {r.Right - 1, r.Bottom - 1});
        DrawLine(canvas, {r.Right - 1, r.Top}, {r.Left, r.Bottom - 1});
      }
    }
  }
  QPainter(PalPic).drawImage(kPaletteLeft, kPaletteTop, image);
}

void TMainDrawFrm::PalPicMouseDown(Qt::MouseButton Button, int X, int Y)
{
  const int cell = PaletteCellAt(X, Y);
  if (cell < 0)
    return;
  if (Button == Qt::LeftButton)
    Drawing->SetFillColour(PaletteColor(cell));
  else if (Button == Qt::RightButton) {
    if (cell == 0)
      Drawing->SetLineStyle(TPenStyle::psClear);
    else
      Drawing->SetLineColour(PaletteColor(cell));
  }
  Redraw();
}

void TMainDrawFrm::PalPicMouseMove(int, int Y)
{
  PalPic->setCursor(Y < PalPic->height() - kPaletteTop ? FCursors.at("DROPPER") : QCursor(Qt::ArrowCursor));
}

void TMainDrawFrm::ColorBtnClick()
{
  if (const std::optional<QColor> colour = ChooseColour(Qt::white)) {
    Drawing->SetFillColour(QColorToColor(*colour));
    Redraw();
  }
}

void TMainDrawFrm::GridBtnClick()
{
  Drawing->ShowGrid = GridBtn->isChecked();
  Grid1->setChecked(Drawing->ShowGrid);
  Redraw();
}

void TMainDrawFrm::Grid1Click()
{
  Drawing->ShowGrid = Grid1->isChecked();
  GridBtn->setChecked(Drawing->ShowGrid);
  Redraw();
}

void TMainDrawFrm::SnapBtnClick(QAction *Sender)
{
  (Sender == SnapBtn ? SnapToGrid1 : SnapBtn)->setChecked(Sender->isChecked());
}

void TMainDrawFrm::TentSidesCBChange()
{
  RadiusLabel->setText(QString::asprintf("Base radius %f mm", RoundaboutBaseRadius(TentSides(), SideLength->value())));
}

void TMainDrawFrm::DeleteNode1Click()
{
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
  NodePoints.clear();
  Redraw();
}

void TMainDrawFrm::AppHint(const QString &Hint)
{
  HintLabel->setText(Hint);
}

void TMainDrawFrm::AppIdle(bool &Done)
{
  Done = true;
  const int selected = Drawing->SelectedCount();
  GroupBtn->setEnabled(selected >= 2);
  UnGroupBtn->setEnabled(Drawing->SelectedGroup() != -1);
  PasteBtn->setEnabled(Drawing->ClipCount() > 0);
  for (QAction *item : {CopyBtn, CutBtn, HMirrorBtn, VMirrorBtn, RotateBtn, RotateCWBtn, ApplyRotBtn, ApplyToCopyBtn,
                        ApplyScaleBtn, ApplyScaleCopyBtn})
    item->setEnabled(selected > 0);
  LineStyleBtn->setEnabled(selected > 0);
  for (QAction *item : {ToFrontBtn, ToBackBtn, MoveUpBtn, MoveBackBtn})
    item->setEnabled(selected > 0 && Drawing->ShapeCount() > 1);
  LineEndBtn->setEnabled(Drawing->SelectionHasLines());
  SaveBtn->setEnabled(DrawingState == dsUntitledChanged || DrawingState == dsSavedChanged);
  UndoBtn->setEnabled(Drawing->CanUndo());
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
  if (Shift & Qt::ControlModifier && Drawing->HasBackPicture())
    MoveBackPicture(5.0f * dx, 5.0f * dy);
  else {
    const int step = Shift & Qt::ShiftModifier ? 5 : 1;
    MoveByKey(step * dx, step * dy);
  }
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
  if (Delta == 0)
    return;
  ZoomStep(MousePos.x(), MousePos.y(), Delta > 0);
  if (MouseState == msPolygon) {
    CurX = MousePos.x();
    CurY = MousePos.y();
  }
}

void TMainDrawFrm::ConfineCursor(bool On)
{
  if (On)
    Pic->grabMouse();
  else if (QWidget::mouseGrabber() == Pic)
    Pic->releaseMouse();
}

bool TMainDrawFrm::eventFilter(QObject *Watched, QEvent *Event)
{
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
    if (QWidget::mouseGrabber() == Pic)
      at = QPoint(std::clamp(at.x(), 0, Pic->width() - 1), std::clamp(at.y(), 0, Pic->height() - 1));
    if (Event->type() == QEvent::MouseButtonPress) {
      PicClick();
      PicMouseDown(mouse->button(), mouse->modifiers(), at.x(), at.y());
    } else if (Event->type() == QEvent::MouseButtonRelease)
      PicMouseUp(mouse->button(), mouse->modifiers(), at.x(), at.y());
    else
      PicMouseMove(mouse->modifiers(), at.x(), at.y());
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

bool TMainDrawFrm::event(QEvent *Event)
{
  // Hints go up to the main window, which hands them to AppHint.
  if (Event->type() == QEvent::StatusTip)
    return QWidget::event(Event);
  return QMainWindow::event(Event);
}

void TMainDrawFrm::Snap(int32_t &X, int32_t &Y) const
{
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
  case msIdle:
    if (Drawing->Tool == tlSelect)
      SelectMove(Shift, X, Y);
    return;
  case msMove:
  case msMoveMany:
    Snap(X, Y);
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
  if (Drawing->Tool == tlZoom) {
    ZoomStep(X, Y, Button == Qt::LeftButton);
    return;
  }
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
      Drawing->ResizeShapeTo(HotShape, DragRect);
      Redraw();
    }
    break;
  }
}

void TMainDrawFrm::SelectMove(Qt::KeyboardModifiers, int32_t X, int32_t Y)
{
  if (Drawing->CentreHit(X, Y) != -1) {
    Pic->setCursor(Qt::PointingHandCursor);
    return;
  }
  HotHandle = Drawing->HandleAt(X, Y, HotShape);
  if (HotHandle == -1)
    HotShape = Drawing->ShapeAt(X, Y);
  const int selected = Drawing->SelectedCount();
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
  if (Shift & Qt::ControlModifier) {
    if (HotShape != -1) {
      Drawing->ToggleSelected(HotShape);
      Drawing->NodeMode = 0;
      Redraw();
    }
    return;
  }
  if (Drawing->SelectedCount() < 2) {
    Drawing->ClearSelection();
    if (HotShape == -1) {
      Redraw();
      StartSelectionRect(X, Y);
      return;
    }
    DragRect = Drawing->ShapeRect(HotShape);
    FResizeFrom = DragRect;
    Drawing->ToggleSelected(HotShape);
    Drawing->NodeMode = 0;
    Redraw();
    MouseState = StateForHandle(HotHandle);
    if (MouseState == msMove)
      BeginMove(X, Y);
    return;
  }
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
  StartX = CurX = X + (DragRect.Left - left);
  StartY = CurY = Y + (DragRect.Top - top);
  Drawing->MoveUndoPending = true;
}

void TMainDrawFrm::PolyDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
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
  Drawing->AddPolyShape(Drawing->Tool == tlPolygon ? skPolygon : skPolyline, NewBrush, NewPen);
  Drawing->NewPoints.clear();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::RectUp()
{
  MouseState = msIdle;
  const TRect r = Normalised(StartX, StartY, CurX, CurY);
  if (IsRectEmpty(r)) {
    Pic->update();
    return;
  }
  Drawing->AddRectShape(r, Drawing->Tool, NewPen, NewBrush);
  Drawing->ClearSelection();
  ForgetHotShape();
  HotShape = Drawing->ShapeCount() - 1;
  Drawing->ToggleSelected(HotShape);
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
    if (HotShape != -1 && (IsPolyKind(kind) || IsChainKind(kind)))
      PopupMenu(*DeletePUM, {X, Y});
    return;
  }
  if (Button != Qt::LeftButton)
    return;
  Drawing->ClearSelection();
  NodePoints.clear();
  HotNode = Drawing->NodeHit(X, Y, HotShape);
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
  Drawing->SetShapePixels(HotShape, NodePoints);
  Redraw();
}

void TMainDrawFrm::DropperDown(Qt::MouseButton Button, int32_t X, int32_t Y)
{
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
  const bool boxy = kind == skPolygon || kind == skRectangle || kind == skTubeH || kind == skTubeV;
  switch (kind) {
  case skPolygon:
  case skRectangle:
  case skTubeH:
  case skTubeV:
    line((k + n - 1) % n, k);
    line(k, (k + 1) % n);
    break;
  case skPolyline:
  case skOpenPolygon:
    line(k - 1, k);
    line(k, k + 1);
    break;
  case skLine:
  case skArrowLine:
    line(0, 1);
    break;
  case skCurve:
    DrawBezier(Canvas, p, 0, 3);
    k <= 1 ? line(0, 1) : line(3, 2);
    break;
  case skOpenChain:
  case skClosedChain:
  case skFilledOpenChain:
  case skClosedChainConverted:
    DrawBezier(Canvas, p, 0, size_t(n - 1));
    if (k % 3 == 0) {
      line(k, k - 1);
      line(k, k + 1);
    } else
      line(k, k % 3 == 1 ? k - 1 : k + 1);
    break;
  case skEllipse: {
    DrawBezier(Canvas, p, 0, 12);
    const int anchor = k == 12 || k <= 1 || k == 11 ? 0 : (k + 1) / 3 * 3;
    line(anchor, anchor == 0 ? 11 : anchor - 1);
    line(anchor, anchor + 1);
    break;
  }
  case skTubeBend:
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

namespace {

const char kSettingsKey[] = "Software\\Vorlen\\WhirlaneRides";
const char kTitle[] = "Vorlen on Whirlane Rides";
const char kOpenFilter[] = "Science diagram files(*.sd)|*.sd";
const char kSaveFilter[] = "Picture files(*.sd)|*.sd";
const char kMetafileFilter[] = "windows metafile(*.emf)|*.emf";
const char kPictureFilter[] = "All (*.jpg;*.jpeg;*.bmp;)|*.jpg;*.jpeg;*.bmp;|JPEG Image File (*.jpg)|*.jpg|"
                              "JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp";
const char kLibShapeMime[] = "application/x-whrln-library-shape";
constexpr int kLargeItemHeight = 60;
constexpr int kSmallItemHeight = 40;
constexpr int kLibPanelWidth = 200;
constexpr int kStarPoints = 12;

// Tag = position.
const TLineStyleItem kLineStyles[] = {
    {"none", TPenStyle::psClear, 1}, {"dotted", TPenStyle::psDot, 1}, {"1", TPenStyle::psSolid, 1},
    {"2", TPenStyle::psSolid, 2},    {"3", TPenStyle::psSolid, 3},    {"4", TPenStyle::psSolid, 4},
    {"5", TPenStyle::psSolid, 5},
};

struct TLineEndItem {
  uint8_t Tag;
  const char *Caption;
};
const TLineEndItem kLineEnds[] = {
    {leNone, "none"}, {leArrow, "arrow"}, {leArrowThreeQuarter, "arrow"}, {leArrowHalf, "arrow"}, {leDot, "circle"},
};

struct TConvertRow {
  TConvertItem Item;
  std::vector<int32_t> Kinds;
};
const TConvertRow kConvertRows[] = {
    {TConvertItem::Polygon, {skPolyline, skOpenChain, skClosedChain, skClosedChainConverted, skOpenPolygon}},
    {TConvertItem::Polyline, {skPolygon, skRectangle, skCurve, skOpenChain, skClosedChain, skFilledOpenChain}},
    {TConvertItem::OpenCurve,
     {skPolygon, skRectangle, skEllipse, skPolyline, skLine, skClosedChain, skClosedChainConverted, skOpenPolygon}},
    {TConvertItem::ClosedCurve, {skPolygon, skRectangle, skPolyline, skOpenChain, skFilledOpenChain, skOpenPolygon}},
    {TConvertItem::Pentagon, {skEllipse}},
    {TConvertItem::Hexagon, {skEllipse}},
    {TConvertItem::Star, {skEllipse}},
    {TConvertItem::EditText, {skText}},
    {TConvertItem::EditGrid, {skGraphPaper}},
};

bool DrawingChanged()
{
  return DrawingState == dsUntitledChanged || DrawingState == dsSavedChanged;
}

bool IsOneOf(int32_t Kind, std::initializer_list<int32_t> Kinds)
{
  return std::find(Kinds.begin(), Kinds.end(), Kind) != Kinds.end();
}

// A line of the style or with the end, drawn as a shape of the drawing would be.
QIcon LineSampleIcon(TPenStyle Style, int32_t Width, uint8_t LineEnd)
{
  QImage image(16, 16, QImage::Format_ARGB32);  // the menus' picture size
  image.fill(Qt::transparent);
  TPolygon line;
  line.Kind = skLine;
  line.Points = {{0.25f, 2}, {LineEnd == leNone ? 3.75f : 2.75f, 2}};  // room for a dot of 1 mm
  line.Pen = TPen{clBlack, Style, Width, TPenMode::pmCopy};
  line.Brush.SetColor(clBlack);
  line.LineEnd = LineEnd;
  line.UpdateBounds(BaseScale);
  {
    QPainter painter(&image);
    TPainterCanvas canvas(painter, 96, 96);
    line.Draw(canvas, BaseScale, 0, 0);
  }
  return QIcon(QPixmap::fromImage(image));
}

// A path from the ini file, written the Windows way; a relative one counts from the program folder.
QString IniPath(const QString &Value)
{
  const QString path = QString(Value).replace('\\', '/');
  if (path.isEmpty() || QDir::isAbsolutePath(path))
    return path;
  return ResolveDataPath(ProgramDir(), path);
}

QString ErrorText(const std::exception &Error)
{
  return QString::fromUtf8(Error.what());
}

// Hands the events of one object to a function, which answers whether it took them.
class TEventHook : public QObject {
public:
  TEventHook(QObject *Watched, std::function<bool(QEvent *)> Handler) : QObject(Watched), FHandler(std::move(Handler))
  {
    Watched->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *, QEvent *Event) override { return FHandler(Event); }

private:
  std::function<bool(QEvent *)> FHandler;
};

// The library list's items, drawn by the editor at the height the View menu chooses.
class TLibItemDelegate : public QStyledItemDelegate {
public:
  explicit TLibItemDelegate(TMainDrawFrm &Form) : QStyledItemDelegate(Form.LibListBox), FForm(Form) {}

  void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
  {
    FForm.LibListBoxDrawItem(*Painter, Index.row(), Option.rect, Option.state & QStyle::State_Selected);
  }
  QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
  {
    return {0, FForm.LibItemHeight()};
  }

private:
  TMainDrawFrm &FForm;
};

}  // namespace

QString ForcedExtension(const QString &F, const QString &Extension)
{
  const int slash = int(F.lastIndexOf('/'));
  const int dot = int(F.lastIndexOf('.'));
  const bool hasExtension = dot > slash;
  if (hasExtension && F.mid(dot).toUpper() == Extension.toUpper())
    return F;
  return (hasExtension ? F.left(dot) : F) + Extension;
}

QString QtFileFilter(const QString &WindowsFilter)
{
  const QStringList parts = WindowsFilter.split('|');
  QStringList lines;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
    const QString &caption = parts[i];
    const int open = int(caption.lastIndexOf('('));
    lines << (open >= 0 && caption.endsWith(')') ? caption.left(open + 1) + patterns + ")"
                                                 : caption + " (" + patterns + ")");
  }
  return lines.join('\n');
}

TLineStyleItem LineStyleOfTag(int Tag)
{
  if (Tag < 0 || Tag >= int(std::size(kLineStyles)))
    return kLineStyles[0];
  return kLineStyles[Tag];
}

bool ConvertItemEnabled(TConvertItem Item, int32_t Kind)
{
  for (const TConvertRow &row : kConvertRows)
    if (row.Item == Item)
      return std::find(row.Kinds.begin(), row.Kinds.end(), Kind) != row.Kinds.end();
  return false;
}

TRect ThumbnailRect(int32_t W, int32_t H, const TRect &R)
{
  const double a = H == 0 ? 1.0 : double(W) / H;
  const int32_t full = R.Height();
  TRect r = R;
  if (full >= H && full >= W) {
    r.Right = r.Left + Round(H * a);
    r.Top += (full - H) / 2;
    r.Bottom = r.Top + H;
  } else if (H < W) {
    const int32_t height = Round(full / a);
    r.Right = r.Left + full;
    r.Top += (full - height) / 2;
    r.Bottom = r.Top + height;
  } else
    r.Right = r.Left + Round(full * a);
  return r;
}

void LibraryThumbnail(TPolygon &Shape, TCanvas &Canvas, TRect &R)
{
  const double s = BaseScale;
  const int32_t w = Round(s * (Shape.MMBounds.Right - Shape.MMBounds.Left));
  const int32_t h = Round(s * (Shape.MMBounds.Bottom - Shape.MMBounds.Top));
  R = ThumbnailRect(w, h, R);
  if (w <= 0 || h <= 0)
    return;
  TRecordingCanvas metafile(w, h, Canvas.LogPixelsX(), Canvas.LogPixelsY());
  Shape.Draw(metafile, s, 0, 0);
  metafile.PlayInto(Canvas, R);
}

void TMainDrawFrm::CreateCommands()
{
  MRUFiles = std::make_unique<TMRUList>(MRUList);
  for (int tag = 0; tag < int(std::size(kLineStyles)); ++tag) {
    const TLineStyleItem &item = kLineStyles[tag];
    LineStyleBtn->menu()->addAction(LineSampleIcon(item.Style, item.Width, leNone), item.Caption)->setData(tag);
  }
  for (const TLineEndItem &item : kLineEnds)
    LineEndBtn->menu()->addAction(LineSampleIcon(TPenStyle::psSolid, 1, item.Tag), item.Caption)->setData(item.Tag);
  // The buttons carry the keys, as their states stay current; the menu items show them.
  UndoBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  CutBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  for (QAction *item : {Undo1, Cut1, Paste1})
    item->setShortcut(QKeySequence());
  Cut1->setText("Cu&t\tCtrl+X");
  Paste1->setText("&Paste\tCtrl+V");
  LibListBox->setItemDelegate(new TLibItemDelegate(*this));
  LibListBox->viewport()->setAcceptDrops(true);
  Pic->setAcceptDrops(true);
  AngleEditBeginEdit();
  ScaleUpDn->setKeyboardTracking(false);
}

void TMainDrawFrm::ConnectCommands()
{
  ConnectFileCommands();
  ConnectEditCommands();
  ConnectToolbarCommands();
  ConnectLibrary();
}

void TMainDrawFrm::ConnectFileCommands()
{
  for (QAction *item : {New1, NewBtn})
    connect(item, &QAction::triggered, this, &TMainDrawFrm::New1Click);
  for (QAction *item : {Open1, OpenBtn})
    connect(item, &QAction::triggered, this, &TMainDrawFrm::Open1Click);
  for (QAction *item : {Save1, SaveBtn})
    connect(item, &QAction::triggered, this, &TMainDrawFrm::Save1Click);
  connect(SaveAs1, &QAction::triggered, this, &TMainDrawFrm::SaveAs1Click);
  MRUFiles->OnClick = [this](const QString &File) { MRUClick(File); };
  connect(Import1, &QAction::triggered, this, &TMainDrawFrm::Import1Click);
  connect(Export1, &QAction::triggered, this, &TMainDrawFrm::Export1Click);
  for (QAction *item : {PrintAll1, PrintBtn})
    connect(item, &QAction::triggered, this, &TMainDrawFrm::PrintAll1Click);
  connect(PrintSelected, &QAction::triggered, this, &TMainDrawFrm::PrintSelectedClick);
  for (QAction *item : {A41, A31})
    connect(item, &QAction::triggered, this, [this, item] { DoPageSetup(item); });
  connect(File1, &QMenu::aboutToShow, this, &TMainDrawFrm::File1Click);
  connect(HelpBtn, &QAction::triggered, this, &TMainDrawFrm::HelpBtnClick);
}

void TMainDrawFrm::ConnectEditCommands()
{
  connect(Edit1, &QMenu::aboutToShow, this, &TMainDrawFrm::Edit1Click);
  const std::pair<std::vector<QAction *>, void (TMainDrawFrm::*)()> commands[] = {
      {{Undo1, UndoBtn}, &TMainDrawFrm::Undo1Click},
      {{Cut1, CutBtn}, &TMainDrawFrm::CutBtnClick},
      {{Copy1, CopyBtn}, &TMainDrawFrm::CopyBtnClick},
      {{Paste1, PasteBtn}, &TMainDrawFrm::PasteBtnClick},
      {{Selectall1}, &TMainDrawFrm::Selectall1Click},
      {{Clearbackgroundpicture1}, &TMainDrawFrm::Clearbackgroundpicture1Click},
      {{GroupBtn}, &TMainDrawFrm::GroupBtnClick},
      {{UnGroupBtn}, &TMainDrawFrm::UnGroupBtnClick},
      {{ToFrontBtn}, &TMainDrawFrm::ToFrontBtnClick},
      {{ToBackBtn}, &TMainDrawFrm::ToBackBtnClick},
      {{MoveUpBtn}, &TMainDrawFrm::MoveUpBtnClick},
      {{MoveBackBtn}, &TMainDrawFrm::MoveBackBtnClick},
      {{Converttopolygon1}, &TMainDrawFrm::Converttopolygon1Click},
      {{ConvertToPolyline1}, &TMainDrawFrm::ConvertToPolyline1Click},
      {{ConvertToOpenCurve1}, &TMainDrawFrm::ConvertToOpenCurve1Click},
      {{ConvertToClosedCurve1}, &TMainDrawFrm::ConvertToClosedCurve1Click},
      {{Coverttostar1}, &TMainDrawFrm::Coverttostar1Click},
      {{EditText1}, &TMainDrawFrm::EditText1Click},
      {{Editgrid1}, &TMainDrawFrm::Editgrid1Click},
  };
  for (const auto &[items, handler] : commands)
    for (QAction *item : items)
      connect(item, &QAction::triggered, this, handler);
  for (QAction *item : {Converttopentagon1, Converttohexagon1})
    connect(item, &QAction::triggered, this, [this, item] { CircleToRegPoly(item); });
  connect(ConvertPUM, &QMenu::aboutToShow, this, &TMainDrawFrm::ConvertPUMPopup);
  for (QAction *item : {RotateBtn, RotateCWBtn})
    connect(item, &QAction::triggered, this,
            [this, item] { RotateBtnClick(item, QGuiApplication::queryKeyboardModifiers()); });
  for (QAction *item : {HMirrorBtn, VMirrorBtn})
    connect(item, &QAction::triggered, this, [this, item] { HMirrorBtnClick(item); });
  connect(LineStyleBtn->menu(), &QMenu::triggered, this, &TMainDrawFrm::LineStyle1Click);
  connect(LineEndBtn->menu(), &QMenu::triggered, this, &TMainDrawFrm::LineEndStyle1Click);
}

void TMainDrawFrm::ConnectToolbarCommands()
{
  connect(Tools, &QMenu::aboutToShow, this, &TMainDrawFrm::ToolsClick);
  connect(Rotate1, &QAction::triggered, this, &TMainDrawFrm::RotToolbarBtnClick);
  connect(RotateToolbar, &QToolBar::visibilityChanged, this, [this](bool Visible) {
    if (!Visible)
      RotateToolbarClose();
  });
  for (QAction *item : {Scale1, Align1})
    connect(item, &QAction::triggered, this, [this, item] { Scale1Click(item); });
  connect(RABTop1, &QAction::triggered, this, &TMainDrawFrm::RABTopBtnClick);
  connect(Polygon1, &QAction::triggered, this, &TMainDrawFrm::PolygonBtnClick);
  for (QAction *item : {ApplyRotBtn, ApplyToCopyBtn})
    connect(item, &QAction::triggered, this, [this, item] { ApplyRotBtnClick(item); });
  connect(AngleEdit, &QLineEdit::editingFinished, this, [this] {
    if (AngleEditAcceptText(AngleEdit->text()))
      FAcceptedAngle = AngleEdit->text();
    else
      AngleEdit->setText(FAcceptedAngle);
  });
  for (QAction *item : {ApplyScaleBtn, ApplyScaleCopyBtn})
    connect(item, &QAction::triggered, this, [this, item] { ApplyScaleBtnClick(item); });
  if (QLineEdit *edit = ScaleUpDn->findChild<QLineEdit *>())
    connect(edit, &QLineEdit::textEdited, this, [this] { FScaleTyped = true; });
  connect(ScaleUpDn, &QSpinBox::valueChanged, this, &TMainDrawFrm::ScaleUpDnChange);
  connect(AlignToolbar, &QToolBar::actionTriggered, this, &TMainDrawFrm::Center1Click);
}

void TMainDrawFrm::ConnectLibrary()
{
  connect(LibCombo, &QComboBox::activated, this, &TMainDrawFrm::LibComboClick);
  connect(ShowLibrary1, &QAction::triggered, this, &TMainDrawFrm::ShowLibrary1Click);
  for (QAction *item : {SmallThumbs, LargeThumbs})
    connect(item, &QAction::triggered, this, &TMainDrawFrm::LargeThumbsClick);
  connect(LibPanel, &QDockWidget::visibilityChanged, this, [this](bool Visible) {
    if (!Visible)
      LibPanelClose();
  });
  new TEventHook(LibListBox->viewport(), [this](QEvent *Event) {
    switch (Event->type()) {
    case QEvent::MouseButtonPress: {
      const auto *mouse = static_cast<QMouseEvent *>(Event);
      LibListBoxMouseDown(mouse->button(), mouse->position().toPoint());
      return false;
    }
    case QEvent::MouseMove: {
      const auto *mouse = static_cast<QMouseEvent *>(Event);
      LibListBoxMouseMove(mouse->buttons(), mouse->position().toPoint());
      return false;
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto *drag = static_cast<QDragMoveEvent *>(Event);
      drag->setAccepted(LibListBoxDragOver(drag->source()));
      return true;
    }
    case QEvent::Drop:
      Event->ignore();
      return true;
    default:
      return false;
    }
  });
  new TEventHook(Pic, [this](QEvent *Event) {
    switch (Event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto *drag = static_cast<QDragMoveEvent *>(Event);
      drag->setAccepted(PicDragOver(drag->source()));
      return true;
    }
    case QEvent::Drop: {
      auto *drop = static_cast<QDropEvent *>(Event);
      const QPoint at = drop->position().toPoint();
      PicDragDrop(drop->source(), at.x(), at.y());
      drop->acceptProposedAction();
      return true;
    }
    default:
      return false;
    }
  });
}

void TMainDrawFrm::SetTitle(const QString &File)
{
  window()->setWindowTitle(File.isEmpty() ? QString(kTitle) : QString(kTitle) + " - " + File);
}

bool TMainDrawFrm::AnswerSavePrompt(const QString &Text)
{
  switch (Prompts().YesNoCancel(Text)) {
  case TPromptAnswer::Yes:
    return SaveOrAsk();
  case TPromptAnswer::No:
    return true;
  default:
    return false;
  }
}

bool TMainDrawFrm::ConfirmDiscard()
{
  if (!DrawingChanged())
    return true;
  return AnswerSavePrompt((FileName.isEmpty() ? QString("Untitled") : FileName) +
                          " has changed.\rDo you want to save the changes?");
}

bool TMainDrawFrm::ConfirmExit()
{
  if (!DrawingChanged())
    return Prompts().Confirm("Exit program");
  return AnswerSavePrompt((FileName.isEmpty() ? QString("The current file") : FileName) +
                          " has changed.\rDo you want to save the changes?");
}

// True only when the drawing was written.
bool TMainDrawFrm::SaveOrAsk()
{
  if (FileName.isEmpty())
    return SaveAsDrawing();
  try {
    SaveDrawing(FileName);
    return true;
  } catch (const EWriteError &Error) {
    Prompts().Error(ErrorText(Error));
    return false;
  }
}

QString TMainDrawFrm::AskSaveName(const QString &Title, const QString &Filter, const QString &Extension)
{
  const QString chosen = Prompts().SaveFileName({Title, UserDir, QtFileFilter(Filter), Extension.mid(1)});
  if (chosen.isEmpty())
    return {};
  const QString target = ForcedExtension(chosen, Extension);
  if (QFileInfo::exists(target) && !Prompts().Confirm(target + " already exists.\rDo you want to replace it?"))
    return {};
  return target;
}

bool TMainDrawFrm::SaveAsDrawing()
{
  const QString target = AskSaveName("Save as", kSaveFilter, ".sd");
  if (target.isEmpty())
    return false;
  try {
    SaveDrawing(target);
  } catch (const EWriteError &Error) {
    Prompts().Error(ErrorText(Error));
    return false;
  }
  Opened(target);
  UserDir = QFileInfo(target).absolutePath();
  MRUFiles->Add(target);
  return true;
}

void TMainDrawFrm::SaveDrawing(const QString &File)
{
  Drawing->SaveToFile(File);
}

bool TMainDrawFrm::LoadDrawing(const QString &File)
{
  try {
    Drawing->LoadFromFile(File);
  } catch (const std::exception &Error) {
    Prompts().Error(ErrorText(Error));
    return false;
  }
  ForgetHotShape();
  SelectTool();
  Redraw();
  return true;
}

// File became the current drawing, saved as it is.
void TMainDrawFrm::Opened(const QString &File)
{
  SetTitle(File);
  FileName = File;
  DrawingState = dsSaved;
}

void TMainDrawFrm::New1Click()
{
  if (!ConfirmDiscard())
    return;
  Drawing->Clear();
  SetTitle({});
  FileName.clear();
  DrawingState = dsUntitled;
  ForgetHotShape();
  SelectTool();
  Redraw();
}

void TMainDrawFrm::Open1Click()
{
  if (!ConfirmDiscard())
    return;
  const QString file = Prompts().OpenFileName({{}, UserDir, QtFileFilter(kOpenFilter), {}});
  if (file.isEmpty() || !LoadDrawing(file))
    return;
  UserDir = QFileInfo(file).absolutePath();
  Opened(file);
  MRUFiles->Add(file);
}

void TMainDrawFrm::Save1Click()
{
  if (FileName.isEmpty())
    SaveAsDrawing();
  else
    SaveDrawing(FileName);
}

void TMainDrawFrm::SaveAs1Click()
{
  SaveAsDrawing();
}

void TMainDrawFrm::MRUClick(const QString &Filename)
{
  if (!QFileInfo::exists(Filename) || !ConfirmDiscard())
    return;
  if (LoadDrawing(Filename))
    Opened(Filename);
}

void TMainDrawFrm::LoadMRU()
{
  MRUFiles->LoadFromRegIni(kSettingsKey, "MRUList");
}

void TMainDrawFrm::SaveMRU()
{
  MRUFiles->SaveToRegIni(kSettingsKey, "MRUList");
}

void TMainDrawFrm::Import1Click()
{
  const QString file = Prompts().OpenFileName({{}, {}, QtFileFilter(kPictureFilter), {}});
  if (file.isEmpty())
    return;
  try {
    Drawing->LoadBackPicture(file);
  } catch (const EPictureError &Error) {
    Prompts().Error(ErrorText(Error));
  }
  HasBackgroundPicture = Drawing->HasBackPicture();
  Redraw();
}

void TMainDrawFrm::Clearbackgroundpicture1Click()
{
  Drawing->ClearBackPicture();
  HasBackgroundPicture = false;
  Redraw();
}

void TMainDrawFrm::Export1Click()
{
  const QString target = AskSaveName("Export as metafile", kMetafileFilter, ".emf");
  if (target.isEmpty())
    return;
  try {
    Drawing->ExportMetafile(target);
  } catch (const EWriteError &Error) {
    Prompts().Error(ErrorText(Error));
  }
}

void TMainDrawFrm::PrintAll1Click()
{
  TMFPrntPrevFrm preview(this, false, *Drawing);
  preview.setGeometry(QRect(mapToGlobal(QPoint(0, 0)), size()).adjusted(50, 50, -50, -50));
  ShowModal(preview);
}

void TMainDrawFrm::PrintSelectedClick()
{
  TMFPrntPrevFrm preview(this, true, *Drawing);
  ShowModal(preview);
}

void TMainDrawFrm::DoPageSetup(QAction *Sender)
{
  const bool a3 = Sender == A31;
  const int32_t width = a3 ? kA3PageWidth : kA4PageWidth, height = a3 ? kA3PageHeight : kA4PageHeight;
  Sender->setChecked(true);
  if (PageWidth == width && PageHeight == height)
    return;
  PageWidth = width;
  PageHeight = height;
  ZoomComboClick();
}

void TMainDrawFrm::File1Click()
{
  Save1->setEnabled(DrawingChanged());
  const bool selected = Drawing->SelectedCount() > 0;
  Export1->setEnabled(selected);
  PrintSelected->setEnabled(selected);
}

void TMainDrawFrm::HelpBtnClick()
{
  if (HelpRouter)
    HelpRouter->ShowKeyword("drawscreen");
}

void TMainDrawFrm::Edit1Click()
{
  const bool selected = Drawing->SelectedCount() > 0;
  Paste1->setEnabled(Drawing->ClipCount() > 0);
  Copy1->setEnabled(selected);
  Cut1->setEnabled(selected);
  Undo1->setEnabled(Drawing->CanUndo());
  Undo1->setText(Drawing->UndoCaption() + "\tCtrl+Z");
  Selectall1->setEnabled(Drawing->ShapeCount() > 0);
  Clearbackgroundpicture1->setEnabled(HasBackgroundPicture);
}

void TMainDrawFrm::Undo1Click()
{
  Drawing->Undo();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::CopyBtnClick()
{
  Drawing->CopySelection();
  try {
    Drawing->CopyAsMetafile();
  } catch (const std::exception &Error) {
    Prompts().Plain(ErrorText(Error));
  }
}

void TMainDrawFrm::CutBtnClick()
{
  Drawing->CopySelection();
  Drawing->DeleteSelection();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::PasteBtnClick()
{
  Drawing->Paste();
  Redraw();
}

void TMainDrawFrm::Selectall1Click()
{
  Drawing->SelectAll();
  Redraw();
}

void TMainDrawFrm::GroupBtnClick()
{
  if (Drawing->SelectedCount() < 2)
    return;
  Drawing->GroupSelection();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::UnGroupBtnClick()
{
  if (Drawing->SelectedGroup() == -1)
    return;
  Drawing->UngroupSelection();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::ToFrontBtnClick()
{
  Drawing->BringToFront();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::ToBackBtnClick()
{
  Drawing->SendToBack();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::MoveUpBtnClick()
{
  Drawing->MoveForward();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::MoveBackBtnClick()
{
  Drawing->MoveBackward();
  ForgetHotShape();
  Redraw();
}

void TMainDrawFrm::RotateBtnClick(QAction *Sender, Qt::KeyboardModifiers Shift)
{
  const double step = Shift & Qt::ShiftModifier ? 90 : 10;
  Drawing->RotateSelection(Sender == RotateBtn ? -step : step);
  Redraw();
}

void TMainDrawFrm::HMirrorBtnClick(QAction *Sender)
{
  Drawing->MirrorSelection(Sender == VMirrorBtn);
  Redraw();
}

void TMainDrawFrm::ToolsClick()
{
  const std::pair<QAction *, QToolBar *> items[] = {
      {Align1, AlignToolbar},   {Polygon1, PolygonToolbar}, {RABTop1, TentToolbar},
      {Rotate1, RotateToolbar}, {Scale1, ScaleToolbar},
  };
  for (const auto &[item, toolbar] : items)
    item->setChecked(!toolbar->isHidden());
}

void TMainDrawFrm::RotToolbarBtnClick()
{
  RotateToolbar->setVisible(Rotate1->isChecked());
  Drawing->ShowCentre = Rotate1->isChecked();
  Redraw();
}

void TMainDrawFrm::RotateToolbarClose()
{
  Drawing->ShowCentre = false;
  Redraw();
}

void TMainDrawFrm::Scale1Click(QAction *Sender)
{
  (Sender == Align1 ? AlignToolbar : ScaleToolbar)->setVisible(Sender->isChecked());
}

void TMainDrawFrm::RABTopBtnClick()
{
  TentToolbar->setVisible(RABTop1->isChecked());
}

void TMainDrawFrm::PolygonBtnClick()
{
  PolygonToolbar->setVisible(Polygon1->isChecked());
}

void TMainDrawFrm::AngleEditBeginEdit()
{
  FilterTempEditKeys(*AngleEdit);
}

void TMainDrawFrm::FilterTempEditKeys(QLineEdit &Edit)
{
  new TEventHook(&Edit, [this](QEvent *Event) {
    if (Event->type() != QEvent::KeyPress)
      return false;
    const QString text = static_cast<QKeyEvent *>(Event)->text();
    if (text.size() != 1)
      return false;
    QChar key = text[0];
    TempEditKeyPress(key);
    return key.isNull();
  });
}

void TMainDrawFrm::TempEditKeyPress(QChar &Key)
{
  if (!(Key == '\b' || Key == '\r' || Key == '-' || Key == '.' || Key.isDigit()) && Key.isPrint())
    Key = QChar();
}

bool TMainDrawFrm::AngleEditAcceptText(const QString &NewText)
{
  bool ok = false;
  NewText.toDouble(&ok);
  return ok;
}

void TMainDrawFrm::ApplyRotBtnClick(QAction *Sender)
{
  bool ok = false;
  const double angle = AngleEdit->text().toDouble(&ok);
  if (!ok)
    return;
  Drawing->RotateSelectionAboutCentre(angle, Sender == ApplyToCopyBtn);
  Redraw();
}

// A typed value must pass ScaleUpDnAcceptText; the spin buttons reach the spin's whole range.
void TMainDrawFrm::ScaleUpDnChange(int Value)
{
  const bool typed = FScaleTyped;
  FScaleTyped = false;
  if (typed && !ScaleUpDnAcceptText(Value)) {
    const QSignalBlocker block(ScaleUpDn);
    ScaleUpDn->setValue(FAcceptedScale);
    return;
  }
  FAcceptedScale = Value;
}

bool TMainDrawFrm::ScaleUpDnAcceptText(int NewValue)
{
  if (NewValue < 10 || NewValue > 200)
    return false;
  const bool selected = Drawing->SelectedCount() > 0;
  ApplyScaleBtn->setEnabled(selected);
  ApplyScaleCopyBtn->setEnabled(selected);
  return true;
}

void TMainDrawFrm::ApplyScaleBtnClick(QAction *Sender)
{
  Drawing->ScaleSelection(ScaleUpDn->value(), Sender == ApplyScaleCopyBtn);
  Redraw();
}

void TMainDrawFrm::Center1Click(QAction *Sender)
{
  Drawing->AlignSelection(Sender->data().toInt());
  Redraw();
}

void TMainDrawFrm::LineStyle1Click(QAction *Sender)
{
  const TLineStyleItem item = LineStyleOfTag(Sender->data().toInt());
  Drawing->SetLineStyleWidth(item.Style, item.Width);
  Redraw();
}

void TMainDrawFrm::LineEndStyle1Click(QAction *Sender)
{
  Drawing->SetLineEnd(uint8_t(Sender->data().toInt()));
  Redraw();
}

void TMainDrawFrm::ConvertPUMPopup()
{
  QAction *const items[] = {Converttopolygon1,     ConvertToPolyline1, ConvertToOpenCurve1,
                            ConvertToClosedCurve1, Converttopentagon1, Converttohexagon1,
                            Coverttostar1,         EditText1,          Editgrid1};
  const int32_t kind = Drawing->ShapeKind(HotShape);
  for (const TConvertRow &row : kConvertRows)
    items[int(row.Item)]->setEnabled(ConvertItemEnabled(row.Item, kind));
}

void TMainDrawFrm::NodeModeTool()
{
  Drawing->NodeMode = 1;
  Drawing->Tool = tlNode;
  NodeBtn->setChecked(true);
  Pic->setCursor(ToolCursor(tlNode));
  Redraw();
}

void TMainDrawFrm::Converttopolygon1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  if (IsOneOf(kind, {skPolyline, skOpenPolygon}))
    Drawing->ConvertToPolygon(HotShape);
  else if (IsOneOf(kind, {skOpenChain, skClosedChain, skClosedChainConverted}))
    Drawing->ConvertCurveToPolygon(HotShape, true);
  Redraw();
}

void TMainDrawFrm::ConvertToPolyline1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  if (IsOneOf(kind, {skPolygon, skRectangle}))
    Drawing->SetShapeKind(HotShape, skOpenPolygon);
  else if (IsOneOf(kind, {skCurve, skOpenChain, skClosedChain, skClosedChainConverted, skFilledOpenChain}))
    Drawing->ConvertCurveToPolygon(HotShape, false);
  Redraw();
}

void TMainDrawFrm::ConvertToOpenCurve1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  if (IsOneOf(kind, {skPolygon, skRectangle, skPolyline, skLine, skOpenPolygon}))
    Drawing->ConvertToCurve(HotShape, false);
  else if (IsOneOf(kind, {skEllipse, skClosedChain, skClosedChainConverted}))
    Drawing->SetShapeKind(HotShape, skOpenChain);
  NodeModeTool();
}

void TMainDrawFrm::ConvertToClosedCurve1Click()
{
  const int32_t kind = Drawing->ShapeKind(HotShape);
  if (IsOneOf(kind, {skPolygon, skRectangle, skPolyline, skOpenPolygon}))
    Drawing->ConvertToCurve(HotShape, true);
  else if (kind == skEllipse)
    Drawing->SetShapeKind(HotShape, skClosedChainConverted);
  else if (IsOneOf(kind, {skOpenChain, skFilledOpenChain}))
    Drawing->CloseCurve(HotShape);
  NodeModeTool();
}

void TMainDrawFrm::CircleToRegPoly(QAction *Sender)
{
  if (!Drawing->ConvertToRegular(HotShape, Sender->data().toInt()))
    Prompts().Information("Can't convert");
  Redraw();
}

void TMainDrawFrm::Coverttostar1Click()
{
  if (!Drawing->ConvertToStar(HotShape, kStarPoints))
    Prompts().Information("Can't convert");
  Redraw();
}

void TMainDrawFrm::EditText1Click()
{
  QString text;
  TFont font;
  if (Drawing->GetText(HotShape, text, font))
    TextFrm->LoadTextAndFont(font, text);
  if (ShowModal(*TextFrm))
    Drawing->EditText(TextFrm->MemoText(), TextFrm->MemoFont(), HotShape);
  SelectTool();
  Redraw();
}

void TMainDrawFrm::Editgrid1Click()
{
  int32_t spacing = 10, major = 0;
  Drawing->GetGridSpacing(HotShape, spacing, major);
  TGridFrm dialog(this);
  dialog.FSetSquareSize(spacing);
  dialog.FSetMajorLines(major);
  if (ShowModal(dialog))
    Drawing->SetGridSpacing(HotShape, dialog.FGetSquareSize(), dialog.FGetMajorLines());
  SelectTool();
  Redraw();
}

void TMainDrawFrm::OpenShapeLibrary()
{
  Library = std::make_unique<TPolyLib>();
  Library->ListBox = LibListBox;
  Library->ErrorBox = [this](const QString &Message) { Prompts().Error(Message); };
  const QString iniName = ResolveDataPath(ProgramDir(), "Whrln.ini");
  const QString defaultFile = ResolveDataPath(ProgramDir(), "library/WhlLib.sdl");
  UserDir.clear();
  LibraryFile = defaultFile;
  if (QFileInfo::exists(iniName)) {
    const TIniFile ini(iniName);
    UserDir = IniPath(ini.ReadString("UserDir", "dir", {}));
    if (const QString file = IniPath(ini.ReadString("picture library", "filename", {})); !file.isEmpty())
      LibraryFile = file;
  }
  if (!QFileInfo::exists(LibraryFile)) {
    Prompts().Error("library file " + LibraryFile + " not found");
    return;
  }
  Library->LoadFromFile(LibraryFile);
  LibCombo->clear();
  LibCombo->addItems(Library->Categories);
  LibCombo->setCurrentIndex(0);
  Library->FillList(0);
  if (LibListBox->count() > 0)
    LibListBox->setCurrentRow(0);
}

void TMainDrawFrm::LibComboClick()
{
  Library->FillList(LibCombo->currentIndex());
  LibListBox->setFocus();
  if (LibListBox->count() > 0)
    LibListBox->setCurrentRow(0);
}

int TMainDrawFrm::LibItemHeight() const
{
  return LargeThumbs->isChecked() ? kLargeItemHeight : kSmallItemHeight;
}

void TMainDrawFrm::LargeThumbsClick()
{
  Q_EMIT LibListBox->itemDelegate()->sizeHintChanged(QModelIndex());
}

void TMainDrawFrm::LibListBoxDrawItem(QPainter &Painter, int Index, const QRect &Rect, bool Selected)
{
  Painter.fillRect(Rect, Qt::white);
  TRect r{Rect.left() + 2, Rect.top() + 1, Rect.left() + Rect.width() - 2, Rect.top() + Rect.height() - 1};
  if (TLibShape *entry = LibShapeOf(LibListBox->item(Index))) {
    TPainterCanvas canvas(Painter, 96, 96);
    LibraryThumbnail(*entry->Shape, canvas, r);
  }
  if (!ShowNames)
    return;
  const QRect text(r.Right + 4, Rect.top(), Rect.right() - r.Right - 4, Rect.height());
  Painter.setPen(Selected ? Qt::red : Qt::black);
  Painter.setFont(LibListBox->font());
  const QString name = LibListBox->item(Index)->text();
  Painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   Painter.fontMetrics().elidedText(name, Qt::ElideRight, text.width()));
}

void TMainDrawFrm::LibListBoxMouseDown(Qt::MouseButton Button, QPoint At)
{
  FLibPressed = Button == Qt::LeftButton;
  FLibPressAt = At;
}

// The drag begins once the pointer has gone the system's distance from the press.
void TMainDrawFrm::LibListBoxMouseMove(Qt::MouseButtons Buttons, QPoint At)
{
  if (!FLibPressed || !(Buttons & Qt::LeftButton) ||
      (At - FLibPressAt).manhattanLength() < QApplication::startDragDistance())
    return;
  FLibPressed = false;
  auto *drag = new QDrag(LibListBox);
  auto *data = new QMimeData;
  data->setData(kLibShapeMime, {});
  drag->setMimeData(data);
  drag->exec(Qt::CopyAction);
}

bool TMainDrawFrm::LibListBoxDragOver(const QObject *Source) const
{
  return Source == LibListBox;
}

bool TMainDrawFrm::PicDragOver(const QObject *Source) const
{
  return Source == LibListBox;
}

void TMainDrawFrm::PicDragDrop(const QObject *Source, int32_t X, int32_t Y)
{
  if (Source != LibListBox)
    return;
  const QListWidgetItem *item = LibListBox->currentItem();
  const TLibShape *entry = item && item->isSelected() ? LibShapeOf(item) : nullptr;
  if (!entry)
    return;
  Snap(X, Y);
  Drawing->AddLibraryShape(entry->Shape.get(), X, Y);
  SelectTool();
  Redraw();
  Pic->setFocus();
}

// The panel gets its width once the window has one, wide enough for the names.
void TMainDrawFrm::showEvent(QShowEvent *Event)
{
  QMainWindow::showEvent(Event);
  if (FLibPanelSized)
    return;
  FLibPanelSized = true;
  resizeDocks({LibPanel}, {kLibPanelWidth}, Qt::Horizontal);
}

void TMainDrawFrm::ShowLibrary1Click()
{
  LibPanel->setVisible(ShowLibrary1->isChecked());
}

void TMainDrawFrm::LibPanelClose()
{
  ShowLibrary1->setChecked(false);
}

namespace {

constexpr float kPatternCentre = 100;  // millimetres, across and down
constexpr float kMinPolyRadius = 10;
constexpr float kMaxPolyRadius = 200;

// What the two colour drop-downs of the roundabout tops offer.
constexpr std::array<TColor, 16> kTopColours = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                                clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                                clBlue,  clFuchsia, clAqua,   clWhite};

// A 16-pixel square of the colour, 4 pixels from the left and centred on a 24-pixel picture.
QIcon SwatchIcon(TColor Colour)
{
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.fillRect(QRect(4, 4, 16, 16), ColorToQColor(Colour));
  painter.setPen(Qt::black);
  painter.drawRect(QRect(4, 4, 15, 15));
  return QIcon(picture);
}

}  // namespace

// The roof's faces, from the sides chosen.
int TMainDrawFrm::TentSides() const
{
  return TentSidesCB->currentIndex() * 2 + 6;
}

void TMainDrawFrm::ConnectGenerators()
{
  connect(CreatePolyBtn, &QAction::triggered, this, &TMainDrawFrm::CreatePolyBtnClick);
  connect(TentBtn, &QAction::triggered, this, &TMainDrawFrm::TentBtnClick);
  connect(SideLength, &QSpinBox::valueChanged, this, &TMainDrawFrm::SideLengthClick);
  connect(PolyRadius, &QLineEdit::editingFinished, this, &TMainDrawFrm::TakePolyRadius);
  PolyRadiusBeginEdit();
  for (QToolButton *button : {Color1, Color2}) {
    for (const TColor colour : kTopColours)
      connect(button->menu()->addAction(SwatchIcon(colour), ""), &QAction::triggered, this, [this, button, colour] {
        PaletteColourOf(button) = colour;
        Color1DrawItem(button);
      });
    Color1DrawItem(button);
  }
}

TColor &TMainDrawFrm::PaletteColourOf(const QToolButton *Button)
{
  return Button == Color1 ? ColorPal1 : ColorPal2;
}

void TMainDrawFrm::PolyRadiusBeginEdit()
{
  FilterTempEditKeys(*PolyRadius);
}

bool TMainDrawFrm::TakePolyRadius()
{
  if (!PolyRadiusAcceptText(PolyRadius->text())) {
    PolyRadius->setText(FPolyRadiusText);
    return false;
  }
  FPolyRadiusText = PolyRadius->text();
  return true;
}

// The button takes no focus, so the radius being typed is checked here too.
void TMainDrawFrm::CreatePolyBtnClick()
{
  if (!TakePolyRadius())
    return;
  const float radius = FPolyRadiusText.toFloat();
  if (AddPolygonTabs->isChecked())
    Drawing->AddTabbedPolygon(PolySides->value(), kPatternCentre, kPatternCentre, radius,
                              float(PolyTabLength->value()));
  else
    Drawing->AddRegularPolygon(PolySides->value(), kPatternCentre, kPatternCentre, radius);
  Redraw();
}

void TMainDrawFrm::TentBtnClick()
{
  Drawing->AddRoundaboutTop(TentSides(), ColorPal1, kPatternCentre, kPatternCentre, float(SideLength->value()),
                            float(TabLength->value()), ColorPal2, ColorTabs->isChecked());
  Redraw();
}

void TMainDrawFrm::SideLengthClick()
{
  TentSidesCBChange();
}

void TMainDrawFrm::Color1DrawItem(QToolButton *Sender)
{
  Sender->setIcon(SwatchIcon(PaletteColourOf(Sender)));
}

bool TMainDrawFrm::PolyRadiusAcceptText(const QString &Text) const
{
  bool converted = false;
  const float radius = Text.toFloat(&converted);
  return converted && radius >= kMinPolyRadius && radius <= kMaxPolyRadius;
}
