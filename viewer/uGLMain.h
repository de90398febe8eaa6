#pragma once

#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/sceneview/Cadencer.h"
#include "scenes/mechanisms/GLCircuits.h"
#include "viewer/MechAnimation.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class TCommandRunner;
class TPrompts;
struct TPrintUser;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QScrollBar;
class QSpinBox;
class QSplitter;
class QStatusBar;
class QToolBar;
class QToolButton;
class TGLBaseObject;
class TGLDummyCube;
class TGLViewer;
class THTMLIndex;
class THtmlPane;
class TSplashPicture;
struct TViewerSettings;

// The circuit scene's wiring routines, which the mouse handlers call for the circuit type; an
// empty routine does nothing (a terminal then never counts as free, the circuit never as
// complete). Tags 1..TerminalCount are the terminals, SwitchTag the switch.
struct TCircuitWiring {
  bool (*TerminalFree)(int Tag) = nullptr;
  void (*DragWire)(TGLBaseObject &Root, int FromTag, const TVector4f &Point) = nullptr;
  void (*HideDragWire)(TGLBaseObject &Root) = nullptr;
  void (*ConnectTerminals)(TGLBaseObject &Root, int FromTag, int ToTag) = nullptr;
  void (*ClearWires)(TGLBaseObject &Root) = nullptr;
  void (*ToggleSwitch)(TGLBaseObject &Root) = nullptr;
  bool (*CircuitComplete)() = nullptr;
};

// What a drag on the 3D view does; Rotate also drags a wire from a circuit terminal.
enum class TMouseMode { None, Rotate, Pan };

// The circuit scene's own routines.
TCircuitWiring CircuitSceneWiring();

// The scene routines a viewer screen calls: the program's, unless a test gives its own.
struct TMechRoutines {
  const TMechDispatch &(*Dispatch)(int T) = MechDispatch;
  TCircuitWiring CircuitWiring = CircuitSceneWiring();
};

// The viewer screen: topic pages in an HTML pane beside a 3D view that builds and animates the
// model of the page on show. The mechanism core maps pages to mechanism types, builds the
// type's scene under SceneBase, places the camera, and animates the scene from the cadencer or
// the scroll bar, with the toolbar's options for each type. The animation's state is
// Animation(); the widgets show it and pass the user's commands to it.
class TMechFrm : public QWidget {
  Q_OBJECT

public:
  // Messages and dialogs go through prompts (Qt's boxes when null); printouts carry printUser's
  // name (the log-on name when null).
  explicit TMechFrm(QWidget *parent = nullptr, TPrompts *prompts = nullptr, TPrintUser *printUser = nullptr,
                    const TMechRoutines &routines = {});
  ~TMechFrm() override;

  // The type named by a page link or file name; MechType when it names none.
  int MechTypeFromPage(const QString &Page) const;
  // Builds the scene of type T; callers call it only when T differs from MechType.
  void SelectMechanism(int T);
  void SetMechToolbar(int T);
  void SetDefaultSpeeds();
  void StopCadencer();

  // Camera and root positions are scaled by 768 / this height; the primary screen's unless set.
  void SetScreenHeight(int Pixels);

  TPrompts &Prompts() { return *FPrompts; }

  const TMechAnimation &Animation() const { return FAnimation; }
  // Set while SelectMechanism runs: spin-edit changes are ignored meanwhile.
  std::uint8_t Building = 0;

  QString HTMLDir;  // program folder + "HTML/"
  QString TestFileName;
  bool ProjectorMode = false;
  std::unique_ptr<THTMLIndex> TopicIndex;
  TSplashPicture *SplashImage = nullptr;
  QImage PicImage;  // the picture under the last right click in the pane
  TMouseMode MouseMode = TMouseMode::None;
  float LastMouseX = 0, LastMouseY = 0;
  TGLBaseObject *PickedObject = nullptr;
  int DragTerminal = 0;
  TVector4f DragPoint;

  TGLMaterialLibrary MatLib;
  TCadencer Cadencer;
  TGLCamera GLCamera;
  TGLDummyCube *RootDC = nullptr;
  TGLDummyCube *SceneBase = nullptr;
  QWidget *TopDock = nullptr;
  QWidget *BottomDock = nullptr;
  QSplitter *Splitter = nullptr;
  QWidget *LeftPanel = nullptr;
  TGLViewer *GLViewer = nullptr;
  QScrollBar *GLHsb = nullptr;
  THtmlPane *Viewer = nullptr;

