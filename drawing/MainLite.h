#pragma once

#include "drawing/Drawing.h"
#include "platform/gdi/GdiGeometry.h"
#include "platform/gdi/GdiObjects.h"

#include <QCursor>
#include <QImage>
#include <QMainWindow>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QDockWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPainter;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QSpinBox;
class QStatusBar;
class QToolBar;
class QToolButton;
class THelpRouter;
class TKyPaintbox;
class TMRUList;
class TPolyLib;
class TCommandRunner;
class TPrompts;
struct TPrintUser;
class TTextFrm;
class TZqPaintPanel;

// Mouse states of a gesture on Pic.
enum : int {
  msIdle = 0,
  msRubber = 2,
  msPolygon = 3,
  msPolygonEnded = 4,
  msMove = 5,
  msResizeLeft = 6,  // to msResizeBottomRight = 13: the edges, then the corners
  msResizeRight = 7,
  msResizeTop = 8,
  msResizeBottom = 9,
  msResizeTopLeft = 10,
  msResizeTopRight = 11,
  msResizeBottomLeft = 12,
  msResizeBottomRight = 13,
  msNodeDrag = 14,
  msLine = 15,
  msMoveMany = 16,
  msSelectRect = 17,
  msCurve = 18,
  msCentreDrag = 19,
};

// The tools, by the number each tool button carries.
enum : int32_t {
  tlSelect = 0,
  tlPolygon = 1,
  tlRectangle = 2,
  tlZoom = 4,
  tlNode = 5,
  tlPolyline = 6,
  tlLine = 7,
  tlCurve = 8,
  tlText = 9,
  tlArrow = 11,
  tlDropper = 19,
};

constexpr int kZoomCount = 11;
constexpr int kPaletteCount = 98;

// Pixels per millimetre of zoom item Index ("x0.5", "x1" to "x10").
float ZoomScale(int Index);
// The zoom item nearest a scale.
int ZoomIndex(float Scale);
// Palette cell i; cell 0 is no colour.
TColor PaletteColor(int Index);
// The palette cell at a point of PalPic, or -1.
int PaletteCellAt(int X, int Y);
// The status hint of a tool.
QString ToolHint(int32_t Tool);
// The mouse state a drag of a sizing handle starts, and the cursor over the handle.
int StateForHandle(int Handle);
Qt::CursorShape HandleCursor(int Handle);
// The rectangle a resize drag in State makes of R with the pointer at (X, Y); Shift keeps the
// aspect ratio of a corner drag while the pointer stays inside the opposite corner.
TRect ResizedRect(const TRect &R, int State, int32_t X, int32_t Y, bool Shift);
// The 37 points of the sine preview and the 13 of the tube-bend preview between two pixels.
TPointArray SinePreview(TPoint Start, TPoint Cur);
TPointArray TubeBendPreview(TPoint Start, TPoint Cur);
// The node indexes that move with node Node of a shape of Kind, beside Node itself; nothing
// when the node cannot be dragged.
std::optional<std::vector<int>> NodeFollowers(int32_t Kind, int Node, int Count);

// The ruler's marks: a tick at a position, or a number centred on it.
struct TRulerMark {
  int32_t At;
  int Number;  // -1 for a tick
  friend bool operator==(const TRulerMark &, const TRulerMark &) = default;
};
// The marks of a ruler Length pixels long at Scale, scrolled by Offset pixels.
std::vector<TRulerMark> RulerMarks(float Scale, int32_t Offset, int32_t Length);

// The drawing editor screen: the drawing on Pic with its rulers, scroll bars and zoom, the tool
// buttons and the mouse gestures of every tool, the colour palette, the status line and the
// command states kept up to date while the application is idle. The main window hosts it.
class TMainDrawFrm : public QMainWindow {
  Q_OBJECT

public:
  // Messages go through Prompts (Qt's boxes when null). Printouts carry PrintUser's name (none
  // when null).
  explicit TMainDrawFrm(QWidget *AOwner = nullptr, TPrompts *Prompts = nullptr, const TPrintUser *PrintUser = nullptr);
  ~TMainDrawFrm() override;

