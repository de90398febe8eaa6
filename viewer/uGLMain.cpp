#include "viewer/uGLMain.h"

#include "parts/Qb3GLObjects.h"
#include "platform/sceneview/Viewer.h"
#include "platform/system/ProgramFolder.h"
#include "scenes/MatLib.h"
#include "scenes/Stage.h"
#include "scenes/WhlConst.h"
#include "viewer/uSpeed.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QAction *AddMenuItem(QMenu *menu, const QString &caption, bool checkable)
{
  QAction *item = menu->addAction(caption);
  item->setCheckable(checkable);
  return item;
}

// Spin edits take whole numbers from their arrows only.
QSpinBox *NewSpinEdit(QWidget *parent)
{
  auto *spin = new QSpinBox(parent);
  if (auto *edit = spin->findChild<QLineEdit *>())
    edit->setReadOnly(true);
  return spin;
}

void SetSpin(QSpinBox *spin, const TSpinSetting &setting, int value)
{
  if (!setting.Hint)
    return;
  spin->setToolTip(setting.Hint);
  spin->setRange(setting.Min, setting.Max);
  spin->setValue(value);
}

} // namespace

TMechFrm::TMechFrm(QWidget *parent) : QWidget(parent)
{
  ModelDir = DataDir(TDataFolder::Models);
  TextureDir = DataDir(TDataFolder::Textures);
  AskSpeed = [this](int speed) { return TSpeedFrm::Ask(this, speed); };
  FAnimation.OnWrapBelt = [this](int Index) { WrapBelt(Index); };
  CreateScene();
  CreateToolbar();

  GLHsb = new QScrollBar(Qt::Horizontal, this);
  GLHsb->setToolTip("Scroll through the animation");
  GLHsb->setMinimumHeight(20);
  connect(GLHsb, &QScrollBar::valueChanged, this, &TMechFrm::GLHsbScroll);

  GLViewer = new TGLViewer(this);
  GLViewer->SetScene(FObjects.get());
  GLViewer->SetCamera(&GLCamera);
  GLViewer->SetFieldOfView(60.87f);
  GLViewer->SetBackgroundColor(Qt::black);
  GLViewer->SetSmoothShading(true);
  Cadencer.Viewer = GLViewer;
  // The scroll bar follows after the step: moving it repaints, which allocates.
  Cadencer.OnProgress = [this](TCadencer &, double deltaTime, double) {
    CadencerProgress(deltaTime);
    ShowPosition();
  };

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(MainToolbar);
  layout->addWidget(GLHsb);
  layout->addWidget(GLViewer, 1);
  GLHsb->hide();
  GLViewer->hide();
  SetMechToolbar(0);
}

TMechFrm::~TMechFrm()
{
  StopCadencer();
  // The view goes first, while the tree it shows still exists.
  delete GLViewer;
}

void TMechFrm::CreateScene()
{
  AddSceneMaterials(MatLib);
  FObjects = std::make_unique<TGLDummyCube>();
  const TStage stage = AddStage(*FObjects, GLCamera);
  RootDC = stage.RootDC;
  SceneBase = stage.SceneBase;
}

