/*
 * Exercises the mechanism viewer form through its widgets, menus and handlers, with the form's
 * cadencer reading a clock the fixture sets, so time moves only when a test calls Step. The
 * fixture passes FixtureDispatch as the form's dispatch table. It hands out the real per-type rows
 * until Recording is set, then rows whose Animate, SetRatio and WrapAdvance append to the
 * Animations, RatiosSet and Advances vectors, which SetUp empties. Settings are cleared before the
 * form is constructed, and a screen height of 1536 halves the camera and root positions that the
 * tables give for 768.
 */
#include "viewer/uGLMain.h"

#include "parts/GearUtils.h"
#include "parts/Qb3GLObjects.h"
#include "platform/html/HtmlPane.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Lights.h"
#include "platform/sceneview/Viewer.h"
#include "platform/ui/FontSubstitutes.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"
#include "viewer/uSpeed.h"

#include <QAction>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// What the recording rows below were last called with.
struct TCall {
  // Phase is the second argument passed to Animate; the other three fields are copied from its
  // TSceneArgs.
  float Phase;
  std::uint8_t SpinUp;
  bool UseHandle;
  float Ratio;
};
// These vectors are shared by every recording row and cleared in SetUp, so a test sees only its
// own calls.
std::vector<TCall> Animations;
std::vector<float> RatiosSet;
std::vector<float> Advances;

void RecordAnimation(const TSceneArgs &a, float Phase)
{
  Animations.push_back({Phase, a.SpinUp, a.UseHandle, a.Ratio});
}
void RecordRatio(TGLBaseObject &, float Ratio)
{
  RatiosSet.push_back(Ratio);
}
void RecordAdvance(float Delta)
{
  Advances.push_back(Delta);
}

// The real rows, with recorders in the places tests look at; type 1 has a belt at child 2, type
// 2 its covers from child 5 and type 7 a spin-up, as their scenes will.
const TMechDispatch &RecordingDispatch(int T)
{
  // Built on first use and kept for the whole process, with one row for each type from 0 to
  // MechTypeCount. Build is cleared, and the tests that use these rows add the scene children they
  // need themselves.
  static std::vector<TMechDispatch> rows = [] {
    std::vector<TMechDispatch> all;
    for (int t = 0; t <= MechTypeCount; ++t) {
      TMechDispatch row = MechDispatch(t);
      row.Build = nullptr;
      row.Animate = RecordAnimation;
      row.SetRatio = RecordRatio;
      // Only rows that already wrap keep a wrap routine, so recording does not give a wrap to
      // types without one.
      if (row.WrapAdvance)
        row.WrapAdvance = RecordAdvance;
      all.push_back(row);
    }
    all[1].WrapBelt = 2;
    all[2].CoverFrom = 5;
    all[7].EndsSpinUp = true;
    return all;
  }();
  // A type outside 0 to MechTypeCount gets row 0.
  return rows[T >= 0 && T <= MechTypeCount ? T : 0];
}

// The fixture's form takes the recording rows once a test asks for them.
bool Recording = false;
const TMechDispatch &FixtureDispatch(int T)
{
  // Recording is read on every lookup, so setting it partway through a test switches the form's
  // later lookups to the recording rows.
  return Recording ? RecordingDispatch(T) : MechDispatch(T);
}

// Every form reads the settings the form before it saved; each test starts from none.
struct TEmptySettings {
  TEmptySettings() { QSettings(QSettings::IniFormat, QSettings::UserScope, "Vorlen", "WhirlaneRides").clear(); }
};

