/*
 * Tests the main frame that hosts a viewer screen and a drawing screen, each made by a factory
 * that the fixture fills with a stub logging into one shared list. Each test starts from a cleared
 * settings store and a temporary program folder, builds a TFrameFrm, and drives it through
 * buttons, menus, keys and emitted Qt signals. The checks cover which form the screen stack shows,
 * the order of the menu dock, where Ctrl+C goes, the stored position and skin, help routing, and
 * the error box. The drawing stub can throw on request, so tests can check that an exception
 * escaping at a Qt entry point ends as one message in the scripted prompts. Several tests compare
 * the log's order, so the stubs append in the order the frame calls them.
 */
#include "viewer/FrameMain.h"

#include "indexfile/IndexFile.h"
#include "platform/html/HelpRouter.h"
#include "platform/html/HtmlPane.h"
#include "platform/print/Printers.h"
#include "platform/print/PrntPrevFrm.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/Registry.h"
#include "platform/system/WindowPosition.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Skins.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"
#include "questions/MechQuestions.h"
#include "viewer/Splash.h"
#include "viewer/TopicTest.h"
#include "viewer/uGLMain.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QStackedWidget>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

// The registry path under which the frame keeps the window position and the skin; PositionSaved
// and the closing tests read it back.
const char *const Key = "Software\\Vorlen\\WhirlaneRides";

// A screen form that says when it goes.
class TLoggedForm : public QWidget {
public:
  // Only a reference to the log is kept, so the log must outlive the form; the fixture's Log does,
  // since every frame is a local of the test body.
  TLoggedForm(QWidget *parent, QStringList &log, const QString &farewell)
      : QWidget(parent), FLog(log), FFarewell(farewell)
  {
  }
  // Appending the farewell on destruction is how the closing test sees the order in which the
  // frame frees the two screens' forms.
  ~TLoggedForm() override { FLog << FFarewell; }

private:
  QStringList &FLog;
  QString FFarewell;
};

// What both stub screens have: a form, a menu bar with a copy command, and the hints they got.
template <typename TBase> class TStubScreen : public TBase {
public:
  // The form takes the parent given in the screen context, so Qt deletes it with that parent; the
  // menu bar is a child of the form.
  TStubScreen(QWidget *parent, QStringList &log, const QString &name)
      : Log(log), FForm(new TLoggedForm(parent, log, name + " freed")), FMenu(new QMenuBar(FForm))
  {
    // This action is the copy command whose Ctrl+C shortcut the frame moves to whichever screen is
    // shown.
    FCopy = FMenu->addMenu(name + " edit")->addAction("Copy");
    Field = new QLineEdit(FForm);
    // A layout made with the form as parent becomes the form's layout; the line edit gives tests a
    // focusable field for arrow keys and F1.
    new QVBoxLayout(FForm);
    FForm->layout()->addWidget(FMenu);
    FForm->layout()->addWidget(Field);
  }

  QWidget *Form() override { return FForm; }
  QMenuBar *Menu() override { return FMenu; }
  QAction *CopyCommand() override { return FCopy; }
  QWidget *Splitter() override { return nullptr; }
  // Collects the status tips the frame forwards, so the switching test can tell which screen
  // received each one.
  void AppHint(const QString &Hint) override { Hints << Hint; }

  QStringList &Log;
  QStringList Hints;
  QLineEdit *Field;

private:
  QWidget *FForm;
  QMenuBar *FMenu;
  QAction *FCopy;
};

// True once a position value read with size 16 exists under Key, that is, once the frame has saved
// its position.
bool PositionSaved()
{
  TRegistry registry;
  return registry.OpenKey(Key, false) && registry.ReadBinaryData("position", 16).has_value();
}

class TStubViewer : public TStubScreen<TViewerScreen> {
public:
  TStubViewer(QWidget *parent, QStringList &log) : TStubScreen(parent, log, "viewer") {}

  // Logs "settings saved" at most once, and only if the position is already stored when the frame
  // stops the cadencer, so the close test's expected list proves the save came first.
  void StopCadencer() override
  {
    if (PositionSaved() && !Log.contains("settings saved"))
      Log << "settings saved";
    Log << "cadencer stopped";
  }
  void SetLeftPanelWidth(int Width) override { LeftPanelWidth = Width; }
  bool HasRenderingContext() override { return false; }
  void ShowGLInfo() override {}

  int LeftPanelWidth = 0;
};

class TStubDraw : public TStubScreen<TDrawScreen> {
public:
  TStubDraw(QWidget *parent, QStringList &log) : TStubScreen(parent, log, "drawing") {}

