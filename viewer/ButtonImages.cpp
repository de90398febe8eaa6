/*
 * ButtonIcon hands Qt an icon engine that draws the picture at whatever size is asked for, rather
 * than scaling a stored bitmap. The engine maps a 24-unit grid onto the largest centred square of
 * the target rectangle, dims disabled icons, and calls Draw, which picks the routine for the
 * image. The routines build paths with small helpers and paint them with Fill, which shades each
 * shape from top to bottom with a TShade gradient and outlines it in one dark colour. The
 * painter's state carries over between calls, so each step sets the pen or brush it uses.
 */
#include "viewer/ButtonImages.h"

#include <QFont>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace {

// Every picture is drawn on a grid of 24 units, scaled to the size asked for.
constexpr qreal Grid = 24;
const QColor Outline(43, 58, 74);

// Light is the gradient's colour at the top of a shape's bounding box, Dark its colour at the
// bottom.
struct TShade {
  QColor Light, Dark;
};
const TShade Blue{QColor(110, 170, 240), QColor(30, 86, 168)};
const TShade Green{QColor(120, 220, 110), QColor(36, 140, 46)};
const TShade Red{QColor(246, 120, 110), QColor(184, 36, 36)};
const TShade Paper{QColor(255, 255, 255), QColor(214, 222, 232)};
const TShade Metal{QColor(200, 206, 214), QColor(110, 120, 132)};
const TShade Orange{QColor(255, 196, 90), QColor(214, 110, 20)};
const TShade Glass{QColor(236, 246, 255), QColor(150, 196, 236)};