class MechFrm : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The globals outlive each test object, so they are reset here rather than by construction.
    Animations.clear();
    RatiosSet.clear();
    Advances.clear();
    Recording = false;
    // 768 / 1536 = 0.5, the factor EachTypeSetsItsViewRangeAndStep applies to its table.
    FForm.SetScreenHeight(1536);  // s = 0.5
    // The lambda reads FClock on every call, so Step changes the time the cadencer sees.
    FForm.Cadencer.SetClock([this] { return FClock; });
  }

  // Selects T with the recording rows, standing at Phase.
  void Enter(int T, int AtPhase = 0)
  {
    // Recording must be on before SelectMechanism, so that the type picks up its recording row.
    Recording = true;
    FForm.SelectMechanism(T);
    // Setting the scroll bar before Start makes Start begin from AtPhase: Enter(1, 715) starts the
    // phase at 715.
    FForm.GLHsb->setValue(AtPhase);
    FForm.StartBtnClick();
    // Calls made while selecting and starting are dropped, so Animations holds only what later
    // steps do.
    Animations.clear();
  }

  void Step(double seconds)
  {
    // Progress advances the phase by speed times elapsed time: at 100 degrees a second, Step(0.1)
    // moves it 10.
    FClock += seconds;
    FForm.Cadencer.Progress();
  }

  // A belt at root child Index, turned so that each advance moves it on.
  TBelt *PutBelt(int Index)
  {
    // Dummy cubes fill the places before Index. With PutBelt(2) on an empty root, children 0 and 1
    // are dummies and the belt is child 2. If the root already has Index or more children, the
    // belt is appended after them.
    while (FForm.SceneBase->Count() < Index)
      FForm.SceneBase->AddNewChild<TGLDummyCube>();
    TBelt *belt = FForm.SceneBase->AddNewChild<TBelt>();
    belt->SetAngle(30);
    return belt;
  }

  // Gives the expected Travel by running AdvanceBelt count times on a fresh belt at the same
  // 30-degree angle, so the expected value comes from AdvanceBelt itself rather than a fixed
  // number.
  static float TravelAfterAdvances(int count)
  {
    TBelt belt;
    belt.SetAngle(30);
    for (int i = 0; i < count; ++i)
      AdvanceBelt(belt);
    return belt.Travel;
  }

  double FClock = 100;
  // Declared before FForm, so the store is emptied before the form's constructor reads its
  // settings.
  TEmptySettings FEmptySettings;
  TScriptedPrompts FPrompts;
  TMechFrm FForm{nullptr, &FPrompts, nullptr, {.Dispatch = FixtureDispatch}};
};

// The scene stands on the stage; the camera looks at the stage's lights and root.
TEST_F(MechFrm, TheSceneRootStandsOnTheStage)
{
  ASSERT_EQ(FForm.RootDC->Count(), 5);
  EXPECT_EQ(FForm.RootDC->Children(3), FForm.SceneBase);
  EXPECT_NE(dynamic_cast<TGLLight *>(FForm.RootDC->Children(4)), nullptr);
  EXPECT_EQ(FForm.GLCamera.TargetObject(), FForm.RootDC);
  EXPECT_EQ(FForm.MatLib.Count(), 33);
}

TEST_F(MechFrm, PageNamesSelectTypes)
{
  struct Row {
    const char *Page;
    int Type;
  };
  // Type 3 is selected first, so every page not recognised below shows as 3, the current type.
  // That covers a folder given with a forward slash, a fragment or query, a doubled slash, a name
  // without an extension, an empty name and an unknown page.
  Recording = true;
  FForm.SelectMechanism(3);
  for (const Row &row : {Row{"SPEEDWAY.HTM", 10}, Row{"/speedway.htm", 10}, Row{"rides\\pages\\Speedway.htm", 10},
                         Row{"C:SPEEDWAY.HTM", 10}, Row{"twocog.htm", 19}, Row{"WORMGEAR.HTM", 27},
                         Row{"rides/SPEEDWAY.HTM", 3}, Row{"SPEEDWAY.HTM#top", 3}, Row{"SPEEDWAY.HTM?a=1", 3},
                         Row{"//SPEEDWAY.HTM", 3}, Row{"SPEEDWAY", 3}, Row{"", 3}, Row{"INDEX.HTM", 3}})
    EXPECT_EQ(FForm.MechTypeFromPage(row.Page), row.Type) << row.Page;
}

