#include "viewer/uGLMain.h"

#include "parts/Qb3GLObjects.h"
#include "platform/html/HtmlPane.h"
#include "platform/print/Printers.h"
#include "platform/sceneview/Viewer.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ProgramCaption.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/SafeSave.h"
#include "platform/ui/Application.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/ScrollBar.h"
#include "scenes/MatLib.h"
#include "scenes/Stage.h"
#include "scenes/WhlConst.h"
#include "viewer/BigPic.h"
#include "viewer/ButtonImages.h"
#include "viewer/HTMLIndex.h"
#include "viewer/HotSpots.h"
#include "viewer/MechPrint.h"
#include "viewer/SplashPicture.h"
#include "viewer/TopicTest.h"
#include "viewer/ViewerSettings.h"
#include "viewer/uSpeed.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <numbers>

namespace {

constexpr int NormalButtons = 24, LargeButtons = 48;
constexpr float ZoomInFactor = 0.9523f, ZoomOutFactor = 1.05f;
constexpr double WheelFactor = 1.05, WheelNotch = 120;
constexpr float PanPerPixel = 0.12f;  // times the distance over the focal length
constexpr int FontSizes[] = {10, 12, 14};
// The type table's cameras frame their models for this angle across the view's larger side.
constexpr double ViewAngle = 60.87;

struct TNamedColour {
  const char *Caption;
  QColor Colour;
};
const TNamedColour TextColours[] = {
    {"White", QColor(255, 255, 255)}, {"Pale blue", QColor(217, 234, 255)}, {"Pale yellow", QColor(255, 255, 224)}};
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
  if (auto *edit = spin->findChild<QLineEdit *>())
    edit->setReadOnly(true);
  return spin;
}

void SetSpin(QSpinBox *spin, const TSpinSetting &setting, int value)
{
  if (!setting.Hint)
    return;
  SetHint(spin, setting.Hint);
  spin->setRange(setting.Min, setting.Max);
  spin->setValue(value);
}

QFont ScaledFont(double factor)
{
  QFont font = QApplication::font();
  font.setPointSizeF(font.pointSizeF() * factor);
  return font;
}

void MoveToDock(QWidget *toolbar, QWidget *dock)
{
  const bool shown = !toolbar->isHidden();
  toolbar->setParent(dock);
  toolbar->setVisible(shown);
}

}  // namespace

TMechFrm::TMechFrm(QWidget *parent) : QWidget(parent)
{
  setWindowTitle("Whirlane rides");
  HTMLDir = DataDir(TDataFolder::Html);
  ModelDir = DataDir(TDataFolder::Models);
  TextureDir = DataDir(TDataFolder::Textures);
  CreateDialogs();
  FAnimation.OnWrapBelt = [this](int Index) { WrapBelt(Index); };
  CircuitWiring = {.TerminalFree = ::TerminalFree,
                   .DragWire = ::DragWire,
                   .HideDragWire = ::HideDragWire,
                   .ConnectTerminals = ::ConnectTerminals,
                   .ClearWires = ::ClearWires,
                   .ToggleSwitch = ::ToggleSwitch,
                   .CircuitComplete = ::CircuitComplete};
  CreateScene();
  CreateLayout();
  CreateSplash();
  PrintUserName = GetLogonName();
  ReadIni();
  SetDefaultSpeeds();
  SetMechToolbar(0);
  SetupAntialias();
  SetupHTML();
  Animation1->menuAction()->setVisible(false);
  LoadViewerSettings();
  MechFile1->menuAction()->setVisible(false);
  MechEdit1->menuAction()->setVisible(false);
  RotateBtn->hide();
  PanBtn->hide();
  PRSeparator->hide();
  SetupHints();
}

TMechFrm::~TMechFrm()
{
  SaveViewerSettings();
  StopCadencer();
  // The view goes first, while the tree it shows still exists.
  delete GLViewer;
  TopicIndex.reset();
}

void TMechFrm::CreateDialogs()
{
  AskSpeed = [this](int speed) { return TSpeedFrm::Ask(this, speed); };
  AskFont = [this](const QFont &current) -> std::optional<QFont> {
    bool ok = false;
    const QFont font = QFontDialog::getFont(&ok, current, this);
    return ok ? std::optional<QFont>(font) : std::nullopt;
  };
  AskColor = [this](const QColor &current) -> std::optional<QColor> {
    const QColor colour = QColorDialog::getColor(current, this);
    return colour.isValid() ? std::optional<QColor>(colour) : std::nullopt;
  };
  ShowBigPicture = [this](const QImage &picture) {
    TBigPicFrm window(this);
    window.SetPicture(picture);
    window.exec();
  };
  OpenUrl = [](const QUrl &address) { QDesktopServices::openUrl(address); };
  ShowMessage = [this](const QString &text) { QMessageBox::information(this, ProgramCaption(), text); };
}