  // Counts each call so the switching test can show idle reaches the drawing screen only; it
  // throws while Throws is set.
  void AppIdle() override
  {
    ++IdleCalls;
    ThrowWhenAsked();
  }
  // The request is logged before any throw, so the log shows the frame asked even when closing is
  // refused; MayClose is the answer.
  bool ConfirmExit() override
  {
    Log << "close asked";
    ThrowWhenAsked();
    return MayClose;
  }
  // Only the key code is kept and the modifiers are dropped, so Shift+Down is recorded as Down.
  void ArrowKeyMove(int &Key, Qt::KeyboardModifiers) override { Moves << Key; }
  // Keeps the router and the availability flag, which the help tests compare with the frame's own
  // router and with whether help files exist.
  void SetHelpRouter(THelpRouter *Router, bool Available) override
  {
    HelpRouter = Router;
    HelpAvailable = Available;
  }

  // Throws while Throws is set; the exception test sets it around each entry point and clears it
  // after.
  void ThrowWhenAsked() const
  {
    if (Throws)
      throw std::runtime_error("stand-in");
  }

  int IdleCalls = 0;
  bool MayClose = true;
  bool Throws = false;
  QList<int> Moves;
  THelpRouter *HelpRouter = nullptr;
  bool HelpAvailable = false;
};

// Parent folders are made first; the fatal assertion in a void helper returns from the helper
// only, not from the calling test.
void WriteFile(const QString &path, const QByteArray &text)
{
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

class FrameMainGuiTest : public ::testing::Test {
protected:
  // The settings store is cleared so a position or skin left by an earlier test cannot change the
  // first-start geometry, and the program folder points at the temporary folder so help, library
  // and index files are looked up there.
  void SetUp() override
  {
    QSettings(QSettings::IniFormat, QSettings::UserScope, "Vorlen", "WhirlaneRides").clear();
    ASSERT_TRUE(Folder.isValid());
    SetProgramDir(Folder.path());
    ApplySkin(DefaultSkinName);
  }
  // Resets the program folder while the temporary folder still exists; Folder is removed later
  // with the fixture.
  void TearDown() override { SetProgramDir(QString()); }

  // Both stub screens, or the ones asked for; the stubs are the frame's.
  TScreenFactories Screens(bool withDrawing = true, bool withViewer = true)
  {
    TScreenFactories screens;
    if (withDrawing)
      screens.Drawing = [this](const TScreenContext &context) {
        // The raw pointer is recorded before ownership passes to the frame, so tests reach the
        // stub through Draw or Viewer; either stays null when its factory is left out or throws.
        auto screen = std::make_unique<TStubDraw>(context.Parent, Log);
        Draw = screen.get();
        return screen;
      };
    if (withViewer)
      screens.Viewer = [this](const TScreenContext &context) {
        auto screen = std::make_unique<TStubViewer>(context.Parent, Log);
        Viewer = screen.get();
        return screen;
      };
    return screens;
  }

  // Writes a contents page, a keyword map from topic keys to pages, and the three pages, each
  // page's body being its own name, so a test can tell which page opened from the end of
  // CurrentPage.
  void WriteHelp()
  {
    WriteFile(Folder.filePath("Help/contents.htm"), "<html><body><a href=\"mechscreen.htm\">Rides</a></body></html>");
    WriteFile(Folder.filePath("Help/keywords.txt"),
              "# map\nmechscreen | mechscreen.htm\ndrawscreen | drawscreen.htm\nSimpleShape | SimpleShape.htm\n");
    for (const char *page : {"mechscreen.htm", "drawscreen.htm", "SimpleShape.htm"})
      WriteFile(Folder.filePath(QString("Help/") + page), QByteArray("<html><body>") + page + "</body></html>");
  }

  // Declared first among the members, so it is destroyed last, after the frames and stubs that
  // used its files are gone.
  QTemporaryDir Folder;
  TScriptedPrompts Prompts;
  QStringList Log;
  // Neither pointer owns its stub; each is valid only while the frame that got it from the factory
  // lives.
  TStubViewer *Viewer = nullptr;
  TStubDraw *Draw = nullptr;
};

// The primary screen's available geometry, which a first start, or a start with an unusable stored
// position, fills.
QRect WorkArea()
{
  return QGuiApplication::primaryScreen()->availableGeometry();
}

TEST_F(FrameMainGuiTest, FirstStartFillsTheWorkAreaAndClosingStoresPositionAndSkin)
{
  QRect moved;
  {
    TFrameFrm frame(&Prompts, Screens());
    EXPECT_EQ(frame.windowTitle(), "Vorlen on Whirlane Rides");
    EXPECT_EQ(frame.geometry(), WorkArea());
    EXPECT_EQ(CurrentSkin(), DefaultSkinName);
    // The viewer's left panel is half the work area's width less 10: a work area 1920 wide gives
    // 950.
    EXPECT_EQ(Viewer->LeftPanelWidth, WorkArea().width() / 2 - 10);
    moved = QRect(30, 40, 500, 400);
    frame.setGeometry(moved);
    // The skin applied after construction is what closing stores, together with the moved
    // geometry.
    ApplySkin("Office 2007 black");
    frame.close();
  }
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(Key, false));
  EXPECT_EQ(registry.ReadBinaryData("position"), PositionBytes(moved));
  EXPECT_EQ(registry.ReadString("Skin"), "Office 2007 black");

  // Resetting the skin first shows that the second frame applies the stored skin rather than
  // whatever is current.
  ApplySkin(DefaultSkinName);
  TFrameFrm again(&Prompts, Screens());
  EXPECT_EQ(again.geometry(), moved);
  EXPECT_EQ(CurrentSkin(), "Office 2007 black");
}