// Each page selects its type. Camera and root positions are the table's at a screen of 768
// pixels, here halved by a screen twice that height. Type 3 keeps the large step the previous
// type left (5's 6).
TEST_F(MechFrm, EachTypeSetsItsViewRangeAndStep)
{
  struct Row {
    const char *Page;
    int Type, Range, LargeStep, Speed;
    float CameraX, CameraY, CameraZ, RootX, RootY;
  };
  const Row rows[] = {
      {"BIG_WHEEL.HTM", 1, 720, 10, 100, -27.19f, 7, 23.63f, -0.02f, 1.82f},
      {"SWING_BOATS.HTM", 2, 360, 10, 50, 21.97f, 5.78f, 29.16f, -0.16f, 2.79f},
      {"CAROUSEL.HTM", 5, 360, 6, 25, -20.78f, 13.6f, 83.36f, 0.24f, 3.53f},
      {"FLYING_BOAT.HTM", 3, 1080, 6, 70, 18.04f, 5.72f, 31.26f, -0.04f, 2.88f},
      {"SEASHELLS.HTM", 4, 720, 10, 80, -26.87f, 6.36f, 29.85f, 0.09f, 1.08f},
      {"ROUNDABOUT.HTM", 6, 720, 10, 90, 57.98f, 12.8f, 43.69f, -0.47f, -1.99f},
      {"CHAIR_PLANES.HTM", 7, 720, 10, 100, 54.9f, 9.88f, 58.87f, -0.13f, -2.85f},
      {"SPACE_SHUTTLE.HTM", 8, 360, 10, 70, -53.72f, 9.38f, 71.29f, 0.93f, 1.5f},
      {"CHAIR.HTM", 9, 720, 10, 100, 12.78f, 7.74f, 72.5f, 0.07f, -0.59f},
      {"SPEEDWAY.HTM", 10, 360, 10, 30, -34.79f, 13.13f, 57.89f, -0.04f, -1.33f},
      {"SWING.HTM", 11, 360, 1, 60, 41.42f, 8.22f, 31.22f, -0.38f, 0.59f},
      {"EXTREME.HTM", 12, 1080, 10, 25, -42.36f, 3.69f, 56.22f, -0.47f, 1.4f},
      {"GALLEON.HTM", 13, 1440, 10, 100, 0.82f, 9.1f, 46.77f, 0.02f, -2.8f},
      {"BALLOONS.HTM", 14, 720, 10, 50, -24.62f, 4.31f, 32.66f, 0.07f, 0.53f},
      {"TEACUP.HTM", 15, 360, 10, 25, 55.84f, 17.15f, 21.44f, 0.03f, 4.48f},
      {"MINI_WHEEL.HTM", 16, 1440, 10, 100, -65, 16.72f, 83.2f, 1.16f, 2.47f},
      {"PIRATE.HTM", 17, 360, 10, 50, -20.71f, 8.08f, 31.89f, 0.26f, 3.97f},
      {"QUANTUM.HTM", 18, 1440, 10, 50, -24.52f, 5.26f, 28.22f, 0.76f, 0.65f},
      {"TWOCOG.HTM", 19, 360, 10, 25, -6.42f, 2.3f, 9.9f, 0.84f, -0.15f},
      {"PULLEYS.HTM", 20, 720, 20, 25, -3.69f, 2.4f, 5.9f, -0.06f, -0.13f},
      {"ROTARY.HTM", 21, 360, 10, 25, -18.83f, 5.79f, 31.35f, 0.07f, -1.66f},
      {"LINEAR.HTM", 22, 320, 10, 100, -4.25f, 2.38f, 6.54f, -0.05f, 0.02f},
      {"OSCILLATE.HTM", 23, 360, 10, 25, -20.67f, 6.98f, 25.53f, -0.04f, 4.6f},
      {"RECIPROCATE.HTM", 24, 720, 10, 25, -4.72f, 2.25f, 6.25f, -0.01f, -0.03f},
      {"CIRCUIT.HTM", 25, 360, 10, 200, -11.92f, 5.48f, 11.92f, 0.15f, -0.28f},
      {"BEVELGEAR.HTM", 26, 1440, 10, 200, -19.35f, 5.92f, 16.82f, 0, 0.02f},
      {"WORMGEAR.HTM", 27, 720, 10, 200, -4.14f, 2.64f, 5.5f, -0.62f, -0.25f},
  };
  // Before any selection, type 0's speed is 25.
  EXPECT_EQ(FForm.Animation().Speeds()[0], 25);
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Type);
    // Rolling the root before each selection checks that selecting resets the roll to 0.
    FForm.SceneBase->SetRollAngle(15);
    FForm.SelectMechanism(FForm.MechTypeFromPage(row.Page));
    EXPECT_EQ(FForm.Animation().MechType(), row.Type);
    EXPECT_EQ(FForm.GLHsb->maximum(), row.Range);
    EXPECT_EQ(FForm.GLHsb->pageStep(), row.LargeStep);
    EXPECT_EQ(FForm.Animation().Speeds()[row.Type], row.Speed);
    EXPECT_FLOAT_EQ(FForm.GLCamera.Position().X(), 0.5f * row.CameraX);
    EXPECT_FLOAT_EQ(FForm.GLCamera.Position().Y(), 0.5f * row.CameraY);
    EXPECT_FLOAT_EQ(FForm.GLCamera.Position().Z(), 0.5f * row.CameraZ);
    EXPECT_FLOAT_EQ(FForm.SceneBase->Position().X(), 0.5f * row.RootX);
    EXPECT_FLOAT_EQ(FForm.SceneBase->Position().Y(), 0.5f * row.RootY);
    EXPECT_FLOAT_EQ(FForm.SceneBase->Position().Z(), 0);
    EXPECT_FLOAT_EQ(FForm.SceneBase->RollAngle(), 0);
    // Selection puts the scroll bar and phase back at 0 and leaves the cadencer stopped.
    EXPECT_EQ(FForm.GLHsb->value(), 0);
    EXPECT_EQ(FForm.Animation().Phase(), 0);
    EXPECT_FALSE(FForm.Cadencer.Enabled());
  }
}