// The gradient spans the path's own bounding box, so every shape shades fully whatever its size or
// place. An outline of 0 or less drops the pen, and widths are in grid units, so they scale with
// the icon.
void Fill(QPainter &p, const QPainterPath &path, const TShade &shade, qreal outline = 1.0)
{
  const QRectF box = path.boundingRect();
  QLinearGradient gradient(box.topLeft(), box.bottomLeft());
  gradient.setColorAt(0, shade.Light);
  gradient.setColorAt(1, shade.Dark);
  p.setBrush(gradient);
  p.setPen(outline > 0 ? QPen(Outline, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
  p.drawPath(path);
}

QPainterPath Rounded(const QRectF &rect, qreal radius)
{
  QPainterPath path;
  path.addRoundedRect(rect, radius, radius);
  return path;
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
  QPainterPath path;
  path.addPolygon(QPolygonF(QList<QPointF>(points)));
  path.closeSubpath();
  return path;
}

void Lines(QPainter &p, const QColor &colour, qreal width, std::initializer_list<QLineF> lines)
{
  p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  for (const QLineF &line : lines)
    p.drawLine(line);
}

QPainterPath Circle(QPointF centre, qreal radius)
{
  QPainterPath path;
  path.addEllipse(centre, radius, radius);
  return path;
}

// A page with a folded corner and text lines.
void Page(QPainter &p, const QRectF &r)
{
  // The top-right corner is cut off on a diagonal, 4 units along each edge.
  const qreal fold = 4;
  Fill(
      p,
      Polygon({r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold}, r.bottomRight(), r.bottomLeft()}),
      Paper);
  // Text lines run every 3 units from 5 below the top, while they stay more than 2 above the
  // bottom: a page from 2.5 to 17.5 gets lines at 7.5, 10.5 and 13.5.
  for (qreal y = r.top() + 5; y < r.bottom() - 2; y += 3)
    Lines(p, QColor(140, 160, 184), 1.2, {QLineF(r.left() + 2.5, y, r.right() - 2.5, y)});
}

// An arrow pointing right inside a round button; Left mirrors it.
void ArrowButton(QPainter &p, bool Left)
{
  Fill(p, Circle({12, 12}, 10.5), Blue);
  p.save();
  // Translating by 24 and scaling x by -1 maps x to 24 - x, mirroring about the grid's centre
  // line; the circle was drawn before this, unmirrored.
  if (Left) {
    p.translate(24, 0);
    p.scale(-1, 1);
  }
  Fill(p, Polygon({{6, 10}, {12, 10}, {12, 6}, {18.5, 12}, {12, 18}, {12, 14}, {6, 14}}),
       {Qt::white, QColor(220, 232, 248)}, 0);
  p.restore();
}

void DrawIndex(QPainter &p)
{
  Fill(p, Rounded({3.5, 2.5, 17, 19}, 2), Paper);
  for (int row = 0; row < 4; ++row) {
    // Rows sit at 6.5, 10.5, 14.5 and 18.5; the second row's marker is orange and the rest are
    // blue.
    const qreal y = 6.5 + row * 4;
    Fill(p, Rounded({6, y - 1.3, 2.6, 2.6}, 0.6), row == 1 ? Orange : Blue, 0);
    Lines(p, QColor(110, 130, 156), 1.4, {QLineF(10.5, y, 17.5, y)});
  }
}

void DrawCopy(QPainter &p)
{
  Page(p, {3, 2.5, 12, 15});
  Page(p, {9, 6.5, 12, 15});
}

void DrawFont(QPainter &p)
{
  QFont serif("Liberation Serif");
  serif.setBold(true);
  // Pixel sizes are grid units here, since the painter is already scaled; both text paths sit on
  // baseline 19.
  serif.setPixelSize(19);
  QPainterPath big;
  big.addText(1.5, 19, serif, "A");
  serif.setPixelSize(12);
  QPainterPath small;
  small.addText(14, 19, serif, "a");
  Fill(p, big, Blue, 0.6);
  Fill(p, small, Orange, 0.5);
  Lines(p, Outline, 1.5, {QLineF(2, 22, 22, 22)});
}

void DrawPrint(QPainter &p)
{
  Fill(p, Polygon({{6.5, 2.5}, {17.5, 2.5}, {17.5, 10}, {6.5, 10}}), Paper);
  Fill(p, Rounded({2.5, 8.5, 19, 9}, 2), Metal);
  Fill(p, Circle({18.5, 11.5}, 1), Green, 0);
  Fill(p, Polygon({{6.5, 14.5}, {17.5, 14.5}, {17.5, 21.5}, {6.5, 21.5}}), Paper);
  Lines(p, QColor(140, 160, 184), 1.1, {QLineF(8.5, 17, 15.5, 17), QLineF(8.5, 19.3, 14, 19.3)});
}

void Magnifier(QPainter &p, bool Plus)
{
  // A wide dark line under a narrower brown one gives the handle its outline; the lens, drawn
  // afterwards, covers the handle's inner end.
  Lines(p, Outline, 4.2, {QLineF(15, 15, 21, 21)});
  Lines(p, QColor(150, 104, 60), 2.6, {QLineF(15.5, 15.5, 20.8, 20.8)});
  Fill(p, Circle({10, 10}, 7.5), Glass, 1.6);
  Lines(p, QColor(30, 86, 168), 2.2, {QLineF(6.5, 10, 13.5, 10)});
  if (Plus)
    Lines(p, QColor(30, 86, 168), 2.2, {QLineF(10, 6.5, 10, 13.5)});
}

void DrawViewOptions(QPainter &p)
{
  QPainterPath eye;
  eye.moveTo(1.5, 12);
  eye.quadTo(12, 1, 22.5, 12);
  eye.quadTo(12, 23, 1.5, 12);
  Fill(p, eye, Paper);
  Fill(p, Circle({12, 12}, 5), Blue, 0.8);
  Fill(p, Circle({12, 12}, 2.2), {QColor(40, 40, 50), QColor(10, 10, 20)}, 0);
  Fill(p, Circle({10.5, 10.3}, 1), {Qt::white, Qt::white}, 0);
}

void DrawTextColour(QPainter &p)
{
  QPainterPath palette;
  palette.addEllipse(QRectF(1.5, 3.5, 21, 17));
  palette.addEllipse(QRectF(13.5, 13, 4.5, 4));
  palette.setFillRule(Qt::OddEvenFill);
  Fill(p, palette, {QColor(246, 226, 186), QColor(206, 166, 110)});
  const TShade dots[] = {
      Red, Blue, Green, {QColor(255, 244, 130), QColor(230, 196, 30)}, {Qt::white, QColor(220, 234, 255)}};
  const QPointF places[] = {{6, 9}, {10.5, 6.8}, {15.5, 7.2}, {19, 10.6}, {6.3, 14.6}};
  for (int i = 0; i < 5; ++i)
    Fill(p, Circle(places[i], 2), dots[i], 0.6);
}

void DrawClearWires(QPainter &p)
{
  Fill(p, Rounded({1.5, 15, 5, 5}, 1), Metal);
  Fill(p, Rounded({13, 3, 5, 5}, 1), Metal);
  QPainterPath wire;
  wire.moveTo(4, 15);
  wire.cubicTo(4, 6, 10, 14, 15.5, 8);
  // With no brush the wire is stroked but not filled. It is drawn twice, wide and dark and then
  // narrow and red, to give it an outline.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Outline, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(wire);
  p.setPen(QPen(QColor(220, 60, 50), 1.8, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(wire);
  Fill(p, Circle({17.5, 17.5}, 5.5), Red);
  Lines(p, Qt::white, 2, {QLineF(15, 15, 20, 20), QLineF(20, 15, 15, 20)});
}

void DrawFullScreen(QPainter &p)
{
  Fill(p, Rounded({4.5, 5.5, 15, 13}, 1.5), {QColor(70, 90, 116), QColor(20, 30, 46)});
  const qreal a = 2.5, b = 8.5;
  for (int corner = 0; corner < 4; ++corner) {
    p.save();
    p.translate(12, 12);
    // Each pass draws the same corner arrow turned a further 90 degrees about the centre (12, 12),
    // so one polygon serves all four corners.
    p.rotate(90 * corner);
    p.translate(-12, -12);
    Fill(p, Polygon({{a, a}, {b, a}, {b - 2, a + 2}, {b + 0.5, a + 4.5}, {a + 4.5, b + 0.5}, {a + 2, b - 2}, {a, b}}),
         Orange, 0.8);
    p.restore();
  }
}

// An arc of about three quarters of a turn ending in an arrow head; Turns > 1 draws as many
// arcs spread round the circle.
void TurnArrows(QPainter &p, int Turns, const TShade &Shade)
{
  // Each arc starts at 90 degrees plus its share of the turn and sweeps clockwise, as negative
  // sweeps do in Qt, by span less 40/Turns; the head's base sits at start minus span. With Turns 2
  // the arcs start at 90 and 270, each sweeps 130, and their heads sit at -60 and 120 degrees.
  const qreal radius = 7.5, span = 300.0 / Turns;
  for (int i = 0; i < Turns; ++i) {
    const qreal start = 90 + i * 360.0 / Turns;
    QPainterPath arc;
    arc.arcMoveTo(QRectF(12 - radius, 12 - radius, 2 * radius, 2 * radius), start);
    arc.arcTo(QRectF(12 - radius, 12 - radius, 2 * radius, 2 * radius), start, -span + 40.0 / Turns);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Outline, 4.6, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    p.setPen(QPen(Shade.Dark, 2.8, Qt::SolidLine, Qt::FlatCap));
    p.drawPath(arc);
    // Converts degrees to radians; y is subtracted because screen y grows downward while the arc
    // angles turn counter-clockwise.
    const qreal end = (start - span) * std::numbers::pi / 180;
    const QPointF tip(12 + radius * std::cos(end), 12 - radius * std::sin(end));
    const QPointF along(std::sin(end), std::cos(end));    // clockwise tangent
    const QPointF across(std::cos(end), -std::sin(end));  // outwards
    // The head's base lies across the circle through the tip point and is 8.4 units wide; its
    // point is 4 units further clockwise.
    Fill(p, Polygon({tip + along * 4, tip + across * 4.2, tip - across * 4.2}), Shade, 1);
  }
}

void DrawPan(QPainter &p)
{
  QPainterPath cross;
  for (int i = 0; i < 4; ++i) {
    QTransform turn;
    turn.translate(12, 12);
    turn.rotate(90 * i);
    turn.translate(-12, -12);
    // An arrow pointing up from the centre, turned a quarter turn at a time. simplified merges the
    // four overlapping shapes into one outline, so Fill draws no lines where they meet.
    cross.addPolygon(
        turn.map(QPolygonF({{10.3, 12}, {10.3, 6.5}, {7.5, 6.5}, {12, 1.5}, {16.5, 6.5}, {13.7, 6.5}, {13.7, 12}})));
  }
  Fill(p, cross.simplified(), Blue);
}

void Draw(QPainter &p, TButtonImage Image)
{
  switch (Image) {
  case TButtonImage::Index:
    return DrawIndex(p);
  case TButtonImage::Forward:
    return ArrowButton(p, false);
  case TButtonImage::Back:
    return ArrowButton(p, true);
  case TButtonImage::Copy:
    return DrawCopy(p);
  case TButtonImage::Start:
    return Fill(p, Polygon({{6, 3}, {21, 12}, {6, 21}}), Green, 1.2);
  case TButtonImage::Stop:
    return Fill(p, Rounded({4.5, 4.5, 15, 15}, 2.5), Red, 1.2);
  case TButtonImage::Font:
    return DrawFont(p);
  case TButtonImage::Print:
    return DrawPrint(p);
  case TButtonImage::ZoomOut:
    return Magnifier(p, false);
  case TButtonImage::ZoomIn:
    return Magnifier(p, true);
  case TButtonImage::ViewOptions:
    return DrawViewOptions(p);
  case TButtonImage::TextColour:
    return DrawTextColour(p);
  case TButtonImage::ClearWires:
    return DrawClearWires(p);
  case TButtonImage::FullScreen:
    return DrawFullScreen(p);
  case TButtonImage::Markers:
    return TurnArrows(p, 1, Orange);
  case TButtonImage::Rotate:
    return TurnArrows(p, 2, Blue);
  case TButtonImage::Pan:
    return DrawPan(p);
  }
}

class TButtonIconEngine : public QIconEngine {
public:
  explicit TButtonIconEngine(TButtonImage Image) : FImage(Image) {}

  void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
  {
    // save and restore leave the caller's painter as it was. The icon state is ignored, so on and
    // off draw alike.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->translate(rect.topLeft());
    // Uses the largest centred square: a 48 by 40 rect gives side 40, an offset of 4 across and a
    // scale of 40/24.
    const qreal side = std::min(rect.width(), rect.height());
    painter->translate((rect.width() - side) / 2, (rect.height() - side) / 2);
    painter->scale(side / Grid, side / Grid);
    if (mode == QIcon::Disabled)
      painter->setOpacity(0.35);
    Draw(*painter, FImage);
    painter->restore();
  }

  QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
  {
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    paint(&painter, QRect(QPoint(0, 0), size), mode, state);
    return picture;
  }

  QIconEngine *clone() const override { return new TButtonIconEngine(FImage); }

private:
  TButtonImage FImage;
};

}  // namespace

QIcon ButtonIcon(TButtonImage Image)
{
  return QIcon(new TButtonIconEngine(Image));
}
