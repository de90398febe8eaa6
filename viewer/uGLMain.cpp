/*
 * Builds and runs the main viewer window. A 3D view of a mechanism scene sits under an animation
 * scroll bar on the left, an HTML topic pane is on the right, and two toolbars sit in a dock above
 * or below them, with a menu bar and a status bar. The constructor creates the scene, the widgets
 * and the splash, reads the ini and the stored settings, and shows the topic index; the destructor
 * saves the settings and stops the cadencer before deleting the view. Most signal and event
 * handlers run through Commands(), so an exception in one reaches the prompts' error box. The
 * cadencer drives each animation step, mouse input on the view arrives through the event filter,
 * and resizes keep each toolbar over its own side of the splitter.
 */
#include "viewer/uGLMain.h"

#include "platform/html/HtmlPane.h"
#include "platform/html/PictureFile.h"
#include "platform/print/Printers.h"
#include "platform/scene/Renderer.h"
#include "platform/sceneview/Viewer.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/ReadFile.h"
#include "platform/ui/Commands.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/ScrollBar.h"
#include "scenes/MatLib.h"
#include "scenes/Stage.h"
#include "scenes/WhlConst.h"
#include "viewer/ButtonImages.h"
#include "viewer/HTMLIndex.h"
#include "viewer/MechPrint.h"
#include "viewer/SplashPicture.h"
#include "viewer/ViewerSettings.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace {

// Toolbar icon sizes in pixels; SetLargeButtons switches both toolbars between them.
constexpr int NormalButtons = 24, LargeButtons = 48;

struct TNamedColour {
  const char *Caption;
  QColor Colour;
};
// The order matches TextColourItems: item i sets, and is ticked for, exactly
// TextColours[i].Colour.
const TNamedColour TextColours[] = {
    {"White", QColor(255, 255, 255)}, {"Pale blue", QColor(217, 234, 255)}, {"Pale yellow", QColor(255, 255, 224)}};
// Only three colours have names; the fourth item of the background menu opens a colour chooser
// instead.
const TNamedColour GLColours[] = {
    {"Black", QColor(0, 0, 0)}, {"Blue", QColor(0, 61, 132)}, {"White", QColor(255, 255, 255)}};

// A toolbar button that opens its menu.
QToolButton *AddMenuButton(QToolBar *toolbar, const QString &caption, const QString &hint)
{
  auto *button = new QToolButton(toolbar);
  button->setText(caption);
  SetHint(button, hint);
  button->setPopupMode(QToolButton::InstantPopup);
  // Flat until the mouse is over it, as the toolbar's own buttons are.
  button->setAutoRaise(true);
  button->setToolButtonStyle(toolbar->toolButtonStyle());
  button->setIconSize(toolbar->iconSize());
  // The button keeps following the toolbar's icon size, so SetLargeButtons resizes it along with
  // the toolbar's own buttons.
  QObject::connect(toolbar, &QToolBar::iconSizeChanged, button, &QToolButton::setIconSize);
  button->setMenu(new QMenu(button));
  // The menu takes the mouse while it is open, so the button never sees it leave; once the menu
  // has gone, the button is drawn as under the mouse only when it is.
  QObject::connect(button->menu(), &QMenu::aboutToHide, button, [button] {
    QTimer::singleShot(0, button, [button] {
      button->setAttribute(Qt::WA_UnderMouse, button->rect().contains(button->mapFromGlobal(QCursor::pos())));
      button->update();
    });
  });
  return button;
}

// Spin edits take whole numbers from their arrows only.
QSpinBox *NewSpinEdit(QWidget *parent)
{
  auto *spin = new QSpinBox(parent);
  // If no line edit is found, the spin box is left editable.
  if (auto *edit = spin->findChild<QLineEdit *>())
    edit->setReadOnly(true);
  return spin;
}

QFont ScaledFont(double factor)
{
  QFont font = QApplication::font();
  // For example, a factor of 1.5 on a 10-point application font gives 15 points.
  font.setPointSizeF(font.pointSizeF() * factor);
  return font;
}

void MoveToDock(QWidget *toolbar, QWidget *dock)
{
  // setParent leaves a widget hidden, so its explicit shown or hidden state is read first and
  // restored afterwards. isHidden is used rather than isVisible so that a toolbar inside a hidden
  // dock still counts as shown.
  const bool shown = !toolbar->isHidden();
  toolbar->setParent(dock);
  toolbar->setVisible(shown);
}

}  // namespace

