#include "editor/QEditMain.h"

#include "editor/tests/support/EditorFixture.h"
#include "platform/system/Registry.h"
#include "platform/ui/tests/support/WindowManagerRun.h"

#include <QScreen>
#include <QTest>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

const char *const SettingsKey = "Software\\Vorlen\\WhirlaneRides";

class EditorWindow : public EditorTest {};

// "editorposition" as stored: left, top, right and bottom, right and bottom exclusive.
QByteArray PositionBytes(const QRect &bounds)
{
  QByteArray bytes(16, '\0');
  const int32_t values[4] = {bounds.left(), bounds.top(), bounds.left() + bounds.width(),
                             bounds.top() + bounds.height()};
  for (int i = 0; i < 4; ++i)
    qToLittleEndian(values[i], bytes.data() + 4 * i);
  return bytes;
}

std::string Text(const QRect &r)
{
  return QString("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The first start puts the whole window, title bar included, on the work area; the position
// stored at shutdown is the frame's, and the next start puts the frame there again. Runs on the
// test display, where nothing frames the window, and under a window manager that does.
TEST_F(EditorWindow, FrameFitsTheWorkAreaAndComesBackWhereItWas)
{
  const auto framedAt = [](const QWidget &window, const QRect &bounds) {
    const bool framed = window.frameGeometry() != window.geometry();
    return window.frameGeometry() == bounds && framed == UnderWindowManager();
  };
  const QRect area = Form->screen()->availableGeometry();
  EXPECT_TRUE(QTest::qWaitFor([&] { return framedAt(*Form, area); }, 30000))
      << "frame " << Text(Form->frameGeometry()) << " on the work area " << Text(area);
  // Moved and sized as a user would.
  const QPoint corner = area.topLeft() + QPoint(30, 40);
  Form->move(corner);
  Form->resize(600, 500);
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return Form->frameGeometry().topLeft() == corner && Form->size() == QSize(600, 500); }, 30000));
  const QRect stored = Form->frameGeometry();
  Prompts.Answers.push_back(TPromptAnswer::Yes);
  EXPECT_TRUE(Form->close());
  Form.reset();
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(SettingsKey, false));
  EXPECT_EQ(registry.ReadBinaryData("editorposition", 16), PositionBytes(stored));

  Restart();
  EXPECT_TRUE(QTest::qWaitFor([&] { return framedAt(*Form, stored); }, 30000))
      << "frame " << Text(Form->frameGeometry()) << " where it was, " << Text(stored);
}

TEST(QEditMainGL, FrameUnderAWindowManager)
{
  if (UnderWindowManager())
    GTEST_SKIP() << "the run under the window manager itself";
  RunUnderWindowManager("EditorWindow.*");
}

}  // namespace