TEST_F(FrameMainGuiTest, AStoredPositionThatCannotBeUsedGivesTheWorkArea)
{
  const QRect area = WorkArea();
  // Five stored positions, none usable: the first is 15 bytes, one short of the 16 the frame
  // expects.
  const QByteArray fifteen = PositionBytes(QRect(10, 10, 300, 200)).left(15);
  // The same 16 bytes with their two 8-byte halves swapped.
  QByteArray inverted = PositionBytes(QRect(10, 10, 300, 200));
  inverted = inverted.mid(8, 8) + inverted.left(8);
  // A 300 by 200 rectangle starting 500 pixels past the work area's right and bottom edges, so no
  // part of it is on the screen.
  const QByteArray offScreen = PositionBytes(QRect(area.right() + 500, area.bottom() + 500, 300, 200));
  // The last two are fixed bytes given in hex, and those bytes' first four put in front of the
  // rest of a usable position.
  const QByteArray least = QByteArray::fromHex("00000080000000800000008000000080");
  const QByteArray leastLeft = least.left(4) + PositionBytes(QRect(10, 10, 300, 200)).mid(4);
  for (const QByteArray &position : {fifteen, inverted, offScreen, least, leastLeft}) {
    {
      TRegistry registry;
      ASSERT_TRUE(registry.OpenKey(Key, true));
      registry.WriteBinaryData("position", position);
      // The skin is written each time so the test also shows that a bad position does not stop the
      // stored skin from being applied.
      registry.WriteString("Skin", "Office 2003");
    }
    TFrameFrm frame(&Prompts, Screens());
    EXPECT_EQ(frame.geometry(), area) << position.toHex().toStdString();
    EXPECT_EQ(CurrentSkin(), "Office 2003");
  }
}