// What each toolbar group shows; 21 shows its assembly option, which hides the grass.
TEST_F(MechFrm, ToolbarGroupsShowTheirItems)
{
  struct Row {
    std::vector<int> Types;
    bool Animation, ViewOptions, Assembly, Drive, Label, Spin1, Spin2, Markers, Wires;
  };
  const Row rows[] = {
      {{2, 3, 5, 6, 7, 9, 10, 11, 13, 14, 15, 16, 17, 21}, true, true, true, false, false, false, false, false, false},
      {{1, 4}, true, true, false, true, false, false, false, false, false},
      {{8, 12, 18, 22, 23, 24}, true, false, false, false, false, false, false, false, false},
      {{19, 20}, true, false, false, false, true, true, true, true, false},
      {{25}, false, false, false, false, false, false, false, false, true},
      {{26}, true, false, false, false, false, false, false, true, false},
      {{27}, true, false, false, false, true, true, false, true, false},
  };
  for (const Row &row : rows)
    for (int type : row.Types) {
      SCOPED_TRACE(type);
      // Unchecked before each selection, so the later check shows that entering a type with
      // markers turns them on.
      FForm.MarkerBtn->setChecked(false);
      FForm.SelectMechanism(type);
      EXPECT_TRUE(FForm.ToolbarItemShown(FForm.MainToolbar));
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.StartBtn), row.Animation);
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.StopBtn), row.Animation);
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.GLHsb), row.Animation);
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.ToggleBtn), row.ViewOptions);
      // The assembly and drive items are checked only where their group shows.
      if (row.ViewOptions) {
        EXPECT_EQ(FForm.ToolbarItemShown(FForm.ShowParts1), row.Assembly);
        EXPECT_EQ(FForm.ToolbarItemShown(FForm.Motor1), row.Drive);
        EXPECT_EQ(FForm.ToolbarItemShown(FForm.Handle1), row.Drive);
      }
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.TeethLabel), row.Label);
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.Cog1UpDn), row.Spin1);
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.Cog2UpDn), row.Spin2);
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.MarkerBtn), row.Markers);
      if (row.Markers) {
        EXPECT_TRUE(FForm.MarkerBtn->isChecked());
      }
      EXPECT_EQ(FForm.ToolbarItemShown(FForm.ClearWireBtn), row.Wires);
      // The first visible action must not be a separator, so the separator in front of a hidden
      // group must be hidden with it.
      const QList<QAction *> items = FForm.MainToolbar->actions();
      const auto first = std::find_if(items.begin(), items.end(), [](QAction *item) { return item->isVisible(); });
      ASSERT_NE(first, items.end());
      EXPECT_FALSE((*first)->isSeparator()) << "the toolbar starts with a separator";
    }
}