// A null prompts or printUser is replaced by one the form owns, and the F pointers then refer to
// whichever object is in use.
TMechFrm::TMechFrm(QWidget *parent, TPrompts *prompts, TPrintUser *printUser, const TMechRoutines &routines)
    : QWidget(parent), FOwnPrompts(prompts ? nullptr : std::make_unique<TMessagePrompts>(this)),
      FPrompts(prompts ? prompts : FOwnPrompts.get()),
      FOwnPrintUser(printUser ? nullptr : std::make_unique<TPrintUser>(GetLogonName())),
      FPrintUser(printUser ? printUser : FOwnPrintUser.get()), FRoutines(routines)
{
  setWindowTitle("Whirlane rides");
  HTMLDir = DataDir(TDataFolder::Html);
  ModelDir = DataDir(TDataFolder::Models);
  TextureDir = DataDir(TDataFolder::Textures);
  // The animation calls back into the form whenever a belt has to be wrapped again.
  FAnimation.OnWrapBelt = [this](int Index) { WrapBelt(Index); };
  // The scene is built first because CreateLayout hands FObjects and GLCamera to the view; the
  // splash needs the left panel and the view that CreateLayout makes.
  CreateScene();
  CreateLayout();
  CreateSplash();
  ReadIni();
  SetDefaultSpeeds();
  SetMechToolbar(0);
  // The Antialias menu item only exists after CreateMenus, which CreateLayout calls.
  SetupAntialias();
  // SetupHTML creates TopicIndex, which LoadViewerSettings needs when it shows the index.
  SetupHTML();
  // The Animation, File and Edit menus and the rotate and pan buttons are built and connected but
  // start out hidden.
  Animation1->menuAction()->setVisible(false);
  LoadViewerSettings();
  MechFile1->menuAction()->setVisible(false);
  MechEdit1->menuAction()->setVisible(false);
  RotateBtn->hide();
  PanBtn->hide();
  PRSeparator->hide();
  // Hints are chosen only after ReadIni has set ProjectorMode.
  SetupHints();
}

TCommandRunner TMechFrm::Commands()
{
  return {Prompts(), UnexpectedErrorText};
}

void TMechFrm::ReportError(const QString &Message)
{
  // The message is passed through UnexpectedErrorText before it reaches the error box.
  Prompts().Error(UnexpectedErrorText(Message));
}

TMechFrm::~TMechFrm()
{
  // Settings are saved first because CurrentSettings reads them from widgets and menu items that
  // are still alive here.
  SaveViewerSettings();
  // The cadencer holds a pointer to the view, so it is stopped before the view is deleted.
  StopCadencer();
  // The view goes first, while the tree it shows still exists.
  delete GLViewer;
  TopicIndex.reset();
}

void TMechFrm::CreateScene()
{
  AddSceneMaterials(MatLib);
  FObjects = std::make_unique<TGLDummyCube>();
  // The stage is added to the root dummy cube and given the camera; only its root and base objects
  // are kept on the form.
  const TStage stage = AddStage(*FObjects, GLCamera);
  RootDC = stage.RootDC;
  SceneBase = stage.SceneBase;
}

// Left to right: the left panel with the scroll bar over the 3D view, the splitter and the HTML
// pane; the toolbars in a dock above (or below) them, each over its own side.
void TMechFrm::CreateLayout()
{
  LeftPanel = new QWidget(this);
  GLHsb = new TScrollBar(Qt::Horizontal, LeftPanel);
  SetHint(GLHsb, "Scroll through the animation");
  GLHsb->setMinimumHeight(20);
  // Moving the scroll bar runs GLHsbScroll.
  connect(GLHsb, &QScrollBar::valueChanged, this, Commands().Slot(this, &TMechFrm::GLHsbScroll));
  GLViewer = new TGLViewer(LeftPanel);
  GLViewer->SetScene(FObjects.get());
  GLViewer->SetCamera(&GLCamera);
  GLViewer->SetBackgroundColor(Qt::black);
  GLViewer->SetSmoothShading(true);
  // The field of view is set from the view's size at creation, before any resize event arrives.
  SetViewAngle();
  GLViewer->setFocusPolicy(Qt::ClickFocus);
  GLViewer->setMouseTracking(true);
  // Mouse tracking together with the event filter lets ViewEvent see moves even when no button is
  // held.
  GLViewer->installEventFilter(this);
  Cadencer.Viewer = GLViewer;
  // The scroll bar follows after the step: moving it repaints, which allocates.
  Cadencer.OnProgress = [this](TCadencer &, double deltaTime, double) {
    CadencerProgress(deltaTime);
    ShowPosition();
  };
  // The animation is stopped before the message is shown, so no further step runs while the error
  // box is open.
  Cadencer.OnProgressError = [this](const QString &Message) {
    StopCadencer();
    ReportError(Message);
  };
  auto *panelLayout = new QVBoxLayout(LeftPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  panelLayout->addWidget(GLHsb);
  panelLayout->addWidget(GLViewer, 1);
  // Filtering the panel's resizes lets the splash picture be laid out again.
  LeftPanel->installEventFilter(this);

  Splitter = new QSplitter(Qt::Horizontal, this);
  // Neither side can be dragged down to nothing; the two panes start at equal widths.
  Splitter->setChildrenCollapsible(false);
  Splitter->addWidget(LeftPanel);
  Viewer = new THtmlPane(Splitter, Commands().Report());
  Splitter->addWidget(Viewer);
  Splitter->setStretchFactor(0, 1);
  Splitter->setStretchFactor(1, 1);
  Splitter->setSizes({1000, 1000});
  // Dragging the splitter moves the boundary between the two toolbars too.
  connect(Splitter, &QSplitter::splitterMoved, this, Commands().Slot(this, &TMechFrm::TopDockResize));
  connect(Viewer, &THtmlPane::HotSpotClick, this, Commands().Slot(this, &TMechFrm::ViewerHotSpotClick));
  connect(Viewer, &THtmlPane::HistoryChange, this, Commands().Slot(this, &TMechFrm::ViewerHistoryChange));
  connect(Viewer, &THtmlPane::RightClick, this, Commands().Slot(this, &TMechFrm::ViewerRightClick));
  connect(Viewer, &THtmlPane::MouseUp, this, Commands().Slot(this, &TMechFrm::ViewerMouseUp));
  connect(Viewer, &THtmlPane::ReadError, this, Commands().Slot(this, &TMechFrm::ReportError));

  TopDock = new QWidget(this);
  BottomDock = new QWidget(this);
  // The bottom dock stays hidden until the toolbars are moved down; both docks are filtered so
  // that their resizes re-lay the toolbars.
  BottomDock->hide();
  for (QWidget *dock : {TopDock, BottomDock})
    dock->installEventFilter(this);
  CreateHTMLToolbar();
  CreateMainToolbar();
  CreateMenus();
  CreateStatusBar();
  PicPopUp = new QMenu(this);
  CopyImage1 = PicPopUp->addAction("Copy picture to clipboard");
  connect(CopyImage1, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::CopyImage1Click));

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setMenuBar(MechMenu);
  layout->addWidget(TopDock);
  layout->addWidget(Splitter, 1);
  layout->addWidget(BottomDock);
  layout->addWidget(StatusBar);
}

