/*
 * Hosts two screens, the ride viewer as index 0 and the drawing editor as index 1, as pages of a
 * stacked widget; each is built by a factory passed in, and either may be missing. One dock row
 * heads the window: the program menu, the current screen's own menu bar, the help menu and the
 * navigation toolbar. SwitchScreen changes the page, that menu bar, the Ctrl+C shortcut and the
 * idle handler together. Key presses arrive through an application-wide event filter and idle
 * calls through the event dispatcher, and every handler runs through Commands(). The skin and
 * window position are read from the settings store at start and written on close.
 */
#include "viewer/FrameMain.h"

#include "drawing/MainLite.h"
#include "platform/html/HelpRouter.h"
#include "platform/print/Printers.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/Registry.h"
#include "platform/ui/Commands.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/SkinGroup.h"
#include "platform/ui/Skins.h"
#include "platform/ui/WindowFrame.h"
#include "scenes/WhlConst.h"
#include "viewer/About.h"
#include "viewer/Splash.h"
#include "viewer/uGLInfo.h"
#include "viewer/uGLMain.h"

#include "platform/sceneview/Viewer.h"

#include <QAbstractEventDispatcher>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QStyleOptionMenuItem>
#include <QTextEdit>
#include <QToolBar>

namespace {

const char *const Publisher = "Vorlen";

// The viewer screen.
class TMechScreen : public TViewerScreen {
public:
  // Builds the viewer form on the context's parent, the stacked widget. The screen object only
  // points at it; the frame window's destructor deletes it.
  explicit TMechScreen(const TScreenContext &Context)
      : FForm(new TMechFrm(Context.Parent, &Context.Prompts, &Context.PrintUser))
  {
  }

  QWidget *Form() override { return FForm; }
  QMenuBar *Menu() override { return FForm->MechMenu; }
  QAction *CopyCommand() override { return FForm->CopyInfoText1; }
  QWidget *Splitter() override { return FForm->Splitter; }
  void AppHint(const QString &Hint) override { FForm->AppHint(Hint); }
  void StopCadencer() override { FForm->StopCadencer(); }
  void SetLeftPanelWidth(int Width) override
  {
    // Gives the left pane Width pixels and the right pane whatever is left of the window after the
    // splitter handle.
    FForm->Splitter->setSizes({Width, FForm->window()->width() - Width - FForm->Splitter->handleWidth()});
  }
  bool HasRenderingContext() override { return FForm->GLViewer->HasRenderingContext(); }
  void ShowGLInfo() override { ::ShowGLInfo(FForm->Prompts(), FForm, *FForm->GLViewer); }

private:
  TMechFrm *FForm;
};

// The drawing editor screen.
class TDrawingScreen : public TDrawScreen {
public:
  explicit TDrawingScreen(const TScreenContext &Context)
      : FForm(new TMainDrawFrm(Context.Parent, &Context.Prompts, &Context.PrintUser))
  {
  }

  QWidget *Form() override { return FForm; }
  QMenuBar *Menu() override { return FForm->DrawMainMenu; }
  QAction *CopyCommand() override { return FForm->CopyBtn; }
  QWidget *Splitter() override { return nullptr; }
  void AppHint(const QString &Hint) override { FForm->AppHint(Hint); }
  void AppIdle() override
  {
    // The done flag that the form reports is not used here.
    bool done = false;
    FForm->AppIdle(done);
  }
  bool ConfirmExit() override { return FForm->ConfirmExit(); }
  void ArrowKeyMove(int &Key, Qt::KeyboardModifiers Shift) override { FForm->ArrowKeyMove(Key, Shift); }
  void SetHelpRouter(THelpRouter *Router, bool Available) override
  {
    FForm->HelpRouter = Router;
    FForm->HelpBtn->setEnabled(Available);
  }

private:
  TMainDrawFrm *FForm;
};

// The navigation toolbar's pictures: a big wheel for the rides, a pencil on a ruler for design.
QIcon RidesImage()
{
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x2b, 0x4a, 0x7a), 1.6));
  p.drawLine(QPointF(12, 11), QPointF(5, 22));
  p.drawLine(QPointF(12, 11), QPointF(19, 22));
  p.drawEllipse(QPointF(12, 11), 8.5, 8.5);
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(12, 11);
    p.rotate(45 * i);
    p.drawLine(QPointF(-8.5, 0), QPointF(8.5, 0));
    p.restore();
  }
  p.setBrush(QColor(0xd6, 0x30, 0x31));
  p.drawEllipse(QPointF(12, 11), 2, 2);
  return QIcon(pixmap);
}