TEST_F(MechFrm, SpinEditsGetEachTypesDefaults)
{
  FForm.SelectMechanism(19);
  EXPECT_EQ(FForm.TeethLabel->text(), "Number of teeth");
  EXPECT_EQ(FForm.Cog1UpDn->value(), 20);
  EXPECT_EQ(FForm.Cog2UpDn->value(), 10);
  EXPECT_EQ(FForm.Cog1UpDn->toolTip(), "Set the number of teeth on the left cog");
  FForm.SelectMechanism(20);
  EXPECT_EQ(FForm.TeethLabel->text(), "Radius of wheel");
  EXPECT_EQ(FForm.Cog1UpDn->minimum(), 3);
  EXPECT_EQ(FForm.Cog2UpDn->maximum(), 10);
  EXPECT_EQ(FForm.Cog2UpDn->value(), 6);
  FForm.SelectMechanism(27);
  EXPECT_EQ(FForm.Cog1UpDn->value(), 10);
  EXPECT_EQ(FForm.Cog1UpDn->toolTip(), "Set the number of teeth on the cog");
}

TEST_F(MechFrm, SizeMenuPerType)
{
  FForm.SelectMechanism(13);
  EXPECT_TRUE(FForm.ToolbarItemShown(FForm.SizeBtn));
  EXPECT_EQ(FForm.SizeBtn->text(), "pulley size");
  EXPECT_EQ(FForm.Pulleys[3]->text(), "Large pulley =4 x small pulley");
  FForm.SelectMechanism(7);
  EXPECT_EQ(FForm.SizeBtn->text(), "gear size");
  EXPECT_EQ(FForm.Pulleys[1]->text(), "32 teeth : 16 teeth");
  FForm.SelectMechanism(2);
  EXPECT_FALSE(FForm.ToolbarItemShown(FForm.SizeBtn));
}

// From 715 at 100 degrees a second, 0.1 s reaches 725: past the range of 720, so the belt is
// advanced once and the phase goes on from 5, where the scroll bar then stands.
TEST_F(MechFrm, CadencerStepsAnimateWrapTheBeltAndMoveTheScrollBar)
{
  Enter(1, 715);
  TBelt *belt = PutBelt(2);
  Step(0.1);
  EXPECT_FLOAT_EQ(FForm.Animation().Phase(), 5);
  EXPECT_EQ(FForm.GLHsb->value(), 5);
  EXPECT_FLOAT_EQ(belt->Travel, TravelAfterAdvances(1));
  ASSERT_EQ(Animations.size(), 1u);
  EXPECT_FLOAT_EQ(Animations[0].Phase, 5);
  // Type 1's default pulley ratio is 4, as SceneSwitchResetsRatioAndDrive also shows after
  // switching back.
  EXPECT_FLOAT_EQ(Animations[0].Ratio, 4);
}

// The spin-up ended at the wrap; scrubbing poses the ride spinning up, at the scroll position,
// and leaves the phase alone.
TEST_F(MechFrm, ScrubbingPosesWithoutMovingThePhase)
{
  // Type 7 runs at 100 degrees a second, so 0.3 s from 700 reaches 730, which is past 720, and the
  // phase wraps to 10. Its recording row has EndsSpinUp, which is why SpinUp reads 0 afterwards.
  Enter(7, 700);
  Step(0.3);
  FForm.StopBtnClick();
  ASSERT_EQ(FForm.Animation().SpinUp(), 0);
  Step(1);  // the cadencer is off
  // Scrubbing calls Animate once more, at 400 with SpinUp 1, but the phase stays at the 10 the
  // wrap left.
  FForm.GLHsb->setValue(400);
  EXPECT_FLOAT_EQ(FForm.Animation().Phase(), 10);
  ASSERT_EQ(Animations.size(), 2u);
  EXPECT_EQ(Animations[0].SpinUp, 0);
  EXPECT_FLOAT_EQ(Animations[1].Phase, 400);
  EXPECT_EQ(Animations[1].SpinUp, 1);
  // Start takes the phase from wherever the scroll bar was left.
  FForm.StartBtnClick();
  EXPECT_FLOAT_EQ(FForm.Animation().Phase(), 400);
}