void TMechFrm::CreateToolbar()
{
  MainToolbar = new QToolBar(this);
  StartBtn = MainToolbar->addAction(style()->standardIcon(QStyle::SP_MediaPlay), "Start the animation");
  StopBtn = MainToolbar->addAction(style()->standardIcon(QStyle::SP_MediaStop), "Stop the animation");
  ClearWireBtn = MainToolbar->addAction(style()->standardIcon(QStyle::SP_DialogResetButton), "Remove all wires");
  connect(StartBtn, &QAction::triggered, this, &TMechFrm::StartBtnClick);
  connect(StopBtn, &QAction::triggered, this, &TMechFrm::StopBtnClick);

  ToggleBtn = new QToolButton(MainToolbar);
  ToggleBtn->setText("View options");
  ToggleBtn->setToolTip("View options");
  ToggleBtn->setPopupMode(QToolButton::InstantPopup);
  auto *toggleMenu = new QMenu(ToggleBtn);
  ShowParts1 = AddMenuItem(toggleMenu, "Show complete assembly", true);
  ShowParts1->setChecked(true);
  Motor1 = AddMenuItem(toggleMenu, "Use electric motor", true);
  Handle1 = AddMenuItem(toggleMenu, "Use handle", true);
  Motor1->setChecked(true);
  ToggleBtn->setMenu(toggleMenu);
  FToggleAction = MainToolbar->addWidget(ToggleBtn);
  connect(ShowParts1, &QAction::triggered, this, &TMechFrm::ShowParts1Click);
  connect(Motor1, &QAction::triggered, this, [this] { Motor1Click(Motor1); });
  connect(Handle1, &QAction::triggered, this, [this] { Motor1Click(Handle1); });

  SizeBtn = new QToolButton(MainToolbar);
  SizeBtn->setPopupMode(QToolButton::InstantPopup);
  auto *sizeMenu = new QMenu(SizeBtn);
  for (int i = 0; i < 4; ++i) {
    QAction *item = AddMenuItem(sizeMenu, QString(), true);
    item->setData(i + 1);
    connect(item, &QAction::triggered, this, [this, item] { pulley1Click(item); });
    Pulleys[i] = item;
  }
  SizeBtn->setMenu(sizeMenu);
  connect(sizeMenu, &QMenu::aboutToShow, this, &TMechFrm::SizePUMPopup);
  FSizeAction = MainToolbar->addWidget(SizeBtn);

  TeethLabel = new QLabel(MainToolbar);
  FTeethLabelAction = MainToolbar->addWidget(TeethLabel);
  Cog1UpDn = NewSpinEdit(MainToolbar);
  Cog2UpDn = NewSpinEdit(MainToolbar);
  FCog1Action = MainToolbar->addWidget(Cog1UpDn);
  FCog2Action = MainToolbar->addWidget(Cog2UpDn);
  connect(Cog1UpDn, &QSpinBox::valueChanged, this, &TMechFrm::Cog1UpDnValueChanged);
  connect(Cog2UpDn, &QSpinBox::valueChanged, this, &TMechFrm::Cog1UpDnValueChanged);

  MarkerBtn = MainToolbar->addAction("Show rotation markers");
  MarkerBtn->setCheckable(true);
  connect(MarkerBtn, &QAction::triggered, this, &TMechFrm::MarkerBtnClick);
}

int TMechFrm::MechTypeFromPage(const QString &Page) const
{
  if (Page.isEmpty())
    return FAnimation.MechType();
  QString name = Page.startsWith('/') ? Page.mid(1) : Page;
  const qsizetype folder = std::max(name.lastIndexOf('\\'), name.lastIndexOf(':'));
  name = name.mid(folder + 1).toUpper();
  for (int t = 1; t <= MechTypeCount; ++t)
    if (name == QLatin1String(MechTypeInfo(t).PageName))
      return t;
  return FAnimation.MechType();
}

void TMechFrm::SelectMechanism(int T)
{
  if (T < 0 || T > MechTypeCount)
    return;
  Building = 1;
  GLHsb->show();
  GLViewer->show();
  ClearScene(T);
  FAnimation.Select(T, Dispatch(T));
  ShowRange();
  ShowPosition();
  SetSizeMenu(T);
  SetMechToolbar(T);
  // Every scene is built with its motor drive, so the marks must say so.
  ShowDrive();
  BuildScene();
  Building = 0;
}

void TMechFrm::ClearScene(int T)
{
  ShowStopped();
  SceneBase->DeleteChildren();
  ShowParts1->setChecked(true);
  if (T != FAnimation.MechType())
    SetMechanismView(T);
}

void TMechFrm::SetMechanismView(int T)
{
  GLHsb->setMinimum(0);
  const TMechTypeInfo &info = MechTypeInfo(T);
  const int height = FScreenHeight > 0 ? FScreenHeight : QGuiApplication::primaryScreen()->geometry().height();
  const float s = 768.0f / float(height);
  GLCamera.Position().SetPoint(s * info.CameraX, s * info.CameraY, s * info.CameraZ);
  SceneBase->Position().SetPoint(s * info.RootX, s * info.RootY, 0);
  SceneBase->SetRollAngle(0);
}