QIcon DesignImage()
{
  QPixmap pixmap(24, 24);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0x2b, 0x4a, 0x7a), 1.2));
  p.setBrush(QColor(0xf2, 0xd4, 0x7a));
  p.drawRect(QRectF(2.5, 15.5, 19, 6));
  for (int x = 5; x < 21; x += 3)
    p.drawLine(QPointF(x, 15.5), QPointF(x, 18));
  p.setBrush(QColor(0x3d, 0x7b, 0xc4));
  p.drawPolygon(QPolygonF({{6, 13}, {17, 2}, {20, 5}, {9, 16}}));
  p.setBrush(QColor(0xfd, 0xe6, 0xc0));
  p.drawPolygon(QPolygonF({{6, 13}, {9, 16}, {4.5, 17.5}}));
  return QIcon(pixmap);
}

// The row of menu bars and the navigation toolbar, drawn as one menu bar.
class TMenuDock : public QWidget {
public:
  explicit TMenuDock(QWidget *parent) : QWidget(parent) {}

protected:
  // Fills the whole dock with the style's empty menu-bar area, which shows in the gaps between and
  // after the bars.
  void paintEvent(QPaintEvent *) override
  {
    QPainter painter(this);
    QStyleOptionMenuItem option;
    option.initFrom(this);
    option.menuItemType = QStyleOptionMenuItem::EmptyArea;
    option.rect = rect();
    style()->drawControl(QStyle::CE_MenuBarEmptyArea, &option, &painter, this);
  }
};

// Fields where the arrow keys move the caret or the choice.
bool TakesArrowKeys(const QWidget *widget)
{
  // A null widget, as when nothing has focus, matches none of these and gives false.
  return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QAbstractSpinBox *>(widget) ||
         qobject_cast<const QComboBox *>(widget) || qobject_cast<const QTextEdit *>(widget) ||
         qobject_cast<const QPlainTextEdit *>(widget);
}

template <typename T>
std::unique_ptr<T> MakeScreen(const std::function<std::unique_ptr<T>(const TScreenContext &)> &factory,
                              const TScreenContext &context, QStackedWidget *stack, const char *failure)
{
  // A factory that throws is reported with its message and the failure line, and gives no screen;
  // a factory that returns null adds no page.
  try {
    std::unique_ptr<T> screen = factory(context);
    if (screen)
      stack->addWidget(screen->Form());
    return screen;
  } catch (const std::exception &error) {
    context.Prompts.Error(QString::fromLocal8Bit(error.what()) + "\r\n" + failure);
  }
  return nullptr;
}

}  // namespace

TScreenFactories ProgramScreens()
{
  TScreenFactories screens;
  screens.Drawing = [](const TScreenContext &context) { return std::make_unique<TDrawingScreen>(context); };
  screens.Viewer = [](const TScreenContext &context) { return std::make_unique<TMechScreen>(context); };
  return screens;
}

// Uses the prompts passed in, or makes its own when given none. The window is sized to 1024 by 700
// before FormCreate applies any stored position.
TFrameFrm::TFrameFrm(TPrompts *prompts, TScreenFactories screens)
    : FFactories(std::move(screens)), FOwnPrompts(prompts ? nullptr : std::make_unique<TMessagePrompts>(this)),
      FPrompts(prompts ? prompts : FOwnPrompts.get()), FPrintUser(std::make_unique<TPrintUser>(GetLogonName())),
      FWindowFrame(std::make_unique<TWindowFrame>(this, Commands().Report()))
{
  resize(1024, 700);
  HelpRouter1 = new THelpRouter(this, Commands().Report());
  ScreenStack = new QStackedWidget(this);
  setCentralWidget(ScreenStack);
  CreateMenuDock();
  // The filter sees key presses for every object, so FormKeyDown gets them even when a child
  // widget has focus.
  qApp->installEventFilter(this);
  // aboutToBlock fires each time the event loop is about to wait, which makes it the idle hook for
  // CallIdle.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &TFrameFrm::CallIdle);
  FormCreate();
}