TEST_F(FrameMainGuiTest, SwitchingSwapsTheMenuBarsCtrlCHintsAndIdle)
{
  TFrameFrm frame(&Prompts, Screens());
  // The dock holds the frame menu, then the current screen's menu, then the help menu, then the
  // navigation toolbar; the checks compare neighbouring indexes.
  QLayout *dock = frame.MenuDock->layout();
  const QKeySequence copy(Qt::CTRL | Qt::Key_C);
  // Screen 0 is the viewer and screen 1 the drawing; the viewer is shown first.
  EXPECT_EQ(frame.CurrentScreen, 0);
  EXPECT_EQ(frame.ScreenStack->currentWidget(), Viewer->Form());
  EXPECT_EQ(dock->indexOf(Viewer->Menu()), dock->indexOf(frame.FrameMenu) + 1);
  EXPECT_FALSE(Viewer->Menu()->isHidden());
  EXPECT_TRUE(Draw->Menu()->isHidden());
  // Ctrl+C follows the shown screen: the hidden screen's copy command has no shortcut at all.
  EXPECT_EQ(Viewer->CopyCommand()->shortcut(), copy);
  EXPECT_TRUE(Draw->CopyCommand()->shortcut().isEmpty());

  frame.DrawBtn->trigger();
  EXPECT_EQ(frame.CurrentScreen, 1);
  EXPECT_EQ(frame.ScreenStack->currentWidget(), Draw->Form());
  // Leaving the viewer stops its animation once; nothing is saved, since the frame is not closing.
  EXPECT_EQ(Log, QStringList({"cadencer stopped"}));
  EXPECT_EQ(dock->indexOf(Draw->Menu()), dock->indexOf(frame.FrameMenu) + 1);
  EXPECT_EQ(dock->indexOf(frame.HelpMenu), dock->indexOf(Draw->Menu()) + 1);
  EXPECT_EQ(dock->indexOf(frame.NavToolbar), dock->indexOf(frame.HelpMenu) + 1);
  EXPECT_TRUE(Viewer->Menu()->isHidden());
  EXPECT_FALSE(Draw->Menu()->isHidden());
  EXPECT_EQ(Draw->CopyCommand()->shortcut(), copy);
  EXPECT_TRUE(Viewer->CopyCommand()->shortcut().isEmpty());
  EXPECT_TRUE(frame.DrawBtn->isChecked());
  EXPECT_FALSE(frame.MechBtn->isChecked());
  // Emitting the dispatcher's aboutToBlock by hand runs one idle pass of the frame without
  // entering an event loop.
  Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
  EXPECT_EQ(Draw->IdleCalls, 1);
  // A status tip sent to the frame is passed to the current screen's AppHint, so this one lands in
  // the drawing stub.
  QStatusTipEvent drawHint("Draw a circle");
  QApplication::sendEvent(&frame, &drawHint);

  // Coming back through the second viewer button restores the viewer's menu and shortcut but does
  // not restart the animation, as the unchanged log shows.
  frame.MechBtn2->trigger();
  EXPECT_EQ(frame.CurrentScreen, 0);
  EXPECT_EQ(dock->indexOf(Viewer->Menu()), dock->indexOf(frame.FrameMenu) + 1);
  EXPECT_TRUE(Draw->Menu()->isHidden());
  EXPECT_EQ(Viewer->CopyCommand()->shortcut(), copy);
  EXPECT_TRUE(Draw->CopyCommand()->shortcut().isEmpty());
  Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock();
  EXPECT_EQ(Draw->IdleCalls, 1) << "the viewer screen has no idle handler";
  QStatusTipEvent viewerHint("Start the animation");
  QApplication::sendEvent(&frame, &viewerHint);
  EXPECT_EQ(Draw->Hints, QStringList({"Draw a circle"}));
  EXPECT_EQ(Viewer->Hints, QStringList({"Start the animation"}));
  EXPECT_EQ(Log, QStringList({"cadencer stopped"})) << "switching back leaves the animation stopped";
}