TEST_F(MechFrm, TheCircuitAnimatesByItsMotorWithoutAPhase)
{
  // The motor angle goes to Animate, while the scroll bar stays at 0 and moving it animates
  // nothing.
  Enter(CircuitType);
  Step(0.1);
  ASSERT_EQ(Animations.size(), 1u);
  EXPECT_FLOAT_EQ(Animations[0].Phase, 20);  // 200 degrees a second
  EXPECT_EQ(FForm.GLHsb->value(), 0);
  FForm.GLHsb->setValue(30);
  EXPECT_EQ(Animations.size(), 1u);
}

TEST_F(MechFrm, RatioItemsRescaleThePhaseAndSetTheScenesRatio)
{
  // Stopped at 300 with type 1's ratio of 4, picking the item for ratio 2 rescales the position by
  // 2/4 to 150 and calls SetRatio with 2.
  Enter(1, 300);
  FForm.StopBtnClick();
  FForm.pulley1Click(FForm.Pulleys[1]);
  EXPECT_EQ(FForm.Animation().PulleyRatio(), 2);
  EXPECT_EQ(FForm.GLHsb->value(), 150);
  EXPECT_EQ(RatiosSet, std::vector<float>{2});
  // Picking the ratio already in use does not call SetRatio again.
  FForm.pulley1Click(FForm.Pulleys[1]);
  EXPECT_EQ(RatiosSet.size(), 1u);
  // A later scrub passes the new ratio in the scene args.
  FForm.GLHsb->setValue(20);
  ASSERT_FALSE(Animations.empty());
  EXPECT_FLOAT_EQ(Animations.back().Ratio, 2);

  // Opening the size menu checks the item for the current ratio, here item 1 and not item 3.
  FForm.SizePUMPopup();
  EXPECT_TRUE(FForm.Pulleys[1]->isChecked());
  EXPECT_FALSE(FForm.Pulleys[3]->isChecked());
}

TEST_F(MechFrm, SceneSwitchResetsRatioAndDrive)
{
  Enter(1);
  // A different pulley and the hand drive are chosen so that the switch back has something to
  // reset; with the handle, the size button is hidden.
  FForm.pulley1Click(FForm.Pulleys[0]);
  FForm.Motor1Click(FForm.Handle1);
  EXPECT_TRUE(FForm.Handle1->isChecked());
  EXPECT_FALSE(FForm.Motor1->isChecked());
  EXPECT_FALSE(FForm.ToolbarItemShown(FForm.SizeBtn));
  // Leaving type 1 and entering it again restores ratio 4, the motor drive and the size button.
  FForm.SelectMechanism(2);
  FForm.SelectMechanism(1);
  EXPECT_EQ(FForm.Animation().PulleyRatio(), 4);
  EXPECT_TRUE(FForm.Motor1->isChecked());
  EXPECT_FALSE(FForm.Handle1->isChecked());
  EXPECT_TRUE(FForm.ToolbarItemShown(FForm.SizeBtn));
  FForm.GLHsb->setValue(10);
  ASSERT_FALSE(Animations.empty());
  EXPECT_FALSE(Animations.back().UseHandle);
}

// Without a scene routine of its own, the assembly option shows or hides the covers: every
// root child from the type's first cover on.
TEST_F(MechFrm, AssemblyOptionHidesTheCovers)
{
  // The recording rows give type 2 CoverFrom 5, so the covers here are the dummy cubes from child
  // 5 onwards.
  Recording = true;
  FForm.SelectMechanism(2);
  for (int i = 0; i < 7; ++i)
    FForm.SceneBase->AddNewChild<TGLDummyCube>();
  // ShowParts1 starts checked. The first trigger unchecks it and hides children 5 and 6, and the
  // second trigger shows all seven again.
  FForm.ShowParts1->trigger();
  EXPECT_FALSE(FForm.ShowParts1->isChecked());
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(FForm.SceneBase->Children(i)->Visible(), i < 5) << i;
  FForm.ShowParts1->trigger();
  for (int i = 0; i < 7; ++i)
    EXPECT_TRUE(FForm.SceneBase->Children(i)->Visible()) << i;
  // An index past the last child, and a belt wrap on a child that is not a belt, change nothing.
  FForm.ShowChildrenFrom(9, false);
  FForm.WrapBelt(1);  // not a belt
  FForm.WrapBelt(9);  // no such child
  EXPECT_TRUE(FForm.SceneBase->Children(6)->Visible());
}

