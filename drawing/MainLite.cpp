/*
 * Builds and runs the main drawing window: menus, a main toolbar, five command toolbars that stay
 * hidden until needed, a tool bar, the drawing area with rulers and scroll bars, a colour palette,
 * a status bar and a library dock. The constructor creates the widgets first, then connects
 * handlers and commands; FormCreate creates Drawing last, so handlers that use Drawing must not
 * run before it exists. Drawing renders into PicCanvas, and Pic's paint copies that image and adds
 * the overlay. Every zoom or resize goes through ZoomAt, which sets the scale, the scroll bars and
 * the scroll offsets, and then redraws. Free functions handle the arithmetic of zoom indexes,
 * palette cells and ruler marks.
 */
#include "drawing/MainLite.h"

#include "drawing/DrawErrors.h"
#include "drawing/DrawImages.h"
#include "drawing/DrawingGlobals.h"
#include "drawing/KyPaintbox.h"
#include "drawing/MainLiteHelpers.h"
#include "drawing/PolyLib.h"
#include "drawing/Text.h"
#include "drawing/ZqPanels.h"
#include "platform/gdi/PainterCanvas.h"
#include "platform/ui/Commands.h"
#include "platform/ui/MRUList.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Prompts.h"

#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDockWidget>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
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

#include <algorithm>

namespace {

// A tool button: its tool, caption, hint, cursor and status hint.
struct TToolRow {
  // A tl constant; the same number is stored as each tool button's data.
  int32_t Tool;
  const char *Caption;
  const char *Hint;
  const char *Cursor;  // empty: the default cursor
  const char *Status;
};

const char kSelectStatus[] = "Click to select a shape. Control click to multiselect,";
const char kPointStatus[] = "Click to add a point. Right click to end drawing";

// The order must match the buttons array in CreateToolToolbar, which assigns the button pointers
// by position.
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

// Returns nullptr for a tool with no row; ToolHint then falls back to the selection hint and
// ToolCursor to the arrow.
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

// Pixels from one palette cell to the next, both down a column and between the two columns.
constexpr int kCellStep = 16;
// Cells 49 and up fill the second column, starting again at its top.
constexpr int kColumnCells = 49;  // cells 0 to 48 in the first column
constexpr int kRulerBreadth = 20;

// An empty hint leaves the button with no tooltip or status text.
QAction *AddTextButton(QToolBar *Toolbar, const QString &Caption, const QString &Hint = {})
{
  QAction *button = Toolbar->addAction(Caption);
  if (!Hint.isEmpty())
    SetHint(button, Hint);
  return button;
}

// The toolbars cannot be moved or floated, so ArrangeToolbarRows alone decides which row each one
// goes on.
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
  // The spin box's embedded line edit is made read-only, so the value changes only through the
  // spin's own steps within its range.
  Spin->findChild<QLineEdit *>()->setReadOnly(true);
}

QToolButton *NewDropDown(QToolBar *Toolbar, TDrawImage Image, const QString &Hint)
{
  auto *button = new QToolButton(Toolbar);
  button->setIcon(DrawImageIcon(Image));
  SetHint(button, Hint);
  // InstantPopup opens the menu on any click; CreateCommands fills the menu later.
  button->setPopupMode(QToolButton::InstantPopup);
  button->setMenu(new QMenu(button));
  Toolbar->addWidget(button);
  return button;
}

// Tag = position.
const TLineStyleItem kLineStyles[] = {
    {"none", TPenStyle::psClear, 1}, {"dotted", TPenStyle::psDot, 1}, {"1", TPenStyle::psSolid, 1},
    {"2", TPenStyle::psSolid, 2},    {"3", TPenStyle::psSolid, 3},    {"4", TPenStyle::psSolid, 4},
    {"5", TPenStyle::psSolid, 5},
};

// Tag is the line-end code stored as the menu item's data.
struct TLineEndItem {
  uint8_t Tag;
  const char *Caption;
};
// The three arrow entries share a caption; only their icons, drawn with their own line end, tell
// them apart.
const TLineEndItem kLineEnds[] = {
    {leNone, "none"}, {leArrow, "arrow"}, {leArrowThreeQuarter, "arrow"}, {leArrowHalf, "arrow"}, {leDot, "circle"},
};

