#include "viewer/uGLMain.h"

#include "parts/Qb3GLObjects.h"
#include "platform/scene/Lights.h"
#include "platform/sceneview/Viewer.h"
#include "platform/system/ProgramFolder.h"
#include "scenes/MatLib.h"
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

#include <cmath>

namespace {

struct TLightSetting {
  float Ambient, Diffuse, Specular;
  TAffineVector Direction;
};

void AddLight(TGLBaseObject &parent, const TLightSetting &setting)
{
  auto *light = parent.AddNewChild<TGLLight>();
  light->LightStyle = lsParallel;
  light->Ambient = {setting.Ambient, setting.Ambient, setting.Ambient, 1};
  light->Diffuse = {setting.Diffuse, setting.Diffuse, setting.Diffuse, 1};
  light->Specular = {setting.Specular, setting.Specular, setting.Specular, 1};
  light->ShiningDirection = setting.Direction;
}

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

void SetSpin(QSpinBox *spin, const TSpinSetting &setting)
{
  if (!setting.Hint)
    return;
  spin->setToolTip(setting.Hint);
  spin->setRange(setting.Min, setting.Max);
  spin->setValue(setting.Value);
}

} // namespace

TMechFrm::TMechFrm(QWidget *parent) : QWidget(parent)
{
  ModelDir = DataDir(TDataFolder::Models);
  TextureDir = DataDir(TDataFolder::Textures);
  AskSpeed = [this](int speed) { return TSpeedFrm::Ask(this, speed); };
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
  Cadencer.OnProgress = [this](TCadencer &, double deltaTime, double) { CadencerProgress(deltaTime); };

  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(MainToolbar);
  layout->addWidget(GLHsb);
  layout->addWidget(GLViewer, 1);
  GLHsb->hide();
  GLViewer->hide();
  SetDefaultSpeeds();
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
  RootDC = FObjects->AddNewChild<TGLDummyCube>();
  AddLight(*RootDC, {0.2f, 0.2f, 0.6f, {1, 1, 1}});
  AddLight(*RootDC, {0.2f, 0.2f, 0.3f, {1, 0, 3}});
  AddLight(*RootDC, {0.2f, 0.2f, 0, {-1, -2, -3}});
  SceneBase = RootDC->AddNewChild<TGLDummyCube>();
  AddLight(*RootDC, {0, 0.2f, 0, {-4, 1, -4}});
  GLCamera.DepthOfView = 1000;
  GLCamera.FocalLength = 200;
  GLCamera.SetTargetObject(RootDC);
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
    return MechType;
  QString name = Page.startsWith('/') ? Page.mid(1) : Page;
  const qsizetype folder = std::max(name.lastIndexOf('\\'), name.lastIndexOf(':'));
  name = name.mid(folder + 1).toUpper();
  for (int t = 1; t <= MechTypeCount; ++t)
    if (name == QLatin1String(MechTypeInfo(t).PageName))
      return t;
  return MechType;
}

void TMechFrm::SelectMechanism(int T)
{
  if (T < 0 || T > MechTypeCount)
    return;
  Building = 1;
  GLHsb->show();
  GLViewer->show();
  PulleyRatio = 4;
  // Every scene is built with its motor drive, so the marks must say so.
  Motor1->setChecked(true);
  Handle1->setChecked(false);
  ClearScene(T);
  SetSizeMenu(T);
  SetMechToolbar(T);
  // The spin-computed ranges need the defaults SetMechToolbar has just put in.
  SetPhaseRange(T);
  MechType = T;
  BuildScene();
  Building = 0;
}

void TMechFrm::ClearScene(int T)
{
  ShowStopped();
  SceneBase->DeleteChildren();
  ShowParts1->setChecked(true);
  if (T != MechType)
    SetMechanismView(T);
}

void TMechFrm::SetMechanismView(int T)
{
  {
    const QSignalBlocker blocker(GLHsb);
    GLHsb->setMinimum(0);
    GLHsb->setValue(0);
  }
  Phase = 0;
  SpinUp = 1;
  const TMechTypeInfo &info = MechTypeInfo(T);
  const int height = FScreenHeight > 0 ? FScreenHeight : QGuiApplication::primaryScreen()->geometry().height();
  const float s = 768.0f / float(height);
  GLCamera.Position().SetPoint(s * info.CameraX, s * info.CameraY, s * info.CameraZ);
  SceneBase->Position().SetPoint(s * info.RootX, s * info.RootY, 0);
  SceneBase->SetRollAngle(0);
}

void TMechFrm::SetPhaseRange(int T)
{
  const TMechTypeInfo &info = MechTypeInfo(T);
  const int range = info.RangeOfSpins ? info.RangeOfSpins(Cog1UpDn->value(), Cog2UpDn->value()) : info.PhaseRange;
  const QSignalBlocker blocker(GLHsb);
  GLHsb->setMaximum(range);
  if (info.LargeStep == RangeDiv36)
    GLHsb->setPageStep(range / 36);
  else if (info.LargeStep != KeepLargeStep)
    GLHsb->setPageStep(info.LargeStep);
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
    SetSpin(Cog1UpDn, group.Spin1);
    SetSpin(Cog2UpDn, group.Spin2);
  }
  MarkerBtn->setVisible(group.Markers);
  if (group.Markers)
    MarkerBtn->setChecked(true);
  ClearWireBtn->setVisible(group.ClearWires);
}

void TMechFrm::SetDefaultSpeeds()
{
  for (int t = 0; t <= MechTypeCount; ++t)
    Speeds[t] = MechTypeInfo(t).Speed;
}