// As when the main window switches to the drawing editor: back on the viewer, Start starts again.
TEST_F(MechFrm, StoppingTheCadencerFromOutsideShowsTheAnimationStopped)
{
  FForm.SelectMechanism(19);
  FForm.StartBtnClick();
  ASSERT_TRUE(FForm.Cadencer.Enabled());
  // StopCadencer is the outside path, and it must leave the buttons as Stop would.
  FForm.StopCadencer();
  EXPECT_FALSE(FForm.Cadencer.Enabled());
  EXPECT_TRUE(FForm.StartBtn->isEnabled());
  EXPECT_FALSE(FForm.StopBtn->isEnabled());
}

TEST_F(MechFrm, SpinEditsRebuildWithTheirRanges)
{
  // Recording is off, so the real rows apply: type 19 builds two children, and the rebuild keeps
  // that count.
  FForm.SelectMechanism(19);
  ASSERT_EQ(FForm.SceneBase->Count(), 2);
  FForm.StartBtnClick();
  Step(1);
  FForm.Cog1UpDn->setValue(21);
  EXPECT_EQ(FForm.GLHsb->maximum(), RealignAngle(21, 10));
  EXPECT_EQ(FForm.GLHsb->maximum(), 3600);
  EXPECT_EQ(FForm.GLHsb->pageStep(), 10);
  EXPECT_EQ(FForm.Animation().Phase(), 0);
  EXPECT_EQ(FForm.GLHsb->value(), 0);
  EXPECT_FALSE(FForm.Cadencer.Enabled());
  EXPECT_TRUE(FForm.StartBtn->isEnabled());
  EXPECT_FALSE(FForm.StopBtn->isEnabled());
  EXPECT_EQ(FForm.SceneBase->Count(), 2);

  FForm.SelectMechanism(20);
  FForm.Cog1UpDn->setValue(4);
  EXPECT_EQ(FForm.GLHsb->maximum(), 2160);  // 4 and 6: 2 x 3 turns
  EXPECT_EQ(FForm.GLHsb->pageStep(), 20);

  FForm.SelectMechanism(27);
  const int children = FForm.SceneBase->Count();
  ASSERT_GT(children, 0);
  // For type 27 the range stays at 720 with 30 teeth, and the child count does not grow with the
  // rebuild.
  FForm.Cog1UpDn->setValue(30);
  EXPECT_EQ(FForm.GLHsb->maximum(), 720);
  EXPECT_EQ(FForm.SceneBase->Count(), children);
}

// The range comes from the spin defaults of the type entered, not from the values the spin
// edits held before.
TEST_F(MechFrm, EnteringASpinTypeTakesItsRangeFromItsDefaults)
{
  // 21 teeth give a range of 3600, but after leaving and re-entering, type 19 is back at 360 from
  // its defaults. In the same way, 27's 35 teeth do not carry into type 20, which keeps 720 and a
  // step of 20.
  FForm.SelectMechanism(19);
  FForm.Cog1UpDn->setValue(21);
  FForm.SelectMechanism(2);
  FForm.SelectMechanism(19);
  EXPECT_EQ(FForm.GLHsb->maximum(), 360);
  EXPECT_EQ(FForm.GLHsb->pageStep(), 10);
  FForm.SelectMechanism(27);
  FForm.Cog1UpDn->setValue(35);
  FForm.SelectMechanism(20);
  EXPECT_EQ(FForm.GLHsb->maximum(), 720);
  EXPECT_EQ(FForm.GLHsb->pageStep(), 20);
}

TEST_F(MechFrm, MarkerButtonSwitchesTheScenesMarkers)
{
  FForm.SelectMechanism(19);
  TGLBaseObject *marker = FForm.SceneBase->Children(0)->Children(0);
  ASSERT_TRUE(marker->Visible());
  FForm.MarkerBtn->trigger();
  EXPECT_FALSE(marker->Visible());
  FForm.MarkerBtn->trigger();
  EXPECT_TRUE(marker->Visible());
}