TFrameFrm::~TFrameFrm()
{
  // The filter and the idle handler are dropped first, so neither can reach a screen while its
  // form is being deleted.
  qApp->removeEventFilter(this);
  FIdle = nullptr;
  // The screens go first, each with its menu bar, while the main window is still whole.
  for (TScreen *screen : {Screen(1), Screen(0)}) {
    if (!screen)
      continue;
    // Each menu bar is moved from the dock into its screen's form, so that deleting the form
    // deletes the bar too.
    if (QMenuBar *menu = screen->Menu())
      menu->setParent(screen->Form());
    delete screen->Form();
  }
}

void TFrameFrm::CreateMenuDock()
{
  MenuDock = new TMenuDock(this);
  FDockLayout = new QHBoxLayout(MenuDock);
  FDockLayout->setContentsMargins(0, 0, 0, 0);
  FDockLayout->setSpacing(0);
  CreateProgramMenu();
  CreateHelpMenu();
  CreateNavToolbar();
  // The layout order is program menu, help menu, toolbar, then a stretch that keeps them to the
  // left. DockScreenMenu later puts the current screen's menu bar right after the program menu.
  FDockLayout->addWidget(FrameMenu);
  FDockLayout->addWidget(HelpMenu);
  FDockLayout->addWidget(NavToolbar);
  FDockLayout->addStretch(1);
  setMenuWidget(MenuDock);
}

void TFrameFrm::CreateProgramMenu()
{
  FrameMenu = new QMenuBar(MenuDock);
  ProgramView = FrameMenu->addMenu("Program");
  MechBtn2 = AddItem(ProgramView, "Whirlane rides", true);
  DrawBtn2 = AddItem(ProgramView, "Design a ride", true);
  GLMainTBToggle = AddItem(ProgramView, "Show navigation toolbar", true);
  GLMainTBToggle->setChecked(true);
  Theme1 = ProgramView->addMenu("Appearance");
  SpTBXSkinGroupItem1 = new TSkinGroupItem(Theme1, Commands());
  ProgramView->addSeparator();
  Exit1 = AddItem(ProgramView, "Exit");
  connect(ProgramView, &QMenu::aboutToShow, this, Commands().Slot(this, &TFrameFrm::ProgramViewClick));
  connect(MechBtn2, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::Mechanisms1Click));
  connect(DrawBtn2, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::Drawing1Click));
  connect(GLMainTBToggle, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::GLMainTBToggleClick));
  connect(SpTBXSkinGroupItem1, &TSkinGroupItem::SkinChange, this,
          Commands().Slot(this, &TFrameFrm::SpTBXSkinGroupItem1SkinChange));
  connect(Exit1, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::Exit1Click));
}

void TFrameFrm::CreateNavToolbar()
{
  NavToolbar = new QToolBar(MenuDock);
  NavToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  NavToolbar->setIconSize(QSize(24, 24));
  MechBtn = NavToolbar->addAction(RidesImage(), "Whirlane rides");
  DrawBtn = NavToolbar->addAction(DesignImage(), "Design a ride");
  for (QAction *item : {MechBtn, DrawBtn})
    item->setCheckable(true);
  MechBtn->setChecked(true);
  connect(MechBtn, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::Mechanisms1Click));
  connect(DrawBtn, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::Drawing1Click));
}

