/*
 * Implements the TDiagram drawing primitives on a borrowed QPainter. Angles are in degrees,
 * counter-clockwise, and y runs down. Polar turns a centre, radius and angle into a point, and
 * nearly every shape is placed through it. The simple shapes (Beam, Box, Disc, Ring) set the pen
 * and brush they need each time they are called. The compound shapes (SpokedWheel, Gear, Pulley,
 * Gondola, Rider) are built by calling the simple ones in order, so a later call paints over an
 * earlier one. Pen, brush and font are left as the last call set them, so code that draws through
 * Painter() must set its own.
 */
#include "tools/pictures/Diagram.h"

#include <QFontMetricsF>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

double Radians(double degrees)
{
  return degrees * std::numbers::pi / 180;
}

// The dark outline pen shared by the filled shapes. Round caps and joins keep the corners of gear
// teeth and cradles from showing spikes.
QPen Outline(double width = 1.5)
{
  return QPen(QColor(40, 40, 40), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

}  // namespace

// The sine is negated because page y runs downwards, so 90 degrees points up the page. For
// example, Polar((100, 100), 10, 90) gives (100, 90), and angle 0 gives (110, 100).
QPointF Polar(const QPointF &centre, double r, double angle)
{
  return centre + QPointF(r * std::cos(Radians(angle)), -r * std::sin(Radians(angle)));
}

// Only a reference is kept, so the painter must outlive the diagram. The render hints are set once
// here and stay on for every later draw.
TDiagram::TDiagram(QPainter &painter) : FPainter(painter)
{
  FPainter.setRenderHint(QPainter::Antialiasing);
  FPainter.setRenderHint(QPainter::TextAntialiasing);
}

// The two fills cover the full canvas width in diagram units, splitting the height at groundY.
void TDiagram::Backdrop(double groundY)
{
  FPainter.fillRect(QRectF(0, 0, DiagramWidth, groundY), Ink::Sky);
  FPainter.fillRect(QRectF(0, groundY, DiagramWidth, DiagramHeight - groundY), Ink::Ground);
}

void TDiagram::Beam(const QPointF &from, const QPointF &to, double width, const QColor &colour)
{
  FPainter.setPen(QPen(colour.darker(140), width + 2, Qt::SolidLine, Qt::RoundCap));
  FPainter.drawLine(from, to);
  FPainter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
  FPainter.drawLine(from, to);
}

void TDiagram::Box(const QRectF &box, const QColor &colour)
{
  FPainter.setPen(Outline());
  FPainter.setBrush(colour);
  FPainter.drawRoundedRect(box, 3, 3);
}

void TDiagram::Disc(const QPointF &centre, double r, const QColor &colour)
{
  FPainter.setPen(Outline());
  FPainter.setBrush(colour);
  FPainter.drawEllipse(centre, r, r);
}

// The brush is cleared so the ellipse is stroked and not filled. It uses the same
// dark-edge-then-colour pair of strokes as Beam.
void TDiagram::Ring(const QPointF &centre, double r, double width, const QColor &colour)
{
  FPainter.setBrush(Qt::NoBrush);
  FPainter.setPen(QPen(colour.darker(140), width + 2));
  FPainter.drawEllipse(centre, r, r);
  FPainter.setPen(QPen(colour, width));
  FPainter.drawEllipse(centre, r, r);
}

// The brace sits 60% of the way from top to ground. It spans 60% of the spread, which is exactly
// where the legs are at that height, so its ends meet the legs. For example, with top (230, 140),
// groundY 284 and spread 70, the brace is at y 226.4 and runs from x 188 to 272.
void TDiagram::AFrame(const QPointF &top, double groundY, double spread)
{
  Beam(top, QPointF(top.x() - spread, groundY), 6, Ink::Frame);
  Beam(top, QPointF(top.x() + spread, groundY), 6, Ink::Frame);
  const double brace = top.y() + (groundY - top.y()) * 0.6;
  const double half = spread * 0.6;
  Beam(QPointF(top.x() - half, brace), QPointF(top.x() + half, brace), 3, Ink::Frame);
}

// Spokes are spaced 360/spokes degrees apart, starting at angle. They are drawn first, so the rim
// rings and hub disc cover their ends. With zero spokes only the rings and hub are drawn.
void TDiagram::SpokedWheel(const QPointF &centre, double r, int spokes, double angle, const QColor &colour)
{
  for (int i = 0; i < spokes; ++i)
    Beam(centre, Polar(centre, r, angle + 360.0 * i / spokes), 2, colour);
  Ring(centre, r, 4, colour);
  Ring(centre, r * 0.55, 2, colour);
  Disc(centre, r * 0.08, Ink::Steel);
}

// The tooth depth is 18% of r, capped at 7. For example, r 16 gives depth 2.88, while r 46 would
// give 8.28 and is capped to 7.
void TDiagram::Gear(const QPointF &centre, double r, int teeth, double angle, const QColor &colour)
{
  const double depth = std::min(r * 0.18, 7.0);
  QPainterPath outline;
  // Each tooth takes four evenly spaced points: two on the tip circle, then two on the root
  // circle. This makes tooth and gap the same width. For example, 16 teeth make 64 points 5.625
  // degrees apart.
  const int points = teeth * 4;
  for (int i = 0; i < points; ++i) {
    const double radius = i % 4 < 2 ? r : r - depth;
    const QPointF p = Polar(centre, radius, angle + 360.0 * i / points);
    if (i == 0)
      outline.moveTo(p);
    else
      outline.lineTo(p);
  }
  outline.closeSubpath();
  FPainter.setPen(Outline());
  FPainter.setBrush(colour);
  FPainter.drawPath(outline);
  // The hub disc is at least 3 units across the radius. The darker line from the hub to just
  // inside the root, at angle, shows how far the gear has turned.
  Disc(centre, std::max(3.0, r * 0.15), Ink::Steel);
  Beam(centre, Polar(centre, r - depth - 3, angle), 2, colour.darker(160));
}

void TDiagram::GearEdge(const QPointF &centre, double halfWidth, double thickness, const QColor &colour)
{
  const QRectF band(centre.x() - halfWidth, centre.y() - thickness / 2, 2 * halfWidth, thickness);
  FPainter.setPen(Outline());
  FPainter.setBrush(colour);
  FPainter.drawRect(band);
  FPainter.setPen(QPen(colour.darker(150), 1));
  // Teeth crowd together towards the edges of the band, as they turn away from the eye.
  for (int i = 1; i < 12; ++i) {
    // Taking x as halfWidth times the cosine of evenly spaced angles projects evenly spaced teeth
    // on a circle onto the band. Values i 0 and 12 would fall on the band's ends, so they are
    // skipped.
    const double x = centre.x() - halfWidth * std::cos(std::numbers::pi * i / 12);
    FPainter.drawLine(QPointF(x, band.top()), QPointF(x, band.bottom()));
  }
}

// The cone's back and front centres lie half the depth (0.3 of size) either side of centre along
// direction. The back is size wide and the front 0.6 of size wide, which gives a trapezoid
// narrowing towards direction.
void TDiagram::BevelGear(const QPointF &centre, double size, double direction, const QColor &colour)
{
  const double depth = size * 0.3;
  const QPointF back = Polar(centre, depth / 2, direction + 180), front = Polar(centre, depth / 2, direction);
  QPainterPath cone;
  cone.moveTo(Polar(back, size / 2, direction + 90));
  cone.lineTo(Polar(front, size * 0.3, direction + 90));
  cone.lineTo(Polar(front, size * 0.3, direction - 90));
  cone.lineTo(Polar(back, size / 2, direction - 90));
  cone.closeSubpath();
  FPainter.setPen(Outline());
  FPainter.setBrush(colour);
  FPainter.drawPath(cone);
  FPainter.setPen(QPen(colour.darker(150), 1));
  // k runs from -0.375 to 0.375 in steps of 0.125. Each line joins the same fraction of the back
  // and front widths, so the seven tooth lines converge towards the narrow end.
  for (int i = 1; i < 8; ++i) {
    const double k = -0.5 + i / 8.0;
    FPainter.drawLine(Polar(back, size * k, direction + 90), Polar(front, size * 0.6 * k, direction + 90));
  }
}

// The inner ring is 3 units inside the rim and stands for the groove. The red mark runs from the
// hub to 4 units short of the rim, along angle.
void TDiagram::Pulley(const QPointF &centre, double r, double angle)
{
  Disc(centre, r, Ink::Pulley);
  Ring(centre, r - 3, 1, Ink::Pulley.darker(130));
  Disc(centre, std::max(2.5, r * 0.2), Ink::Steel);
  Beam(centre, Polar(centre, r - 4, angle), 2, Ink::Red);
}

void TDiagram::Belt(const QPointF &c1, double r1, const QPointF &c2, double r2)
{
  const QPointF d = c2 - c1;
  const double length = std::hypot(d.x(), d.y());
  // base is the direction from c1 to c2 in diagram degrees. The y difference is negated, as in
  // Polar.
  const double base = std::atan2(-d.y(), d.x()) * 180 / std::numbers::pi;
  // The outer tangents of two circles touch them at the same angle off the line of centres.
  const double off = std::acos((r1 - r2) / length) * 180 / std::numbers::pi;
  // acos needs the radius difference to be no larger than the distance between the centres. For
  // example, with radii 9 and 34 and centres about 193 apart, off is about 97 degrees.
  const QPointF a1 = Polar(c1, r1, base + off), a2 = Polar(c2, r2, base + off);
  const QPointF b1 = Polar(c1, r1, base - off), b2 = Polar(c2, r2, base - off);
  FPainter.setBrush(Qt::NoBrush);
  FPainter.setPen(QPen(Ink::Belt, 3, Qt::SolidLine, Qt::RoundCap));
  FPainter.drawLine(a1, a2);
  FPainter.drawLine(b1, b2);
  // QPainter arcs use the same counter-clockwise degrees, in sixteenths. The small c1 arc covers
  // the far side from c2, spanning 360 − 2·off. The c2 arc covers its far side from c1, spanning
  // 2·off. With off at 97, that is about 166 and 194 degrees.
  FPainter.drawArc(QRectF(c1.x() - r1, c1.y() - r1, 2 * r1, 2 * r1), int((base + off) * 16), int((360 - 2 * off) * 16));
  FPainter.drawArc(QRectF(c2.x() - r2, c2.y() - r2, 2 * r2, 2 * r2), int((base - off) * 16), int(2 * off * 16));
}

// The lighter vertical stripes are 5 units apart and 4 units in from the top and bottom. They stop
// at least 3 short of the right edge.
void TDiagram::Motor(const QRectF &box)
{
  Box(box, Ink::Motor);
  FPainter.setPen(QPen(Ink::Motor.lighter(150), 1.5));
  for (double x = box.left() + 5; x < box.right() - 3; x += 5)
    FPainter.drawLine(QPointF(x, box.top() + 4), QPointF(x, box.bottom() - 4));
}

// The hangers and cradle are offset from pivot in page coordinates, not turned with the wheel. A
// gondola therefore always hangs level wherever its pivot is.
void TDiagram::Gondola(const QPointF &pivot, double width, const QColor &colour, bool rider)
{
  const double depth = width * 0.55;
  const QPointF seat = pivot + QPointF(0, depth + width * 0.3);
  Beam(pivot, pivot + QPointF(-width * 0.45, width * 0.3 + 2), 1.5, Ink::Frame);
  Beam(pivot, pivot + QPointF(width * 0.45, width * 0.3 + 2), 1.5, Ink::Frame);
  // The rider is painted before the cradle, so the cradle's front covers the rider's lower half.
  if (rider)
    Rider(seat + QPointF(0, -depth * 0.45), width * 0.55, Ink::Motor);
  QPainterPath cradle;
  cradle.moveTo(pivot + QPointF(-width / 2, width * 0.3));
  cradle.lineTo(pivot + QPointF(width / 2, width * 0.3));
  cradle.lineTo(seat + QPointF(width * 0.35, 0));
  cradle.lineTo(seat + QPointF(-width * 0.35, 0));
  cradle.closeSubpath();
  FPainter.setPen(Outline());
  FPainter.setBrush(colour);
  // The cradle is shifted down by 35% of its depth, so the hangers' lower ends meet its rim. The
  // pivot disc is drawn last, on top of the hanger tops.
  FPainter.drawPath(cradle.translated(0, depth * 0.35));
  Disc(pivot, 2.5, Ink::Steel);
}

// The torso is 0.4·height wide and 0.65·height tall, standing on base. The head's radius is
// 0.2·height, so the top of the head is 1.05·height above base.
void TDiagram::Rider(const QPointF &base, double height, const QColor &shirt)
{
  const double head = height * 0.2;
  Box(QRectF(base.x() - height * 0.2, base.y() - height * 0.65, height * 0.4, height * 0.65), shirt);
  Disc(base + QPointF(0, -height * 0.65 - head), head, QColor(240, 200, 160));
}

void TDiagram::ChainChair(const QPointF &pivot, double length, double swing, bool rider)
{
  // At swing 0 the seat hangs straight below pivot at angle −90. A positive swing moves it to the
  // right.
  const QPointF seat = Polar(pivot, length, -90 + swing);
  FPainter.setPen(QPen(QColor(70, 70, 70), 1.5, Qt::DotLine));
  FPainter.drawLine(pivot, seat);
  if (rider)
    Rider(seat + QPointF(0, 2), 18, Ink::Wheel);
  Box(QRectF(seat.x() - 8, seat.y(), 16, 6), Ink::Seat);
}

// The start and span are multiplied by 16 because drawArc takes sixteenths of a degree. The arc
// and the head share the same counter-clockwise convention, so a negative span gives a clockwise
// arrow.
void TDiagram::TurnArrow(const QPointF &centre, double r, double start, double span, const QColor &colour)
{
  FPainter.setBrush(Qt::NoBrush);
  FPainter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
  FPainter.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), int(start * 16), int(span * 16));
  const double end = start + span;
  // The tangent at the end of the arc, in the direction of travel.
  const double direction = end + (span > 0 ? 90 : -90);
  ArrowHead(Polar(centre, r, end), direction, colour);
}