  QToolBar *HTMLToolbar = nullptr;
  QAction *IndexBtn = nullptr;
  QAction *FwdBtn = nullptr;
  QAction *BackBtn = nullptr;
  QAction *CopyBtn = nullptr;
  QAction *PrintBtn = nullptr;
  QToolButton *FontBtn = nullptr;
  std::array<QAction *, 4> FontItems{};  // "10 point", "12 point", "14 point", "Other.."
  QToolButton *TextBackColorBtn = nullptr;
  std::array<QAction *, 3> TextColourItems{};  // "White", "Pale blue", "Pale yellow"
  QMenu *PicPopUp = nullptr;
  QAction *CopyImage1 = nullptr;

  QToolBar *MainToolbar = nullptr;
  QAction *StartBtn = nullptr;
  QAction *StopBtn = nullptr;
  QAction *ZoomInBtn = nullptr;
  QAction *ZoomOutBtn = nullptr;
  QAction *FullScreenBtn = nullptr;
  QAction *ClearWireBtn = nullptr;
  QToolButton *ToggleBtn = nullptr;
  QAction *ShowParts1 = nullptr;
  QAction *Motor1 = nullptr;
  QAction *Handle1 = nullptr;
  QToolButton *SizeBtn = nullptr;
  std::array<QAction *, 4> Pulleys{};  // Pulley1..Pulley4; Tags (data) 1..4 are the ratios
  QLabel *TeethLabel = nullptr;
  QSpinBox *Cog1UpDn = nullptr;
  QSpinBox *Cog2UpDn = nullptr;
  QAction *MarkerBtn = nullptr;

  QMenuBar *MechMenu = nullptr;
  QMenu *MechFile1 = nullptr;
  QAction *PrintInformationText1 = nullptr;
  QAction *PrintMechanism1 = nullptr;
  QAction *PrintSetup1 = nullptr;
  QMenu *MechEdit1 = nullptr;
  QAction *CopyAnimation1 = nullptr;
  QAction *CopyInfoText1 = nullptr;
  QMenu *Animation1 = nullptr;  // "Animation"
  QAction *Speed1 = nullptr;
  QMenu *Backcolor1 = nullptr;
  std::array<QAction *, 4> GLColourItems{};  // "Black", "Blue", "White", "Choose a colour"
  QAction *Antialias1 = nullptr;
  QMenu *Test = nullptr;
  QAction *Test1 = nullptr;
  QMenu *MechToolbarOptions1 = nullptr;
  QAction *ToolbarTop1 = nullptr;
  QAction *ToolbarBottom1 = nullptr;
  QAction *LargeBtns1 = nullptr;

  QStatusBar *StatusBar = nullptr;
  QToolButton *RotateBtn = nullptr;
  QToolButton *PanBtn = nullptr;
  QWidget *PRSeparator = nullptr;
  QLabel *HintLabel = nullptr;

  // The animation step; it allocates nothing. The cadencer's progress shows the position after it.
  void CadencerProgress(double deltaTime);
  // The scroll bar at the animation's position, without a scroll of its own.
  void ShowPosition();
  void GLHsbScroll(int ScrollPos);
  void StartBtnClick();
  void StopBtnClick();
  void ShowParts1Click();
  void pulley1Click(QAction *Sender);
  void SizePUMPopup();
  void Motor1Click(QAction *Sender);
  void MarkerBtnClick();
  void Cog1UpDnValueChanged();
  void DoAnimationSpeed();