void TMechFrm::SetSizeMenu(int T)
{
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
  GLHsb->setVisible(group.Animation && T != 0);
  FToggleAction->setVisible(group.ViewOptions);
  ShowParts1->setVisible(group.Assembly);
  ShowParts1->setEnabled(group.Assembly);
  Motor1->setVisible(group.Drive);
  Handle1->setVisible(group.Drive);
  const bool spins = group.SpinLabel != nullptr;
  FTeethLabelAction->setVisible(spins);
  FCog1Action->setVisible(spins);
  FCog2Action->setVisible(spins && group.Spin2.Hint);
  if (spins) {
    TeethLabel->setText(group.SpinLabel);
    SetSpin(Cog1UpDn, group.Spin1, FAnimation.Spin1());
    SetSpin(Cog2UpDn, group.Spin2, FAnimation.Spin2());
  }
  MarkerBtn->setVisible(group.Markers);
  MarkerBtn->setChecked(FAnimation.Markers());
  ClearWireBtn->setVisible(group.ClearWires);
}

void TMechFrm::SetDefaultSpeeds() { FAnimation.SetDefaultSpeeds(); }

void TMechFrm::StopCadencer() { Cadencer.SetEnabled(false); }

void TMechFrm::SetScreenHeight(int Pixels) { FScreenHeight = Pixels; }

TSceneArgs TMechFrm::SceneArgs(std::uint8_t SpinUpFlag)
{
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
  if (auto build = FAnimation.Row().Build)
    build(SceneArgs(FAnimation.SpinUp()));
}

void TMechFrm::Animate(float AtPhase, std::uint8_t SpinUpFlag)
{
  if (auto animate = FAnimation.Row().Animate)
    animate(SceneArgs(SpinUpFlag), AtPhase);
}

void TMechFrm::ShowStopped()
{
  Cadencer.SetEnabled(false);
  StopBtn->setEnabled(false);
  StartBtn->setEnabled(true);
}

void TMechFrm::ShowRange()
{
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
  FSizeAction->setVisible(!FAnimation.UseHandle() && MechTypeInfo(FAnimation.MechType()).SizeMenu != TSizeMenu::None);
}

void TMechFrm::CadencerProgress(double deltaTime)
{
  const float value = FAnimation.Step(deltaTime);
  Animate(value, FAnimation.SpinUp());
}

void TMechFrm::GLHsbScroll(int ScrollPos)
{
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

void TMechFrm::StopBtnClick() { ShowStopped(); }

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
  if (!FAnimation.SetRatio(Sender->data().toInt()))
    return;
  ShowPosition();
  if (auto setRatio = FAnimation.Row().SetRatio)
    setRatio(*SceneBase, float(FAnimation.PulleyRatio()));
}

void TMechFrm::Motor1Click(QAction *Sender)
{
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
  const bool rebuild = FAnimation.SetSpins(Cog1UpDn->value(), Cog2UpDn->value());
  ShowStopped();
  ShowPosition();
  if (!rebuild)
    return;
  SceneBase->DeleteChildren();
  ShowRange();
  BuildScene();
}

void TMechFrm::DoAnimationSpeed()
{
  if (const std::optional<int> speed = AskSpeed(FAnimation.Speed()))
    FAnimation.SetSpeed(*speed);
}

void TMechFrm::ShowChildrenFrom(int Index, bool Visible)
{
  for (int i = std::max(Index, 0); i < SceneBase->Count(); ++i)
    SceneBase->Children(i)->SetVisible(Visible);
}

void TMechFrm::WrapBelt(int Index)
{
  if (Index < 0 || Index >= SceneBase->Count())
    return;
  if (auto *belt = dynamic_cast<TBelt *>(SceneBase->Children(Index)))
    AdvanceBelt(*belt);
}

bool TMechFrm::ToolbarItemShown(const QObject *Item) const
{
  if (auto *action = qobject_cast<const QAction *>(Item))
    return action->isVisible();
  for (QAction *action : MainToolbar->actions())
    if (MainToolbar->widgetForAction(action) == Item)
      return action->isVisible();
  auto *widget = qobject_cast<const QWidget *>(Item);
  return widget && !widget->isHidden();
}