void TDiagram::StraightArrow(const QPointF &from, const QPointF &to, const QColor &colour)
{
  FPainter.setPen(QPen(colour, 2.5, Qt::SolidLine, Qt::RoundCap));
  FPainter.drawLine(from, to);
  const QPointF d = to - from;
  // The direction of the line uses the same negated-y atan2 as Belt, so ArrowHead's Polar calls
  // point the barbs back along the line.
  ArrowHead(to, std::atan2(-d.y(), d.x()) * 180 / std::numbers::pi, colour);
}

// The two barbs lie 10 units behind the tip, 25 degrees either side of the reverse direction. The
// head is filled with no pen, so it matches the arrow line's colour without an outline.
void TDiagram::ArrowHead(const QPointF &tip, double direction, const QColor &colour)
{
  QPainterPath head;
  head.moveTo(tip);
  head.lineTo(Polar(tip, 10, direction + 180 - 25));
  head.lineTo(Polar(tip, 10, direction + 180 + 25));
  head.closeSubpath();
  FPainter.setPen(Qt::NoPen);
  FPainter.setBrush(colour);
  FPainter.drawPath(head);
}

// Drawing order matters here: the leader line and target dot come first, then the white box, then
// the text. The box hides the leader where it starts under the text. The box is the text's
// bounding rectangle padded 4 across and 2 up and down.
void TDiagram::Label(const QString &text, const QPointF &textAt, const QPointF &target)
{
  QFont font("Liberation Sans");
  font.setPixelSize(12);
  FPainter.setFont(font);
  const QFontMetricsF metrics(font);
  QRectF box = metrics.boundingRect(text).adjusted(-4, -2, 4, 2);
  box.moveCenter(textAt);
  FPainter.setPen(QPen(QColor(60, 60, 60), 1));
  FPainter.drawLine(textAt, target);
  FPainter.setBrush(QColor(60, 60, 60));
  FPainter.drawEllipse(target, 2, 2);
  FPainter.setBrush(QColor(255, 255, 255, 230));
  FPainter.drawRoundedRect(box, 3, 3);
  FPainter.setPen(Ink::Text);
  FPainter.drawText(box, Qt::AlignCenter, text);
}

// Unlike Label, there is no box or leader. The rectangle is widened by 2 on each side so centred
// text is not clipped at its ends.
void TDiagram::Caption(const QString &text, const QPointF &at, int pixelSize, bool bold)
{
  QFont font("Liberation Sans");
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  FPainter.setFont(font);
  FPainter.setPen(Ink::Text);
  const QFontMetricsF metrics(font);
  QRectF box = metrics.boundingRect(text);
  box.moveCenter(at);
  FPainter.drawText(box.adjusted(-2, 0, 2, 0), Qt::AlignCenter, text);
}