// A line of the style or with the end, drawn as a shape of the drawing would be.
QIcon LineSampleIcon(TPenStyle Style, int32_t Width, uint8_t LineEnd)
{
  QImage image(16, 16, QImage::Format_ARGB32);  // the menus' picture size
  image.fill(Qt::transparent);
  // The sample is a real line shape, so the icon shows the pen and line end exactly as the drawing
  // would draw them.
  TPolygon line;
  line.Kind = skLine;
  // Coordinates in millimetres: a line at y = 2 mm from 0.25 mm, ending 1 mm short when it has a
  // line end.
  line.Points = {{0.25f, 2}, {LineEnd == leNone ? 3.75f : 2.75f, 2}};  // room for a dot of 1 mm
  line.Pen = TPen{clBlack, Style, Width, TPenMode::pmCopy};
  line.Brush.SetColor(clBlack);
  line.LineEnd = LineEnd;
  // The bounds must be updated before Draw is called at the same scale.
  line.UpdateBounds(BaseScale);
  {
    QPainter painter(&image);
    TPainterCanvas canvas(painter, 96, 96);
    line.Draw(canvas, BaseScale, 0, 0);
  }
  return QIcon(QPixmap::fromImage(image));
}

// The library list's items, drawn by the editor at the height the View menu chooses.
class TLibItemDelegate : public QStyledItemDelegate {
public:
  // Parented to the list box, so the list box owns it.
  explicit TLibItemDelegate(TMainDrawFrm &Form) : QStyledItemDelegate(Form.LibListBox), FForm(Form) {}

  void paint(QPainter *Painter, const QStyleOptionViewItem &Option, const QModelIndex &Index) const override
  {
    // All item drawing is handed to the form; the style's own drawing of the item is never used.
    FForm.LibListBoxDrawItem(*Painter, Index.row(), Option.rect, Option.state & QStyle::State_Selected);
  }
  QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override
  {
    // Width 0 leaves the width to the list; the height comes from the thumbnail size chosen in the
    // View menu.
    return {0, FForm.LibItemHeight()};
  }

private:
  TMainDrawFrm &FForm;
};

}  // namespace

// Index 0 is half the base scale and index n is n times it: with BaseScale 4, index 0 gives 2 and
// index 3 gives 12.
float ZoomScale(int Index)
{
  return Index == 0 ? BaseScale / 2 : float(Index) * BaseScale;
}

// The inverse of ZoomScale: a scale below the base gives 0, otherwise the rounded multiple capped
// at the last index, so a scale of 12 with a base of 4 gives 3.
int ZoomIndex(float Scale)
{
  if (Scale < BaseScale)
    return 0;
  return std::min(kZoomCount - 1, Round(Scale / BaseScale));
}

TColor PaletteColor(int Index)
{
  // Index 0 is the "no colour" cell, so it and any index out of range give clNone.
  if (Index <= 0 || Index >= kPaletteCount)
    return clNone;
  const uint32_t rgb = kPalette[size_t(Index)];
  // Unpacks 0xRRGGBB into RGB(): a made-up 0x123456 would give RGB(0x12, 0x34, 0x56).
  return RGB(int(rgb >> 16), int(rgb >> 8 & 255), int(rgb & 255));
}

int PaletteCellAt(int X, int Y)
{
  // X below kCellStep is the first column. Example: X 20, Y 44 gives (44-12)/16 = 2, plus 49,
  // which is cell 51. Any result outside the palette gives -1.
  const int cell = (Y - kPaletteTop) / kCellStep + (X >= kCellStep ? kColumnCells : 0);
  return cell >= 0 && cell < kPaletteCount ? cell : -1;
}

QString ToolHint(int32_t Tool)
{
  const TToolRow *row = ToolRow(Tool);
  return row ? row->Status : kSelectStatus;
}

