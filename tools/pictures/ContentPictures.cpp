/*
 * Paints the pictures used on the content pages with QPainter and writes each one into a folder.
 * WriteDrawnPictures creates the folder, then draws every ride diagram twice through PaintDiagram,
 * once at page size and once at the big size. It then draws the badges, the stripe band, the
 * answer button, the header title, the two faces and the splash picture. Every picture goes
 * through Save, which picks GIF or PNG encoding from the file name and writes the file atomically.
 * Save throws on an empty encoding, so one failure stops every picture after it.
 */
#include "tools/pictures/ContentPictures.h"

#include "tools/pictures/Diagram.h"
#include "tools/pictures/GifWriter.h"
#include "tools/pictures/RideDiagrams.h"

#include "platform/system/SafeSave.h"

#include <QBuffer>
#include <QDir>
#include <QLinearGradient>
#include <QPainterPath>

#include <functional>
#include <stdexcept>
#include <string>

namespace {

QImage NewImage(QSize size, const QColor &fill = Qt::transparent)
{
  // Premultiplied ARGB with a transparent default fill, so each picture starts see-through unless
  // a fill colour is given.
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void Save(const QImage &image, const QString &folder, const QString &name)
{
  QByteArray bytes;
  // The format is chosen by the extension alone: ".gif" names go to GifBytes, and any other name
  // is saved as PNG.
  if (name.endsWith(".gif")) {
    bytes = GifBytes(image);
  } else {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
  }
  // An empty result means the encoder failed. Throwing here means no file is written for it, and
  // the pictures after it are not written either.
  if (bytes.isEmpty())
    throw std::runtime_error(("cannot encode " + name).toStdString());
  WriteFileAtomically(QDir(folder).filePath(name), bytes);
}

// The small pictures of the index: a round badge with a mark, align="middle" beside the text.
QImage Badge(const QColor &colour, const std::function<void(QPainter &)> &mark)
{
  QImage image = NewImage(QSize(20, 20));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colour.darker(150), 1));
  p.setBrush(colour);
  // A 17-pixel circle starting at 1.5 leaves a 1.5-pixel margin on each side, so the 1-pixel
  // outline stays inside the 20×20 image.
  p.drawEllipse(QRectF(1.5, 1.5, 17, 17));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The mark is filled white with no outline, and its coordinates are in the badge's own 20-pixel
  // space.
  mark(p);
  return image;
}

// An answer of the topic test is chosen by clicking its button, so the button looks like a choice
// not yet made: a ring round a white centre. GIF has no transparency here, so it is drawn on the
// page's white.
QImage AnswerButton()
{
  QImage image = NewImage(QSize(20, 20), Qt::white);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(47, 109, 179), 2.5));
  p.setBrush(Qt::white);
  p.drawEllipse(QRectF(3, 3, 14, 14));
  return image;
}

void Triangle(QPainter &p, QPointF a, QPointF b, QPointF c)
{
  p.drawPolygon(QPolygonF({a, b, c}));
}

QImage HeaderTitle()
{
  QImage image = NewImage(QSize(360, 56));
  QPainter p(&image);
  TDiagram d(p);
  p.translate(8, 4);
  p.scale(0.14, 0.14);
  d.SpokedWheel(QPointF(170, 170), 150, 8, 10, Ink::Wheel);
  // Resetting the transform keeps the title text from being drawn at the wheel's 0.14 scale.
  p.resetTransform();
  QFont font("Liberation Sans");
  font.setPixelSize(26);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(31, 78, 140));
  p.drawText(QRectF(64, 0, 296, 56), Qt::AlignVCenter | Qt::AlignLeft, "Whirlane Rides");
  return image;
}

// A light band of soft blue stripes, repeated across the index header.
QImage StripeLight()
{
  QImage image(QSize(8, 56), QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    // The rows darken by 1 every four rows, plus 6 in the second half of each 8-row period, which
    // makes the stripes. For example, y=0 gives 238, y=4 gives 231, and y=55 gives 219.
    const int shade = 238 - y / 4 - (y % 8 < 4 ? 0 : 6);
    for (int x = 0; x < image.width(); ++x)
      image.setPixel(x, y, qRgb(shade - 14, shade - 4, 255));
  }
  return image;
}