void TMechFrm::CreateHTMLToolbar()
{
  HTMLToolbar = new QToolBar(TopDock);
  HTMLToolbar->setIconSize(QSize(NormalButtons, NormalButtons));
  HTMLToolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
  IndexBtn = AddButton(HTMLToolbar, ButtonIcon(TButtonImage::Index), "Index", "Main index");
  FwdBtn = AddButton(HTMLToolbar, ButtonIcon(TButtonImage::Forward), "Forward", "Move forward");
  BackBtn = AddButton(HTMLToolbar, ButtonIcon(TButtonImage::Back), "Back", "Move back");
  CopyBtn = AddButton(HTMLToolbar, ButtonIcon(TButtonImage::Copy), "Copy", "Copy selected text");
  PrintBtn = AddButton(HTMLToolbar, ButtonIcon(TButtonImage::Print), "Print", "Print");
  connect(PrintBtn, &QAction::triggered, this, Commands().Call([this] { PreviewInfoText(this, Prompts(), Viewer); }));
  // Index, Forward, Back and Copy start disabled.
  for (QAction *button : {IndexBtn, FwdBtn, BackBtn, CopyBtn})
    button->setEnabled(false);
  connect(IndexBtn, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::IndexBtnClick));
  // One handler serves both navigation buttons and tells them apart by the action passed in.
  connect(FwdBtn, &QAction::triggered, this, Commands().Call([this] { FwdBtnClick(FwdBtn); }));
  connect(BackBtn, &QAction::triggered, this, Commands().Call([this] { FwdBtnClick(BackBtn); }));
  connect(CopyBtn, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::CopyInfoText1Click));

  FontBtn = AddMenuButton(HTMLToolbar, "Font", "Set the font size");
  FontBtn->setIcon(ButtonIcon(TButtonImage::Font));
  const char *const fontCaptions[] = {"10 point", "12 point", "14 point", "Other.."};
  // Each item is stored in FontItems at its menu position; "Other.." is the fourth.
  for (int i = 0; i < 4; ++i) {
    QAction *item = AddItem(FontBtn->menu(), fontCaptions[i], true);
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { N8point1Click(item); }));
    FontItems[i] = item;
  }
  // Just before the menu opens, FontBtnClick can tick the item for the current size.
  connect(FontBtn->menu(), &QMenu::aboutToShow, this, Commands().Slot(this, &TMechFrm::FontBtnClick));
  HTMLToolbar->addWidget(FontBtn);

  TextBackColorBtn = AddMenuButton(HTMLToolbar, "Colour", "Text background colour");
  TextBackColorBtn->setIcon(ButtonIcon(TButtonImage::TextColour));
  for (int i = 0; i < 3; ++i) {
    QAction *item = AddItem(TextBackColorBtn->menu(), TextColours[i].Caption, true);
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { White1Click(item); }));
    TextColourItems[i] = item;
  }
  // Just before the menu opens, the colour item matching the pane's background is ticked.
  connect(TextBackColorBtn->menu(), &QMenu::aboutToShow, this, Commands().Slot(this, &TMechFrm::TextBackColorBtnClick));
  HTMLToolbar->addWidget(TextBackColorBtn);
}