// Each mark is a pixel position in the view and either a centimetre number or -1 for a millimetre
// tick. Scale is pixels per millimetre, and Offset is the scroll offset in pixels.
std::vector<TRulerMark> RulerMarks(float Scale, int32_t Offset, int32_t Length)
{
  std::vector<TRulerMark> marks;
  const int32_t c = Round(Scale);
  // A scale below 0.5 rounds to 0 and gives no marks.
  if (c < 1)
    return marks;
  const int32_t e = c >= 4 ? 4 : 2;
  // off is how far the scroll lies past the last whole centimetre, and first is how many whole
  // centimetres have been scrolled past.
  const int32_t off = Offset % (10 * c), first = Offset / (10 * c);
  // Only when millimetres are wider than e pixels are single ticks drawn. Example: c 8 and Offset
  // 100 give off 20 and first 1; i 10 is at pixel 60 and is labelled 2.
  if (e < c) {
    // The loop runs 10 millimetres past the view's length, so marks still reach the far edge after
    // the shift by off.
    for (int32_t i = 0; i <= Length / c + 10; ++i)
      marks.push_back({c * i - off, i % 10 != 0 || i == 0 ? -1 : int(first + i / 10)});
  } else {
    // Numbers only, every 10*e pixels from i = 1. Example: c 4 and Offset 100 give off 20 and
    // first 2, so the first number, 3, is at pixel 20.
    for (int32_t i = 1; i <= Length / (10 * e) + 1; ++i)
      marks.push_back({10 * e * i - off, int(first + i)});
  }
  return marks;
}

TMainDrawFrm::TMainDrawFrm(QWidget *AOwner, TPrompts *Prompts, const TPrintUser *PrintUser)
    : QMainWindow(AOwner), FOwnPrompts(Prompts ? nullptr : std::make_unique<TMessagePrompts>(this)),
      FPrompts(Prompts ? Prompts : FOwnPrompts.get()), FPrintUser(PrintUser)
{
  // Qt::Widget lets the main window sit inside another widget rather than as a top-level window.
  setWindowFlags(Qt::Widget);
  // Menu positions are in Pic's coordinates and are mapped to the screen here.
  PopupMenu = [this](QMenu &Menu, QPoint At) { Menu.popup(Pic->mapToGlobal(At)); };
  CreateMenu();
  CreateTopToolbar();
  CreateHiddenToolbars();
  CreateToolToolbar();
  CreateDrawingArea();
  CreateStatusBar();
  CreateLibrary();
  CreatePopupMenus();
  // The text editor is created after the widgets and before any handlers, and shares the same
  // command runner.
  TextFrm = new TTextFrm(Commands(), this);
  ConnectHandlers();
  CreateCommands();
  ConnectCommands();
  // Creates Drawing, so it must come after every connection whose handler could need Drawing.
  FormCreate();
}

// A new runner is built on every call; it reports escaped exceptions through Prompts.
TCommandRunner TMainDrawFrm::Commands()
{
  return {Prompts(), UnexpectedErrorText};
}

bool TMainDrawFrm::ShowModal(QDialog &Dialog)
{
  return Prompts().ShowModal(Dialog) == QDialog::Accepted;
}

TMainDrawFrm::~TMainDrawFrm()
{
  // Runs first, while the menus it reads from still exist.
  SaveMRU();
  // Docks and toolbars report being hidden while the window takes them down.
  LibPanel->disconnect(this);
  for (QToolBar *toolbar : CommandToolbars())
    toolbar->disconnect(this);
}