void TFrameFrm::CreateHelpMenu()
{
  HelpMenu = new QMenuBar(MenuDock);
  Help1 = HelpMenu->addMenu("&Help");
  Contents1 = AddItem(Help1, "&Contents");
  SearchforHelpOn1 = AddItem(Help1, "&Search for Help On...");
  Drawingtutorials1 = Help1->addMenu("Drawing tutorials");
  Simpleshapes1 = AddItem(Drawingtutorials1, "Simple shapes");
  Patternedstrip1 = AddItem(Drawingtutorials1, "Drawing a patterned strip");
  Roundaboutbase1 = AddItem(Drawingtutorials1, "Drawing a roundabout base");
  // Each tutorial item carries its help keyword as data, so one handler, Simpleshapes1Click,
  // serves all three.
  Simpleshapes1->setData(QStringLiteral("SimpleShape"));
  Patternedstrip1->setData(QStringLiteral("PatternStrip"));
  Roundaboutbase1->setData(QStringLiteral("RoundaboutBase"));
  Help1->addSeparator();
  About1 = AddItem(Help1, "&About...");
  GLInfo1 = AddItem(Help1, "OpenGL ..");
  // Stays hidden until Help1Click finds the viewer screen current and holding a rendering context.
  GLInfo1->setVisible(false);
  connect(Help1, &QMenu::aboutToShow, this, Commands().Slot(this, &TFrameFrm::Help1Click));
  connect(Contents1, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::Contents1Click));
  connect(SearchforHelpOn1, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::SearchforHelpOn1Click));
  for (QAction *item : {Simpleshapes1, Patternedstrip1, Roundaboutbase1})
    connect(item, &QAction::triggered, this, Commands().Call([this, item] { Simpleshapes1Click(item); }));
  connect(About1, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::About1Click));
  connect(GLInfo1, &QAction::triggered, this, Commands().Slot(this, &TFrameFrm::GLInfo1Click));
}

void TFrameFrm::FormCreate()
{
  // With no stored settings, the default skin and a window fitted to the work area are used
  // instead.
  if (!LoadSettings()) {
    ApplySkin(DefaultSkinName);
    FitToWorkArea();
  }
  CreateScreens();
  // The viewer is shown first when it exists; otherwise the drawing screen is shown.
  if (FMechScreen)
    Mechanisms1Click();
  else
    Drawing1Click();
  setWindowTitle("Vorlen on Whirlane Rides");
  SetupHelp();
}

void TFrameFrm::AppException(const QString &Message)
{
  FreeSplash();
  Prompts().Error(UnexpectedErrorText(Message));
}

TScreenContext TFrameFrm::ScreenContext()
{
  return {ScreenStack, Prompts(), *FPrintUser};
}

TCommandRunner TFrameFrm::Commands()
{
  // Makes a new runner on each call. Any error it catches goes to AppException, which closes the
  // splash before the error box opens.
  return TCommandRunner([this](const QString &Message) { AppException(Message); });
}

bool TFrameFrm::LoadSettings()
{
  TRegistry registry;
  // When the settings key cannot be opened, nothing is applied, and false tells FormCreate to use
  // the defaults.
  if (!registry.OpenKey(ProgramSettingsKey, false))
    return false;
  // A missing Skin value falls back to the default skin. A stored position that SetStoredBounds
  // rejects makes the window fit the work area instead.
  ApplySkin(registry.ReadString("Skin").value_or(DefaultSkinName));
  if (const std::optional<QByteArray> position = registry.ReadBinaryData("position");
      position && !FWindowFrame->SetStoredBounds(*position))
    FitToWorkArea();
  return true;
}

void TFrameFrm::SaveSettings()
{
  TRegistry registry;
  if (!registry.OpenKey(ProgramSettingsKey, true))
    return;
  registry.WriteBinaryData("position", FWindowFrame->StoredPosition());
  registry.WriteString("Skin", CurrentSkin());
}

void TFrameFrm::FitToWorkArea()
{
  FWindowFrame->FitToWorkArea();
}

void TFrameFrm::CreateScreens()
{
  if (FFactories.Drawing)
    FDrawScreen = MakeScreen(FFactories.Drawing, ScreenContext(), ScreenStack, "Unable to initialize drawing window");
  // The width is read before the viewer is built; a 1024-pixel window gives the viewer's left
  // panel 1024 / 2 - 10 = 502 pixels.
  const int w = width();
  if (FFactories.Viewer)
    FMechScreen = MakeScreen(FFactories.Viewer, ScreenContext(), ScreenStack, "Unable to initialize openGL graphics");
  if (FMechScreen) {
    FMechScreen->SetLeftPanelWidth(w / 2 - 10);
    ScreenStack->setCurrentWidget(FMechScreen->Form());
  }
}