void TMechFrm::CreateScene()
{
  AddSceneMaterials(MatLib);
  FObjects = std::make_unique<TGLDummyCube>();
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
  connect(GLHsb, &QScrollBar::valueChanged, this, &TMechFrm::GLHsbScroll);
  GLViewer = new TGLViewer(LeftPanel);
  GLViewer->SetScene(FObjects.get());
  GLViewer->SetCamera(&GLCamera);
  GLViewer->SetBackgroundColor(Qt::black);
  GLViewer->SetSmoothShading(true);
  SetViewAngle();
  GLViewer->setFocusPolicy(Qt::ClickFocus);
  GLViewer->setMouseTracking(true);
  GLViewer->installEventFilter(this);
  Cadencer.Viewer = GLViewer;
  // The scroll bar follows after the step: moving it repaints, which allocates.
  Cadencer.OnProgress = [this](TCadencer &, double deltaTime, double) {
    CadencerProgress(deltaTime);
    ShowPosition();
  };
  auto *panelLayout = new QVBoxLayout(LeftPanel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelLayout->setSpacing(0);
  panelLayout->addWidget(GLHsb);
  panelLayout->addWidget(GLViewer, 1);
  LeftPanel->installEventFilter(this);

  Splitter = new QSplitter(Qt::Horizontal, this);
  Splitter->setChildrenCollapsible(false);
  Splitter->addWidget(LeftPanel);
  Viewer = new THtmlPane(Splitter);
  Splitter->addWidget(Viewer);
  Splitter->setStretchFactor(0, 1);
  Splitter->setStretchFactor(1, 1);
  Splitter->setSizes({1000, 1000});
  connect(Splitter, &QSplitter::splitterMoved, this, &TMechFrm::TopDockResize);
  connect(Viewer, &THtmlPane::HotSpotClick, this, &TMechFrm::ViewerHotSpotClick);
  connect(Viewer, &THtmlPane::HistoryChange, this, &TMechFrm::ViewerHistoryChange);
  connect(Viewer, &THtmlPane::RightClick, this, &TMechFrm::ViewerRightClick);
  connect(Viewer, &THtmlPane::MouseUp, this, &TMechFrm::ViewerMouseUp);
  connect(Viewer, &THtmlPane::ReadError, this, [](const QString &Message) { ReportError(Message); });

  TopDock = new QWidget(this);
  BottomDock = new QWidget(this);
  BottomDock->hide();
  for (QWidget *dock : {TopDock, BottomDock})
    dock->installEventFilter(this);
  CreateHTMLToolbar();
  CreateMainToolbar();
  CreateMenus();
  CreateStatusBar();
  PicPopUp = new QMenu(this);
  CopyImage1 = PicPopUp->addAction("Copy picture to clipboard");
  connect(CopyImage1, &QAction::triggered, this, &TMechFrm::CopyImage1Click);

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
  connect(PrintBtn, &QAction::triggered, this, [this] { PreviewInfoText(this, Viewer); });
  for (QAction *button : {IndexBtn, FwdBtn, BackBtn, CopyBtn})
    button->setEnabled(false);
  connect(IndexBtn, &QAction::triggered, this, &TMechFrm::IndexBtnClick);
  connect(FwdBtn, &QAction::triggered, this, [this] { FwdBtnClick(FwdBtn); });
  connect(BackBtn, &QAction::triggered, this, [this] { FwdBtnClick(BackBtn); });
  connect(CopyBtn, &QAction::triggered, this, &TMechFrm::CopyInfoText1Click);

  FontBtn = AddMenuButton(HTMLToolbar, "Font", "Set the font size");
  FontBtn->setIcon(ButtonIcon(TButtonImage::Font));
  const char *const fontCaptions[] = {"10 point", "12 point", "14 point", "Other.."};
  for (int i = 0; i < 4; ++i) {
    QAction *item = AddItem(FontBtn->menu(), fontCaptions[i], true);
    connect(item, &QAction::triggered, this, [this, item] { N8point1Click(item); });
    FontItems[i] = item;
  }
  connect(FontBtn->menu(), &QMenu::aboutToShow, this, &TMechFrm::FontBtnClick);
  HTMLToolbar->addWidget(FontBtn);

  TextBackColorBtn = AddMenuButton(HTMLToolbar, "Colour", "Text background colour");
  TextBackColorBtn->setIcon(ButtonIcon(TButtonImage::TextColour));
  for (int i = 0; i < 3; ++i) {
    QAction *item = AddItem(TextBackColorBtn->menu(), TextColours[i].Caption, true);
    connect(item, &QAction::triggered, this, [this, item] { White1Click(item); });
    TextColourItems[i] = item;
  }
  connect(TextBackColorBtn->menu(), &QMenu::aboutToShow, this, &TMechFrm::TextBackColorBtnClick);
  HTMLToolbar->addWidget(TextBackColorBtn);
}

void TMechFrm::CreateMainToolbar()
{
  MainToolbar = new QToolBar(TopDock);
  MainToolbar->setIconSize(QSize(NormalButtons, NormalButtons));
  StartBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::Start), "Start", "Start the animation");
  StopBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::Stop), "Stop", "Stop the animation");
  connect(StartBtn, &QAction::triggered, this, &TMechFrm::StartBtnClick);
  connect(StopBtn, &QAction::triggered, this, &TMechFrm::StopBtnClick);
  FAnimationSeparator = MainToolbar->addSeparator();
  ZoomInBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::ZoomIn), "Zoom in", "Zoom in");
  ZoomOutBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::ZoomOut), "Zoom out", "Zoom out");
  FullScreenBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::FullScreen), "Full screen", "Full screen animation");
  FullScreenBtn->setCheckable(true);
  connect(ZoomInBtn, &QAction::triggered, this, [this] { ZoomInBtnClick(ZoomInBtn); });
  connect(ZoomOutBtn, &QAction::triggered, this, [this] { ZoomInBtnClick(ZoomOutBtn); });
  connect(FullScreenBtn, &QAction::triggered, this, &TMechFrm::FullScreenBtnClick);
  ClearWireBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::ClearWires), "Remove wires", "Remove all wires");
  connect(ClearWireBtn, &QAction::triggered, this, &TMechFrm::ClearWireBtnClick);

  ToggleBtn = AddMenuButton(MainToolbar, "View options", "View options");
  ToggleBtn->setIcon(ButtonIcon(TButtonImage::ViewOptions));
  ToggleBtn->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ShowParts1 = AddItem(ToggleBtn->menu(), "Show complete assembly", true);
  ShowParts1->setChecked(true);
  Motor1 = AddItem(ToggleBtn->menu(), "Use electric motor", true);
  Handle1 = AddItem(ToggleBtn->menu(), "Use handle", true);
  Motor1->setChecked(true);
  FToggleAction = MainToolbar->addWidget(ToggleBtn);
  connect(ShowParts1, &QAction::triggered, this, &TMechFrm::ShowParts1Click);
  connect(Motor1, &QAction::triggered, this, [this] { Motor1Click(Motor1); });
  connect(Handle1, &QAction::triggered, this, [this] { Motor1Click(Handle1); });

  SizeBtn = AddMenuButton(MainToolbar, QString(), QString());
  SizeBtn->setToolButtonStyle(Qt::ToolButtonTextOnly);
  for (int i = 0; i < 4; ++i) {
    QAction *item = AddItem(SizeBtn->menu(), QString(), true);
    item->setData(i + 1);
    connect(item, &QAction::triggered, this, [this, item] { pulley1Click(item); });
    Pulleys[i] = item;
  }
  connect(SizeBtn->menu(), &QMenu::aboutToShow, this, &TMechFrm::SizePUMPopup);
  FSizeAction = MainToolbar->addWidget(SizeBtn);

  TeethLabel = new QLabel(MainToolbar);
  TeethLabel->setContentsMargins(6, 0, 4, 0);
  FTeethLabelAction = MainToolbar->addWidget(TeethLabel);
  Cog1UpDn = NewSpinEdit(MainToolbar);
  Cog2UpDn = NewSpinEdit(MainToolbar);
  FCog1Action = MainToolbar->addWidget(Cog1UpDn);
  FCog2Action = MainToolbar->addWidget(Cog2UpDn);
  connect(Cog1UpDn, &QSpinBox::valueChanged, this, &TMechFrm::Cog1UpDnValueChanged);
  connect(Cog2UpDn, &QSpinBox::valueChanged, this, &TMechFrm::Cog1UpDnValueChanged);

  MarkerBtn = AddButton(MainToolbar, ButtonIcon(TButtonImage::Markers), "Markers", "Show rotation markers");
  MarkerBtn->setCheckable(true);
  connect(MarkerBtn, &QAction::triggered, this, &TMechFrm::MarkerBtnClick);
}