TEST_F(FrameMainGuiTest, SwitchingToAnAbsentDrawingScreenChangesNothing)
{
  TFrameFrm frame(&Prompts, Screens(false));
  // With no drawing screen, neither the button nor the menu item switches; screen 0, its menu and
  // its shortcut stay, and no prompt is shown.
  frame.DrawBtn->trigger();
  frame.Drawing1Click();
  EXPECT_EQ(frame.CurrentScreen, 0);
  EXPECT_TRUE(frame.MechBtn->isChecked());
  EXPECT_FALSE(frame.DrawBtn->isChecked());
  EXPECT_EQ(frame.ScreenStack->currentWidget(), Viewer->Form());
  EXPECT_FALSE(Viewer->Menu()->isHidden());
  EXPECT_EQ(Viewer->CopyCommand()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
  EXPECT_TRUE(Log.isEmpty()) << "the animation goes on";
  // Emitting aboutToShow on the Program menu makes the frame refresh that menu's check items from
  // the current screen.
  frame.ProgramView->aboutToShow();
  EXPECT_TRUE(frame.MechBtn2->isChecked());
  EXPECT_FALSE(frame.DrawBtn2->isChecked());
  EXPECT_TRUE(Prompts.Shown.isEmpty());
}

TEST_F(FrameMainGuiTest, AScreenThatCannotBeMadeIsReportedAndTheOtherWorks)
{
  TScreenFactories screens = Screens();
  // A factory that throws is reported as its message, CRLF, then a line naming the screen that
  // failed, and the frame goes on with the other screen.
  screens.Viewer = [](const TScreenContext &) -> std::unique_ptr<TViewerScreen> {
    throw std::runtime_error("No GL context");
  };
  TFrameFrm frame(&Prompts, screens);
  EXPECT_EQ(Prompts.Shown, QStringList({"No GL context\r\nUnable to initialize openGL graphics"}));
  EXPECT_EQ(frame.MechScreen(), nullptr);
  EXPECT_EQ(frame.CurrentScreen, 1);
  EXPECT_EQ(frame.ScreenStack->currentWidget(), Draw->Form());
  // With no viewer screen the switch to it is refused and the drawing stays current.
  frame.Mechanisms1Click();
  EXPECT_EQ(frame.CurrentScreen, 1);
  // With no viewer screen, opening the Help menu leaves the GL information item hidden.
  frame.Help1->aboutToShow();
  EXPECT_FALSE(frame.GLInfo1->isVisible());

  TScreenFactories noDrawing = Screens();
  noDrawing.Drawing = [](const TScreenContext &) -> std::unique_ptr<TDrawScreen> {
    throw std::runtime_error("Out of memory");
  };
  Prompts.Shown.clear();
  TFrameFrm other(&Prompts, noDrawing);
  EXPECT_EQ(Prompts.Shown, QStringList({"Out of memory\r\nUnable to initialize drawing window"}));
  EXPECT_EQ(other.CurrentScreen, 0);
  other.close();
}

TEST_F(FrameMainGuiTest, ClosingAsksTheEditorThenSavesStopsAndFreesTheScreens)
{
  {
    TFrameFrm frame(&Prompts, Screens());
    // A refused close: the frame asks the editor first and stops there, so nothing is saved and no
    // screen is freed.
    Draw->MayClose = false;
    EXPECT_FALSE(frame.close());
    EXPECT_EQ(Log, QStringList({"close asked"}));
    EXPECT_FALSE(PositionSaved());
    Log.clear();
    Draw->MayClose = true;
    EXPECT_TRUE(frame.close());
  }
  // The accepted close asks, saves the position, stops the cadencer, then frees the drawing's form
  // before the viewer's.
  EXPECT_EQ(Log, QStringList({"close asked", "settings saved", "cadencer stopped", "drawing freed", "viewer freed"}));
}

TEST_F(FrameMainGuiTest, TheErrorBoxFreesTheSplashAndShowsTheErrorWithTheRequestToReportIt)
{
  // The error text is the message, CRLF, a fixed line, then the request to report it split over
  // two lines.
  EXPECT_EQ(UnexpectedErrorText("List index out of bounds (3)"),
            "List index out of bounds (3)\r\nAn unexpected error has occured.\r\n"
            "If the problem persists, please report it to\r\nVorlen");
  TFrameFrm frame(&Prompts, Screens());
  ShowSplash();
  ASSERT_NE(SplashFrm(), nullptr);
  // The splash is freed before the box shows, so the box is not left under a window that stays on
  // top.
  frame.AppException("Disk full");
  EXPECT_EQ(SplashFrm(), nullptr);
  FreeSplash();
  EXPECT_EQ(Prompts.Shown, QStringList({UnexpectedErrorText("Disk full")}));
}

// Calls Answer with each message box as soon as it is on the screen, from inside its own loop.
class TBoxWatch : public QObject {
public:
  // Installed on the whole application at construction; Qt drops a filter from its lists when the
  // filter object is destroyed, so the watch acts only while it lives.
  explicit TBoxWatch(std::function<void(QMessageBox &)> Answer) : FAnswer(std::move(Answer))
  {
    qApp->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject *watched, QEvent *event) override
  {
    // The answer is queued rather than called at Show, so it runs from inside the box's own exec
    // loop once the box is on the screen.
    if (auto *box = qobject_cast<QMessageBox *>(watched); box && event->type() == QEvent::Show)
      QMetaObject::invokeMethod(
          this,
          [this, box = QPointer<QMessageBox>(box)] {
            // The guarded pointer turns null if the box is deleted before the queued call runs,
            // and the answer is then skipped.
            if (box)
              FAnswer(*box);
          },
          Qt::QueuedConnection);
    // The event is passed on unchanged, so the filter only watches.
    return QObject::eventFilter(watched, event);
  }

private:
  std::function<void(QMessageBox &)> FAnswer;
};

// The splash stays on top of everything, so a box raised while the main window is being built,
// such as the drawing editor's missing library, must find it gone; a click on OK goes on.
TEST_F(FrameMainGuiTest, AStartUpBoxShowsWithTheSplashGoneAndAClickOnOKGoesOn)
{
  ShowSplash();
  ASSERT_TRUE(SplashFrm() && SplashFrm()->isVisible());
  QStringList shown;
  TBoxWatch watch([&shown](QMessageBox &box) {
    EXPECT_FALSE(SplashFrm() && SplashFrm()->isVisible()) << "the splash is still up";
    EXPECT_TRUE(box.isVisible());
    shown << box.text();
    QTest::mouseClick(box.button(QMessageBox::Ok), Qt::LeftButton);
  });
  TScreenFactories screens;
  screens.Drawing = ProgramScreens().Drawing;
  TFrameFrm frame(nullptr, screens);  // the program's own boxes, which the screens share
  // The folder holds no library, so the real drawing factory reports the missing file; with no
  // viewer factory, the drawing becomes the current screen.
  EXPECT_EQ(shown, QStringList{"library file " + Folder.filePath("library/WhlLib.sdl") + " not found"});
  EXPECT_NE(frame.DrawScreen(), nullptr);
  EXPECT_EQ(frame.CurrentScreen, 1);
  FreeSplash();
}

TEST_F(FrameMainGuiTest, ArrowKeysGoToTheDrawingOnlyWhenNoFieldTakesThem)
{
  TFrameFrm frame(&Prompts, Screens());
  frame.show();
  QApplication::setActiveWindow(&frame);
  // On the viewer screen an arrow key does not reach the drawing's ArrowKeyMove.
  QTest::keyClick(&frame, Qt::Key_Left);
  EXPECT_TRUE(Draw->Moves.isEmpty()) << "viewer screen";

  frame.Drawing1Click();
  // With focus on the frame itself no field takes the keys, so both arrows go to the drawing
  // screen.
  frame.setFocus();
  QTest::keyClick(&frame, Qt::Key_Left);
  QTest::keyClick(&frame, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(Draw->Moves, QList<int>({Qt::Key_Left, Qt::Key_Down}));

  Draw->Field->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), Draw->Field);
  Draw->Field->setText("45");
  Draw->Field->setCursorPosition(2);
  // With a line edit focused the field uses the arrow to move its caret, and the drawing's count
  // stays at two.
  QTest::keyClick(Draw->Field, Qt::Key_Left);
  EXPECT_EQ(Draw->Moves.size(), 2);
  EXPECT_EQ(Draw->Field->cursorPosition(), 1) << "the caret moved";
}