TScreen *TFrameFrm::Screen(int Index) const
{
  // 1 is the drawing screen and any other value is the viewer; either may be null.
  if (Index == 1)
    return FDrawScreen.get();
  return FMechScreen.get();
}

void TFrameFrm::SwitchScreen(int Screen)
{
  TScreen *shown = this->Screen(Screen);
  // A screen that failed or was never made is not switched to, and CurrentScreen stays as it was.
  if (!shown)
    return;
  CurrentScreen = std::uint8_t(Screen);
  ScreenStack->setCurrentWidget(shown->Form());
  // Painting of the dock is held off while the menu bars are swapped, so the dock redraws once.
  MenuDock->setUpdatesEnabled(false);
  if (Screen == 1 && FMechScreen)
    FMechScreen->StopCadencer();
  TScreen *hidden = this->Screen(1 - Screen);
  DockScreenMenu(shown, hidden);
  // Ctrl+C moves to the shown screen's copy command, so only one action holds it at a time.
  if (hidden && hidden->CopyCommand())
    hidden->CopyCommand()->setShortcut(QKeySequence());
  if (shown->CopyCommand())
    shown->CopyCommand()->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
  MenuDock->setUpdatesEnabled(true);
  // Only the drawing screen gets idle calls. Its pointer is non-null here, because Screen(1)
  // returned it above.
  if (Screen == 1)
    FIdle = [draw = FDrawScreen.get()] { draw->AppIdle(); };
  else
    FIdle = nullptr;
}

void TFrameFrm::DockScreenMenu(TScreen *Shown, TScreen *Hidden)
{
  if (Hidden && Hidden->Menu()) {
    Hidden->Menu()->hide();
    // The hidden bar is taken out of the layout as well as hidden, so it takes no room in the
    // dock.
    FDockLayout->removeWidget(Hidden->Menu());
  }
  if (QMenuBar *menu = Shown->Menu()) {
    // Removing the bar first lets it be reinserted without being added twice; it goes right after
    // the program menu.
    FDockLayout->removeWidget(menu);
    FDockLayout->insertWidget(FDockLayout->indexOf(FrameMenu) + 1, menu);
    menu->show();
  }
}

void TFrameFrm::ShowScreenMarks()
{
  // Marks whichever screen is current on the toolbar; the program menu copies these marks when it
  // opens.
  MechBtn->setChecked(CurrentScreen == 0);
  DrawBtn->setChecked(CurrentScreen == 1);
}

void TFrameFrm::Mechanisms1Click()
{
  SwitchScreen(0);
  ShowScreenMarks();
}

void TFrameFrm::Drawing1Click()
{
  SwitchScreen(1);
  ShowScreenMarks();
}

void TFrameFrm::ProgramViewClick()
{
  // Copies the toolbar's state into the menu's check marks just before the menu opens. isVisibleTo
  // asks relative to the dock, so the answer holds even while the window itself is hidden.
  MechBtn2->setChecked(MechBtn->isChecked());
  DrawBtn2->setChecked(DrawBtn->isChecked());
  GLMainTBToggle->setChecked(NavToolbar->isVisibleTo(MenuDock));
}

void TFrameFrm::GLMainTBToggleClick()
{
  NavToolbar->setVisible(!NavToolbar->isVisibleTo(MenuDock));
}

void TFrameFrm::SpTBXSkinGroupItem1SkinChange(const QString &)
{
  // Repaints the current screen's splitter, if it has one, after a skin change.
  if (TScreen *screen = Screen(CurrentScreen); screen && screen->Splitter())
    screen->Splitter()->update();
}

// The error box's own event loop would call the handler again, and its error again.
void TFrameFrm::CallIdle()
{
  // FIdle is null except while the drawing screen is shown.
  if (!FIdle || FInIdle)
    return;
  FInIdle = true;
  Commands().Run(FIdle);
  FInIdle = false;
}

