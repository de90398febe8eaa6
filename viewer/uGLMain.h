#pragma once

#include "platform/scene/Camera.h"
#include "platform/scene/Material.h"
#include "platform/sceneview/Cadencer.h"
#include "viewer/MechAnimation.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QScrollBar;
class QSpinBox;
class QToolBar;
class QToolButton;
class TGLDummyCube;
class TGLViewer;

// The viewer screen's mechanism core: it maps topic pages to mechanism types, builds the type's
// scene under SceneBase, places the camera, and animates the scene from the cadencer or the
// scroll bar, with the toolbar's options for each type. The animation's state is Animation();
// the widgets show it and pass the user's commands to it.
class TMechFrm : public QWidget {
  Q_OBJECT

public:
  explicit TMechFrm(QWidget *parent = nullptr);
  ~TMechFrm() override;

  // The type named by a page link or file name; MechType when it names none.
  int MechTypeFromPage(const QString &Page) const;
  // Builds the scene of type T; callers call it only when T differs from MechType.
  void SelectMechanism(int T);
  void SetMechToolbar(int T);
  void SetDefaultSpeeds();
  void StopCadencer();

  // Camera and root positions are scaled by 768 / this height; the primary screen's unless set.
  void SetScreenHeight(int Pixels);
  // Opens the speed dialog at Speed; the chosen speed, or nothing when cancelled.
  std::function<std::optional<int>(int Speed)> AskSpeed;
  // The scene routines of each type; tests give their own.
  const TMechDispatch &(*Dispatch)(int T) = MechDispatch;

  const TMechAnimation &Animation() const { return FAnimation; }
  // Set while SelectMechanism runs: spin-edit changes are ignored meanwhile.
  std::uint8_t Building = 0;

  // ---- components
  TGLMaterialLibrary MatLib;
  TCadencer Cadencer;
  TGLCamera GLCamera;
  TGLDummyCube *RootDC = nullptr;
  TGLDummyCube *SceneBase = nullptr;
  TGLViewer *GLViewer = nullptr;
  QScrollBar *GLHsb = nullptr;
  QToolBar *MainToolbar = nullptr;
  QAction *StartBtn = nullptr;
  QAction *StopBtn = nullptr;
  QAction *ClearWireBtn = nullptr;
  QToolButton *ToggleBtn = nullptr;
  QAction *ShowParts1 = nullptr;
  QAction *Motor1 = nullptr;
  QAction *Handle1 = nullptr;
  QToolButton *SizeBtn = nullptr;
  std::array<QAction *, 4> Pulleys{};  // Pulley1..Pulley4; Tags (data) 1..4 are the ratios
  QLabel *TeethLabel = nullptr;
  QSpinBox *Cog1UpDn = nullptr;
  QSpinBox *Cog2UpDn = nullptr;
  QAction *MarkerBtn = nullptr;

  // ---- event handlers
  // The animation step; it allocates nothing. The cadencer's progress shows the position after it.
  void CadencerProgress(double deltaTime);
  void GLHsbScroll(int ScrollPos);
  void StartBtnClick();
  void StopBtnClick();
  void ShowParts1Click();
  void pulley1Click(QAction *Sender);
  void SizePUMPopup();
  void Motor1Click(QAction *Sender);
  void MarkerBtnClick();
  void Cog1UpDnValueChanged();
  void DoAnimationSpeed();

  // Shows or hides the scene root's children from Index to the last.
  void ShowChildrenFrom(int Index, bool Visible);
  // Advances the belt at root child Index; nothing when that child is not a belt.
  void WrapBelt(int Index);

  // Whether a toolbar item is set to show (its own flag, whatever its parents show).
  bool ToolbarItemShown(const QObject *Item) const;

private:
  void ClearScene(int T);
  void SetMechanismView(int T);
  void SetSizeMenu(int T);
  void BuildScene();
  void Animate(float AtPhase, std::uint8_t SpinUpFlag);
  void ShowRange();
  void ShowPosition();
  void ShowDrive();
  void ShowStopped();
  TSceneArgs SceneArgs(std::uint8_t SpinUpFlag);
  void CreateToolbar();
  void CreateScene();

  TMechAnimation FAnimation;
  std::unique_ptr<TGLDummyCube> FObjects;
  QAction *FSizeAction = nullptr;
  QAction *FToggleAction = nullptr;
  QAction *FTeethLabelAction = nullptr;
  QAction *FCog1Action = nullptr;
  QAction *FCog2Action = nullptr;
  int FScreenHeight = 0;
};
