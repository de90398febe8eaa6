#include "viewer/FrameMain.h"

#include "platform/html/HelpRouter.h"
#include "platform/sceneview/Viewer.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/Registry.h"
#include "platform/system/WindowPosition.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/tests/support/WindowManagerRun.h"
#include "viewer/uGLMain.h"

#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

const char *const Key = "Software\\Vorlen\\WhirlaneRides";

void WriteFile(const QString &path, const QByteArray &text)
{
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

void ClearSettings()
{
  QSettings(QSettings::IniFormat, QSettings::UserScope, "Vorlen", "WhirlaneRides").clear();
}

std::string Text(const QRect &r)
{
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The 3D view is a native window of its own: once a click has given it the keyboard, F1 still
// opens the viewer screen's help topic.
TEST(FrameMainGL, F1InTheViewOpensTheViewersHelp)
{
  ClearSettings();
  QTemporaryDir folder;
  WriteFile(folder.filePath("Help/contents.htm"), "<html><body>Contents</body></html>");
  WriteFile(folder.filePath("Help/keywords.txt"), "mechscreen | mechscreen.htm\n");
  WriteFile(folder.filePath("Help/mechscreen.htm"), "<html><body>The viewer</body></html>");
  SetProgramDir(folder.path());
  TScriptedPrompts prompts;
  TScreenFactories screens = ProgramScreens();
  screens.Drawing = nullptr;
  {
    TFrameFrm frame(&prompts, screens);
    auto *viewer = qobject_cast<TMechFrm *>(frame.MechScreen()->Form());
    ASSERT_NE(viewer, nullptr);
    viewer->SelectMechanism(19);
    // No topic index in this folder: its message is not what this looks at.
    viewer->ShowMessage = [](const QString &) {};
    frame.show();
    QWindow *view = viewer->GLViewer->ViewWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(view->width() / 2, view->height() / 2));
    QTest::keyClick(view, Qt::Key_F1);
    ASSERT_NE(frame.HelpRouter1->Window(), nullptr);
    EXPECT_TRUE(frame.HelpRouter1->Window()->CurrentPage().endsWith("/Help/mechscreen.htm"));
  }
  SetProgramDir(QString());
  ClearSettings();
}

// Under a window manager that frames its windows, the first start puts the whole window, title
// bar included, on the work area; the position stored is the frame's, and the next start puts
// the frame there again. Runs in a display of its own (below).
TEST(FrameMainGL, FrameUnderAWindowManager)
{
  if (!UnderWindowManager())
    GTEST_SKIP() << "runs under the window manager that FrameFitsTheWorkAreaUnderAWindowManager starts";
  ClearSettings();
  TScriptedPrompts prompts;
  const auto framedAt = [](const TFrameFrm &frame, const QRect &bounds) {
    return frame.frameGeometry() != frame.geometry() && frame.frameGeometry() == bounds;
  };
  QRect stored;
  {
    TFrameFrm frame(&prompts, TScreenFactories{});
    frame.show();
    const QRect area = frame.screen()->availableGeometry();
    EXPECT_TRUE(QTest::qWaitFor([&] { return framedAt(frame, area); }, 30000))
        << "frame " << Text(frame.frameGeometry()) << " on the work area " << Text(area);
    // Moved and sized as a user would.
    const QPoint corner = area.topLeft() + QPoint(30, 40);
    frame.move(corner);
    frame.resize(600, 500);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return frame.frameGeometry().topLeft() == corner && frame.size() == QSize(600, 500); }, 30000));
    stored = frame.frameGeometry();
    frame.close();
  }
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(Key, false));
  EXPECT_EQ(registry.ReadBinaryData("position"), PositionBytes(stored));

  TFrameFrm again(&prompts, TScreenFactories{});
  again.show();
  EXPECT_TRUE(QTest::qWaitFor([&] { return framedAt(again, stored); }, 30000))
      << "frame " << Text(again.frameGeometry()) << " where it was, " << Text(stored);
  ClearSettings();
}

TEST(FrameMainGL, FrameFitsTheWorkAreaUnderAWindowManager)
{
  RunUnderWindowManager("FrameMainGL.FrameUnderAWindowManager");
}

}  // namespace