QImage Face(bool happy)
{
  QImage image = NewImage(QSize(175, 175));
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(60, 60, 60), 4));
  p.setBrush(happy ? QColor(255, 214, 10) : QColor(150, 190, 230));
  p.drawEllipse(QRectF(6, 6, 163, 163));
  p.setBrush(QColor(40, 40, 40));
  p.drawEllipse(QPointF(60, 70), 10, 14);
  p.drawEllipse(QPointF(115, 70), 10, 14);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(40, 40, 40), 8, Qt::SolidLine, Qt::RoundCap));
  const QRectF mouth(45, happy ? 65 : 110, 85, happy ? 65 : 50);
  // Qt angles are in sixteenths of a degree. The happy face sweeps 200° to 340°, the lower arc,
  // which makes a smile. The sad face sweeps 20° to 160°, the upper arc, which makes a frown.
  p.drawArc(mouth, happy ? 200 * 16 : 20 * 16, 140 * 16);
  return image;
}

QImage Splash()
{
  QImage image = NewImage(QSize(500, 330), Ink::Sky);
  QPainter p(&image);
  QLinearGradient sky(0, 0, 0, 330);
  sky.setColorAt(0, QColor(120, 180, 235));
  sky.setColorAt(1, QColor(235, 245, 255));
  p.fillRect(image.rect(), sky);
  TDiagram d(p);
  p.fillRect(QRectF(0, 290, 500, 40), Ink::Ground);
  const QPointF hub(350, 150);
  d.AFrame(hub, 292, 60);
  d.SpokedWheel(hub, 110, 12, 8, Ink::Wheel);
  for (int i = 0; i < 6; ++i)
    d.Gondola(Polar(hub, 110, 8 + 60 * i + 90), 28, Ink::Seat, false);
  d.Gear(QPointF(90, 240), 45, 20, 4, Ink::Brass);
  // The small gear's centre is at x=150, which is 7 closer than the radius sum 45+22, so the two
  // gears overlap.
  d.Gear(QPointF(90 + 45 + 22 - 7, 240), 22, 10, -14, Ink::Brass);
  QFont font("Liberation Sans");
  font.setPixelSize(44);
  font.setBold(true);
  p.setFont(font);
  p.setPen(QColor(255, 255, 255));
  p.drawText(QRectF(24, 30, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, "Whirlane");
  p.drawText(QRectF(24, 80, 300, 60), Qt::AlignLeft | Qt::AlignVCenter, "Rides");
  font.setPixelSize(16);
  font.setBold(false);
  p.setFont(font);
  p.setPen(QColor(31, 78, 140));
  p.drawText(QRectF(26, 140, 260, 40), Qt::AlignLeft | Qt::AlignVCenter, "How funfair rides work");
  return image;
}

}  // namespace

QImage PaintDiagram(QSize size, const std::function<void(TDiagram &)> &draw)
{
  QImage image = NewImage(size, Qt::white);
  QPainter painter(&image);
  // Scales diagram coordinates, DiagramWidth by DiagramHeight, onto the full image size.
  painter.scale(size.width() / DiagramWidth, size.height() / DiagramHeight);
  TDiagram diagram(painter);
  draw(diagram);
  return image;
}

void WriteDrawnPictures(const QString &folder)
{
  QDir().mkpath(folder);
  for (const TRideDiagram &ride : RideDiagrams()) {
    // Draws each ride in its Still pose. The same lambda serves both the page-size and the big
    // picture.
    const auto draw = [&ride](TDiagram &d) { ride.Draw(d, ride.Still); };
    Save(PaintDiagram(PagePictureSize, draw), folder, QString(ride.Name) + ".png");
    Save(PaintDiagram(BigPictureSize, draw), folder, QString(ride.Name) + "Big.png");
  }
  const QColor blue(47, 109, 179);
  Save(Badge(blue, [](QPainter &p) { Triangle(p, {8, 5.5}, {14.5, 10}, {8, 14.5}); }), folder, "Closed.png");
  Save(Badge(blue, [](QPainter &p) { Triangle(p, {5.5, 8}, {14.5, 8}, {10, 14.5}); }), folder, "Open.png");
  Save(Badge(QColor(120, 160, 200), [](QPainter &p) { p.drawEllipse(QPointF(10, 10), 3.5, 3.5); }), folder,
       "Topic.png");
  Save(Badge(QColor(214, 48, 49), [](QPainter &p) { Triangle(p, {7, 5}, {15, 10}, {7, 15}); }), folder, "Select.png");
  Save(StripeLight(), folder, "StripeLight.gif");
  Save(AnswerButton(), folder, "button.gif");
  Save(HeaderTitle(), folder, "HdrTitle.png");
  Save(Face(true), folder, "Happy175.png");
  Save(Face(false), folder, "Sad175.png");
  Save(Splash(), folder, "Splash.png");
}