void TMechFrm::CreateMenus()
{
  MechMenu = new QMenuBar(this);
  MechFile1 = MechMenu->addMenu("File");
  PrintInformationText1 = MechFile1->addAction("Print information text");
  PrintMechanism1 = MechFile1->addAction("Print mechanism");
  PrintSetup1 = MechFile1->addAction("Print setup..");
  connect(MechFile1, &QMenu::aboutToShow, this,
          [this] { MechFile1Click(this, PrintInformationText1, PrintMechanism1); });
  connect(PrintInformationText1, &QAction::triggered, this, [this] { PreviewInfoText(this, Viewer); });
  connect(PrintMechanism1, &QAction::triggered, this,
          [this] { PrintMechanismPicture(this, [this] { return GLViewer->GrabImage(); }); });
  connect(PrintSetup1, &QAction::triggered, this, [this] { PrintSetup1Click(this); });

  MechEdit1 = MechMenu->addMenu("Edit");
  CopyAnimation1 = MechEdit1->addAction("Copy animation");
  CopyInfoText1 = MechEdit1->addAction("Copy information text");
  CopyInfoText1->setShortcut(QKeySequence::Copy);
  connect(CopyAnimation1, &QAction::triggered, this, &TMechFrm::CopyAnimation1Click);
  connect(CopyInfoText1, &QAction::triggered, this, &TMechFrm::CopyInfoText1Click);

  Animation1 = MechMenu->addMenu("Animation");
  Speed1 = Animation1->addAction("Speed..");
  connect(Speed1, &QAction::triggered, this, &TMechFrm::DoAnimationSpeed);
  Backcolor1 = Animation1->addMenu("Background colour");
  auto *colours = new QActionGroup(this);
  for (int i = 0; i < 4; ++i) {
    QAction *item = AddItem(Backcolor1, i < 3 ? GLColours[i].Caption : "Choose a colour", true);
    colours->addAction(item);
    connect(item, &QAction::triggered, this, [this, item] { Backcolor1Click(item); });
    GLColourItems[i] = item;
  }
  connect(Backcolor1, &QMenu::aboutToShow, this, &TMechFrm::GLColorsClick);
  Antialias1 = AddItem(Animation1, "Antialias", true);
  connect(Antialias1, &QAction::triggered, this, &TMechFrm::Antialias1Click);

  Test = MechMenu->addMenu("Test");
  Test1 = Test->addAction("Test..");
  connect(Test1, &QAction::triggered, this, &TMechFrm::Test1Click);

  MechToolbarOptions1 = MechMenu->addMenu("Toolbars");
  auto *places = new QActionGroup(this);
  ToolbarTop1 = AddItem(MechToolbarOptions1, "Toolbars at top", true);
  ToolbarBottom1 = AddItem(MechToolbarOptions1, "Toolbars at bottom", true);
  places->addAction(ToolbarTop1);
  places->addAction(ToolbarBottom1);
  ToolbarTop1->setChecked(true);
  connect(ToolbarTop1, &QAction::triggered, this, [this] { ToolbarTop1Click(ToolbarTop1); });
  connect(ToolbarBottom1, &QAction::triggered, this, [this] { ToolbarTop1Click(ToolbarBottom1); });
  MechToolbarOptions1->addSeparator();
  LargeBtns1 = AddItem(MechToolbarOptions1, "Use large buttons", true);
  connect(LargeBtns1, &QAction::triggered, this, &TMechFrm::LargeBtns1Click);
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
  StatusBar->addWidget(HintLabel, 1);
}

