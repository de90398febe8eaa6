#include "viewer/uGLMain.h"

#include "platform/scene/Renderer.h"
#include "platform/sceneview/Viewer.h"
#include "scenes/mechanisms/GLCircuits.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

namespace {

// The circuit page in the viewer form, its camera looking down on the boards so that every
// terminal shows; the mouse is driven through the view's handlers in widget pixels.
struct TCircuitForm {
  TMechFrm Form;
  double Clock = 5;

  TCircuitForm()
  {
    Form.SetScreenHeight(768);
    Form.Cadencer.SetClock([this] { return Clock; });
    Form.resize(800, 600);
    // No topic index beside the tests: its message is not what this looks at.
    Form.ShowMessage = [](const QString &) {};
    Form.show();
    QCoreApplication::processEvents();
    Form.SelectMechanism(Form.MechTypeFromPage("CIRCUIT.HTM"));
    Form.GLCamera.Position().SetPoint(0, 9, 1);
  }

  // Where a point in scene-root coordinates shows in the view (y down).
  QPoint PixelOf(const TAffineVector &InRoot) const
  {
    TRenderSettings Settings;
    Settings.Width = Form.GLViewer->width();
    Settings.Height = Form.GLViewer->height();
    Settings.FieldOfView = Form.GLViewer->FieldOfView();
    const TVector4f World = Form.SceneBase->LocalToAbsolute(VectorMake(InRoot));
    const TVector4f Clip =
        Transform(Multiply(ProjectionMatrix(Settings, Form.GLCamera), Form.GLCamera.ViewMatrix()), World);
    return {int((Clip.X / Clip.W + 1) / 2 * float(Settings.Width)),
            Settings.Height - 1 - int((Clip.Y / Clip.W + 1) / 2 * float(Settings.Height))};
  }

  QPoint TerminalTop(int Tag) const
  {
    return PixelOf(VectorAdd(AffineOf(Terminals[size_t(Tag - 1)].Contact), {0, 0.1f, 0}));
  }

  // A left-button drag from terminal From to terminal To, through a point between them.
  void Drag(int From, int To)
  {
    const QPoint A = TerminalTop(From), B = TerminalTop(To);
    Form.GLViewerMouseDown(Qt::LeftButton, A.x(), A.y());
    const QPoint Mid = (A + B) / 2;
    Form.GLViewerMouseMove(Mid.x(), Mid.y());
    Form.GLViewerMouseMove(B.x(), B.y());
    Form.GLViewerMouseUp(B.x(), B.y());
  }

  void ClickSwitch()
  {
    const QPoint Lever = PixelOf({0.2f, 0.575f, 2});
    Form.GLViewerMouseDown(Qt::LeftButton, Lever.x(), Lever.y());
    Form.GLViewerMouseUp(Lever.x(), Lever.y());
  }

  // How far the motor pulley turns, seen along +X, in one tenth of a second of animation.
  float PulleyTurn()
  {
    TGLBaseObject &Pulley = *Form.SceneBase->Children(CircuitMotorPulley);
    const TAffineVector Before = TransformDirection(Pulley.LocalMatrix(), {0, 1, 0});
    Clock += 0.1;
    Form.Cadencer.Progress();
    const TAffineVector After = TransformDirection(Pulley.LocalMatrix(), {0, 1, 0});
    return std::atan2(After.Z, After.Y) * 180 / std::acos(-1.0f) -
           std::atan2(Before.Z, Before.Y) * 180 / std::acos(-1.0f);
  }
};

struct TMouseCase {
  const char *Name;
  std::vector<std::pair<int, int>> Drags;
  bool ClickSwitch;
  bool Runs;
  float Turn;  // degrees in 0.1 s at 200 degrees per second
};

// Wires drawn with the mouse: the motor runs exactly while the circuit is complete, one way or
// the other by the battery's polarity. Each case starts from "Remove all wires" and the switch
// open.
TEST(CircuitMouseGL, DraggedWiresRunTheMotorOrNot)
{
  const TMouseCase Cases[] = {
      {"complete forwards", {{1, 3}, {2, 4}}, false, true, -20},
      {"complete backwards", {{4, 1}, {2, 3}}, false, true, 20},
      {"through the switch, closed", {{1, 5}, {6, 4}, {3, 2}}, true, true, 20},
      {"through the switch, open", {{1, 5}, {6, 3}, {4, 2}}, false, false, 0},
      {"short: the battery through the switch", {{3, 5}, {6, 4}}, true, false, 0},
      {"open: one wire", {{1, 3}}, false, false, 0},
      {"refused: same board", {{1, 2}, {3, 4}}, false, false, 0},
  };
  TCircuitForm View;
  for (const TMouseCase &Case : Cases) {
    SCOPED_TRACE(Case.Name);
    View.Form.ClearWireBtnClick();
    if (SwitchOn)
      View.ClickSwitch();
    ASSERT_EQ(WiredTerminalCount(), 0);
    ASSERT_EQ(SwitchOn, 0);
    for (const auto &[From, To] : Case.Drags)
      View.Drag(From, To);
    if (Case.ClickSwitch)
      View.ClickSwitch();
    EXPECT_EQ(SwitchOn, Case.ClickSwitch ? 1 : 0);
    EXPECT_EQ(View.Form.Cadencer.Enabled(), Case.Runs);
    if (Case.Runs) {
      EXPECT_NEAR(View.PulleyTurn(), Case.Turn, 0.01f);
    }
    EXPECT_FALSE(View.Form.SceneBase->Children(CircuitDragWire)->Visible());
  }
}

TEST(CircuitMouseGL, RubberBandFollowsTheMouseAndRemoveAllWiresStopsTheMotor)
{
  TCircuitForm View;
  const QPoint A = View.TerminalTop(2), B = View.TerminalTop(4);
  View.Form.GLViewerMouseDown(Qt::LeftButton, A.x(), A.y());
  EXPECT_EQ(View.Form.DragTerminal, 2);
  View.Form.GLViewerMouseMove(B.x(), B.y());
  TGLBaseObject &Band = *View.Form.SceneBase->Children(CircuitDragWire);
  EXPECT_TRUE(Band.Visible());
  View.Form.GLViewerMouseUp(B.x(), B.y());
  EXPECT_FALSE(Band.Visible());
  EXPECT_FALSE(TerminalFree(2));
  EXPECT_FALSE(TerminalFree(4));

  // A wired terminal starts no drag: the mouse turns the view instead.
  View.Form.GLViewerMouseDown(Qt::LeftButton, A.x(), A.y());
  EXPECT_EQ(View.Form.DragTerminal, 0);
  View.Form.GLViewerMouseUp(A.x(), A.y());

  View.Drag(1, 3);
  ASSERT_TRUE(View.Form.Cadencer.Enabled());
  View.Form.ClearWireBtnClick();
  EXPECT_FALSE(View.Form.Cadencer.Enabled());
  EXPECT_EQ(WiredTerminalCount(), 0);
}

}  // namespace