TEST_F(FrameMainGuiTest, F1AndTheTutorialItemsOpenTheirTopics)
{
  WriteHelp();
  TFrameFrm frame(&Prompts, Screens());
  // Help files make Contents enabled and tell the drawing screen, at construction, that help
  // exists and which router to use.
  EXPECT_TRUE(frame.Contents1->isEnabled());
  EXPECT_TRUE(Draw->HelpAvailable);
  EXPECT_EQ(Draw->HelpRouter, frame.HelpRouter1);
  frame.show();
  // F1 opens the topic of the current screen: mechscreen.htm on the viewer.
  QTest::keyClick(&frame, Qt::Key_F1);
  ASSERT_NE(frame.HelpRouter1->Window(), nullptr);
  EXPECT_TRUE(frame.HelpRouter1->Window()->CurrentPage().endsWith("/Help/mechscreen.htm"));

  frame.Drawing1Click();
  // F1 pressed inside a field of the drawing still opens the drawing screen's topic.
  QTest::keyClick(Draw->Field, Qt::Key_F1);
  EXPECT_TRUE(frame.HelpRouter1->Window()->CurrentPage().endsWith("/Help/drawscreen.htm"));
  frame.Simpleshapes1->trigger();
  EXPECT_TRUE(frame.HelpRouter1->Window()->CurrentPage().endsWith("/Help/SimpleShape.htm"));
  // A tutorial item whose topic key is not in keywords.txt leaves the help window with no page and
  // a "Topic not found" text.
  frame.Patternedstrip1->trigger();
  EXPECT_TRUE(frame.HelpRouter1->Window()->CurrentPage().isEmpty());
  EXPECT_TRUE(frame.HelpRouter1->Window()->Pane->toPlainText().contains("Topic not found"));
}

TEST_F(FrameMainGuiTest, WithoutHelpFilesTheHelpItemsAreOffAndF1DoesNothing)
{
  TFrameFrm frame(&Prompts, Screens());
  // Without a Help folder the Contents, Search and drawing tutorial items are disabled, the
  // drawing screen is told help is missing, and F1 opens no window.
  for (QAction *item : {frame.Contents1, frame.SearchforHelpOn1, frame.Drawingtutorials1->menuAction()})
    EXPECT_FALSE(item->isEnabled()) << item->text().toStdString();
  EXPECT_FALSE(Draw->HelpAvailable);
  QTest::keyClick(&frame, Qt::Key_F1);
  EXPECT_EQ(frame.HelpRouter1->Window(), nullptr);
}