// Until the first scene the left panel shows the splash picture, when there is one, in place of
// the empty view.
void TMechFrm::CreateSplash()
{
  const QImage picture(ResolveDataPath(HTMLDir, "Images/Splash.png"));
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
  const bool supported = GLViewer->MultisampleSupported();
  Antialias1->setChecked(supported);
  Antialias1->setEnabled(supported);
  GLViewer->SetAntiAliasing(supported);
}

void TMechFrm::SetupHTML()
{
  Viewer->SetServerRoot(ProgramDir() + DataFolderName(TDataFolder::Html));
  Viewer->SetDefaultFont("Comic Sans MS", 14);
  Viewer->SetPreFontName("Courier New");
  Viewer->SetDefaultBackground(Qt::white);
  Viewer->SetHistoryMaxCount(20);
  Viewer->SetHotSpotColor(Qt::blue);
  Viewer->SetHotSpotHoverColor(Qt::red);
  TopicIndex = std::make_unique<THTMLIndex>(Viewer);
  const QString indexFile = ResolveDataPath(HTMLDir, "WLIndex.ix");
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
    ReportError(QString::fromLocal8Bit(error.what()));
  }
}

void TMechFrm::SetupHints()
{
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
  TViewerSettings settings = CurrentSettings();
  ReadViewerSettings(settings);
  ApplySettings(settings);
  TopicIndex->ShowIndex();
}

void TMechFrm::ApplySettings(const TViewerSettings &Settings)
{
  if (Settings.FontName != Viewer->DefaultFontName() || Settings.FontSize != Viewer->DefaultFontSize())
    Viewer->SetDefaultFont(Settings.FontName, Settings.FontSize);
  Viewer->SetDefaultBackground(Settings.HTMLColor);
  if (!Settings.TBTop)
    ToolbarTop1Click(ToolbarBottom1);
  GLViewer->SetBackgroundColor(Settings.GLColor);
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
  if (FShown)
    return;
  FShown = true;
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
  TopDockResize();
}

bool TMechFrm::event(QEvent *Event)
{
  if (Event->type() == QEvent::StatusTip) {
    AppHint(static_cast<QStatusTipEvent *>(Event)->tip());
    return true;
  }
  return QWidget::event(Event);
}

bool TMechFrm::eventFilter(QObject *Watched, QEvent *Event)
{
  if (Watched == LeftPanel && Event->type() == QEvent::Resize)
    LeftPanelResize();
  if ((Watched == TopDock || Watched == BottomDock) && Event->type() == QEvent::Resize)
    TopDockResize();
  if (Watched != GLViewer)
    return QWidget::eventFilter(Watched, Event);
  switch (Event->type()) {
  case QEvent::Resize:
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
    GLViewerMouseWheel(static_cast<QWheelEvent *>(Event)->angleDelta().y());
    Event->accept();
    return true;
  default:
    return QWidget::eventFilter(Watched, Event);
  }
}

int TMechFrm::MechTypeFromPage(const QString &Page) const
{
  if (Page.isEmpty())
    return FAnimation.MechType();
  QString name = Page.startsWith('/') ? Page.mid(1) : Page;
  const qsizetype folder = std::max(name.lastIndexOf('\\'), name.lastIndexOf(':'));
  name = name.mid(folder + 1).toUpper();
  for (int t = 1; t <= MechTypeCount; ++t)
    if (name == QLatin1String(MechTypeInfo(t).PageName))
      return t;
  return FAnimation.MechType();
}

void TMechFrm::SelectMechanism(int T)
{
  if (T < 0 || T > MechTypeCount)
    return;
  FreeSplash();
  Building = 1;
  GLHsb->show();
  GLViewer->show();
  ClearScene(T);
  FAnimation.Select(T, Dispatch(T));
  ShowRange();
  ShowPosition();
  SetSizeMenu(T);
  SetMechToolbar(T);
  // Every scene is built with its motor drive, so the marks must say so.
  ShowDrive();
  for (QMenu *menu : {Animation1, MechFile1, MechEdit1})
    menu->menuAction()->setVisible(true);
  for (QWidget *item : {static_cast<QWidget *>(RotateBtn), static_cast<QWidget *>(PanBtn), PRSeparator})
    item->setVisible(ProjectorMode);
  BuildScene();
  IndexBtn->setEnabled(true);
  Building = 0;
}

void TMechFrm::ClearScene(int T)
{
  ShowStopped();
  SceneBase->DeleteChildren();
  ShowParts1->setChecked(true);
  if (T != FAnimation.MechType())
    SetMechanismView(T);
}

void TMechFrm::SetMechanismView(int T)
{
  GLHsb->setMinimum(0);
  const TMechTypeInfo &info = MechTypeInfo(T);
  const int height = FScreenHeight > 0 ? FScreenHeight : QGuiApplication::primaryScreen()->geometry().height();
  const float s = 768.0f / float(height);
  GLCamera.Position().SetPoint(s * info.CameraX, s * info.CameraY, s * info.CameraZ);
  SceneBase->Position().SetPoint(s * info.RootX, s * info.RootY, 0);
  SceneBase->SetRollAngle(0);
}