// The item fields are created here and connected later, in ConnectCommands.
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
  // A QActionGroup is exclusive by default, so A4 and A3 exclude each other, as do the two
  // thumbnail sizes below.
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
  // These four options start checked.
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
  // The combo's index is the zoom index: item 0 is x0.5 and item n is xn, matching ZoomScale.
  ZoomCombo->addItem("x0.5");
  for (int i = 1; i < kZoomCount; ++i)
    ZoomCombo->addItem(QString("x%1").arg(i));
  // Starts at x1, which is BaseScale.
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
  RotateToolbar = NewToolbar(this, "Rotation toolbar", Qt::TopToolBarArea);
  RotateToolbar->addWidget(new QLabel(" Rotation angle ", RotateToolbar));
  AngleEdit = new QLineEdit("60", RotateToolbar);
  AngleEdit->setMaximumWidth(60);
  SetHint(AngleEdit, "Rotation angle");
  RotateToolbar->addWidget(AngleEdit);
  ApplyRotBtn = AddTextButton(RotateToolbar, "Apply");
  ApplyToCopyBtn = AddTextButton(RotateToolbar, "Apply to copy");

  ScaleToolbar = NewToolbar(this, "Scale toolbar", Qt::TopToolBarArea);
  ScaleToolbar->addWidget(new QLabel(" Set the scale factor in % ", ScaleToolbar));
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
  // The alignment buttons carry tags 1 to 7 in the order of the table.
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
  // Side and tab lengths change only through the spin's steps, so they always stay within their
  // ranges.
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

  // All five are hidden from the start; the Tools menu's checkable items show them.
  for (QToolBar *toolbar : CommandToolbars())
    toolbar->hide();
}

// The order sets the order of the toolbar rows in ArrangeToolbarRows.
std::array<QToolBar *, 5> TMainDrawFrm::CommandToolbars() const
{
  return {RotateToolbar, ScaleToolbar, AlignToolbar, TentToolbar, PolygonToolbar};
}

// The shown command toolbars fill rows below the main one, a new row wherever the next would not
// fit beside the others, so that no field of theirs goes behind an overflow button.
void TMainDrawFrm::ArrangeToolbarRows()
{
  const int room = width();
  const int spacing = layout()->spacing();
  int used = 0;
  bool rowEmpty = true;
  for (QToolBar *toolbar : CommandToolbars()) {
    // The rotation toolbar always starts a new row, so the command toolbars never share a row with
    // the main toolbar.
    bool rowBreak = toolbar == RotateToolbar;
    if (!toolbar->isHidden()) {
      const int wanted = toolbar->sizeHint().width() + spacing;
      // Example: room 800 and spacing 6, with shown widths 300, 350 and 200: rotate uses 306,
      // scale brings it to 662, and align would make 868, so align starts a row of its own.
      if (!rowEmpty && used + wanted > room) {
        rowBreak = true;
        used = 0;
      }
      // Hidden toolbars use no width and keep no break, unless they are the rotation toolbar.
      used += wanted;
      rowEmpty = false;
    }
    // A break is changed only when it differs, so the window is not laid out again for no reason.
    if (toolBarBreak(toolbar) == rowBreak)
      continue;
    if (rowBreak)
      insertToolBarBreak(toolbar);
    else
      removeToolBarBreak(toolbar);
  }
}

void TMainDrawFrm::resizeEvent(QResizeEvent *Event)
{
  QMainWindow::resizeEvent(Event);
  // The width available for the rows changes with every resize.
  Commands().Run([this] { ArrangeToolbarRows(); });
}

