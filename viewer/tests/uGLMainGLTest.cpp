#include "viewer/uGLMain.h"

#include "platform/scene/Primitives.h"
#include "platform/sceneview/Viewer.h"
#include "platform/testing/ImageChecks.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

namespace {

TEST(MechFrmGL, TwoCogPageBuildsAndStartAnimatesTheView)
{
  TScriptedPrompts prompts;
  TMechFrm form(nullptr, &prompts);
  form.SetScreenHeight(768);
  double clock = 10;
  form.Cadencer.SetClock([&clock] { return clock; });
  form.resize(640, 480);
  // No topic index beside the tests: its message, in prompts, is not what this looks at.
  form.show();
  QCoreApplication::processEvents();

  form.SelectMechanism(form.MechTypeFromPage("TWOCOG.HTM"));
  ASSERT_EQ(form.Animation().MechType(), 19);
  ASSERT_GT(form.SceneBase->Count(), 0);
  const QImage still = form.GLViewer->GrabImage();
  ASSERT_FALSE(still.isNull());
  // The cogs stand out against the black background.
  EXPECT_GT(LitPixels(still), still.width() * still.height() / 100);

  form.StartBtnClick();
  clock += 1;
  form.Cadencer.Progress();
  EXPECT_FLOAT_EQ(form.Animation().Phase(), 25);
  const QImage moved = form.GLViewer->GrabImage();
  EXPECT_NE(moved, still);
}

int Toggles = 0;
bool TerminalThreeFree(int Tag)
{
  return Tag == 3;
}
void CountToggle(TGLBaseObject &)
{
  ++Toggles;
}
bool AlwaysComplete()
{
  return true;
}

// One object fills the middle of the circuit's view: the hand shows over the switch and over a
// free terminal, the arrow over anything else, and over nothing the cursor stays as it was.
TEST(MechFrmGL, CircuitPickingDrivesCursorSwitchDragAndMotor)
{
  TScriptedPrompts prompts;
  TMechFrm form(nullptr, &prompts, nullptr,
                {.CircuitWiring = {.TerminalFree = TerminalThreeFree,
                                   .ToggleSwitch = CountToggle,
                                   .CircuitComplete = AlwaysComplete}});
  form.resize(500, 400);
  // No topic index beside the tests: its message, in prompts, is not what this looks at.
  form.show();
  QCoreApplication::processEvents();
  form.SelectMechanism(CircuitType);
  form.GLCamera.Position().SetPoint(0, 8, 8);  // looking down on the boards
  form.SceneBase->Position().SetPoint(0, 0, 0);
  auto *part = form.SceneBase->AddNewChild<TGLCube>();
  part->SetCubeWidth(3);
  part->SetCubeHeight(3);
  const QPoint centre = form.GLViewer->rect().center();

  part->Tag = SwitchTag;
  form.GLViewerMouseMove(centre.x(), centre.y());
  EXPECT_EQ(form.GLViewer->cursor().shape(), Qt::PointingHandCursor);
  form.GLViewerMouseMove(5, 5);
  EXPECT_EQ(form.GLViewer->cursor().shape(), Qt::PointingHandCursor);
  part->Tag = 9;
  form.GLViewerMouseMove(centre.x(), centre.y());
  EXPECT_EQ(form.GLViewer->cursor().shape(), Qt::ArrowCursor);

  part->Tag = SwitchTag;
  form.GLViewerMouseDown(Qt::LeftButton, centre.x(), centre.y());
  EXPECT_EQ(Toggles, 1);
  EXPECT_EQ(form.DragTerminal, 0);
  form.GLViewerMouseUp(centre.x(), centre.y());
  EXPECT_TRUE(form.Cadencer.Enabled());
  form.ClearWireBtnClick();
  EXPECT_FALSE(form.Cadencer.Enabled());

  // A drag from a free terminal ends wherever the mouse lets go.
  part->Tag = 3;
  form.GLViewerMouseDown(Qt::LeftButton, centre.x(), centre.y());
  EXPECT_EQ(form.DragTerminal, 3);
  EXPECT_NEAR(form.DragPoint.Y, 0, 1e-4);
  form.GLViewerMouseMove(centre.x() + 40, centre.y());
  EXPECT_GT(form.DragPoint.X, 0);
  EXPECT_EQ(form.GLCamera.Position().X(), 0);  // dragging a wire does not rotate
  form.GLViewerMouseUp(5, 5);
  EXPECT_EQ(form.DragTerminal, 0);
}

TEST(MechFrmGL, CopyAnimationPutsTheViewOnTheClipboard)
{
  TScriptedPrompts prompts;
  TMechFrm form(nullptr, &prompts);
  form.SetScreenHeight(768);
  form.resize(500, 400);
  // No topic index beside the tests: its message, in prompts, is not what this looks at.
  form.show();
  QCoreApplication::processEvents();
  form.SelectMechanism(19);
  form.CopyAnimation1Click();
  const QImage copied = QApplication::clipboard()->image();
  EXPECT_EQ(copied.size(), form.GLViewer->size() * form.GLViewer->devicePixelRatio());
  EXPECT_GT(LitPixels(copied), 0);

  form.Antialias1->trigger();
  EXPECT_EQ(form.GLViewer->Samples(), 0);
}

}  // namespace