void TMechFrm::CreateMainToolbar()
{
  MainToolbar = new QToolBar(TopDock);
  MainToolbar->setIconSize(QSize(NormalButtons, NormalButtons));
  StartBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::Start), "Start", "Start the animation");
  StopBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::Stop), "Stop", "Stop the animation");
  connect(StartBtn, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::StartBtnClick));
  connect(StopBtn, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::StopBtnClick));
  // The separator is kept so it can be hidden with the animation items.
  FAnimationSeparator = MainToolbar->addSeparator();
  ZoomInBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::ZoomIn), "Zoom in", "Zoom in");
  ZoomOutBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::ZoomOut), "Zoom out", "Zoom out");
  FullScreenBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::FullScreen), "Full screen", "Full screen animation");
  FullScreenBtn->setCheckable(true);
  connect(ZoomInBtn, &QAction::triggered, this, Commands().Call([this] { ZoomInBtnClick(ZoomInBtn); }));
  connect(ZoomOutBtn, &QAction::triggered, this, Commands().Call([this] { ZoomInBtnClick(ZoomOutBtn); }));
  connect(FullScreenBtn, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::FullScreenBtnClick));
  ClearWireBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::ClearWires), "Remove wires", "Remove all wires");
  connect(ClearWireBtn, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::ClearWireBtnClick));

  ToggleBtn = AddMenuButton(MainToolbar, "View options", "View options");
  ToggleBtn->setIcon(ButtonIcon(TButtonImage::ViewOptions));
  ToggleBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ShowParts1 = AddItem(ToggleBtn->menu(), "Show complete assembly", true);
  ShowParts1->setChecked(true);
  Motor1 = AddItem(ToggleBtn->menu(), "Use electric motor", true);
  Handle1 = AddItem(ToggleBtn->menu(), "Use handle", true);
  // The electric motor and the complete assembly start out checked.
  Motor1->setChecked(true);
  FToggleAction = MainToolbar->addWidget(ToggleBtn);
  connect(ShowParts1, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::ShowParts1Click));
  connect(Motor1, &QAction::triggered, this, Commands().Call([this] { Motor1Click(Motor1); }));
  connect(Handle1, &QAction::triggered, this, Commands().Call([this] { Motor1Click(Handle1); }));

  SizeBtn = AddMenuButton(MainToolbar, QString(), QString());
  SizeBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (int i = 0; i < 4; ++i) {
    QAction *item = AddItem(SizeBtn->menu(), QString(), true);
    // Each item carries 1 to 4 as its data; its caption stays empty here and is filled in by
    // SizePUMPopup when the menu opens.
    item->setData(i + 1);
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { pulley1Click(item); }));
    Pulleys[i] = item;
  }
  connect(SizeBtn->menu(), &QMenu::aboutToShow, this, Commands().Slot(this, &TMechFrm::SizePUMPopup));
  FSizeAction = MainToolbar->addWidget(SizeBtn);

  TeethLabel = new QLabel(MainToolbar);
  TeethLabel->setContentsMargins(6, 0, 4, 0);
  // The toolbar's actions for the label and the spin edits are kept, because a widget inside a
  // toolbar is shown or hidden through its action.
  FTeethLabelAction = MainToolbar->addWidget(TeethLabel);
  Cog1UpDn = NewSpinEdit(MainToolbar);
  Cog2UpDn = NewSpinEdit(MainToolbar);
  FCog1Action = MainToolbar->addWidget(Cog1UpDn);
  FCog2Action = MainToolbar->addWidget(Cog2UpDn);
  // Both spin edits report to the same handler.
  connect(Cog1UpDn, &QSpinBox::valueChanged, this, Commands().Slot(this, &TMechFrm::Cog1UpDnValueChanged));
  connect(Cog2UpDn, &QSpinBox::valueChanged, this, Commands().Slot(this, &TMechFrm::Cog1UpDnValueChanged));

  MarkerBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::Markers), "Markers", "Show rotation markers");
  MarkerBtn->setCheckable(true);
  connect(MarkerBtn, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::MarkerBtnClick));
}