void TMainDrawFrm::CreateToolToolbar()
{
  ToolToolbar = NewToolbar(this, "Tools", Qt::LeftToolBarArea);
  ToolGroup = new QActionGroup(this);
  // Filled by position from kToolRows, so this list and that table must stay the same length and
  // order.
  QAction **buttons[] = {&SelectBtn,   &NodeBtn, &SqBtn,       &CircleBtn, &PolyBtn,
                         &PolylineBtn, &LineBtn, &ArrowBtn,    &CurveBtn,  &SineBtn,
                         &StTubeBtn,   &TextBtn, &BendTubeBtn, &GraphBtn,  &DropperBtn};
  for (size_t i = 0; i < std::size(kToolRows); ++i) {
    const TToolRow &row = kToolRows[i];
    QAction *button = ToolToolbar->addAction(ToolIcon(row.Tool), row.Caption);
    SetHint(button, row.Hint);
    button->setCheckable(true);
    // The tool number travels with the action, for the group's triggered handler.
    button->setData(row.Tool);
    ToolGroup->addAction(button);
    *buttons[i] = button;
  }
  // The selection tool is the one checked at start.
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
  // Column 0 and row 0 hold the rulers, with the cm corner where they meet; the scroll bars are at
  // the far column and row.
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
  // 34 wide for two 16-pixel columns plus their shared borders; 784 high is 49 cells of 16.
  PalPic->setFixedSize(34, 784);
  PalPic->setMouseTracking(true);
  PageScroller1->setWidget(PalPic);
  // Adds the vertical scroll bar's width, so the palette always fits without scrolling sideways.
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
  // The library can only be closed, not moved or floated.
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
  // An initial width of 160 pixels; the minimum set above still holds.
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
  // The data is the number of sides for the conversion.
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
  // Showing or hiding a command toolbar lays out the rows again.
  for (QToolBar *toolbar : CommandToolbars())
    connect(toolbar, &QToolBar::visibilityChanged, this, Commands().Slot(this, &TMainDrawFrm::ArrangeToolbarRows));
  connect(ToolGroup, &QActionGroup::triggered, this, Commands().Slot(this, &TMainDrawFrm::SetDrawStyle));
  Pic->OnPaint = [this](TZqPaintPanel *) {
    // Draws on a copy, so the overlay never marks PicCanvas; before anything has been drawn, a
    // white image of Pic's size stands in.
    QImage image = PicCanvas.isNull() ? QImage(Pic->size(), QImage::Format_RGB32) : PicCanvas;
    if (PicCanvas.isNull())
      image.fill(Qt::white);
    DrawOverlay(image);
    QPainter(Pic).drawImage(0, 0, image);
  };
  XRulePic->OnPaint = [this](TZqPaintPanel *) { XRulePicPaint(); };
  YRulePic->OnPaint = [this](TZqPaintPanel *) { YRulePicPaint(); };
  PalPic->OnPaint = [this](TKyPaintbox *) { PalPicPaint(); };
  // Mouse events of the drawing and the palette reach this window through eventFilter.
  for (QWidget *watched : {static_cast<QWidget *>(Pic), static_cast<QWidget *>(PalPic)})
    watched->installEventFilter(this);
  // Both bars share XHsbScroll, which tells them apart by the bar passed to it.
  connect(XHsb, &QScrollBar::valueChanged, this, Commands().Call([this] { XHsbScroll(XHsb); }));
  connect(YHsb, &QScrollBar::valueChanged, this, Commands().Call([this] { XHsbScroll(YHsb); }));
  connect(ZoomCombo, &QComboBox::activated, this, Commands().Slot(this, &TMainDrawFrm::ZoomComboClick));
  connect(ColorBtn, &QPushButton::clicked, this, Commands().Slot(this, &TMainDrawFrm::ColorBtnClick));
  connect(GridBtn, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::GridBtnClick));
  connect(Grid1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::Grid1Click));
  // The snap button and the menu item share one handler, which mirrors the sender's state onto the
  // other.
  connect(SnapBtn, &QAction::triggered, this, Commands().Call([this] { SnapBtnClick(SnapBtn); }));
  connect(SnapToGrid1, &QAction::triggered, this, Commands().Call([this] { SnapBtnClick(SnapToGrid1); }));
  connect(TentSidesCB, &QComboBox::currentIndexChanged, this, Commands().Slot(this, &TMainDrawFrm::TentSidesCBChange));
  connect(DeleteNode1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::DeleteNode1Click));
  connect(Addnode1, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::Addnode1Click));
  ConnectGenerators();
}

void TMainDrawFrm::FormCreate()
{
  // The drawing's scale at zoom x1, in pixels per millimetre; every zoom is a multiple of it.
  BaseScale = 4.0f;
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    ScreenPixelsPerMM = float(screen->logicalDotsPerInch() / 25.4);
  // Drawing renders into PicCanvas, the image that Pic's paint copies.
  Drawing = std::make_unique<TDrawing>(PicCanvas);
  // Every cursor named by a tool row must be loaded here, since ToolCursor looks them up with
  // at().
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
  // Called once so that everything that depends on the side count matches the combo's first item.
  TentSidesCBChange();
}

