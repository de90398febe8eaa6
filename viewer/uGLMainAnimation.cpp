/*
 * Drives the mechanism scenes of the main form. Selecting a type clears the scene root, places the
 * camera and root from the type's table entry, fits the size menu and toolbar to that type, and
 * then builds the scene through the Build routine of the row that FAnimation holds. FAnimation
 * keeps the animation state: type, ratio, drive, markers, spin values and position. Each UI
 * handler changes that state first, then either calls the row's routine for that feature on
 * SceneBase or rebuilds the scene. The cadencer tick and the scroll bar both pass a phase to
 * Animate, which hands the arguments gathered by SceneArgs to the row's Animate routine.
 */
#include "viewer/uGLMain.h"

#include "parts/Qb3GLObjects.h"
#include "platform/sceneview/Viewer.h"
#include "platform/ui/MenuItems.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/ScrollBar.h"
#include "viewer/uSpeed.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace {

// A setting with no hint leaves the spin box as it was, with its old range and value;
// SetMechToolbar hides the second box in that case.
void SetSpin(QSpinBox *spin, const TSpinSetting &setting, int value)
{
  if (!setting.Hint)
    return;
  SetHint(spin, setting.Hint);
  spin->setRange(setting.Min, setting.Max);
  spin->setValue(value);
}

}  // namespace

void TMechFrm::SelectMechanism(int T)
{
  // Both 0 and MechTypeCount itself pass this check; type 0 hides the main toolbar in
  // SetMechToolbar.
  if (T < 0 || T > MechTypeCount)
    return;
  FreeSplash();
  // Building stays 1 until the scene is built, so Cog1UpDnValueChanged ignores the value changes
  // that SetSpin makes while the toolbar is filled.
  Building = 1;
  GLHsb->show();
  GLViewer->show();
  // ClearScene has to run before FAnimation.Select, because it compares T with the previous type
  // to decide whether to reset the view.
  ClearScene(T);
  FAnimation.Select(T, FRoutines.Dispatch(T));
  ShowRange();
  ShowPosition();
  SetSizeMenu(T);
  SetMechToolbar(T);
  // Every scene is built with its motor drive, so the marks must say so.
  ShowDrive();
  for (QMenu *menu : {Animation1, MechFile1, MechEdit1})
    menu->menuAction()->setVisible(true);
  // The rotate and pan buttons only appear in projector mode, where a left-button drag takes its
  // mode from them (GLViewerMouseDown).
  for (QWidget *item : {static_cast<QWidget *>(RotateBtn), static_cast<QWidget *>(PanBtn), PRSeparator})
    item->setVisible(ProjectorMode);
  BuildScene();
  IndexBtn->setEnabled(true);
  Building = 0;
}

void TMechFrm::ClearScene(int T)
{
  StopCadencer();
  SceneBase->DeleteChildren();
  ShowParts1->setChecked(true);
  // Selecting the same type again keeps the camera and root where the user left them.
  if (T != FAnimation.MechType())
    SetMechanismView(T);
}

void TMechFrm::SetMechanismView(int T)
{
  GLHsb->setMinimum(0);
  const TMechTypeInfo &info = MechTypeInfo(T);
  const int height = FScreenHeight > 0 ? FScreenHeight : QGuiApplication::primaryScreen()->geometry().height();
  // Table positions are for a 768-pixel-high screen: at 1536 pixels s is 0.5, so the camera and
  // root coordinates are halved. A positive FScreenHeight, set through SetScreenHeight, takes the
  // place of the primary screen's height.
  const float s = 768.0f / float(height);
  GLCamera.Position().SetPoint(s * info.CameraX, s * info.CameraY, s * info.CameraZ);
  SceneBase->Position().SetPoint(s * info.RootX, s * info.RootY, 0);
  SceneBase->SetRollAngle(0);
}

void TMechFrm::SetSizeMenu(int T)
{
  // Index i labels Pulleys[i]; SizePUMPopup ticks an item by comparing its action data, not its
  // text, with PulleyRatio.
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
  // The second spin box is shown only when its setting has a hint.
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
  Cadencer.SetEnabled(false);
  StopBtn->setEnabled(false);
  StartBtn->setEnabled(true);
}

void TMechFrm::SetScreenHeight(int Pixels)
{
  FScreenHeight = Pixels;
}

TSceneArgs TMechFrm::SceneArgs(std::uint8_t SpinUpFlag)
{
  // The spin-up flag is a parameter rather than read here, so that scrubbing can pass 1 while
  // building and ticking pass FAnimation's own flag.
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
  // A row without a Build routine leaves the scene root empty.
  if (auto build = FAnimation.Row().Build)
    build(SceneArgs(FAnimation.SpinUp()));
}

void TMechFrm::Animate(float AtPhase, std::uint8_t SpinUpFlag)
{
  if (auto animate = FAnimation.Row().Animate)
    animate(SceneArgs(SpinUpFlag), AtPhase);
}

void TMechFrm::ShowRange()
{
  // The blocker keeps setMaximum from emitting the bar's value signals, since lowering the maximum
  // can clamp the value.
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
  // While the handle drives, the size action is hidden, overriding what SetSizeMenu set.
  FSizeAction->setVisible(!FAnimation.UseHandle() && MechTypeInfo(FAnimation.MechType()).SizeMenu != TSizeMenu::None);
}

void TMechFrm::CadencerProgress(double deltaTime)
{
  const float value = FAnimation.Step(deltaTime);
  Animate(value, FAnimation.SpinUp());
}

void TMechFrm::GLHsbScroll(int ScrollPos)
{
  // When Scrub returns false the scene is not redrawn.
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
  StopCadencer();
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
  // A false result from SetRatio leaves the range, position and scene untouched.
  if (!FAnimation.SetRatio(Sender->data().toInt()))
    return;
  ShowRange();
  ShowPosition();
  if (auto setRatio = FAnimation.Row().SetRatio)
    setRatio(*SceneBase, float(FAnimation.PulleyRatio()));
}

void TMechFrm::Motor1Click(QAction *Sender)
{
  // Any sender other than Motor1 selects the handle.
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
  // SetSpins reports whether the scene must be rebuilt; the cadencer stops in either case.
  const bool rebuild = FAnimation.SetSpins(Cog1UpDn->value(), Cog2UpDn->value());
  StopCadencer();
  ShowPosition();
  if (!rebuild)
    return;
  // The old parts are deleted before BuildScene, or they would stay alongside the new ones.
  SceneBase->DeleteChildren();
  ShowRange();
  BuildScene();
}

void TMechFrm::DoAnimationSpeed()
{
  if (const std::optional<int> speed = TSpeedFrm::Ask(Prompts(), this, FAnimation.Speed()))
    FAnimation.SetSpeed(*speed);
}

void TMechFrm::ShowChildrenFrom(int Index, bool Visible)
{
  // A negative Index counts as 0, so every child is shown or hidden.
  for (int i = std::max(Index, 0); i < SceneBase->Count(); ++i)
    SceneBase->Children(i)->SetVisible(Visible);
}

void TMechFrm::WrapBelt(int Index)
{
  // An index outside the children, or a child that is not a TBelt, is ignored.
  if (Index < 0 || Index >= SceneBase->Count())
    return;
  if (auto *belt = dynamic_cast<TBelt *>(SceneBase->Children(Index)))
    AdvanceBelt(*belt);
}