void TMechFrm::CreateMenus()
{
  MechMenu = new QMenuBar(this);
  MechFile1 = MechMenu->addMenu("File");
  PrintInformationText1 = MechFile1->addAction("Print information text");
  PrintMechanism1 = MechFile1->addAction("Print mechanism");
  PrintSetup1 = MechFile1->addAction("Print setup..");
  // Each time the File menu opens, MechFile1Click gets the prompts and both print items.
  connect(MechFile1, &QMenu::aboutToShow, this,
          Commands().Call([this] { MechFile1Click(Prompts(), PrintInformationText1, PrintMechanism1); }));
  connect(PrintInformationText1, &QAction::triggered, this,
          Commands().Call([this] { PreviewInfoText(this, Prompts(), Viewer); }));
  connect(PrintMechanism1, &QAction::triggered, this, Commands().Call([this] {
    // The picture is passed as a function, so the view is grabbed only when the print code asks
    // for it.
    PrintMechanismPicture(this, Prompts(), *FPrintUser, [this] { return GLViewer->GrabImage(); });
  }));
  connect(PrintSetup1, &QAction::triggered, this, Commands().Call([this] { PrintSetup1Click(this, Prompts()); }));

  MechEdit1 = MechMenu->addMenu("Edit");
  CopyAnimation1 = MechEdit1->addAction("Copy animation");
  CopyInfoText1 = MechEdit1->addAction("Copy information text");
  CopyInfoText1->setShortcut(QKeySequence::Copy);
  connect(CopyAnimation1, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::CopyAnimation1Click));
  connect(CopyInfoText1, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::CopyInfoText1Click));

  Animation1 = MechMenu->addMenu("Animation");
  Speed1 = Animation1->addAction("Speed..");
  connect(Speed1, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::DoAnimationSpeed));
  Backcolor1 = Animation1->addMenu("Background colour");
  // The action group makes the four background items exclusive; the toolbar-position group below
  // does the same for top and bottom.
  auto *colours = new QActionGroup(this);
  for (int i = 0; i < 4; ++i) {
    QAction *item = AddItem(Backcolor1, i < 3 ? GLColours[i].Caption : "Choose a colour", true);
    colours->addAction(item);
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { Backcolor1Click(item); }));
    GLColourItems[i] = item;
  }
  connect(Backcolor1, &QMenu::aboutToShow, this, Commands().Slot(this, &TMechFrm::GLColorsClick));
  Antialias1 = AddItem(Animation1, "Antialias", true);
  connect(Antialias1, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::Antialias1Click));

  Test = MechMenu->addMenu("Test");
  Test1 = Test->addAction("Test..");
  connect(Test1, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::Test1Click));

  MechToolbarOptions1 = MechMenu->addMenu("Toolbars");
  auto *places = new QActionGroup(this);
  ToolbarTop1 = AddItem(MechToolbarOptions1, "Toolbars at top", true);
  ToolbarBottom1 = AddItem(MechToolbarOptions1, "Toolbars at bottom", true);
  places->addAction(ToolbarTop1);
  places->addAction(ToolbarBottom1);
  ToolbarTop1->setChecked(true);
  connect(ToolbarTop1, &QAction::triggered, this, Commands().Call([this] { ToolbarTop1Click(ToolbarTop1); }));
  connect(ToolbarBottom1, &QAction::triggered, this, Commands().Call([this] { ToolbarTop1Click(ToolbarBottom1); }));
  MechToolbarOptions1->addSeparator();
  LargeBtns1 = AddItem(MechToolbarOptions1, "Use large buttons", true);
  connect(LargeBtns1, &QAction::triggered, this, Commands().Slot(this, &TMechFrm::LargeBtns1Click));
}

void TMechFrm::CreateStatusBar()
{
  StatusBar = new QStatusBar(this);
  StatusBar->setSizeGripEnabled(false);
  auto modeButton = [this](TButtonImage image) {
    auto *button = new QToolButton(StatusBar);
    button->setIcon(ButtonIcon(image));
    button->setIconSize(QSize(18, 18));
    button->setCheckable(true);
    // Being auto-exclusive, the two mode buttons keep only one checked; rotate starts checked.
    button->setAutoExclusive(true);
    button->setAutoRaise(true);
    StatusBar->addWidget(button);
    return button;
  };
  RotateBtn = modeButton(TButtonImage::Rotate);
  PanBtn = modeButton(TButtonImage::Pan);
  RotateBtn->setChecked(true);
  auto *separator = new QFrame(StatusBar);
  separator->setFrameShape(QFrame::VLine);
  separator->setFrameShadow(QFrame::Sunken);
  PRSeparator = separator;
  StatusBar->addWidget(PRSeparator);
  HintLabel = new QLabel(StatusBar);
  HintLabel->setContentsMargins(4, 0, 4, 0);
  // The hint label takes the status bar's spare width.
  StatusBar->addWidget(HintLabel, 1);
}

// Until the first scene the left panel shows the splash picture, when there is one, in place of
// the empty view.
void TMechFrm::CreateSplash()
{
  const QImage picture = ReadPictureFile(ResolveDataPath(HTMLDir, "Images/Splash.png"));
  // Without a splash picture the view stays visible from the start.
  if (picture.isNull())
    return;
  SplashImage = new TSplashPicture(picture, LeftPanel);
  GLViewer->hide();
}

void TMechFrm::ReadIni()
{
  const TViewerIni ini = ReadViewerIni();
  TestFileName = ini.TestFileName;
  ProjectorMode = ini.ProjectorMode;
}

// Whether the driver can take the samples is known once the view has its context, so the
// context is made now.
void TMechFrm::SetupAntialias()
{
  GLViewer->MakeCurrent();
  GLViewer->Release();
  // Antialiasing is offered, checked and switched on only when the driver supports multisampling.
  const bool supported = GLViewer->MultisampleSupported();
  Antialias1->setChecked(supported);
  Antialias1->setEnabled(supported);
  GLViewer->SetAntiAliasing(supported);
}