void TMechFrm::SetSizeMenu(int T)
{
  static const char *const pulleyItems[] = {"Equal sized pulleys", "Large pulley = 2 x small pulley",
                                            "Large pulley = 3 x small pulley", "Large pulley =4 x small pulley"};
  static const char *const gearItems[] = {"16 teeth : 16 teeth", "32 teeth : 16 teeth", "48 teeth : 16 teeth",
                                          "64 teeth : 16 teeth"};
  const TSizeMenu menu = MechTypeInfo(T).SizeMenu;
  FSizeAction->setVisible(menu != TSizeMenu::None);
  if (menu == TSizeMenu::None)
    return;
  const bool pulleys = menu == TSizeMenu::Pulley;
  SizeBtn->setText(pulleys ? "pulley size" : "gear size");
  for (int i = 0; i < 4; ++i)
    Pulleys[i]->setText(pulleys ? pulleyItems[i] : gearItems[i]);
}

void TMechFrm::SetMechToolbar(int T)
{
  const TToolbarSetting &group = ToolbarSetting(MechTypeInfo(T).Toolbar);
  MainToolbar->setVisible(T != 0);
  StartBtn->setVisible(group.Animation);
  StopBtn->setVisible(group.Animation);
  FAnimationSeparator->setVisible(group.Animation);
  GLHsb->setVisible(group.Animation && T != 0);
  FToggleAction->setVisible(group.ViewOptions);
  ShowParts1->setVisible(group.Assembly);
  ShowParts1->setEnabled(group.Assembly);
  Motor1->setVisible(group.Drive);
  Handle1->setVisible(group.Drive);
  const bool spins = group.SpinLabel != nullptr;
  FTeethLabelAction->setVisible(spins);
  FCog1Action->setVisible(spins);
  FCog2Action->setVisible(spins && group.Spin2.Hint);
  if (spins) {
    TeethLabel->setText(group.SpinLabel);
    SetSpin(Cog1UpDn, group.Spin1, FAnimation.Spin1());
    SetSpin(Cog2UpDn, group.Spin2, FAnimation.Spin2());
  }
  MarkerBtn->setVisible(group.Markers);
  MarkerBtn->setChecked(FAnimation.Markers());
  ClearWireBtn->setVisible(group.ClearWires);
  TopDockResize();
}

void TMechFrm::SetDefaultSpeeds()
{
  FAnimation.SetDefaultSpeeds();
}

// The buttons show it stopped too: else Start stays disabled when the viewer is shown again.
void TMechFrm::StopCadencer()
{
  ShowStopped();
}

void TMechFrm::SetScreenHeight(int Pixels)
{
  FScreenHeight = Pixels;
}

TSceneArgs TMechFrm::SceneArgs(std::uint8_t SpinUpFlag)
{
  return {.Root = *SceneBase,
          .MatLib = MatLib,
          .Ratio = float(FAnimation.PulleyRatio()),
          .UseHandle = FAnimation.UseHandle(),
          .Markers = FAnimation.Markers(),
          .SpinUp = SpinUpFlag,
          .Teeth1 = FAnimation.Spin1(),
          .Teeth2 = FAnimation.Spin2()};
}

void TMechFrm::BuildScene()
{
  if (auto build = FAnimation.Row().Build)
    build(SceneArgs(FAnimation.SpinUp()));
}

void TMechFrm::Animate(float AtPhase, std::uint8_t SpinUpFlag)
{
  if (auto animate = FAnimation.Row().Animate)
    animate(SceneArgs(SpinUpFlag), AtPhase);
}

void TMechFrm::ShowStopped()
{
  Cadencer.SetEnabled(false);
  StopBtn->setEnabled(false);
  StartBtn->setEnabled(true);
}

void TMechFrm::ShowRange()
{
  const QSignalBlocker blocker(GLHsb);
  GLHsb->setMaximum(FAnimation.Range());
  GLHsb->setPageStep(FAnimation.LargeStep());
}

void TMechFrm::ShowPosition()
{
  const QSignalBlocker blocker(GLHsb);
  GLHsb->setValue(FAnimation.Position());
}

// A hand crank has no ratio.
void TMechFrm::ShowDrive()
{
  Motor1->setChecked(!FAnimation.UseHandle());
  Handle1->setChecked(FAnimation.UseHandle());
  FSizeAction->setVisible(!FAnimation.UseHandle() && MechTypeInfo(FAnimation.MechType()).SizeMenu != TSizeMenu::None);
}

void TMechFrm::CadencerProgress(double deltaTime)
{
  const float value = FAnimation.Step(deltaTime);
  Animate(value, FAnimation.SpinUp());
}

void TMechFrm::GLHsbScroll(int ScrollPos)
{
  if (FAnimation.Scrub(ScrollPos))
    Animate(float(ScrollPos), 1);
}

void TMechFrm::StartBtnClick()
{
  StartBtn->setEnabled(false);
  StopBtn->setEnabled(true);
  Cadencer.SetEnabled(true);
  FAnimation.Start();
}

void TMechFrm::StopBtnClick()
{
  ShowStopped();
}

void TMechFrm::ShowParts1Click()
{
  const TMechDispatch &row = FAnimation.Row();
  const bool show = ShowParts1->isChecked();
  if (row.ShowAssembly)
    row.ShowAssembly(*SceneBase, show);
  else if (row.CoverFrom >= 0)
    ShowChildrenFrom(row.CoverFrom, show);
}

void TMechFrm::SizePUMPopup()
{
  for (QAction *item : Pulleys)
    item->setChecked(item->data().toInt() == FAnimation.PulleyRatio());
}

void TMechFrm::pulley1Click(QAction *Sender)
{
  if (!FAnimation.SetRatio(Sender->data().toInt()))
    return;
  ShowRange();
  ShowPosition();
  if (auto setRatio = FAnimation.Row().SetRatio)
    setRatio(*SceneBase, float(FAnimation.PulleyRatio()));
}