TEST_F(FrameMainGuiTest, TheNavigationToolbarIsShownAndHiddenFromTheProgramMenu)
{
  TFrameFrm frame(&Prompts, Screens());
  frame.show();
  // The toggle's check mark is refreshed from the toolbar's visibility each time the Program menu
  // is about to show.
  frame.ProgramView->aboutToShow();
  EXPECT_TRUE(frame.GLMainTBToggle->isChecked());
  frame.GLMainTBToggle->trigger();
  EXPECT_FALSE(frame.NavToolbar->isVisible());
  frame.ProgramView->aboutToShow();
  EXPECT_FALSE(frame.GLMainTBToggle->isChecked());
}

TEST_F(FrameMainGuiTest, TheProgramHostsTheViewerAndTheDrawingEditor)
{
  // The drawing editor reads its shape library from the program folder and the viewer its topic
  // index, and each says so when there is none.
  ASSERT_TRUE(QDir(Folder.path()).mkpath("library"));
  // Copies the library from the build's binary folder and writes an empty topic index, so neither
  // real screen reports a missing file.
  ASSERT_TRUE(QFile::copy(WHRLN_BIN_DIR "/library/WhlLib.sdl", Folder.filePath("library/WhlLib.sdl")));
  WriteFile(Folder.filePath("HTML/WLIndex.ix"), IndexFileBytes(TIndexFile{}));
  // Given only the prompts, the frame builds its real screens, as the two non-null screens below
  // show.
  TFrameFrm frame(&Prompts);
  ASSERT_NE(frame.MechScreen(), nullptr);
  ASSERT_NE(frame.DrawScreen(), nullptr);
  EXPECT_EQ(frame.ScreenStack->currentWidget(), frame.MechScreen()->Form());
  EXPECT_TRUE(Prompts.Shown.isEmpty());

  frame.DrawBtn->trigger();
  EXPECT_EQ(frame.ScreenStack->currentWidget(), frame.DrawScreen()->Form());
  QStringList menus;
  for (const QAction *menu : frame.DrawScreen()->Menu()->actions())
    menus << menu->text();
  // The real drawing screen's menu bar has exactly these four menus, in this order.
  EXPECT_EQ(menus, (QStringList{"File", "Edit", "View", "Tools"}));
  EXPECT_EQ(frame.DrawScreen()->CopyCommand()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_C));
}

// The rows of the viewer screen, with an animation that throws once a test asks it to.
bool AnimationThrows = false;
// Put in place of every row's animation; it does nothing unless AnimationThrows is set.
void ThrowingAnimation(const TSceneArgs &, float)
{
  if (AnimationThrows)
    throw std::runtime_error("stand-in");
}
// The rows are built once, on the first call, one per mechanism type from 0 through MechTypeCount;
// any T out of that range gets row 0, so -1 or MechTypeCount + 1 both give row 0.
const TMechDispatch &ThrowingDispatch(int T)
{
  static std::vector<TMechDispatch> rows = [] {
    std::vector<TMechDispatch> all;
    for (int t = 0; t <= MechTypeCount; ++t) {
      all.push_back(MechDispatch(t));
      all.back().Animate = ThrowingAnimation;
    }
    return all;
  }();
  return rows[T >= 0 && T <= MechTypeCount ? T : 0];
}