QCursor TMainDrawFrm::ToolCursor(int32_t Tool) const
{
  const TToolRow *row = ToolRow(Tool);
  // A tool without a row or without a cursor name gets the arrow.
  if (!row || !*row->Cursor)
    return QCursor(Qt::ArrowCursor);
  // These three tools keep their own cursors even when special cursors are turned off; the others
  // then get a cross.
  const bool always = Tool == tlZoom || Tool == tlNode || Tool == tlDropper;
  if (!always && !UseCursors)
    return QCursor(Qt::CrossCursor);
  return FCursors.at(row->Cursor);
}

void TMainDrawFrm::SelectTool()
{
  Drawing->Tool = tlSelect;
  // Leaves node editing as well, so the next click selects.
  Drawing->NodeMode = 0;
  SelectBtn->setChecked(true);
  Pic->setCursor(Qt::ArrowCursor);
  Pic->setStatusTip(ToolHint(tlSelect));
  if (Pic->underMouse())  // the pointer stays on Pic, so no new hint would come
    AppHint(Pic->statusTip());
}

// -1 means no shape or handle; clearing the node points stops edits from reaching a shape that is
// no longer hot.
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
    // Collects the errors reported while Drawing redraws, within this scope only.
    TDrawErrorCollector collector;
    Drawing->Redraw();
    errors = collector.Messages();
  }
  Pic->update();
  // Only messages not in the previous redraw's list are shown, so a lasting error is shown once;
  // one that goes away and comes back is shown again.
  const QStringList shown = FShownErrors;
  FShownErrors = errors;
  for (const QString &message : errors)
    if (!shown.contains(message))
      Prompts().Information(message);
}

void TMainDrawFrm::SetScrollBar(QScrollBar &Bar, int32_t PagePixels, int32_t ViewPixels, int32_t Offset)
{
  // Blocked so that setting the range or value does not fire valueChanged and so redraw through
  // XHsbScroll.
  const QSignalBlocker block(Bar);
  if (ViewPixels < PagePixels) {
    const int32_t max = PagePixels - ViewPixels;
    Bar.setVisible(true);
    Bar.setRange(0, max);
    Bar.setPageStep(ViewPixels);
    // An offset out of range is reset to 0, not clamped: with a page of 840 and a view of 600, the
    // maximum is 240, so an offset of 300 gives 0.
    Bar.setValue(Offset < 0 || Offset > max ? 0 : Offset);
  } else {
    // When the page fits, there is no bar and no scroll.
    Bar.setVisible(false);
    Bar.setValue(0);
  }
}

void TMainDrawFrm::ZoomAt(int32_t X, int32_t Y, int Index)
{
  // Taken in millimetres before the scale changes, so the same point can be kept under (X, Y)
  // afterwards.
  const TMMPoint p = Drawing->PixelToMM(X, Y);
  Drawing->SetScale(ZoomScale(std::clamp(Index, 0, kZoomCount - 1)));
  {
    // Before the scroll bars come or go: the resize that follows re-applies the combo's zoom.
    const QSignalBlocker block(ZoomCombo);
    ZoomCombo->setCurrentIndex(ZoomIndex(Drawing->Scale));
  }
  // The scroll offsets that bring p back under (X, Y) at the new scale.
  const TPoint offset = Drawing->ScrollForPoint(p, X, Y);
  SetScrollBar(*XHsb, Round(PageWidth * Drawing->Scale), Pic->width(), offset.X);
  // A hidden bar means no scroll at all, whatever value it last held.
  Drawing->ScrollX = XHsb->isVisibleTo(PicWin) ? XHsb->value() : 0;
  SetScrollBar(*YHsb, Round(PageHeight * Drawing->Scale), Pic->height(), offset.Y);
  Drawing->ScrollY = YHsb->isVisibleTo(PicWin) ? YHsb->value() : 0;
  // Rescale comes after both offsets are set, so the shapes are laid out with the final scroll.
  Drawing->Rescale();
  Redraw();
  XRulePic->update();
  YRulePic->update();
}

