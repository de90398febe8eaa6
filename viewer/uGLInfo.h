#pragma once

#include <QDialog>

class QLabel;
class QToolButton;
class TGLViewer;
class TCommandRunner;
class TPrompts;

// What the 3D view's OpenGL driver says of itself.
class TGLInfoFrm : public QDialog {
  Q_OBJECT

public:
  // The buttons' handlers run through Commands.
  explicit TGLInfoFrm(const TCommandRunner &Commands, QWidget *parent = nullptr);

  // Fills the values from the view's context; with no context they stay "???".
  void ShowBufferInfo(TGLViewer &Buffer);

  QLabel *VendorLabel;
  QLabel *RendererLabel;
  QLabel *AccLabel;
  QLabel *VersionLabel;
  QLabel *AntiAliasLabel;
  QToolButton *Image1;

  void SpeedButton1Click();
  void Image1Click();
};

// How the driver draws, from its renderer string: software rasterisers are the generic driver.
QString AccelerationText(const QString &Renderer);

// Shows the dialog modally for Buffer, through Prompts.
void ShowGLInfo(TPrompts &Prompts, QWidget *parent, TGLViewer &Buffer);