// Where Qt calls the program, an exception that escapes is shown in the error box and the program
// goes on: the idle handler, the close, the topic test's and the print preview's toolbars, the
// help window, the topic pane's links and right button, and the animation step.
TEST_F(FrameMainGuiTest, AnExceptionWhereQtCallsTheProgramIsShownAndTheProgramGoesOn)
{
  WriteHelp();
  TFrameFrm frame(&Prompts, Screens());
  frame.DrawBtn->trigger();
  const QString file = Folder.filePath("test.qz");
  TMechQuestion question;
  question.Answers = QStringList{"left", "right"};
  const TMechQuestion *questions[] = {&question};
  WriteQuestionFile(file, questions);
  // A one-question file backs a topic test; with the print preview and the help window these give
  // the toolbars and panes whose handlers the rows make throw.
  TTestFrm test(&frame, 10, "Arial", QRect(0, 0, 600, 400), file, 0, Prompts);
  THtmlPane pane{nullptr, WarnOfError};
  pane.setHtml("<p>page</p>");
  TPrntPrevFrm preview(&frame, &pane, Prompts);
  frame.HelpRouter1->ShowContents();
  THelpFrm *help = frame.HelpRouter1->Window();
  ASSERT_NE(help, nullptr);
  double clock = 0;
  // A separate viewer with the throwing dispatch and a clock the test moves by hand, started on
  // mechanism 19 so the cadencer is running.
  TMechFrm viewer(nullptr, &Prompts, nullptr, {.Dispatch = ThrowingDispatch});
  viewer.Cadencer.SetClock([&clock] { return clock; });
  viewer.SelectMechanism(19);
  viewer.StartBtnClick();
  // Any modal dialog run through the prompts throws instead of showing.
  const auto throwing = [](QDialog &) -> int { throw std::runtime_error("stand-in"); };
  // Kept so the help link row can put the pane's usual opener back after its throwing one.
  const auto openUrl = help->Pane->OpenUrl;

  // Each row names a Qt entry point and fires it once.
  const struct {
    const char *EntryPoint;
    std::function<void()> Fire;
  } rows[] = {
      {"idle", [&] { Q_EMIT QAbstractEventDispatcher::instance()->aboutToBlock(); }},
      {"close", [&] { EXPECT_FALSE(frame.close()); }},
      {"topic test's Print", [&] { test.PrintBtn->trigger(); }},
      {"print preview's Print", [&] { preview.PrintBtn->trigger(); }},
      {"help window's link",
       [&] {
         // Swapped in for this row only and restored after the click, so the help window opens
         // links normally afterwards.
         help->Pane->OpenUrl = [](const QUrl &) { throw std::runtime_error("stand-in"); };
         Q_EMIT help->Pane->anchorClicked(QUrl("https://example.org/"));
         help->Pane->OpenUrl = openUrl;
       }},
      {"topic pane's link",
       [&] {
         // The throwing handler is connected for this row only and disconnected after, so later
         // rows see only their own throw.
         const auto handler = QObject::connect(viewer.Viewer, &THtmlPane::HotSpotClick,
                                               [](const QString &, bool &) { throw std::runtime_error("stand-in"); });
         Q_EMIT viewer.Viewer->anchorClicked(QUrl("#top"));
         QObject::disconnect(handler);
       }},
      {"topic pane's right click",
       [&] {
         const auto handler = QObject::connect(viewer.Viewer, &THtmlPane::RightClick,
                                               [](const QPoint &) { throw std::runtime_error("stand-in"); });
         Q_EMIT viewer.Viewer->customContextMenuRequested(QPoint());
         QObject::disconnect(handler);
       }},
      {"animation step",
       [&] {
         // Moving the clock half a second makes Progress run the animation, whose throw must stop
         // the cadencer and enable Start again.
         AnimationThrows = true;
         clock += 0.5;
         viewer.Cadencer.Progress();
         AnimationThrows = false;
         EXPECT_FALSE(viewer.Cadencer.Enabled());
         EXPECT_TRUE(viewer.StartBtn->isEnabled());
       }},
  };
  // Before each row the drawing stub and modal dialogs are set to throw, and afterwards reset;
  // exactly one error box with the message is expected, so each entry point catches and reports
  // once.
  for (const auto &row : rows) {
    SCOPED_TRACE(row.EntryPoint);
    Prompts.Shown.clear();
    Draw->Throws = true;
    Prompts.Modal = throwing;
    row.Fire();
    Draw->Throws = false;
    Prompts.Modal = nullptr;
    EXPECT_EQ(Prompts.Shown, QStringList{UnexpectedErrorText("stand-in")});
  }
  // After every row, a restarted animation runs, the screens still switch and the frame still
  // closes, showing the program went on.
  viewer.StartBtnClick();
  clock += 0.5;
  viewer.Cadencer.Progress();
  EXPECT_TRUE(viewer.Cadencer.Enabled());
  frame.MechBtn->trigger();
  EXPECT_EQ(frame.CurrentScreen, 0);
  EXPECT_TRUE(frame.close());
}

// A question file that is none is told in the main window's error box, with the box's lines.
TEST_F(FrameMainGuiTest, ABadQuestionFileIsToldInTheErrorBox)
{
  TFrameFrm frame(&Prompts, Screens());
  const QString file = Folder.filePath("questions/test.qz");
  // The file's first bytes are those of an image header, not of a question file.
  WriteFile(file, "GIF89a not questions");
  // The last message shown is the file's name, then the line saying it is not a valid question
  // file, wrapped in the error box's lines.
  RunTopicTest(&frame, Prompts, file, 0, QRect(), "Arial", 10);
  ASSERT_FALSE(Prompts.Shown.isEmpty());
  EXPECT_EQ(Prompts.Shown.last(), UnexpectedErrorText("test.qz\r\nThis is not a valid question file."));
}

}  // namespace