void TMechFrm::SetupHTML()
{
  // The pane's server root is the program folder joined with the HTML data folder's name.
  Viewer->SetServerRoot(ProgramDir() + DataFolderName(TDataFolder::Html));
  Viewer->SetDefaultFont("Comic Sans MS", 14);
  Viewer->SetPreFontName("Courier New");
  Viewer->SetDefaultBackground(Qt::white);
  Viewer->SetHistoryMaxCount(20);
  Viewer->SetHotSpotColor(Qt::blue);
  Viewer->SetHotSpotHoverColor(Qt::red);
  TopicIndex = std::make_unique<THTMLIndex>(Viewer);
  const QString indexFile = ResolveDataPath(HTMLDir, "WLIndex.ix");
  // A missing index is only noted here; FirstShow reports it once the window is on screen.
  if (QFileInfo(indexFile).isFile())
    LoadTopicIndex(indexFile);
  else
    FMissingIndex = indexFile;
}

void TMechFrm::LoadTopicIndex(const QString &File)
{
  try {
    TopicIndex->LoadFromFile(File);
  } catch (const EFileReadError &error) {
    // A read error from the index file is reported, and construction goes on without the index.
    ReportError(QString::fromLocal8Bit(error.what()));
  }
}

void TMechFrm::SetupHints()
{
  // In projector mode the view and both mode buttons get hints about the rotate and pan buttons;
  // otherwise the view's hint lists the mouse buttons and wheel.
  if (ProjectorMode) {
    GLViewer->setStatusTip("Use the mouse to rotate or pan the view");
    SetHint(PanBtn, "Use the mouse to pan the 3d view");
    SetHint(RotateBtn, "Use the mouse to rotate the 3d view");
  } else {
    GLViewer->setStatusTip("Left mouse button to rotate.  Right mouse button to pan.  Mouse wheel to zoom.");
  }
}

TViewerSettings TMechFrm::CurrentSettings() const
{
  return {.FontName = Viewer->DefaultFontName(),
          .FontSize = Viewer->DefaultFontSize(),
          .HTMLColor = Viewer->DefaultBackground(),
          .TBTop = ToolbarTop1->isChecked(),
          .GLColor = GLViewer->BackgroundColor(),
          .Large = LargeBtns1->isChecked(),
          .Speeds = FAnimation.Speeds()};
}

// The index is shown again in every case, so that the pane never starts blank and the index
// takes the restored font.
void TMechFrm::LoadViewerSettings()
{
  // The settings start from the current values, so any field that ReadViewerSettings leaves alone
  // keeps what the form already has.
  TViewerSettings settings = CurrentSettings();
  ReadViewerSettings(settings);
  ApplySettings(settings);
  TopicIndex->ShowIndex();
}

void TMechFrm::ApplySettings(const TViewerSettings &Settings)
{
  // The pane's font is set only when the name or the size differs from its current default.
  if (Settings.FontName != Viewer->DefaultFontName() || Settings.FontSize != Viewer->DefaultFontSize())
    Viewer->SetDefaultFont(Settings.FontName, Settings.FontSize);
  Viewer->SetDefaultBackground(Settings.HTMLColor);
  // The toolbars move only for a bottom setting, since CreateMenus already placed them at the top.
  if (!Settings.TBTop)
    ToolbarTop1Click(ToolbarBottom1);
  GLViewer->SetBackgroundColor(Settings.GLColor);
  // Only the menu tick is set here; FirstShow applies the large sizes once the window is shown.
  LargeBtns1->setChecked(Settings.Large);
  FAnimation.SetSpeeds(Settings.Speeds);
}

void TMechFrm::SaveViewerSettings()
{
  WriteViewerSettings(CurrentSettings());
}

void TMechFrm::showEvent(QShowEvent *Event)
{
  QWidget::showEvent(Event);
  // FShown limits the work to the first show, so hiding and showing the window again repeats
  // nothing.
  if (FShown)
    return;
  FShown = true;
  Commands().Run([this] { FirstShow(); });
}

void TMechFrm::FirstShow()
{
  // Told once the screen is up, so that the box stands over it.
  if (!FMissingIndex.isEmpty())
    ReportMissingFile(FMissingIndex);
  if (LargeBtns1->isChecked())
    SetLargeButtons(true);
  LeftPanelResize();
  TopDockResize();
}

void TMechFrm::resizeEvent(QResizeEvent *Event)
{
  QWidget::resizeEvent(Event);
  // Any change of window size re-lays the two toolbars.
  Commands().Run([this] { TopDockResize(); });
}

bool TMechFrm::event(QEvent *Event)
{
  if (Event->type() == QEvent::StatusTip) {
    // Status tips from child widgets go to the hint label; returning true keeps the base class
    // from handling them again.
    Commands().Run([&] { AppHint(static_cast<QStatusTipEvent *>(Event)->tip()); });
    return true;
  }
  return QWidget::event(Event);
}

bool TMechFrm::eventFilter(QObject *Watched, QEvent *Event)
{
  // The mouse on the 3D view gives the user's commands too.
  bool handled = false;
  // If ViewEvent throws, handled keeps its false value and the event goes on to its target.
  Commands().Run([&] { handled = ViewEvent(Watched, Event); });
  return handled;
}