void TFrameFrm::SetupHelp()
{
  HelpRouter1->SetHelpFolder(DataDir(TDataFolder::Help));
  const bool available = HelpRouter1->Available();
  // Without help files, the contents, search and tutorial entries are disabled, and the drawing
  // screen is told so as well.
  for (QAction *item : {Contents1, SearchforHelpOn1, Drawingtutorials1->menuAction()})
    item->setEnabled(available);
  if (FDrawScreen)
    FDrawScreen->SetHelpRouter(HelpRouter1, available);
}

void TFrameFrm::Help1Click()
{
  GLInfo1->setVisible(CurrentScreen == 0 && FMechScreen && FMechScreen->HasRenderingContext());
}

void TFrameFrm::Contents1Click()
{
  HelpRouter1->ShowContents();
}

void TFrameFrm::SearchforHelpOn1Click()
{
  HelpRouter1->ShowSearch();
}

void TFrameFrm::Simpleshapes1Click(QAction *Sender)
{
  HelpRouter1->ShowKeyword(Sender->data().toString());
}

void TFrameFrm::About1Click()
{
  ShowAbout(Prompts(), this);
}

void TFrameFrm::GLInfo1Click()
{
  if (CurrentScreen == 0 && FMechScreen)
    FMechScreen->ShowGLInfo();
}

// Returns true when the key is used. F1 opens the current screen's help page. Arrow keys move
// things on the drawing screen, unless the focused field uses arrows itself. Every other key goes
// on to its widget.
bool TFrameFrm::FormKeyDown(int Key, Qt::KeyboardModifiers Shift)
{
  if (Key == Qt::Key_F1) {
    HelpRouter1->ShowKeyword(CurrentScreen == 1 ? "drawscreen" : "mechscreen");
    return true;
  }
  const bool arrow = Key == Qt::Key_Left || Key == Qt::Key_Up || Key == Qt::Key_Right || Key == Qt::Key_Down;
  if (!arrow || CurrentScreen != 1 || !FDrawScreen || TakesArrowKeys(QApplication::focusWidget()))
    return false;
  FDrawScreen->ArrowKeyMove(Key, Shift);
  return true;
}

bool TFrameFrm::eventFilter(QObject *watched, QEvent *event)
{
  if (event->type() == QEvent::KeyPress) {
    auto *widget = qobject_cast<QWidget *>(watched);
    // Only key presses in widgets of this window are handled. An error in FormKeyDown leaves taken
    // false, so the key passes on.
    if (widget && widget->window() == this) {
      const auto *key = static_cast<QKeyEvent *>(event);
      bool taken = false;
      Commands().Run([&] { taken = FormKeyDown(key->key(), key->modifiers()); });
      if (taken)
        return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

bool TFrameFrm::event(QEvent *event)
{
  // Status tips are always consumed; they go to the current screen's hint when there is a current
  // screen.
  if (event->type() == QEvent::StatusTip) {
    if (TScreen *screen = Screen(CurrentScreen))
      Commands().Run([&] { screen->AppHint(static_cast<QStatusTipEvent *>(event)->tip()); });
    return true;
  }
  return QMainWindow::event(event);
}

void TFrameFrm::showEvent(QShowEvent *event)
{
  QMainWindow::showEvent(event);
  // The splash is released once the main window has been shown.
  Commands().Run([this] { FreeSplash(); });
}

void TFrameFrm::Exit1Click()
{
  close();
}

void TFrameFrm::FormCloseQuery(bool &CanClose)
{
  // With no drawing screen, closing is always allowed; otherwise ConfirmExit decides.
  CanClose = !FDrawScreen || FDrawScreen->ConfirmExit();
}

// Settings are saved, and the viewer's cadencer stopped, only once closing is certain.
void TFrameFrm::FormClose()
{
  SaveSettings();
  if (FMechScreen)
    FMechScreen->StopCadencer();
}

// An error while asking keeps the window open: the drawing may not have been saved.
void TFrameFrm::closeEvent(QCloseEvent *event)
{
  bool canClose = false;
  Commands().Run([&] {
    FormCloseQuery(canClose);
    if (canClose)
      FormClose();
  });
  event->setAccepted(canClose);
}
