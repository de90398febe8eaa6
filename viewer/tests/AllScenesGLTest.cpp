#include "viewer/uGLMain.h"

#include "platform/sceneview/Viewer.h"
#include "platform/testing/ImageChecks.h"

#include <QCoreApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr int StepsPerRange = 12;

bool FiniteTree(const TGLBaseObject &Node)
{
  for (float value : Node.AbsoluteMatrix().m)
    if (!std::isfinite(value))
      return false;
  for (int i = 0; i < Node.Count(); ++i)
    if (!FiniteTree(*Node.Children(i)))
      return false;
  return true;
}

// Every topic page with a model, reached by its page name as a link reaches it: the scene is
// built, shows in the view, and runs once round its range from the cadencer with every pose
// finite.
TEST(AllScenesGL, EveryPageBuildsItsSceneAndAnimatesAcrossItsRange)
{
  TMechFrm form;
  form.SetScreenHeight(768);
  double clock = 0;
  form.Cadencer.SetClock([&clock] { return clock; });
  form.resize(480, 360);
  // No topic index beside the tests: its message is not what this looks at.
  form.ShowMessage = [](const QString &) {};
  form.show();
  QCoreApplication::processEvents();

  for (int t = 1; t <= MechTypeCount; ++t) {
    const char *page = MechTypeInfo(t).PageName;
    SCOPED_TRACE(page);
    form.SelectMechanism(form.MechTypeFromPage(page));
    ASSERT_EQ(form.Animation().MechType(), t);
    EXPECT_GT(form.SceneBase->Count(), 0);
    EXPECT_GT(LitPixels(form.GLViewer->GrabImage()), 0);

    form.StartBtnClick();
    const double stepSeconds = double(form.Animation().Range()) / form.Animation().Speed() / StepsPerRange;
    for (int step = 0; step <= StepsPerRange; ++step) {
      clock += stepSeconds;
      form.Cadencer.Progress();
      EXPECT_TRUE(FiniteTree(*form.SceneBase)) << "step " << step;
    }
    form.StopBtnClick();
  }
}

}  // namespace