bool TMechFrm::ViewEvent(QObject *Watched, QEvent *Event)
{
  // Panel and dock resizes are handled here but not consumed; they still fall through to the base
  // filter.
  if (Watched == LeftPanel && Event->type() == QEvent::Resize)
    LeftPanelResize();
  if ((Watched == TopDock || Watched == BottomDock) && Event->type() == QEvent::Resize)
    TopDockResize();
  if (Watched != GLViewer)
    return QWidget::eventFilter(Watched, Event);
  switch (Event->type()) {
  case QEvent::Resize:
    // The field of view is recomputed for the new shape, and false lets the view handle the resize
    // too.
    SetViewAngle();
    return false;
  case QEvent::MouseButtonPress: {
    auto *mouse = static_cast<QMouseEvent *>(Event);
    GLViewerMouseDown(mouse->button(), mouse->position().toPoint().x(), mouse->position().toPoint().y());
    return false;
  }
  case QEvent::MouseMove: {
    const QPoint pos = static_cast<QMouseEvent *>(Event)->position().toPoint();
    GLViewerMouseMove(pos.x(), pos.y());
    return false;
  }
  case QEvent::MouseButtonRelease: {
    const QPoint pos = static_cast<QMouseEvent *>(Event)->position().toPoint();
    GLViewerMouseUp(pos.x(), pos.y());
    return false;
  }
  case QEvent::Wheel:
    // A wheel event is consumed, so it never scrolls a parent widget; the vertical delta is
    // usually 120 per notch.
    GLViewerMouseWheel(static_cast<QWheelEvent *>(Event)->angleDelta().y());
    Event->accept();
    return true;
  default:
    return QWidget::eventFilter(Watched, Event);
  }
}

// An action's own visibility is used. A widget that was added to the main toolbar uses its
// action's visibility, for example TeethLabel goes by FTeethLabelAction. Any other widget counts
// as shown unless it is explicitly hidden.
bool TMechFrm::ToolbarItemShown(const QObject *Item) const
{
  if (auto *action = qobject_cast<const QAction *>(Item))
    return action->isVisible();
  for (QAction *action : MainToolbar->actions())
    if (MainToolbar->widgetForAction(action) == Item)
      return action->isVisible();
  auto *widget = qobject_cast<const QWidget *>(Item);
  return widget && !widget->isHidden();
}

// The view takes its angle across the smaller side: the same field across the larger side is
// the narrower angle there.
void TMechFrm::SetViewAngle()
{
  // The max with 1 keeps a zero-sized view from dividing by zero; a 0 by 0 view gives a ratio of 1
  // and the unchanged angle.
  const double small = std::max(std::min(GLViewer->width(), GLViewer->height()), 1);
  const double large = std::max(std::max(GLViewer->width(), GLViewer->height()), 1);
  const double half = SceneViewAngle * std::numbers::pi / 360;
  // For example, with an angle of 60 on an 800 by 400 view, half is 30 degrees, tan 30 times
  // 400/800 is 0.289, its arctangent is 16.1 degrees, and the field of view becomes 32.2.
  GLViewer->SetFieldOfView(float(360 / std::numbers::pi * std::atan(std::tan(half) * small / large)));
}

void TMechFrm::FreeSplash()
{
  delete SplashImage;
  SplashImage = nullptr;
}

void TMechFrm::AppHint(const QString &Hint)
{
  HintLabel->setText(Hint);
}

void TMechFrm::TextBackColorBtnClick()
{
  // Only an exact colour match is ticked; any other background leaves all three unticked.
  for (int i = 0; i < 3; ++i)
    TextColourItems[i]->setChecked(Viewer->DefaultBackground() == TextColours[i].Colour);
}

void TMechFrm::White1Click(QAction *Sender)
{
  for (int i = 0; i < 3; ++i)
    if (Sender == TextColourItems[i])
      Viewer->SetDefaultBackground(TextColours[i].Colour);
}

void TMechFrm::GLColorsClick()
{
  bool named = false;
  for (int i = 0; i < 3; ++i) {
    const bool current = GLViewer->BackgroundColor() == GLColours[i].Colour;
    GLColourItems[i]->setChecked(current);
    named = named || current;
  }
  // The chooser item is ticked whenever none of the three named colours matches.
  GLColourItems[3]->setChecked(!named);
}

void TMechFrm::Backcolor1Click(QAction *Sender)
{
  for (int i = 0; i < 3; ++i)
    if (Sender == GLColourItems[i])
      GLViewer->SetBackgroundColor(GLColours[i].Colour);
  if (Sender != GLColourItems[3])
    return;
  // An empty result from the chooser leaves the background as it was.
  if (const std::optional<QColor> colour = Prompts().ChooseColour(GLViewer->BackgroundColor()))
    GLViewer->SetBackgroundColor(*colour);
}

void TMechFrm::Antialias1Click()
{
  GLViewer->SetAntiAliasing(Antialias1->isChecked());
}

void TMechFrm::CopyAnimation1Click()
{
  CopyAnimationPicture();
}