void TMechFrm::Motor1Click(QAction *Sender)
{
  FAnimation.SetDrive(Sender != Motor1);
  ShowDrive();
  if (auto setDrive = FAnimation.Row().SetDrive)
    setDrive(*SceneBase, FAnimation.UseHandle());
}

void TMechFrm::MarkerBtnClick()
{
  FAnimation.SetMarkers(MarkerBtn->isChecked());
  if (auto showMarkers = FAnimation.Row().ShowMarkers)
    showMarkers(*SceneBase, FAnimation.Markers());
}

void TMechFrm::Cog1UpDnValueChanged()
{
  if (Building)
    return;
  const bool rebuild = FAnimation.SetSpins(Cog1UpDn->value(), Cog2UpDn->value());
  ShowStopped();
  ShowPosition();
  if (!rebuild)
    return;
  SceneBase->DeleteChildren();
  ShowRange();
  BuildScene();
}

void TMechFrm::DoAnimationSpeed()
{
  if (const std::optional<int> speed = AskSpeed(FAnimation.Speed()))
    FAnimation.SetSpeed(*speed);
}

void TMechFrm::ShowChildrenFrom(int Index, bool Visible)
{
  for (int i = std::max(Index, 0); i < SceneBase->Count(); ++i)
    SceneBase->Children(i)->SetVisible(Visible);
}

void TMechFrm::WrapBelt(int Index)
{
  if (Index < 0 || Index >= SceneBase->Count())
    return;
  if (auto *belt = dynamic_cast<TBelt *>(SceneBase->Children(Index)))
    AdvanceBelt(*belt);
}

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
  const double small = std::max(std::min(GLViewer->width(), GLViewer->height()), 1);
  const double large = std::max(std::max(GLViewer->width(), GLViewer->height()), 1);
  const double half = ViewAngle * std::numbers::pi / 360;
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

void TMechFrm::ViewerHotSpotClick(const QString &SRC, bool &Handled)
{
  const THotSpot hotSpot = ClassifyHotSpot(SRC, HTMLDir);
  Handled = hotSpot.Handled();
  switch (hotSpot.Kind) {
  case THotSpotKind::BigPicture:
    ShowBigPictureOf(hotSpot.File);
    break;
  case THotSpotKind::Video:
    DoFlashVideo(SRC);
    break;
  case THotSpotKind::Browser:
    OpenUrl(QUrl(SRC));
    break;
  case THotSpotKind::IndexHeading:
    TopicIndex->ToggleHeading(hotSpot.Heading);
    break;
  case THotSpotKind::BadHeading:
    ReportError("'" + SRC.mid(1) + "' is not a valid integer value");
    break;
  case THotSpotKind::Page:
    if (const QString missing = MissingPage(SRC); !missing.isEmpty()) {
      Handled = true;
      ReportMissingFile(missing);
    }
    // The page's model is built once the pane shows it (ViewerHistoryChange), so that a page
    // that cannot be read changes nothing.
    break;
  }
}

// The file a page link names when it is not there; empty when it is, and for links the pane
// does not follow to a file (anchors on the same page, other schemes).
QString TMechFrm::MissingPage(const QString &Link) const
{
  const QString path = Link.left(Link.indexOf('#'));
  if (path.trimmed().isEmpty())
    return {};
  const QString file = Viewer->ResolveName(path);
  return file.isEmpty() || QFileInfo(file).isFile() ? QString() : file;
}

void TMechFrm::ReportMissingFile(const QString &File)
{
  ShowMessage("Unable to find file " + File);
}

// File is inside the images folder or empty. Only a file is read: given a name that is none,
// the image reader would try it with every picture suffix added.
void TMechFrm::ShowBigPictureOf(const QString &File)
{
  const QImage picture = QFileInfo(File).isFile() ? QImage(File) : QImage();
  if (picture.isNull())
    ShowMessage("Unable to find file " + (File.isEmpty() ? ResolveDataPath(HTMLDir, "images") : File));
  else
    ShowBigPicture(picture);
}

bool TMechFrm::DoFlashVideo(const QString &Link)
{
  const TVideoLink video = ParseVideoLink(Link, DataDir(TDataFolder::Videos));
  if (video.File.isEmpty() || !QFileInfo(video.File).isFile()) {
    ShowMessage("Unable to find file " + (video.File.isEmpty() ? DataDir(TDataFolder::Videos) : video.File));
    return false;
  }
  if (!PlayVideo)
    return false;
  PlayVideo(video);
  return true;
}

void TMechFrm::ViewerHistoryChange()
{
  const int index = Viewer->HistoryIndex();
  FwdBtn->setEnabled(index > 0);
  BackBtn->setEnabled(index <= Viewer->HistoryCount() - 1);
  const QString file = Viewer->CurrentFile();
  const bool page = !file.isEmpty() && QFileInfo(file).isFile();
  if (page) {
    TopicIndex->MarkCurrentPage("/" + QFileInfo(file).fileName());
    SelectPageOnShow();
  }
  IndexBtn->setEnabled(page);
}

// The page is mapped by its file name alone: the pane names it by its full path.
void TMechFrm::SelectPageOnShow()
{
  const QString file = Viewer->CurrentFile();
  if (file.isEmpty() || !QFileInfo(file).isFile())
    return;
  if (const int t = MechTypeFromPage(QFileInfo(file).fileName()); t != FAnimation.MechType())
    SelectMechanism(t);
}

void TMechFrm::ShowIndexPage()
{
  TopicIndex->ShowIndex();
  FwdBtn->setEnabled(false);
  BackBtn->setEnabled(false);
  Viewer->ClearHistory();
  IndexBtn->setEnabled(false);
}

void TMechFrm::IndexBtnClick()
{
  ShowIndexPage();
}