  QImage PicCanvas;  // the back buffer that Drawing paints and Pic shows
  std::unique_ptr<TDrawing> Drawing;
  int MouseState = msIdle;
  TBrush NewBrush;
  TPen NewPen;
  int PointCount = 0;
  int32_t StartX = 0, StartY = 0, CurX = 0, CurY = 0;
  TRect DragRect;
  int HotShape = -1;
  std::unique_ptr<TPolyLib> Library;
  int HotNode = 0;
  int HotHandle = -1;
  TPointArray NodePoints;
  QString LibraryFile;
  QString UserDir;
  QString FileName;
  bool UseCursors = true;
  bool ShowNames = true;
  THelpRouter *HelpRouter = nullptr;
  bool HasBackgroundPicture = false;
  TTextFrm *TextFrm;

  // Opens a pop-up menu at a point of Pic; tests record it.
  std::function<void(QMenu &Menu, QPoint At)> PopupMenu;
  TPrompts &Prompts() { return *FPrompts; }

  // Docked into the main window's menu dock.
  QMenuBar *DrawMainMenu;
  QMenu *File1;
  QAction *New1, *Open1, *Save1, *SaveAs1, *Import1, *Export1, *PrintAll1, *PrintSelected, *PrinterSetup1;
  QMenu *MRUList;  // "Reopen.."
  QMenu *PageSetup1;
  QAction *A41, *A31;
  QMenu *Edit1;
  QAction *Undo1, *Cut1, *Copy1, *Paste1, *Selectall1, *Clearbackgroundpicture1;
  QMenu *View1;
  QAction *ShowLibrary1, *SmallThumbs, *LargeThumbs, *Grid1, *SnapToGrid1, *UseSpecialCursors1;
  QMenu *Tools;
  QAction *Rotate1, *Scale1, *Align1, *RABTop1, *Polygon1;

  // TopDock
  QToolBar *TopToolbar;
  QAction *NewBtn, *OpenBtn, *SaveBtn, *PrintBtn, *CopyBtn, *PasteBtn, *CutBtn, *UndoBtn, *SnapBtn, *GridBtn, *GroupBtn,
      *UnGroupBtn, *ToFrontBtn, *ToBackBtn, *MoveBackBtn, *MoveUpBtn, *RotateBtn, *RotateCWBtn, *HMirrorBtn,
      *VMirrorBtn, *HelpBtn;
  QComboBox *ZoomCombo;
  QToolButton *LineStyleBtn;  // "Line styles"
  QToolButton *LineEndBtn;    // "Line ending styles"
  QToolBar *RotateToolbar;
  QLineEdit *AngleEdit;
  QAction *ApplyRotBtn, *ApplyToCopyBtn;
  QToolBar *AlignToolbar;
  QToolBar *ScaleToolbar;
  QSpinBox *ScaleUpDn;
  QAction *ApplyScaleBtn, *ApplyScaleCopyBtn;
  QToolBar *TentToolbar;
  QAction *TentBtn;
  QComboBox *TentSidesCB;
  QSpinBox *SideLength, *TabLength;
  QLabel *RadiusLabel;
  QToolButton *Color1, *Color2;
  QCheckBox *ColorTabs;
  QToolBar *PolygonToolbar;
  QAction *CreatePolyBtn;
  QSpinBox *PolySides, *PolyTabLength;
  QLineEdit *PolyRadius;
  QCheckBox *AddPolygonTabs;

  // LeftDock: the tool buttons, each carrying its tool as its data
  QToolBar *ToolToolbar;
  QActionGroup *ToolGroup;
  QAction *SelectBtn, *NodeBtn, *SqBtn, *CircleBtn, *PolyBtn, *PolylineBtn, *LineBtn, *ArrowBtn, *CurveBtn, *SineBtn,
      *StTubeBtn, *TextBtn, *BendTubeBtn, *GraphBtn, *DropperBtn;