void TMainDrawFrm::ZoomStep(int32_t X, int32_t Y, bool In)
{
  const int i = ZoomIndex(Drawing->Scale);
  // Stops at the first and last zoom indexes; a step past them does nothing.
  if (In && i <= kZoomCount - 2)
    ZoomAt(X, Y, i + 1);
  else if (!In && i > 0)
    ZoomAt(X, Y, i - 1);
}

// Zooms about the view's centre.
void TMainDrawFrm::ZoomComboClick()
{
  ZoomAt(Pic->width() / 2, Pic->height() / 2, ZoomCombo->currentIndex());
}

void TMainDrawFrm::PicWinResize()
{
  // A resize can come before FormCreate has created Drawing.
  if (!Drawing)
    return;
  Drawing->ViewWidth = Pic->width();
  Drawing->ViewHeight = Pic->height();
  // Applies the current zoom again, so the scroll bars follow the new view size.
  ZoomComboClick();
}

// Sender tells the two bars apart; only the ruler along the scrolled axis needs repainting.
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
  // Drawn into an image and then copied onto the ruler in one step.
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
      // Millimetre ticks run from pixel 8 to 11 across the ruler.
      Vertical ? p.drawLine(8, mark.At, 11, mark.At) : p.drawLine(mark.At, 8, mark.At, 11);
      continue;
    }
    const QString number = QString::number(mark.Number);
    // Numbers are centred on their mark along the ruler.
    if (Vertical)
      p.drawText(4, mark.At - metrics.height() / 2 + metrics.ascent(), number);
    else
      p.drawText(mark.At - metrics.horizontalAdvance(number) / 2, 4 + metrics.ascent(), number);
  }
  // The page's extent in pixels plus 10; past it, the marks are painted over with the face colour.
  const int32_t pageEnd = Round(Drawing->Scale) * (Vertical ? PageHeight : PageWidth) + 10;
  if (pageEnd < length)
    Vertical ? p.fillRect(0, pageEnd, image.width(), length - pageEnd, face)
             : p.fillRect(pageEnd, 0, length - pageEnd, image.height(), face);
  p.setPen(Qt::gray);
  // A grey line on the edge facing the drawing.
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
  // The cells' image, drawn on PalPic at kPaletteLeft and kPaletteTop, so cell positions here
  // start from 0.
  QImage image(32, 784, QImage::Format_RGB32);
  image.fill(palette().color(QPalette::Button));
  {
    QPainter painter(&image);
    TPainterCanvas canvas(painter, 96, 96);
    canvas.SetPen(TPen{});
    for (int i = 0; i < kPaletteCount; ++i) {
      // Cells 0 to 48 fill the first column, and the rest fill the second from the top.
      const int column = i < kColumnCells ? 0 : 1, row = i < kColumnCells ? i : i - kColumnCells;
      // 17 pixels wide at a step of 16, so neighbouring cells share their border lines.
      const TRect r{16 * column, kCellStep * row, 16 * column + 17, kCellStep * row + 17};
      canvas.Brush().SetStyle(TBrushStyle::bsSolid);
      canvas.Brush().SetColor(i == 0 ? clWhite : PaletteColor(i));
      canvas.Rectangle(r.Left, r.Top, r.Right, r.Bottom);
      // Cell 0 is white with a cross: it stands for no colour.
      if (i == 0) {
        DrawLine(canvas, {r.Left, r.Top}, {r.Right - 1, r.Bottom - 1});
        DrawLine(canvas, {r.Right - 1, r.Top}, {r.Left, r.Bottom - 1});
      }
    }
  }
  QPainter(PalPic).drawImage(kPaletteLeft, kPaletteTop, image);
}

// A click between cells or past the last one does nothing.
void TMainDrawFrm::PalPicMouseDown(Qt::MouseButton Button, int X, int Y)
{
  const int cell = PaletteCellAt(X, Y);
  if (cell < 0)
    return;
  if (Button == Qt::LeftButton)
    Drawing->SetFillColour(PaletteColor(cell));
  else if (Button == Qt::RightButton) {
    // A right click on the no-colour cell removes the line; on any other cell it sets the line
    // colour.
    if (cell == 0)
      Drawing->SetLineStyle(TPenStyle::psClear);
    else
      Drawing->SetLineColour(PaletteColor(cell));
  }
  Redraw();
}