TEST_F(MechFrm, SpeedDialogSetsTheCurrentTypesSpeedOnly)
{
  std::optional<int> answer = 150;
  int offered = 0;
  // The Modal hook runs in place of showing the dialog. It notes the slider's starting value, then
  // either sets the answer and accepts, or rejects when there is no answer.
  FPrompts.Modal = [&](QDialog &dialog) {
    QSlider *speed = dynamic_cast<TSpeedFrm &>(dialog).SpeedHsb;
    offered = speed->value();
    if (!answer)
      return int(QDialog::Rejected);
    speed->setValue(*answer);
    return int(QDialog::Accepted);
  };
  FForm.SelectMechanism(27);
  const auto before = FForm.Animation().Speeds();
  FForm.DoAnimationSpeed();
  // Type 27's default speed of 200 is offered, and only entry 27 changes.
  EXPECT_EQ(offered, 200);
  for (int t = 0; t <= MechTypeCount; ++t)
    EXPECT_EQ(FForm.Animation().Speeds()[t], t == 27 ? 150 : before[t]) << t;
  // The second run offers the stored 150, and the answer of 500 ends up as MaxSpeed.
  answer = 500;
  FForm.DoAnimationSpeed();
  EXPECT_EQ(offered, 150);
  EXPECT_EQ(FForm.Animation().Speed(), MaxSpeed);
  // Rejecting leaves the speed as it was.
  answer = std::nullopt;
  FForm.DoAnimationSpeed();
  EXPECT_EQ(FForm.Animation().Speed(), MaxSpeed);
}

// Dark pixels of a line of text in font.
int Ink(const QFont &font)
{
  // Text is drawn black on a white 600 by 80 image, with its baseline at y 55. Pixels with gray
  // below 128 count as ink, so a bolder face gives a larger count.
  QImage image(600, 80, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(5, 55, "The big wheel turns slowly");
  painter.end();
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

// The settings keep "Comic Sans MS", for which fontconfig may offer a chancery italic without a
// bold; the pages show in an upright face whose bold words stand out.
TEST_F(MechFrm, ThePagesFontIsUprightAndItsBoldIsBolder)
{
  // SubstituteFonts runs before the viewer's font is queried, so the substitutions apply when the
  // face is resolved.
  SubstituteFonts();
  EXPECT_EQ(FForm.Viewer->DefaultFontName(), "Comic Sans MS");
  QFont font = FForm.Viewer->font();
  const QFontInfo shown(font);
  EXPECT_FALSE(shown.italic()) << shown.family().toStdString();
  // Z003 is rejected by name as well as by the italic check.
  EXPECT_NE(shown.family(), "Z003");
  const int regular = Ink(font);
  font.setBold(true);
  // Bold must lay down more than a quarter more ink than regular: for 1000 dark pixels in regular,
  // bold needs more than 1250.
  EXPECT_GT(Ink(font), regular * 5 / 4) << shown.family().toStdString();
}

// "Other.." stands for the sizes the menu does not list, beyond either end of it.
TEST_F(MechFrm, FontMenuChecksTheSizeInUse)
{
  const struct {
    int Size;
    int Checked;  // -1 none
  } rows[] = {{9, 3}, {10, 0}, {11, -1}, {12, 1}, {13, -1}, {14, 2}, {15, 3}};
  for (const auto &row : rows) {
    FForm.Viewer->SetDefaultFont("Comic Sans MS", row.Size);
    // Emitting aboutToShow runs the handler that sets the checks, as opening the menu would.
    Q_EMIT FForm.FontBtn->menu()->aboutToShow();
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(FForm.FontItems[i]->isChecked(), i == row.Checked) << row.Size << " point, item " << i;
  }
}

// The driver's multisampling decides "Antialias" before the Animation menu is ever opened.
TEST_F(MechFrm, AntialiasFollowsTheDriverFromTheStart)
{
  // Compared with what the viewer reports rather than a fixed value, so the test holds on drivers
  // both with and without multisampling.
  const bool supported = FForm.GLViewer->MultisampleSupported();
  EXPECT_EQ(FForm.Antialias1->isChecked(), supported);
  EXPECT_EQ(FForm.Antialias1->isEnabled(), supported);
  EXPECT_EQ(FForm.GLViewer->AntiAliasing(), supported);
}

}  // namespace