  void ViewerHotSpotClick(const QString &SRC, bool &Handled);
  void ViewerHistoryChange();
  void ViewerRightClick(const QPoint &Pos);
  void ViewerMouseUp();
  void IndexBtnClick();
  void FwdBtnClick(QAction *Sender);
  void CopyInfoText1Click();
  void FontBtnClick();
  void N8point1Click(QAction *Sender);
  void TextBackColorBtnClick();
  void White1Click(QAction *Sender);
  void CopyImage1Click();
  // Positions in view pixels, y down.
  void GLViewerMouseDown(Qt::MouseButton Button, int X, int Y);
  void GLViewerMouseMove(int X, int Y);
  void GLViewerMouseUp(int X, int Y);
  void GLViewerMouseWheel(int WheelDelta);
  void ZoomInBtnClick(QAction *Sender);
  void FullScreenBtnClick();
  void ClearWireBtnClick();
  void GLColorsClick();
  void Backcolor1Click(QAction *Sender);
  void Antialias1Click();
  void CopyAnimation1Click();
  void Test1Click();
  void ToolbarTop1Click(QAction *Sender);
  void LargeBtns1Click();
  void TopDockResize();
  void LeftPanelResize();
  // Plays the video of a ".flv" link; false when there is nothing to play.
  bool DoFlashVideo(const QString &Link);
  // Shows a hint of the screen in the status bar.
  void AppHint(const QString &Hint);

  // Shows or hides the scene root's children from Index to the last.
  void ShowChildrenFrom(int Index, bool Visible);
  // Advances the belt at root child Index; nothing when that child is not a belt.
  void WrapBelt(int Index);

  // Whether a toolbar item is set to show (its own flag, whatever its parents show).
  bool ToolbarItemShown(const QObject *Item) const;

  // The scene root's position after the mouse moved from LastMouseX/Y to X, Y while panning.
  TVector4f PanOffset(float X, float Y) const;
  // Where the view ray through (X, Y) meets the horizontal plane at PickedObject's height.
  TVector4f ScreenToPickPlane(int X, int Y) const;

protected:
  bool event(QEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;
  bool ViewEvent(QObject *Watched, QEvent *Event);
  void showEvent(QShowEvent *Event) override;
  void resizeEvent(QResizeEvent *Event) override;

private:
  void ClearScene(int T);
  void SetMechanismView(int T);
  void SetSizeMenu(int T);
  void BuildScene();
  void Animate(float AtPhase, std::uint8_t SpinUpFlag);
  void ShowRange();
  void ShowDrive();
  TSceneArgs SceneArgs(std::uint8_t SpinUpFlag);
  void CreateScene();
  void CreateLayout();
  void CreateMainToolbar();
  void CreateHTMLToolbar();
  void CreateMenus();
  void CreateStatusBar();
  void CreateSplash();
  void ReadIni();
  void SetupAntialias();
  void SetupHTML();
  // Loads the topic index, telling a file that cannot be read in the error box.
  void LoadTopicIndex(const QString &File);
  void SetupHints();
  void LoadViewerSettings();
  void SaveViewerSettings();
  TViewerSettings CurrentSettings() const;
  void ApplySettings(const TViewerSettings &Settings);
  void SetViewAngle();
  void FreeSplash();
  void SelectPageOnShow();
  // The first show: the missing index told, the toolbars and panels sized.
  void FirstShow();
  void ShowIndexPage();
  void ShowBigPictureOf(const QString &File);
  QString MissingPage(const QString &Link) const;
  // Told in the information box; the caller goes on without the file.
  void ReportMissingFile(const QString &File);
  void SetLargeButtons(bool On);
  void SetToolbarsAtBottom(bool Bottom);
  void CopyAnimationPicture();
  void CircuitPress(int X, int Y);
  void CircuitRelease(int X, int Y);
  void CircuitHover(int X, int Y);
  void SetCadencerFromCircuit();

  // Runs the user's commands; an escaped exception shows in the error box.
  TCommandRunner Commands();
  // An error that the user must see, in the error box of an unexpected error.
  void ReportError(const QString &Message);

  std::unique_ptr<TPrompts> FOwnPrompts;
  TPrompts *FPrompts;
  std::unique_ptr<TPrintUser> FOwnPrintUser;
  TPrintUser *FPrintUser;
  TMechRoutines FRoutines;
  TMechAnimation FAnimation;
  std::unique_ptr<TGLDummyCube> FObjects;
  QAction *FAnimationSeparator = nullptr;
  QAction *FSizeAction = nullptr;
  QAction *FToggleAction = nullptr;
  QAction *FTeethLabelAction = nullptr;
  QAction *FCog1Action = nullptr;
  QAction *FCog2Action = nullptr;
  int FScreenHeight = 0;
  bool FShown = false;
  QString FMissingIndex;
  QList<int> FSplitterSizes;
};