void TMainDrawFrm::PalPicMouseMove(int, int Y)
{
  // The dropper shows over the cell area; the bottom strip of kPaletteTop pixels gets the arrow.
  PalPic->setCursor(Y < PalPic->height() - kPaletteTop ? FCursors.at("DROPPER") : QCursor(Qt::ArrowCursor));
}

void TMainDrawFrm::ColorBtnClick()
{
  // A cancelled dialog changes nothing.
  if (const std::optional<QColor> colour = Prompts().ChooseColour(Qt::white)) {
    Drawing->SetFillColour(QColorToColor(*colour));
    Redraw();
  }
}

// The grid button and the Grid menu item mirror each other and set ShowGrid.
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

// Mirrors the sender's state onto its partner; the snap state is read from these actions.
void TMainDrawFrm::SnapBtnClick(QAction *Sender)
{
  (Sender == SnapBtn ? SnapToGrid1 : SnapBtn)->setChecked(Sender->isChecked());
}

void TMainDrawFrm::AppHint(const QString &Hint)
{
  HintLabel->setText(Hint);
}

// The enabled state of each command is derived from the selection, the clipboard and the undo
// state.
void TMainDrawFrm::AppIdle(bool &Done)
{
  Done = true;
  const int selected = Drawing->SelectedCount();
  // Grouping needs at least two selected shapes.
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
  SaveBtn->setEnabled(Drawing->DrawingChanged());
  UndoBtn->setEnabled(Drawing->CanUndo());
}

// StatusTip events skip QMainWindow::event, which would show them with the status bar's
// showMessage and so hide XYLabel and HintLabel while the tip is shown.
bool TMainDrawFrm::event(QEvent *Event)
{
  // Hints go up to the main window, which hands them to AppHint.
  if (Event->type() == QEvent::StatusTip)
    return QWidget::event(Event);
  return QMainWindow::event(Event);
}

// A tag out of range gives the "none" style.
TLineStyleItem LineStyleOfTag(int Tag)
{
  if (Tag < 0 || Tag >= int(std::size(kLineStyles)))
    return kLineStyles[0];
  return kLineStyles[Tag];
}

void TMainDrawFrm::CreateCommands()
{
  MRUFiles = std::make_unique<TMRUList>(MRUList);
  for (int tag = 0; tag < int(std::size(kLineStyles)); ++tag) {
    const TLineStyleItem &item = kLineStyles[tag];
    // Each menu item's data is its position in kLineStyles, which LineStyleOfTag reads back.
    LineStyleBtn->menu()->addAction(LineSampleIcon(item.Style, item.Width, leNone), item.Caption)->setData(tag);
  }
  // The data is the line-end code itself, not a position.
  for (const TLineEndItem &item : kLineEnds)
    LineEndBtn->menu()->addAction(LineSampleIcon(TPenStyle::psSolid, 1, item.Tag), item.Caption)->setData(item.Tag);
  // The buttons carry the keys, as their states stay current; the menu items show them.
  UndoBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  CutBtn->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_X));
  // The menu items lose their keys, so no key sequence belongs to two actions.
  for (QAction *item : {Undo1, Cut1, Paste1})
    item->setShortcut(QKeySequence());
  // The shortcut is written into the text, so the menu still shows the key.
  Cut1->setText("Cu&t\tCtrl+X");
  Paste1->setText("&Paste\tCtrl+V");
  // The delegate draws the library items and sets their height.
  LibListBox->setItemDelegate(new TLibItemDelegate(*this));
  LibListBox->viewport()->setAcceptDrops(true);
  Pic->setAcceptDrops(true);
  AngleEditBeginEdit();
  // The value changes only when editing ends, not on each key typed.
  ScaleUpDn->setKeyboardTracking(false);
}

// Runs after CreateCommands, which creates MRUFiles and the menus' items.
void TMainDrawFrm::ConnectCommands()
{
  ConnectFileCommands();
  ConnectEditCommands();
  ConnectToolbarCommands();
  ConnectLibrary();
}