void TMechFrm::StopCadencer() { Cadencer.SetEnabled(false); }

void TMechFrm::SetScreenHeight(int Pixels) { FScreenHeight = Pixels; }

TSceneArgs TMechFrm::SceneArgs(std::uint8_t SpinUpFlag)
{
  return {.Root = *SceneBase,
          .MatLib = MatLib,
          .Ratio = float(PulleyRatio),
          .UseHandle = Handle1->isChecked(),
          .Markers = MarkerBtn->isChecked(),
          .SpinUp = SpinUpFlag,
          .Teeth1 = Cog1UpDn->value(),
          .Teeth2 = Cog2UpDn->value()};
}

void TMechFrm::BuildScene()
{
  if (auto build = Dispatch(MechType).Build)
    build(SceneArgs(SpinUp));
}

void TMechFrm::Animate(float AtPhase, std::uint8_t SpinUpFlag)
{
  if (auto animate = Dispatch(MechType).Animate)
    animate(SceneArgs(SpinUpFlag), AtPhase);
}

void TMechFrm::ShowStopped()
{
  Cadencer.SetEnabled(false);
  StopBtn->setEnabled(false);
  StartBtn->setEnabled(true);
}

void TMechFrm::SetScrollPosition(int Position)
{
  const QSignalBlocker blocker(GLHsb);
  GLHsb->setValue(Position);
}

// Brings the phase back into 0..range, with the type's wrap actions once for every wrap, however
// far a long step or a ratio change took it.
void TMechFrm::ReducePhase()
{
  const TMechDispatch &row = Dispatch(MechType);
  const double range = GLHsb->maximum();
  if (range <= 0)
    return;
  double phase = Phase;
  bool wrapped = false;
  while (phase > range || (row.WrapAtRange && phase >= range)) {
    if (row.WrapBelt >= 0)
      WrapBelt(row.WrapBelt);
    if (row.WrapAdvance && Cog1UpDn->value() > 0)
      row.WrapAdvance(float(range / Cog1UpDn->value()));
    phase -= range;
    wrapped = true;
  }
  Phase = float(phase);
  if (wrapped && row.EndsSpinUp)
    SpinUp = 0;
}

void TMechFrm::CadencerProgress(double deltaTime)
{
  if (MechType == CircuitType) {
    Animate(float(Speeds[CircuitType] * deltaTime), SpinUp);
    return;
  }
  Phase += float(Speeds[MechType] * deltaTime);
  ReducePhase();
  Animate(Phase, SpinUp);
  SetScrollPosition(int(std::trunc(Phase)));
}

void TMechFrm::GLHsbScroll(int ScrollPos)
{
  if (MechType == 0 || MechType == CircuitType)
    return;
  Animate(float(ScrollPos), 1);
}

void TMechFrm::StartBtnClick()
{
  StartBtn->setEnabled(false);
  StopBtn->setEnabled(true);
  Cadencer.SetEnabled(true);
  Phase = float(GLHsb->value());
  SpinUp = 1;
}

void TMechFrm::StopBtnClick() { ShowStopped(); }

void TMechFrm::ShowParts1Click()
{
  const TMechDispatch &row = Dispatch(MechType);
  const bool show = ShowParts1->isChecked();
  if (row.ShowAssembly)
    row.ShowAssembly(*SceneBase, show);
  else if (row.CoverFrom >= 0)
    ShowChildrenFrom(row.CoverFrom, show);
}

void TMechFrm::SizePUMPopup()
{
  for (QAction *item : Pulleys)
    item->setChecked(item->data().toInt() == PulleyRatio);
}

void TMechFrm::pulley1Click(QAction *Sender)
{
  const int ratio = Sender->data().toInt();
  if (ratio == PulleyRatio || ratio < 1 || ratio > 4)
    return;
  Phase = float(ratio) * Phase / float(PulleyRatio);
  PulleyRatio = ratio;
  ReducePhase();
  SetScrollPosition(int(std::trunc(Phase)));
  if (auto setRatio = Dispatch(MechType).SetRatio)
    setRatio(*SceneBase, float(ratio));
}

void TMechFrm::Motor1Click(QAction *Sender)
{
  Motor1->setChecked(Sender == Motor1);
  Handle1->setChecked(Sender != Motor1);
  FSizeAction->setVisible(Motor1->isChecked() && MechTypeInfo(MechType).SizeMenu != TSizeMenu::None);
  if (auto setDrive = Dispatch(MechType).SetDrive)
    setDrive(*SceneBase, Handle1->isChecked());
}

void TMechFrm::MarkerBtnClick()
{
  if (auto showMarkers = Dispatch(MechType).ShowMarkers)
    showMarkers(*SceneBase, MarkerBtn->isChecked());
}

void TMechFrm::Cog1UpDnValueChanged()
{
  if (Building)
    return;
  Phase = 0;
  ShowStopped();
  SetScrollPosition(0);
  const TMechTypeInfo &info = MechTypeInfo(MechType);
  if (!ToolbarSetting(info.Toolbar).SpinLabel)
    return;
  SceneBase->DeleteChildren();
  if (info.RangeOfSpins) {
    const QSignalBlocker blocker(GLHsb);
    GLHsb->setMaximum(info.RangeOfSpins(Cog1UpDn->value(), Cog2UpDn->value()));
  }
  BuildScene();
}

void TMechFrm::DoAnimationSpeed()
{
  if (const std::optional<int> speed = AskSpeed(Speeds[MechType]))
    Speeds[MechType] = ClampedSpeed(*speed);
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
