#include "viewer/uGLInfo.h"

#include "platform/sceneview/Viewer.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>

namespace {

const char *const SceneLibraryAddress = "https://www.vorlen.example/scene";

// The scene library's mark: a lit cube.
QIcon SceneLogo()
{
  // The three polygons are the top, left and right faces of a cube on a transparent 48-pixel
  // square; each face is shaded darker than the last to suggest light from above.
  QPixmap pixmap(48, 48);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(30, 50, 90), 1.5));
  p.setBrush(QColor(90, 150, 220));
  p.drawPolygon(QPolygonF({{8, 16}, {24, 8}, {40, 16}, {24, 24}}));
  p.setBrush(QColor(50, 100, 170));
  p.drawPolygon(QPolygonF({{8, 16}, {24, 24}, {24, 42}, {8, 34}}));
  p.setBrush(QColor(30, 70, 130));
  p.drawPolygon(QPolygonF({{24, 24}, {40, 16}, {40, 34}, {24, 42}}));
  return QIcon(pixmap);
}

QLabel *AddRow(QGridLayout *layout, const QString &caption)
{
  // Each call appends a caption and value pair below the rows already in the grid, so the five
  // calls in the constructor stack in order.
  const int row = layout->rowCount();
  layout->addWidget(new QLabel(caption), row, 0);
  auto *value = new QLabel("???");
  // The value can be selected with the mouse, so driver strings can be copied out of the dialog.
  value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(value, row, 1);
  return value;
}

}  // namespace

QString AccelerationText(const QString &Renderer)
{
  // The match ignores case and looks for a substring, so a renderer string containing "LLVMPIPE"
  // anywhere counts as software. Any renderer that matches none of the four names is reported as
  // an installable client driver.
  for (const char *software : {"llvmpipe", "softpipe", "swrast", "software"}) {
    if (Renderer.contains(QLatin1String(software), Qt::CaseInsensitive))
      return "Generic Software Driver";
  }
  return "Installable Client Driver";
}

TGLInfoFrm::TGLInfoFrm(const TCommandRunner &Commands, QWidget *parent) : QDialog(parent, Qt::Tool)
{
  setWindowTitle("OpenGL information");
  setFixedSize(397, 185);
  auto *layout = new QGridLayout(this);
  VendorLabel = AddRow(layout, "OpenGL vendor :");
  RendererLabel = AddRow(layout, "Graphics card :");
  AccLabel = AddRow(layout, "Acceleration :");
  VersionLabel = AddRow(layout, "Version Info :");
  AntiAliasLabel = AddRow(layout, "Antialias support:");
  // Column 1 takes the spare width, so long renderer strings widen the value column rather than
  // the captions.
  layout->setColumnStretch(1, 1);

  Image1 = new QToolButton(this);
  Image1->setIcon(SceneLogo());
  Image1->setIconSize(QSize(48, 48));
  Image1->setAutoRaise(true);
  Image1->setCursor(Qt::PointingHandCursor);
  // Both buttons run through the given Commands, so an exception in a click handler goes to that
  // runner's error report.
  connect(Image1, &QToolButton::clicked, this, Commands.Slot(this, &TGLInfoFrm::Image1Click));
  auto *close = new QPushButton("close", this);
  close->setDefault(true);
  connect(close, &QPushButton::clicked, this, Commands.Slot(this, &TGLInfoFrm::SpeedButton1Click));
  const int last = layout->rowCount();
  // The icon and the close button share one new row under the last value row: the icon at the
  // left, the button at the bottom right.
  layout->addWidget(Image1, last, 0, Qt::AlignLeft);
  layout->addWidget(close, last, 1, Qt::AlignRight | Qt::AlignBottom);
}

void TGLInfoFrm::ShowBufferInfo(TGLViewer &Buffer)
{
  if (!Buffer.HasRenderingContext())
    return;
  VendorLabel->setText(Buffer.Vendor());
  RendererLabel->setText(Buffer.Renderer());
  // The acceleration label uses the same renderer string that is shown in the row above it.
  AccLabel->setText(AccelerationText(Buffer.Renderer()));
  VersionLabel->setText(Buffer.Version());
  AntiAliasLabel->setText(Buffer.MultisampleSupported() ? "yes" : "no");
}

void TGLInfoFrm::SpeedButton1Click()
{
  accept();
}

void TGLInfoFrm::Image1Click()
{
  QDesktopServices::openUrl(QUrl(SceneLibraryAddress));
}

void ShowGLInfo(TPrompts &Prompts, QWidget *parent, TGLViewer &Buffer)
{
  // The dialog lives on the stack, so it is destroyed when the modal call returns.
  TGLInfoFrm info({Prompts, UnexpectedErrorText}, parent);
  info.ShowBufferInfo(Buffer);
  Prompts.ShowModal(info);
}