void TMechFrm::CopyAnimationPicture()
{
  const QImage picture = GLViewer->GrabImage();
  // A null grab leaves the clipboard untouched; otherwise the picture is copied as 32-bit ARGB.
  if (!picture.isNull())
    QApplication::clipboard()->setImage(picture.convertToFormat(QImage::Format_ARGB32));
}

void TMechFrm::FullScreenBtnClick()
{
  const bool full = FullScreenBtn->isChecked();
  // The splitter sizes are saved before the pane is hidden, because hiding it gives the whole
  // width to the view.
  if (full)
    FSplitterSizes = Splitter->sizes();
  Viewer->setVisible(!full);
  HTMLToolbar->setVisible(!full);
  if (!full && FSplitterSizes.size() == 2) {
    const int pane = FSplitterSizes[1];
    // The pane gets back its saved width and the view takes the rest. For example, a width of
    // 1200, a handle of 6 and a pane of 500 give the view 694.
    Splitter->setSizes({Splitter->width() - pane - Splitter->handleWidth(), pane});
  }
  TopDockResize();
}

// Each toolbar stands over its own side of the splitter.
void TMechFrm::TopDockResize()
{
  // Resize events can arrive before both toolbars have been created.
  if (!HTMLToolbar || !MainToolbar)
    return;
  QWidget *dock = MainToolbar->parentWidget();
  const bool pane = !Viewer->isHidden();
  // The edge is the pane's left side in form coordinates; with the pane hidden it is the dock's
  // full width, so the main toolbar takes all of it.
  const int edge = pane ? Viewer->mapTo(this, QPoint(0, 0)).x() : dock->width();
  int height = 0;
  for (QToolBar *toolbar : {MainToolbar, HTMLToolbar})
    if (!toolbar->isHidden())
      height = std::max(height, toolbar->sizeHint().height());
  dock->setFixedHeight(height);
  // The main toolbar stops at the splitter handle. For example, with an edge of 700 and a handle
  // of 6 it is 694 wide, and the HTML toolbar runs from 700 to the dock's right side.
  MainToolbar->setGeometry(0, 0, pane ? edge - Splitter->handleWidth() : dock->width(), height);
  HTMLToolbar->setGeometry(edge, 0, dock->width() - edge, height);
}

void TMechFrm::ToolbarTop1Click(QAction *Sender)
{
  const bool bottom = Sender == ToolbarBottom1;
  // The item is ticked here because ApplySettings calls this method directly, without a menu
  // trigger.
  Sender->setChecked(true);
  // Choosing the side the toolbars are already on changes nothing.
  if (bottom == (MainToolbar->parentWidget() == BottomDock))
    return;
  SetToolbarsAtBottom(bottom);
}

void TMechFrm::SetToolbarsAtBottom(bool Bottom)
{
  QWidget *dock = Bottom ? BottomDock : TopDock;
  MoveToDock(MainToolbar, dock);
  MoveToDock(HTMLToolbar, dock);
  TopDock->setVisible(!Bottom);
  BottomDock->setVisible(Bottom);
  auto *panelLayout = static_cast<QVBoxLayout *>(LeftPanel->layout());
  panelLayout->removeWidget(GLHsb);
  // With the toolbars at the bottom, the scroll bar moves under the view, at index 1; otherwise it
  // goes back above it.
  panelLayout->insertWidget(Bottom ? 1 : 0, GLHsb);
  TopDockResize();
}

void TMechFrm::LargeBtns1Click()
{
  SetLargeButtons(LargeBtns1->isChecked());
}

void TMechFrm::SetLargeButtons(bool On)
{
  const int size = On ? LargeButtons : NormalButtons;
  const QFont items = ScaledFont(On ? 1.5 : 1.0);
  const QFont spins = ScaledFont(On ? 2.0 : 1.0);
  for (QToolBar *toolbar : {MainToolbar, HTMLToolbar}) {
    // Repainting is paused while icons, fonts and widths change, then resumed before the dock is
    // re-laid.
    toolbar->setUpdatesEnabled(false);
    toolbar->setIconSize(QSize(size, size));
  }
  // The menus, the ratio button and the teeth label are scaled by 1.5, and the spin edits by 2
  // with a wider minimum width.
  for (QWidget *item : {static_cast<QWidget *>(ToggleBtn->menu()), static_cast<QWidget *>(SizeBtn->menu()),
                        static_cast<QWidget *>(SizeBtn), static_cast<QWidget *>(TeethLabel),
                        static_cast<QWidget *>(FontBtn->menu()), static_cast<QWidget *>(TextBackColorBtn->menu())})
    item->setFont(items);
  for (QSpinBox *spin : {Cog1UpDn, Cog2UpDn}) {
    spin->setFont(spins);
    spin->setMinimumWidth(On ? 50 : 40);
  }
  for (QToolBar *toolbar : {MainToolbar, HTMLToolbar})
    toolbar->setUpdatesEnabled(true);
  TopDockResize();
}

void TMechFrm::LeftPanelResize()
{
  // The splash is laid out again only while it exists and holds a picture.
  if (SplashImage && !SplashImage->Empty())
    SplashImage->LayOut();
}