  // LeftWin
  QWidget *PicWin;
  TZqPaintPanel *Pic;
  QLabel *CmPanel;
  TZqPaintPanel *XRulePic;
  TZqPaintPanel *YRulePic;
  QScrollBar *XHsb;
  QScrollBar *YHsb;
  QWidget *PalettePanel;
  QScrollArea *PageScroller1;
  TKyPaintbox *PalPic;
  QPushButton *ColorBtn;

  QStatusBar *StatusBar;
  QLabel *XYLabel;
  QLabel *HintLabel;

  // LibDock
  QDockWidget *LibPanel;
  QComboBox *LibCombo;
  QListWidget *LibListBox;

  QMenu *DeletePUM;
  QAction *DeleteNode1, *Addnode1;
  QMenu *ConvertPUM;
  QAction *Converttopolygon1, *ConvertToPolyline1, *ConvertToOpenCurve1, *ConvertToClosedCurve1, *Converttopentagon1,
      *Converttohexagon1, *Coverttostar1, *EditText1, *Editgrid1;

  void FormCreate();
  void SetDrawStyle(QAction *Sender);
  void PicMouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  void PicMouseMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  void PicMouseUp(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  void PicMouseWheel(int Delta, QPoint MousePos);
  void PicKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void PicPaint();
  void PicClick();
  void PicWinResize();
  void XHsbScroll(QScrollBar *Sender);
  void XRulePicPaint();
  void YRulePicPaint();
  void ZoomComboClick();
  void PalPicPaint();
  void PalPicMouseDown(Qt::MouseButton Button, int X, int Y);
  void PalPicMouseMove(int X, int Y);
  void ColorBtnClick();
  void GridBtnClick();
  void Grid1Click();
  void SnapBtnClick(QAction *Sender);
  void TentSidesCBChange();
  void DeleteNode1Click();
  void Addnode1Click();

  // The patterns of the polygon and roundabout-tops toolbars are centred on (100, 100) mm.
  TColor ColorPal1 = clRed;  // the colours chosen in Color1 and Color2
  TColor ColorPal2 = clYellow;
  // A radius text that is not a number creates nothing.
  void CreatePolyBtnClick();
  void TentBtnClick();
  void SideLengthClick();
  // Shows the drop-down's colour on it.
  void Color1DrawItem(QToolButton *Sender);
  // A typed radius is kept when it is a number from 10 to 200.
  bool PolyRadiusAcceptText(const QString &Text) const;
  // The radius takes only the keys TempEditKeyPress lets through.
  void PolyRadiusBeginEdit();

  void AppHint(const QString &Hint);
  void AppIdle(bool &Done);
  void ArrowKeyMove(int &Key, Qt::KeyboardModifiers Shift);
  void ZoomAt(int32_t X, int32_t Y, int Index);
  // Redraws the document and shows, once, what the drawing reported.
  void Redraw();
  // The tool back to select, its button checked.
  void SelectTool();
  // Drops the indexes of the shape, node and handle under the mouse; for every change that adds
  // or removes shapes, undo and loading.
  void ForgetHotShape();

protected:
  bool event(QEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  bool DrawingAreaEvent(QObject *Watched, QEvent *Event);

private:
  void CreateMenu();
  void CreateTopToolbar();
  void CreateHiddenToolbars();
  // The rotation, scale, alignment and generator toolbars, in their order on the screen.
  std::array<QToolBar *, 5> CommandToolbars() const;
  void ArrangeToolbarRows();
  void CreateToolToolbar();
  void CreateDrawingArea();
  void CreatePalette();
  void CreateStatusBar();
  void CreateLibrary();
  void CreatePopupMenus();
  void ConnectHandlers();
  QCursor ToolCursor(int32_t Tool) const;
  void ZoomStep(int32_t X, int32_t Y, bool In);
  void SetScrollBar(QScrollBar &Bar, int32_t PagePixels, int32_t ViewPixels, int32_t Offset);
  void DrawRuler(TZqPaintPanel &Ruler, bool Vertical);
  void DrawOverlay(QImage &Image) const;
  void DrawNodePreview(TCanvas &Canvas) const;
  void ConfineCursor(bool On);
  void SelectDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  void SelectMove(Qt::KeyboardModifiers Shift, int32_t X, int32_t Y);
  void BeginMove(int32_t X, int32_t Y);
  void PolyDown(Qt::MouseButton Button, int32_t X, int32_t Y);
  void PolyUp();
  void RectUp();
  void LineUp(int32_t X, int32_t Y);
  void TextDown(int32_t X, int32_t Y);
  void NodeDown(Qt::MouseButton Button, int32_t X, int32_t Y);
  void NodeMove(int32_t X, int32_t Y);
  void NodeUp(int32_t X, int32_t Y);
  void DropperDown(Qt::MouseButton Button, int32_t X, int32_t Y);
  void StartSelectionRect(int32_t X, int32_t Y);
  void Snap(int32_t &X, int32_t &Y) const;
  void MoveByKey(int32_t DX, int32_t DY);
  void MoveBackPicture(float DX, float DY);
  void ConnectGenerators();
  int TentSides() const;
  TColor &PaletteColourOf(const QToolButton *Button);
  // Keeps the radius typed when it is accepted, else puts the last one kept back; true when kept.
  bool TakePolyRadius();
  void FilterTempEditKeys(QLineEdit &Edit);

  std::unique_ptr<TPrompts> FOwnPrompts;
  TPrompts *FPrompts;
  const TPrintUser *FPrintUser;
  std::map<QString, QCursor> FCursors;
  TRect FResizeFrom;  // the shape's box when a resize began
  QStringList FShownErrors;
  QString FPolyRadiusText = "50";  // the last radius accepted

public:
  std::unique_ptr<TMRUList> MRUFiles;  // the recent files, listed in MRUList

  // Unsaved work: asks whether to save it. True when the caller may go on: the drawing was
  // saved, or the user chose not to save it.
  bool ConfirmDiscard();
  // The same before the program closes; an unchanged drawing asks "Exit program".
  bool ConfirmExit();
  void OpenShapeLibrary();
  void LoadMRU();
  void SaveMRU();
  void SetTitle(const QString &File);
  // False, with the error shown, when the file could not be read; the drawing is then as it was.
  bool LoadDrawing(const QString &File);
  // Raises the writer's error.
  void SaveDrawing(const QString &File);

  void New1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void MRUClick(const QString &Filename);
  void Import1Click();
  void Export1Click();
  void PrintAll1Click();
  void PrintSelectedClick();
  void DoPageSetup(QAction *Sender);
  void File1Click();
  void Edit1Click();
  void Undo1Click();
  void CutBtnClick();
  void CopyBtnClick();
  void PasteBtnClick();
  void Selectall1Click();
  void Clearbackgroundpicture1Click();
  void ShowLibrary1Click();
  void LargeThumbsClick();
  void ToolsClick();
  void RotToolbarBtnClick();
  void RotateToolbarClose();
  // The scale and alignment items, each showing its toolbar.
  void Scale1Click(QAction *Sender);
  void RABTopBtnClick();
  void PolygonBtnClick();
  void GroupBtnClick();
  void UnGroupBtnClick();
  void ToFrontBtnClick();
  void ToBackBtnClick();
  void MoveUpBtnClick();
  void MoveBackBtnClick();
  // Shift as the keyboard was at the click.
  void RotateBtnClick(QAction *Sender, Qt::KeyboardModifiers Shift);
  void HMirrorBtnClick(QAction *Sender);
  void HelpBtnClick();
  void ApplyRotBtnClick(QAction *Sender);
  bool AngleEditAcceptText(const QString &NewText);
  void AngleEditBeginEdit();
  // Sets Key to 0 for a character the angle may not hold.
  void TempEditKeyPress(QChar &Key);
  void ApplyScaleBtnClick(QAction *Sender);
  bool ScaleUpDnAcceptText(int NewValue);
  void Center1Click(QAction *Sender);
  void LineStyle1Click(QAction *Sender);
  void LineEndStyle1Click(QAction *Sender);
  void ConvertPUMPopup();
  void Converttopolygon1Click();
  void ConvertToPolyline1Click();
  void ConvertToOpenCurve1Click();
  void ConvertToClosedCurve1Click();
  void CircleToRegPoly(QAction *Sender);
  void Coverttostar1Click();
  void EditText1Click();
  void Editgrid1Click();
  void LibComboClick();
  void LibListBoxMouseDown(Qt::MouseButton Button, QPoint At);
  void LibListBoxMouseMove(Qt::MouseButtons Buttons, QPoint At);
  bool LibListBoxDragOver(const QObject *Source) const;
  // Paints one item of the library list into Rect of the list's viewport.
  void LibListBoxDrawItem(QPainter &Painter, int Index, const QRect &Rect, bool Selected);
  bool PicDragOver(const QObject *Source) const;
  void PicDragDrop(const QObject *Source, int32_t X, int32_t Y);
  void LibPanelClose();
  int LibItemHeight() const;

protected:
  void showEvent(QShowEvent *Event) override;
  void resizeEvent(QResizeEvent *Event) override;

private:
  void CreateCommands();
  // Runs the user's commands; an exception that escapes one shows in the error box.
  TCommandRunner Commands();
  void ConnectCommands();
  void ConnectFileCommands();
  void ConnectEditCommands();
  void ConnectToolbarCommands();
  void ConnectLibrary();
  void ScaleUpDnChange(int Value);
  // The file's name without its folder, or "Untitled".
  QString DrawingName() const;
  bool SaveOrAsk();
  bool SaveAsDrawing();
  bool AnswerSavePrompt(const QString &Text);
  // The name to write: Extension forced, and a replaced file agreed to; empty when cancelled.
  QString AskSaveName(const QString &Title, const QString &Filter, const QString &Extension);
  void Opened(const QString &File);
  // Shows a dialog modally through the prompts; true when it closed with OK.
  bool ShowModal(QDialog &Dialog);
  QString PrintUserName() const;
  void NodeModeTool();

  QPoint FLibPressAt;
  bool FLibPressed = false;
  QString FAcceptedAngle = "60";
  int FAcceptedScale = 100;
  bool FScaleTyped = false;
  bool FLibPanelSized = false;
};

// Extension (".sd") in place of F's own unless F's already is that one, letter case aside.
QString ForcedExtension(const QString &F, const QString &Extension);
// A dialog filter of Windows ("Text (*.txt;*.doc)|*.txt;*.doc|...") as Qt's, one a line.
QString QtFileFilter(const QString &WindowsFilter);

// The line-style items by their Tag: style and width set on every selected shape.
struct TLineStyleItem {
  const char *Caption;
  TPenStyle Style;
  int32_t Width;
};
// Any Tag not in the table gives style none, width 1.
TLineStyleItem LineStyleOfTag(int Tag);

// The items of the convert pop-up, in their order.
enum class TConvertItem { Polygon, Polyline, OpenCurve, ClosedCurve, Pentagon, Hexagon, Star, EditText, EditGrid };
// Whether the item is enabled for a shape of Kind (-1 for none).
bool ConvertItemEnabled(TConvertItem Item, int32_t Kind);

// Where a library thumbnail of W x H pixels goes in the item rectangle R: its height, or a
// square as wide as R is high for wide shapes, moved down to the middle.
TRect ThumbnailRect(int32_t W, int32_t H, const TRect &R);
// Draws the shape at BaseScale into R as ThumbnailRect places it; R becomes that rectangle.
void LibraryThumbnail(TPolygon &Shape, TCanvas &Canvas, TRect &R);