// Back from the oldest entry leads to the index.
void TMechFrm::FwdBtnClick(QAction *Sender)
{
  const int index = Viewer->HistoryIndex();
  if (Sender == BackBtn && index + 1 >= Viewer->HistoryCount()) {
    ShowIndexPage();
  } else {
    // A page gone since it was shown leaves the pane where it is.
    const int entry = Sender == BackBtn ? index + 1 : index - 1;
    if (const QString file = Viewer->HistoryEntry(entry); !QFileInfo(file).isFile()) {
      ReportMissingFile(file);
      return;
    }
    Viewer->SetHistoryIndex(entry);
  }
  SelectPageOnShow();
}

void TMechFrm::CopyInfoText1Click()
{
  Viewer->CopySelectionToClipboard();
}

void TMechFrm::ViewerMouseUp()
{
  CopyBtn->setEnabled(!Viewer->SelectedText().isEmpty());
}

void TMechFrm::FontBtnClick()
{
  const int size = Viewer->DefaultFontSize();
  for (int i = 0; i < 3; ++i) {
    FontItems[i]->setChecked(size == FontSizes[i]);
  }
  FontItems[3]->setChecked(size < FontSizes[0] || size > FontSizes[2]);
}

void TMechFrm::N8point1Click(QAction *Sender)
{
  const int item = int(std::find(FontItems.begin(), FontItems.end(), Sender) - FontItems.begin());
  if (item < 3) {
    Viewer->SetDefaultFont(Viewer->DefaultFontName(), FontSizes[item]);
  } else {
    // The stored name may be a font that only stands for another here: the dialog offers the
    // one the pages are drawn in, and the stored name stays unless another font is chosen.
    const QFont drawn(QFontInfo(QFont(Viewer->DefaultFontName())).family(), Viewer->DefaultFontSize());
    if (const std::optional<QFont> font = AskFont(drawn)) {
      const bool sameFont = font->family() == drawn.family();
      Viewer->SetDefaultFont(sameFont ? Viewer->DefaultFontName() : font->family(), font->pointSize());
    }
  }
  if (Viewer->CurrentFile().isEmpty())
    TopicIndex->ShowIndex();
  else
    Viewer->Reload();
}

void TMechFrm::TextBackColorBtnClick()
{
  for (int i = 0; i < 3; ++i)
    TextColourItems[i]->setChecked(Viewer->DefaultBackground() == TextColours[i].Colour);
}

void TMechFrm::White1Click(QAction *Sender)
{
  for (int i = 0; i < 3; ++i)
    if (Sender == TextColourItems[i])
      Viewer->SetDefaultBackground(TextColours[i].Colour);
}

void TMechFrm::ViewerRightClick(const QPoint &Pos)
{
  const QImage picture = Viewer->ImageAt(Pos);
  if (picture.isNull())
    return;
  PicImage = picture;
  PicPopUp->popup(Viewer->viewport()->mapToGlobal(Pos));
}

void TMechFrm::CopyImage1Click()
{
  QApplication::clipboard()->setImage(PicImage);
}

void TMechFrm::GLViewerMouseDown(Qt::MouseButton Button, int X, int Y)
{
  LastMouseX = float(X);
  LastMouseY = float(Y);
  if (FAnimation.MechType() == CircuitType)
    CircuitPress(X, Y);
  if (ProjectorMode && Button == Qt::LeftButton)
    MouseMode = RotateBtn->isChecked() ? 1 : (PanBtn->isChecked() ? 2 : 0);
  else
    MouseMode = Button == Qt::LeftButton ? 1 : (Button == Qt::RightButton ? 2 : 0);
}

void TMechFrm::GLViewerMouseMove(int X, int Y)
{
  if (MouseMode == 1 && DragTerminal != 0) {
    const TVector4f point = ScreenToPickPlane(X, Y);
    const TAffineVector root = SceneBase->Position().AsAffineVector();
    DragPoint = VectorMake(VectorSubtract(AffineOf(point), root));
    if (CircuitWiring.DragWire)
      CircuitWiring.DragWire(*SceneBase, DragTerminal, DragPoint);
  } else if (MouseMode == 1) {
    GLCamera.MoveAroundTarget(LastMouseY - float(Y), LastMouseX - float(X));
  } else if (MouseMode == 2) {
    SceneBase->Position().SetVector(PanOffset(float(X), float(Y)));
  } else if (FAnimation.MechType() == CircuitType) {
    CircuitHover(X, Y);
  }
  LastMouseX = float(X);
  LastMouseY = float(Y);
}

void TMechFrm::GLViewerMouseUp(int X, int Y)
{
  if (FAnimation.MechType() == CircuitType)
    CircuitRelease(X, Y);
  MouseMode = 0;
}

void TMechFrm::GLViewerMouseWheel(int WheelDelta)
{
  GLCamera.ScaleDistanceToTarget(float(std::pow(WheelFactor, WheelDelta / WheelNotch)));
}

void TMechFrm::ZoomInBtnClick(QAction *Sender)
{
  GLCamera.ScaleDistanceToTarget(Sender == ZoomInBtn ? ZoomInFactor : ZoomOutFactor);
}

TVector4f TMechFrm::PanOffset(float X, float Y) const
{
  const float k = GLCamera.DistanceToTarget() * PanPerPixel / GLCamera.FocalLength;
  const float dx = (X - LastMouseX) * k;
  const float dy = (LastMouseY - Y) * k;
  const TAffineVector eye = GLCamera.Position().AsAffineVector();
  const TAffineVector right = VectorNormalize(VectorCrossProduct({0, 1, 0}, eye));
  const TAffineVector up = VectorNormalize(VectorCrossProduct(eye, right));
  const TAffineVector moved =
      VectorAdd(SceneBase->Position().AsAffineVector(), VectorAdd(VectorScale(right, dx), VectorScale(up, dy)));
  return VectorMake(moved);
}

