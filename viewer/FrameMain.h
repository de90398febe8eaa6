#pragma once

#include <QMainWindow>

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>

class QAction;
class QHBoxLayout;
class QMenu;
class QMenuBar;
class QStackedWidget;
class QToolBar;
class THelpRouter;
class TPrompts;
class TCommandRunner;
struct TPrintUser;
class TSkinGroupItem;
class TWindowFrame;

// What the main window uses of a screen it hosts. The screen's form is a child of the main
// window and goes with it; the screen object only refers to it.
class TScreen {
public:
  virtual ~TScreen() = default;
  virtual QWidget *Form() = 0;
  // Docked after "Program" while the screen is in front; may be null.
  virtual QMenuBar *Menu() = 0;
  // Holds Ctrl+C while the screen is in front; may be null.
  virtual QAction *CopyCommand() = 0;
  // Repainted after a skin change; may be null.
  virtual QWidget *Splitter() = 0;
  // The long hint of the item under the mouse, or an empty text.
  virtual void AppHint(const QString &Hint) = 0;
};

// The viewer screen.
class TViewerScreen : public TScreen {
public:
  virtual void StopCadencer() = 0;
  virtual void SetLeftPanelWidth(int Width) = 0;
  virtual bool HasRenderingContext() = 0;
  virtual void ShowGLInfo() = 0;
};

// The drawing editor screen.
class TDrawScreen : public TScreen {
public:
  // Called whenever the application runs out of events while the screen is in front.
  virtual void AppIdle() = 0;
  // Asks about unsaved work; true when the program may close.
  virtual bool ConfirmExit() = 0;
  virtual void ArrowKeyMove(int &Key, Qt::KeyboardModifiers Shift) = 0;
  // The router the editor's help button uses, and whether there is help to show.
  virtual void SetHelpRouter(THelpRouter *Router, bool Available) = 0;
};

// What the main window gives each screen it makes: the parent of the screen's form, the prompts
// its messages go through and the name its printouts carry, both the main window's own.
struct TScreenContext {
  QWidget *Parent;
  TPrompts &Prompts;
  TPrintUser &PrintUser;
};

// Each factory makes its screen with its form a child of the context's parent. A factory that
// throws leaves its screen out, with a message; an empty Drawing factory means there is no
// drawing editor.
struct TScreenFactories {
  std::function<std::unique_ptr<TDrawScreen>(const TScreenContext &Context)> Drawing;
  std::function<std::unique_ptr<TViewerScreen>(const TScreenContext &Context)> Viewer;
};

// The program's screens.
TScreenFactories ProgramScreens();

// The main window of Whrln. It shows one screen at a time, the viewer (0) or the drawing editor
// (1), with that screen's menu bar docked between "Program" and "Help".
class TFrameFrm : public QMainWindow {
  Q_OBJECT

public:
  // Message boxes go through prompts (Qt's boxes when null).
  explicit TFrameFrm(TPrompts *prompts = nullptr, TScreenFactories screens = ProgramScreens());
  ~TFrameFrm() override;

  std::uint8_t CurrentScreen = 0;
  TViewerScreen *MechScreen() const { return FMechScreen.get(); }
  TDrawScreen *DrawScreen() const { return FDrawScreen.get(); }

  QWidget *MenuDock;
  QMenuBar *FrameMenu;
  QMenu *ProgramView;
  QAction *MechBtn2;
  QAction *DrawBtn2;
  QAction *GLMainTBToggle;
  QMenu *Theme1;
  TSkinGroupItem *SpTBXSkinGroupItem1;
  QAction *Exit1;
  QToolBar *NavToolbar;
  QAction *MechBtn;
  QAction *DrawBtn;
  QMenuBar *HelpMenu;
  QMenu *Help1;
  QAction *Contents1;
  QAction *SearchforHelpOn1;
  QMenu *Drawingtutorials1;
  QAction *Simpleshapes1;
  QAction *Patternedstrip1;
  QAction *Roundaboutbase1;
  QAction *About1;
  QAction *GLInfo1;
  THelpRouter *HelpRouter1;
  QStackedWidget *ScreenStack;

  void FormCreate();
  void FormCloseQuery(bool &CanClose);
  void FormClose();
  // True when the key was used up here.
  bool FormKeyDown(int Key, Qt::KeyboardModifiers Shift);
  void Mechanisms1Click();
  void Drawing1Click();
  void ProgramViewClick();
  void GLMainTBToggleClick();
  void SpTBXSkinGroupItem1SkinChange(const QString &Skin);
  void Exit1Click();
  void Help1Click();
  void Contents1Click();
  void SearchforHelpOn1Click();
  // The three tutorial items; each carries its topic's keyword.
  void Simpleshapes1Click(QAction *Sender);
  void About1Click();
  void GLInfo1Click();

  // The error box of an error that no command handled.
  void AppException(const QString &Message);
  // False when there are no settings yet.
  bool LoadSettings();
  void SaveSettings();
  void FitToWorkArea();
  void CreateScreens();
  void SwitchScreen(int Screen);
  void SetupHelp();

protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;
  void closeEvent(QCloseEvent *event) override;
  void showEvent(QShowEvent *event) override;

private:
  void CreateMenuDock();
  void CreateProgramMenu();
  void CreateNavToolbar();
  void CreateHelpMenu();
  TScreen *Screen(int Index) const;
  void DockScreenMenu(TScreen *Shown, TScreen *Hidden);
  void ShowScreenMarks();
  void CallIdle();
  TPrompts &Prompts() { return *FPrompts; }

  TScreenFactories FFactories;
  // Runs the user's commands; an escaped exception shows in the error box of AppException.
  TCommandRunner Commands();
  TScreenContext ScreenContext();

  std::unique_ptr<TPrompts> FOwnPrompts;
  TPrompts *FPrompts;
  std::unique_ptr<TPrintUser> FPrintUser;
  std::unique_ptr<TDrawScreen> FDrawScreen;
  std::unique_ptr<TViewerScreen> FMechScreen;
  QHBoxLayout *FDockLayout = nullptr;
  std::function<void()> FIdle;
  bool FInIdle = false;
  std::unique_ptr<TWindowFrame> FWindowFrame;
};