TVector4f TMechFrm::ScreenToPickPlane(int X, int Y) const
{
  const float height = PickedObject ? PickedObject->Position().Y() : 0;
  TVector4f point;
  GLViewer->ScreenToPlaneY(float(X), float(Y), height, point);
  return point;
}

void TMechFrm::CircuitPress(int X, int Y)
{
  PickedObject = GLViewer->PickObjectAt(X, Y);
  const int tag = PickedObject ? PickedObject->Tag : 0;
  if (PickedObject && CircuitWiring.TerminalFree && CircuitWiring.TerminalFree(tag)) {
    DragPoint = ScreenToPickPlane(X, Y);
    DragTerminal = tag;
  } else if (PickedObject && tag == SwitchTag) {
    if (CircuitWiring.ToggleSwitch)
      CircuitWiring.ToggleSwitch(*SceneBase);
  } else {
    DragTerminal = 0;
  }
}

void TMechFrm::CircuitRelease(int X, int Y)
{
  if (DragTerminal != 0) {
    if (CircuitWiring.HideDragWire)
      CircuitWiring.HideDragWire(*SceneBase);
    TGLBaseObject *target = GLViewer->PickObjectAt(X, Y);
    if (target && CircuitWiring.ConnectTerminals)
      CircuitWiring.ConnectTerminals(*SceneBase, DragTerminal, target->Tag);
    DragTerminal = 0;
  }
  SetCadencerFromCircuit();
}

// Over a free terminal or the switch the hand shows that they can be used.
void TMechFrm::CircuitHover(int X, int Y)
{
  PickedObject = GLViewer->PickObjectAt(X, Y);
  if (!PickedObject)
    return;
  const int tag = PickedObject->Tag;
  const bool usable = tag == SwitchTag || (CircuitWiring.TerminalFree && CircuitWiring.TerminalFree(tag));
  GLViewer->setCursor(usable ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

// The motor runs while the circuit is complete.
void TMechFrm::SetCadencerFromCircuit()
{
  Cadencer.SetEnabled(CircuitWiring.CircuitComplete && CircuitWiring.CircuitComplete());
}

void TMechFrm::ClearWireBtnClick()
{
  if (CircuitWiring.ClearWires)
    CircuitWiring.ClearWires(*SceneBase);
  Cadencer.SetEnabled(false);
}

void TMechFrm::GLColorsClick()
{
  bool named = false;
  for (int i = 0; i < 3; ++i) {
    const bool current = GLViewer->BackgroundColor() == GLColours[i].Colour;
    GLColourItems[i]->setChecked(current);
    named = named || current;
  }
  GLColourItems[3]->setChecked(!named);
}

void TMechFrm::Backcolor1Click(QAction *Sender)
{
  for (int i = 0; i < 3; ++i)
    if (Sender == GLColourItems[i])
      GLViewer->SetBackgroundColor(GLColours[i].Colour);
  if (Sender != GLColourItems[3])
    return;
  if (const std::optional<QColor> colour = AskColor(GLViewer->BackgroundColor()))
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
  if (!picture.isNull())
    QApplication::clipboard()->setImage(picture.convertToFormat(QImage::Format_ARGB32));
}

void TMechFrm::FullScreenBtnClick()
{
  const bool full = FullScreenBtn->isChecked();
  if (full)
    FSplitterSizes = Splitter->sizes();
  Viewer->setVisible(!full);
  HTMLToolbar->setVisible(!full);
  if (!full && FSplitterSizes.size() == 2) {
    const int pane = FSplitterSizes[1];
    Splitter->setSizes({Splitter->width() - pane - Splitter->handleWidth(), pane});
  }
  TopDockResize();
}

// Each toolbar stands over its own side of the splitter.
void TMechFrm::TopDockResize()
{
  if (!HTMLToolbar || !MainToolbar)
    return;
  QWidget *dock = MainToolbar->parentWidget();
  const bool pane = !Viewer->isHidden();
  const int edge = pane ? Viewer->mapTo(this, QPoint(0, 0)).x() : dock->width();
  int height = 0;
  for (QToolBar *toolbar : {MainToolbar, HTMLToolbar})
    if (!toolbar->isHidden())
      height = std::max(height, toolbar->sizeHint().height());
  dock->setFixedHeight(height);
  MainToolbar->setGeometry(0, 0, pane ? edge - Splitter->handleWidth() : dock->width(), height);
  HTMLToolbar->setGeometry(edge, 0, dock->width() - edge, height);
}

void TMechFrm::ToolbarTop1Click(QAction *Sender)
{
  const bool bottom = Sender == ToolbarBottom1;
  Sender->setChecked(true);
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
    toolbar->setUpdatesEnabled(false);
    toolbar->setIconSize(QSize(size, size));
  }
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
  if (SplashImage && !SplashImage->Empty())
    SplashImage->LayOut();
}

// The test covers the 3D view: the left panel less the scroll bar while a scene shows.
void TMechFrm::Test1Click()
{
  const QRect panel(LeftPanel->mapToGlobal(QPoint(0, 0)), LeftPanel->size());
  const QRect bounds = TopicTestBounds(panel, FAnimation.MechType(), GLHsb->isVisible() ? GLHsb->height() : 0,
                                       GLHsb->y() < GLViewer->y());
  RunTopicTest(this, TestFileName, 0, bounds, Viewer->DefaultFontName(), Viewer->DefaultFontSize());
}
