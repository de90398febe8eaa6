/*
 * Draws each ride or mechanism as a picture at a point t in its cycle, on the TDiagram canvas.
 * Each draw function paints the whole canvas, starting with Backdrop or a plain fill, and the
 * order of its calls sets what appears in front. In most functions t counts turns (a part at 360·t
 * degrees turns once per unit) or, in the swinging rides, full to-and-fro swings. Diagrams pairs
 * each name with its draw function and a still time. RideDiagrams exposes the table, and
 * FindRideDiagram looks an entry up by name.
 */
#include "tools/pictures/RideDiagrams.h"

#include "tools/pictures/Diagram.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// The horizon used by most diagrams. It leaves 38 units of grass at the bottom of the 330-unit
// canvas.
constexpr double GroundY = 292;

double SinDeg(double degrees)
{
  return std::sin(degrees * std::numbers::pi / 180);
}

// A slow start: 0 at t = 0, rising smoothly to 1 at t = rise and staying there.
double SpinUp(double t, double rise)
{
  // This is the smoothstep curve 3x² − 2x³, with x clamped at 1. For example, with rise 0.5, t
  // 0.25 gives x 0.5 and a result of 0.5, and any t from 0.5 on gives 1.
  const double x = std::min(t / rise, 1.0);
  return x * x * (3 - 2 * x);
}

// The motor box spans 24 units left and 10 right of the pulley centre and is centred on it
// vertically. The pulley is drawn afterwards so it sits on the box.
void Motor(TDiagram &d, const QPointF &pulley, double r, double angle)
{
  d.Motor(QRectF(pulley.x() - 24, pulley.y() - 13, 34, 26));
  d.Pulley(pulley, r, angle);
}

// Each wheel part turns 360·t, and the motor pulley is drawn turning four times as fast. The belt
// is drawn before the hub pulley, so that pulley covers the belt's ends.
void BigWheel(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF hub(230, 140);
  const double turn = 360 * t;
  d.Box(QRectF(90, GroundY - 10, 280, 14), Ink::Wood);
  d.AFrame(hub, GroundY - 8, 70);
  d.SpokedWheel(hub, 112, 12, turn, Ink::Wheel);
  // Six gondolas are spaced 60 degrees apart on the rim. Gondola hangs each one in page
  // coordinates, so they stay level as the wheel turns.
  for (int i = 0; i < 6; ++i)
    d.Gondola(Polar(hub, 112, turn + 60 * i + 90), 30, Ink::Seat);
  const QPointF motor(380, 262);
  d.Belt(motor, 9, hub, 34);
  d.Pulley(hub, 34, turn);
  Motor(d, motor, 9, 4 * turn);
  d.TurnArrow(hub, 52, 100, 70);
  d.Label("large pulley", QPointF(330, 112), Polar(hub, 34, 20));
  d.Label("belt", QPointF(340, 200), QPointF(305, 200));
  d.Label("motor and small pulley", QPointF(390, 228), motor + QPointF(-8, -13));
  // The target is the gondola at turn + 150 (index 1), moved 20 down onto its cradle.
  d.Label("gondola stays level", QPointF(105, 30), Polar(hub, 112, turn + 150) + QPointF(0, 20));
  d.Label("A-frame", QPointF(80, 250), QPointF(183, 245));
}

void MiniWheel(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF hub(240, 135);
  const double turn = 360 * t;
  d.Box(QRectF(170, GroundY - 12, 140, 16), QColor(170, 170, 170));
  d.Beam(QPointF(240, GroundY - 12), hub, 12, Ink::Frame);
  d.SpokedWheel(hub, 105, 10, turn, Ink::Motor);
  // Ten gondolas are spaced 36 degrees apart. Only the even-numbered ones get a rider.
  for (int i = 0; i < 10; ++i)
    d.Gondola(Polar(hub, 105, turn + 36 * i), 22, Ink::Red, i % 2 == 0);
  const QPointF motor(300, 250);
  d.Belt(motor, 8, hub, 26);
  d.Pulley(hub, 26, turn);
  Motor(d, motor, 8, 4 * turn);
  d.Label("single support", QPointF(120, 265), QPointF(236, 240));
  d.Label("motor", QPointF(400, 262), motor + QPointF(10, 0));
  d.Label("belt", QPointF(360, 190), QPointF(283, 190));
  d.Label("ten gondolas", QPointF(400, 40), Polar(hub, 105, turn + 36) + QPointF(0, 14));
}

void SeaShells(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF hub(230, 130);
  const double turn = 360 * t;
  d.Beam(QPointF(230, GroundY), hub, 16, Ink::Frame);
  // Each arm spans a full diameter, so three arms give six ends 60 degrees apart, and each end
  // carries a shell seat.
  for (int i = 0; i < 3; ++i)
    d.Beam(Polar(hub, 100, turn + 60 * i), Polar(hub, 100, turn + 60 * i + 180), 7, Ink::Brass);
  for (int i = 0; i < 6; ++i) {
    const QPointF end = Polar(hub, 100, turn + 60 * i);
    d.Gondola(end, 28, QColor(255, 150, 180));
  }
  const QPointF motor(300, 262);
  d.Belt(motor, 8, hub, 28);
  d.Pulley(hub, 28, turn);
  Motor(d, motor, 8, 4 * turn);
  d.Label("hub and three arms", QPointF(95, 40), Polar(hub, 60, turn + 120));
  d.Label("shell seat", QPointF(400, 70), Polar(hub, 100, turn) + QPointF(0, 22));
  d.Label("column", QPointF(140, 250), QPointF(224, 250));
  d.Label("motor and belt", QPointF(400, 250), motor + QPointF(10, 5));
}

// A 12-unit-deep band centred on x 240.
void Platform(TDiagram &d, double y, double halfWidth, const QColor &colour)
{
  d.Box(QRectF(240 - halfWidth, y, 2 * halfWidth, 12), colour);
}

// Eight triangles share an apex 40 units above y and split the base width equally. Odd slices take
// a and even slices take b. The pen is set here because the painter is used directly. The band
// below is drawn last, over the triangles' bases.
void Canopy(TDiagram &d, double y, double halfWidth, const QColor &a, const QColor &b)
{
  QPainter &p = d.Painter();
  for (int i = 0; i < 8; ++i) {
    QPainterPath slice;
    const double x0 = 240 - halfWidth + 2 * halfWidth * i / 8, x1 = 240 - halfWidth + 2 * halfWidth * (i + 1) / 8;
    slice.moveTo(240, y - 40);
    slice.lineTo(x0, y);
    slice.lineTo(x1, y);
    slice.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(i % 2 ? a : b);
    p.drawPath(slice);
  }
  d.Box(QRectF(240 - halfWidth, y, 2 * halfWidth, 12), a);
}

void Carousel(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  Canopy(d, 70, 190, Ink::Red, QColor(250, 240, 220));
  d.Beam(QPointF(240, 30), QPointF(240, GroundY - 30), 10, Ink::Brass);
  d.Beam(QPointF(60, 92), QPointF(420, 92), 5, Ink::Steel);
  // The cranks turn four times per unit of t.
  const double throwAngle = 4 * 360 * t;
  const double xs[] = {90, 140, 190, 290, 340, 390};
  for (int i = 0; i < 6; ++i) {
    // Crank phases are offset by 0, 120 or 240 degrees by i % 3, so neighbouring horses are at
    // different heights. Horses three apart move together.
    const double phase = throwAngle + 120 * (i % 3);
    const double lift = 14 * SinDeg(phase);
    const QPointF crank(xs[i], 92);
    d.Ring(crank, 7, 1.5, Ink::Steel);
    const QPointF pin = Polar(crank, 7, phase);
    d.Beam(pin, QPointF(xs[i], 240), 3, Ink::Brass);
    const QPointF saddle(xs[i], 190 - lift);
    d.Box(QRectF(saddle.x() - 20, saddle.y() - 8, 40, 18), i % 2 ? QColor(250, 250, 250) : QColor(120, 80, 50));
    d.Disc(saddle + QPointF(20, -12), 8, i % 2 ? QColor(250, 250, 250) : QColor(120, 80, 50));
  }
  // The big crown points up. The two small bevels on either side face each other across it.
  d.BevelGear(QPointF(240, 106), 46, 90, Ink::Steel);
  d.BevelGear(QPointF(212, 92), 20, 0, Ink::Brass);
  d.BevelGear(QPointF(268, 92), 20, 180, Ink::Brass);
  Platform(d, GroundY - 42, 200, Ink::Wood);
  d.GearEdge(QPointF(240, GroundY - 18), 45, 10, Ink::Brass);
  d.GearEdge(QPointF(295, GroundY - 18), 10, 10, Ink::Brass);
  d.Motor(QRectF(285, GroundY - 12, 20, 12));
  d.Label("cranks under the top", QPointF(100, 122), QPointF(140, 96));
  d.Label("horse rises and falls", QPointF(380, 145), QPointF(390, 178));
  d.Label("platform", QPointF(60, 275), QPointF(80, GroundY - 36));
  d.Label("motor pinion and gear", QPointF(390, 275), QPointF(295, GroundY - 18));
  d.Label("fixed bevel crown", QPointF(360, 122), QPointF(252, 110));
}

void Roundabout(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  Canopy(d, 80, 170, QColor(52, 152, 219), QColor(255, 255, 255));
  d.Beam(QPointF(240, 40), QPointF(240, GroundY - 40), 10, Ink::Brass);
  const double xs[] = {100, 160, 320, 380};
  // The horses here are fixed, and t turns only the pulley and motor. The motor is drawn turning
  // three times as fast as the large pulley (1080 against 360).
  for (int i = 0; i < 4; ++i) {
    d.Beam(QPointF(xs[i], 92), QPointF(xs[i], 215), 3, Ink::Brass);
    d.Box(QRectF(xs[i] - 18, 182, 36, 16), i % 2 ? QColor(250, 250, 250) : QColor(230, 126, 34));
    d.Disc(QPointF(xs[i] + 18, 172), 7, i % 2 ? QColor(250, 250, 250) : QColor(230, 126, 34));
  }
  Platform(d, 215, 180, Ink::Wood);
  d.Box(QRectF(150, 236, 180, 22), QColor(200, 200, 200));
  d.BevelGear(QPointF(240, 236), 64, -90, Ink::Brass);
  const QPointF pulley(130, 262), motor(60, 262);
  d.Beam(QPointF(130, 262), QPointF(215, 262), 4, Ink::Steel);
  d.BevelGear(QPointF(214, 259), 26, 0, Ink::Brass);
  d.Belt(motor, 8, pulley, 24);
  d.Pulley(pulley, 24, 360 * t);
  Motor(d, motor, 8, 1080 * t);
  d.Label("crown under the top", QPointF(360, 245), QPointF(262, 236));
  d.Label("bevel pinion", QPointF(300, 282), QPointF(216, 266));
  d.Label("belt and large pulley", QPointF(110, 225), QPointF(120, 240));
  d.Label("canopy", QPointF(400, 40), QPointF(350, 70));
}

// A wavy track seen from the side: height of the track at angle a of the circle.
double TrackHeight(double a)
{
  // sin(2a) gives two humps per circle, 12 units high.
  return 12 * SinDeg(2 * a);
}

void Galleon(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  Canopy(d, 70, 200, QColor(142, 68, 173), QColor(241, 196, 15));
  d.Beam(QPointF(240, 30), QPointF(240, GroundY - 20), 12, Ink::Frame);
  QPainter &p = d.Painter();
  QPainterPath track;
  // Track x from 30 to 450 maps linearly onto 0 to 360 degrees, sampled every 5 units. The drawn
  // track shows the two humps once across the canvas.
  for (int x = 30; x <= 450; x += 5) {
    const double a = (x - 30) * 360.0 / 420;
    const QPointF point(x, 250 - TrackHeight(a));
    if (x == 30)
      track.moveTo(point);
    else
      track.lineTo(point);
  }
  p.setPen(QPen(Ink::Steel.darker(130), 5));
  p.setBrush(Qt::NoBrush);
  p.drawPath(track);
  for (int i = 0; i < 3; ++i) {
    // The three cars are 150 apart and advance 100 units per unit of t. fmod keeps the shift below
    // 100, so t and t + 1 look the same.
    const double x = 70 + 150 * i + 100 * std::fmod(t, 1.0);
    const double a = (x - 30) * 360.0 / 420;
    // The car centre is 12 above the track's height at its own x, so its wheels, drawn 8 below the
    // centre, ride on the track.
    const QPointF car(x, 238 - TrackHeight(a));
    d.Beam(QPointF(240, 190), car, 3, Ink::Steel);
    d.Disc(QPointF(240, 190), 5, Ink::Steel);
    QPainterPath hull;
    hull.moveTo(car + QPointF(-32, -18));
    hull.lineTo(car + QPointF(32, -18));
    hull.lineTo(car + QPointF(22, 4));
    hull.lineTo(car + QPointF(-22, 4));
    hull.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(Ink::Wood);
    p.drawPath(hull);
    d.Beam(car + QPointF(0, -18), car + QPointF(0, -58), 2, Ink::Wood);
    d.Box(QRectF(car.x() + 2, car.y() - 56, 20, 22), QColor(250, 250, 250));
    d.Disc(car + QPointF(-14, 8), 5, Ink::Steel);
    d.Disc(car + QPointF(14, 8), 5, Ink::Steel);
  }
  d.Label("hinged arm", QPointF(130, 150), QPointF(160, 208));
  // The target uses the track formula at x 420: (420 − 30) = 390, scaled by 360/420, so the leader
  // ends on the track.
  d.Label("wavy track", QPointF(400, 282), QPointF(420, 250 - TrackHeight(390 * 360.0 / 420)));
  d.Label("galleon on four wheels", QPointF(360, 120), QPointF(330, 200));
}

void Speedway(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  d.Box(QRectF(20, 250, 440, 14), QColor(170, 170, 170));
  d.Box(QRectF(180, 120, 120, 130), QColor(230, 220, 200));
  d.Box(QRectF(170, 110, 140, 12), QColor(120, 120, 120));
  d.Box(QRectF(225, 190, 30, 60), Ink::Wood);
  // The first car, cut open to show its drive.
  const QPointF car(110, 215);
  QPainter &p = d.Painter();
  p.setPen(QPen(Ink::Red.darker(120), 2, Qt::DashLine));
  p.setBrush(QColor(214, 48, 49, 60));
  p.drawRoundedRect(QRectF(car.x() - 75, car.y() - 45, 150, 50), 12, 12);
  d.Motor(QRectF(car.x() - 65, car.y() - 28, 50, 26));
  d.Beam(QPointF(car.x() - 15, car.y() - 15), QPointF(car.x() + 30, car.y() - 15), 3, Ink::Steel);
  // Six short slanted brass strokes along the shaft stand for the worm's thread.
  for (int i = 0; i < 6; ++i)
    d.Beam(QPointF(car.x() - 10 + 7 * i, car.y() - 22), QPointF(car.x() - 6 + 7 * i, car.y() - 8), 2, Ink::Brass);
  // A negative angle turns the worm wheel clockwise. The smaller gear shares its axle centre at
  // car y + 20 and the same angle.
  d.Gear(QPointF(car.x() + 40, car.y() + 8), 16, 16, -360 * t, Ink::Brass);
  d.Disc(QPointF(car.x() - 45, car.y() + 20), 15, QColor(50, 50, 50));
  d.Disc(QPointF(car.x() + 40, car.y() + 20), 15, QColor(50, 50, 50));
  d.Gear(QPointF(car.x() + 40, car.y() + 20), 8, 6, -360 * t, Ink::Brass);
  // The second car, whole.
  const QPointF second(370, 215);
  d.Box(QRectF(second.x() - 70, second.y() - 40, 140, 45), Ink::Red);
  d.Rider(QPointF(second.x() + 10, second.y() - 36), 30, Ink::Motor);
  d.Disc(QPointF(second.x() - 40, second.y() + 20), 15, QColor(50, 50, 50));
  d.Disc(QPointF(second.x() + 40, second.y() + 20), 15, QColor(50, 50, 50));
  d.StraightArrow(QPointF(210, 95), QPointF(280, 95));
  d.Label("motor", QPointF(70, 140), QPointF(85, 188));
  d.Label("worm", QPointF(130, 120), QPointF(120, 195));
  d.Label("worm wheel on the axle", QPointF(110, 280), QPointF(150, 224));
  // Target and text position are the same point, so the leader has no length and the box covers
  // the dot.
  d.Label("shed", QPointF(240, 160), QPointF(240, 160));
}

void TeaCups(TDiagram &d, double t)
{
  QPainter &p = d.Painter();
  // Uses a plain sky fill instead of Backdrop, because the turntable is seen from above.
  p.fillRect(QRectF(0, 0, DiagramWidth, DiagramHeight), Ink::Sky);
  const QPointF centre(240, 165);
  const double platform = 360 * t;
  d.Disc(centre, 150, Ink::Wood.lighter(130));
  d.Gear(centre, 46, 50, 0, Ink::Steel);
  d.Caption("sun", centre + QPointF(0, 0), 12, true);
  for (int i = 0; i < 4; ++i) {
    const double a = platform + 90 * i + 45;
    // Each planet sits at the sun radius plus its own radius, minus 4 (46 + 23 − 4 = 65), so the
    // teeth overlap and mesh.
    const QPointF planet = Polar(centre, 46 + 23 - 4, a);
    d.Beam(centre, planet, 3, Ink::Frame);
    const QPointF table = Polar(centre, 105, a);
    d.Ring(table, 38, 2, Ink::Motor);
    // Rolling round a fixed 50-tooth sun, a 25-tooth planet turns 1 + 50/25 = 3 times per carrier
    // turn. That is why the planet and its cups turn at 3·platform. The 90·i term staggers the
    // planets' starting angles.
    d.Gear(planet, 23, 25, 3 * platform + 90 * i, Ink::Brass);
    for (int k = 0; k < 3; ++k)
      d.Disc(Polar(table, 24, 3 * platform + 120 * k + 90 * i), 10,
             k == 0   ? Ink::Red
             : k == 1 ? Ink::Seat
                      : QColor(46, 204, 113));
  }
  d.TurnArrow(centre, 160, 60, 40);
  d.Label("fixed sun gear (50 teeth)", QPointF(110, 20), centre + QPointF(-30, -30));
  // The target is planet 0, at distance 65 and angle platform + 45.
  d.Label("planet gear (25 teeth)", QPointF(390, 20), Polar(centre, 65, platform + 45));
  d.Label("turntable with three cups", QPointF(380, 312), Polar(centre, 130, platform - 45));
}

void Balloons(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  // Both the swing-out angle and the hub's rise ramp up over the first half of the cycle. After
  // that they hold at 45 degrees and 14 units.
  const double out = 45 * SpinUp(t, 0.5);
  const double rise = 14 * SpinUp(t, 0.5);
  const QPointF hub(240, 110 - rise);
  d.Beam(QPointF(240, GroundY - 60), hub, 14, Ink::Frame);
  for (int side = -1; side <= 1; side += 2) {
    QPainterPath arm;
    arm.moveTo(hub);
    arm.quadTo(hub + QPointF(side * 60, -60), hub + QPointF(side * 130, -40));
    d.Painter().setPen(QPen(Ink::Frame, 5));
    d.Painter().setBrush(Qt::NoBrush);
    d.Painter().drawPath(arm);
    const QPointF tip = hub + QPointF(side * 130, -40);
    const QPointF neck = tip + QPointF(0, 30);
    // side·out swings each basket away from the column. On the left, −90 − out gives a negative x
    // offset.
    const QPointF basket = Polar(neck, 70, -90 + side * out);
    d.Disc(tip, 32, side < 0 ? Ink::Red : QColor(52, 152, 219));
    d.Painter().setPen(QPen(QColor(80, 80, 80), 1.2));
    d.Painter().drawLine(neck + QPointF(-8, 0), basket + QPointF(-10, -4));
    d.Painter().drawLine(neck + QPointF(8, 0), basket + QPointF(10, -4));
    d.Box(QRectF(basket.x() - 12, basket.y() - 4, 24, 16), Ink::Wood);
  }
  d.Box(QRectF(170, GroundY - 60, 140, 20), QColor(200, 200, 200));
  d.GearEdge(QPointF(240, GroundY - 66), 50, 10, Ink::Brass);
  d.GearEdge(QPointF(300, GroundY - 66), 10, 10, Ink::Brass);
  d.Motor(QRectF(289, GroundY - 60, 22, 30));
  d.Label("40-tooth cog", QPointF(110, 265), QPointF(215, GroundY - 66));
  d.Label("motor and 8-tooth cog", QPointF(390, 265), QPointF(306, GroundY - 66));
  // The text y is written as 330 − 312, which is 18, near the top of the canvas.
  d.Label("gondolas swing out", QPointF(240, 330 - 312), hub + QPointF(130 + 40, 40));
}

void FlyingBoats(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  // 2·min(t, 1 − t) climbs from 0 to 1 at t 0.5 and falls back to 0 at t 1. With rise 0.6 the
  // boats are fully out (45 degrees) from t 0.3 to 0.7, and hang straight at both ends of the
  // cycle.
  const double out = 45 * SpinUp(std::min(t, 1 - t) * 2, 0.6);
  const QPointF hub(240, 80);
  d.Box(QRectF(150, GroundY - 40, 180, 40), QColor(200, 200, 200));
  d.Beam(QPointF(240, GroundY - 40), hub, 12, Ink::Frame);
  d.Disc(hub, 26, Ink::Red);
  for (int side = -1; side <= 1; side += 2) {
    const QPointF tip = hub + QPointF(side * 120, 0);
    d.Beam(hub, tip, 6, Ink::Frame);
    const QPointF boat = Polar(tip, 120, -90 + side * out);
    d.Beam(tip, boat, 3, Ink::Steel);
    QPainterPath hull;
    hull.moveTo(boat + QPointF(-34, -10));
    hull.lineTo(boat + QPointF(34, -10));
    hull.lineTo(boat + QPointF(22, 12));
    hull.lineTo(boat + QPointF(-22, 12));
    hull.closeSubpath();
    d.Painter().setPen(QPen(QColor(40, 40, 40), 1.5));
    d.Painter().setBrush(Ink::Motor);
    d.Painter().drawPath(hull);
    d.Rider(boat + QPointF(0, -8), 22, Ink::Seat);
  }
  d.GearEdge(QPointF(240, GroundY - 22), 9, 8, Ink::Brass);
  d.GearEdge(QPointF(289, GroundY - 22), 40, 8, Ink::Brass);
  d.Label("hub on its column", QPointF(110, 30), hub + QPointF(-20, -10));
  d.Label("boat swings out", QPointF(400, 30), hub + QPointF(190, 80));
  d.Label("gear train in the base", QPointF(120, 310), QPointF(260, GroundY - 22));
}

void Mast(TDiagram &d, const QPointF &top, double halfWidth, double t, int chairs, bool hand)
{
  const double out = 40 * SpinUp(t, 0.5);
  Canopy(d, top.y(), halfWidth, Ink::Red, QColor(255, 255, 255));
  d.Beam(QPointF(top.x(), top.y() - 40), QPointF(top.x(), GroundY - 20), 12, Ink::Frame);
  for (int i = 0; i < chairs; ++i) {
    // Chairs are spaced evenly across the canopy at (i + 0.5)/chairs of its width.
    const double x = top.x() - halfWidth + 2 * halfWidth * (i + 0.5) / chairs;
    const double side = x < top.x() ? -1 : 1;
    // Each chair's swing grows with its distance from the mast, reaching out at the canopy edge,
    // and its sign points away from the mast. For example, with six chairs over a half-width of
    // 170, the outer chair is 141.7 out, and at full speed it swings 40 × 0.833 ≈ 33 degrees.
    d.ChainChair(QPointF(x, top.y() + 12), 120, side * out * std::abs(x - top.x()) / halfWidth, i % 2 == 0);
  }
  d.Box(QRectF(top.x() - 40, GroundY - 24, 80, 24), QColor(200, 200, 200));
  d.BevelGear(QPointF(top.x(), GroundY - 36), 44, -90, Ink::Brass);
  d.BevelGear(QPointF(top.x() + 24, GroundY - 20), 20, 180, Ink::Brass);
  if (hand)
    d.SpokedWheel(QPointF(top.x() + 90, GroundY - 22), 16, 4, 360 * t, Ink::Wood);
}

void ChairPlanes(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  Mast(d, QPointF(240, 70), 170, t, 6, true);
  // This shaft joins the bevel pinion to the hand wheel that Mast draws 90 to the right of the
  // mast.
  d.Beam(QPointF(270, GroundY - 20), QPointF(330, GroundY - 22), 4, Ink::Steel);
  d.Label("chairs swing outwards", QPointF(100, 20), QPointF(36, 180));
  d.Label("bevel crown", QPointF(110, 300), QPointF(226, GroundY - 36));
  d.Label("bevel pinion", QPointF(290, 230), QPointF(266, GroundY - 22));
  d.Label("hand wheel", QPointF(400, 240), QPointF(330, GroundY - 22));
}

void ChairRide(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  Mast(d, QPointF(240, 70), 190, t, 8, false);
  const QPointF motor(370, 268), pulley(300, 262);
  d.Beam(QPointF(270, GroundY - 20), pulley, 4, Ink::Steel);
  d.Belt(motor, 7, pulley, 18);
  d.Pulley(pulley, 18, 360 * t);
  // The motor pulley is drawn turning four times as fast as the pulley on the pinion shaft (1440
  // against 360).
  Motor(d, motor, 7, 1440 * t);
  d.Label("bevel gears 1 : 1", QPointF(110, 300), QPointF(228, GroundY - 36));
  d.Label("V-belt from the motor", QPointF(400, 225), QPointF(335, 252));
  d.Label("sixteen chairs", QPointF(420, 20), QPointF(420, 175));
}

// Seen along the crankshaft: the front boat hangs from one crank pin, the boat behind it from
// the pin on the other side of the shaft.
void SwingBoats(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  QPainter &p = d.Painter();
  QPainterPath roof;
  roof.moveTo(90, 70);
  roof.lineTo(240, 20);
  roof.lineTo(390, 70);
  roof.closeSubpath();
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.setBrush(QColor(231, 76, 60));
  p.drawPath(roof);
  const QPointF shaft(240, 76);
  d.AFrame(shaft, GroundY, 110);
  const double crank = 360 * t;
  // The back boat (boat 1) is drawn first, so the front boat covers it. It is 180 degrees out of
  // phase, so it always swings the opposite way.
  for (int boat = 1; boat >= 0; --boat) {
    const double phase = crank + 180 * boat;
    const QPointF pin = Polar(shaft, 12, phase);
    // Each boat hangs 165 below the shaft. Its swing is 24 degrees times the sine of its own crank
    // phase, so it peaks when its pin is at the top or bottom of the crank.
    const QPointF seat = Polar(shaft, 165, -90 + 24 * std::sin(phase * std::numbers::pi / 180));
    const QColor colour = boat ? QColor(160, 200, 235) : QColor(52, 152, 219);
    d.Beam(pin, seat, 3, boat ? QColor(225, 200, 140) : Ink::Brass);
    QPainterPath hull;
    hull.moveTo(seat + QPointF(-60, -22));
    hull.quadTo(seat + QPointF(0, -8), seat + QPointF(60, -22));
    hull.quadTo(seat + QPointF(40, 14), seat + QPointF(0, 14));
    hull.quadTo(seat + QPointF(-40, 14), seat + QPointF(-60, -22));
    p.setPen(QPen(QColor(40, 40, 40), 1.5));
    p.setBrush(colour);
    p.drawPath(hull);
    if (!boat)
      d.Rider(seat + QPointF(-28, -12), 30, Ink::Red);
  }
  // The crank ring, shaft and pin are drawn after both boats, so they show in front.
  d.Ring(shaft, 12, 1.5, Ink::Red);
  d.Disc(shaft, 5, Ink::Steel);
  d.Disc(Polar(shaft, 12, crank), 3.5, Ink::Red);
  d.TurnArrow(shaft, 24, 30, 100);
  d.Label("crankshaft, turned by a handle", QPointF(120, 40), shaft + QPointF(-4, -3));
  d.Label("crank pin", QPointF(400, 110), Polar(shaft, 12, crank));
  d.Label("the boat behind swings the other way", QPointF(290, 310),
          Polar(shaft, 165, -90 + 24 * std::sin((crank + 180) * std::numbers::pi / 180)) + QPointF(40, -10));
}

// Seen along the beam: the front gondola and, behind it, the middle one swinging the other way.
void Swings(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF pivot(240, 40);
  d.AFrame(pivot, GroundY, 120);
  const double swing = 50 * SinDeg(360 * t);
  // The middle gondola (behind = 1) is drawn first and paler, with the opposite swing, so the
  // front one covers it.
  for (int behind = 1; behind >= 0; --behind) {
    const double angle = behind ? -swing : swing;
    const QPointF seat = Polar(pivot, 180, -90 + angle);
    const QColor steel = behind ? QColor(190, 200, 210) : Ink::Steel;
    d.Beam(pivot, seat + QPointF(-20, -40), 3, steel);
    d.Beam(pivot, seat + QPointF(20, -40), 3, steel);
    if (!behind) {
      const QPointF hands = seat + QPointF(0, -40);
      d.Painter().setPen(QPen(Ink::Wood, 2.5));
      // The rope runs from a point 60 either side of the pivot, on the side the front gondola has
      // swung towards.
      d.Painter().drawLine(pivot + QPointF(angle > 0 ? 60 : -60, 0), hands);
    }
    d.Box(QRectF(seat.x() - 32, seat.y() - 44, 64, 50), behind ? QColor(250, 235, 160) : Ink::Seat);
    if (!behind)
      d.Rider(seat + QPointF(0, -20), 40, Ink::Red);
  }
  d.Disc(pivot, 7, Ink::Frame);
  d.Label("high beam (the pivot)", QPointF(110, 25), pivot);
  d.Label("rider pulls the rope", QPointF(400, 70), pivot + QPointF(swing > 0 ? 45 : -45, 20));
  d.Label("the middle gondola swings the other way", QPointF(240, 312), Polar(pivot, 170, -90 - swing));
}

void Pirate(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF pivot(240, 50);
  const double swing = 30 * SinDeg(360 * t);
  d.AFrame(pivot, GroundY, 90);
  QPainter &p = d.Painter();
  // Between save and restore, the origin is at the pivot and the axes are turned with the ship.
  // QPainter's rotate is clockwise on the page, so −swing turns the ship counter-clockwise, in
  // step with the diagram's angles.
  p.save();
  p.translate(pivot);
  p.rotate(-swing);
  const double down = 170;
  d.Beam(QPointF(0, 0), QPointF(-60, down - 20), 4, Ink::Steel);
  d.Beam(QPointF(0, 0), QPointF(60, down - 20), 4, Ink::Steel);
  QPainterPath hull;
  hull.moveTo(-150, down - 40);
  hull.lineTo(150, down - 40);
  hull.quadTo(110, down + 30, 0, down + 32);
  hull.quadTo(-110, down + 30, -150, down - 40);
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.setBrush(Ink::Wood);
  p.drawPath(hull);
  for (int i = 0; i < 4; ++i)
    d.Rider(QPointF(-90 + 60 * i, down - 40), 30, i % 2 ? Ink::Red : Ink::Motor);
  p.setPen(QPen(Ink::Steel.darker(130), 5));
  p.setBrush(Qt::NoBrush);
  // In the ship's frame, the rail is an arc 36 beyond the keel's radius. It runs from 250 to 290
  // degrees, which is centred straight down.
  p.drawArc(QRectF(-(down + 36), -(down + 36), 2 * (down + 36), 2 * (down + 36)), 16 * 250, 16 * 40);
  p.restore();
  // The drive wheel is drawn after restore, in page coordinates, just below where the rail passes
  // the bottom: pivot y 50 + 170 + 36 = 256.
  const QPointF wheel(240, down + 50 + 36);
  d.Disc(wheel + QPointF(0, 11), 11, QColor(50, 50, 50));
  // The 24-tooth gear turns 8·swing against the 8-tooth pinion's 24·swing. The opposite signs and
  // the 3:1 ratio match the tooth counts.
  d.Gear(wheel + QPointF(0, 11), 9, 24, -swing * 8, Ink::Brass);
  d.Gear(wheel + QPointF(16, 24), 5, 8, swing * 24, Ink::Brass);
  d.Motor(QRectF(wheel.x() + 20, wheel.y() + 16, 30, 20));
  d.Label("pivot axle", QPointF(110, 30), pivot);
  d.Label("curved rail", QPointF(110, 300), QPointF(200, wheel.y() - 2));
  d.Label("drive wheel, gears and motor", QPointF(370, 300), wheel + QPointF(30, 26));
}

void Quantum(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF p1(190, 90), p2(290, 90);
  d.AFrame(p1, GroundY, 40);
  d.AFrame(p2, GroundY, 40);
  // At t 0 both arms point straight down. Both turn by the same angle, so e2 is always e1 moved
  // 100 to the right.
  const double arm = 360 * t - 90;
  const QPointF e1 = Polar(p1, 120, arm), e2 = Polar(p2, 120, arm);
  d.Beam(p1, p2, 4, QColor(120, 120, 120));
  d.Beam(p1, e1, 6, Ink::Motor);
  d.Beam(p2, e2, 6, Ink::Motor);
  // The platform spans from e1 to e2 plus 20 on each side. Because the arms stay parallel, it
  // stays level as it goes round.
  d.Box(QRectF(e1.x() - 20, e1.y() - 4, e2.x() - e1.x() + 40, 14), Ink::Seat);
  for (int i = 0; i < 3; ++i)
    d.Rider(QPointF(e1.x() + 50 * i, e1.y() - 4), 26, Ink::Red);
  QPainter &p = d.Painter();
  p.setPen(QPen(Ink::Red, 1.5, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // The dashed circle centred midway between the pivots is the path the platform's middle follows.
  p.drawEllipse(QPointF(240, 90), 120, 120);
  d.Label("fixed frame between pivots", QPointF(240, 30), QPointF(240, 90));
  d.Label("hanger arms stay parallel", QPointF(400, 150), (p2 + e2) / 2);
  d.Label("platform stays level", QPointF(110, 310), QPointF(e1.x(), e1.y() + 6));
}

void Extreme(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF hub(240, 130);
  d.Box(QRectF(215, 130, 50, GroundY - 130), Ink::Frame);
  const double swing = 360 * t;
  // The arm passes through the hub, with the gondola 120 out on one side and the counterweight 90
  // out on the opposite side.
  const QPointF bottom = Polar(hub, 120, -90 + swing), top = Polar(hub, 90, 90 + swing);
  d.Beam(top, bottom, 8, QColor(60, 60, 60));
  d.Box(QRectF(top.x() - 45, top.y() - 14, 90, 24), Ink::Seat);
  d.Caption("EXTREME", top + QPointF(0, -2), 16, true);
  d.Box(QRectF(bottom.x() - 40, bottom.y() - 10, 80, 22), Ink::Red);
  d.Rider(QPointF(bottom.x() - 20, bottom.y() - 10), 22, Ink::Motor);
  d.Rider(QPointF(bottom.x() + 20, bottom.y() - 10), 22, Ink::Seat);
  d.Gear(hub, 34, 50, swing, Ink::Brass);
  // The pinion's centre is 34 + 7 − 3 = 38 from the hub, so the teeth overlap by 3. It turns
  // −5·swing, since 50/10 gives five pinion turns per arm turn, in the opposite direction.
  d.Gear(hub + QPointF(34 + 7 - 3, 0), 7, 10, -5 * swing, Ink::Brass);
  d.TurnArrow(hub, 150, -120, 60);
  d.Label("50-tooth gear on the arm", QPointF(90, 60), hub + QPointF(-20, -20));
  d.Label("motor pinion (10 teeth)", QPointF(390, 60), hub + QPointF(40, 0));
  d.Label("gondola", QPointF(380, 290), bottom + QPointF(30, 0));
}

void SpaceShuttle(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF hub(240, 140);
  d.AFrame(hub, GroundY, 70);
  const double turn = 360 * t;
  const QPointF a = Polar(hub, 110, turn + 90), b = Polar(hub, 110, turn - 90);
  d.Beam(a, b, 10, Ink::Frame);
  for (const QPointF &end : {a, b}) {
    QPainter &p = d.Painter();
    p.save();
    // Each car is drawn in a frame moved to the arm's end and turned by −turn, the same way as the
    // arm. The cars therefore turn with the arm instead of staying level.
    p.translate(end);
    p.rotate(-turn);
    d.Box(QRectF(-22, -16, 44, 32), Ink::Red);
    d.Rider(QPointF(-6, 8), 18, Ink::Seat);
    d.Rider(QPointF(10, 8), 18, Ink::Seat);
    p.restore();
  }
  const QPointF motor(110, 268);
  d.Belt(motor, 8, hub, 32);
  d.Pulley(hub, 32, turn);
  Motor(d, motor, 8, 4 * turn);
  d.TurnArrow(hub, 60, 20, 60);
  d.Label("car at each end", QPointF(100, 30), a + QPointF(-10, -10));
  d.Label("V-belt, 4 : 1", QPointF(80, 180), (motor + hub) / 2 + QPointF(-14, -8));
  d.Label("motor", QPointF(60, 230), motor + QPointF(-10, -10));
}

void Pulleys(TDiagram &d, double t)
{
  d.Painter().fillRect(QRectF(0, 0, DiagramWidth, DiagramHeight), Ink::Sky);
  const QPointF left(150, 160), right(340, 160);
  // The belt is drawn before the pulleys so their discs cover the belt's ends.
  d.Belt(left, 90, right, 45);
  d.Pulley(left, 90, -360 * t);
  // The right pulley has half the radius, so it is drawn turning twice as far (−720 against −360).
  // Negative angles turn both clockwise, matching the clockwise TurnArrows.
  d.Pulley(right, 45, -720 * t);
  d.TurnArrow(left, 105, 120, -60);
  d.TurnArrow(right, 58, 120, -60);
  d.Label("radius 6: one turn", QPointF(150, 300), left + QPointF(0, 90));
  d.Label("radius 3: two turns", QPointF(360, 300), right + QPointF(0, 45));
  d.Label("belt", QPointF(250, 40), QPointF(250, 88));
}

// t is ignored, so this picture never moves.
void Circuit(TDiagram &d, double)
{
  QPainter &p = d.Painter();
  p.fillRect(QRectF(0, 0, DiagramWidth, DiagramHeight), QColor(250, 246, 238));
  d.Box(QRectF(40, 60, 140, 90), Ink::Wood.lighter(140));
  d.Box(QRectF(300, 60, 140, 90), Ink::Wood.lighter(140));
  d.Box(QRectF(170, 210, 140, 90), Ink::Wood.lighter(140));
  d.Motor(QRectF(70, 85, 60, 40));
  d.Pulley(QPointF(145, 105), 14, 30);
  d.Box(QRectF(325, 85, 90, 40), QColor(60, 60, 60));
  d.Box(QRectF(415, 97, 8, 16), QColor(60, 60, 60));
  d.Caption("+", QPointF(400, 105), 18, true);
  d.Caption("\u2212", QPointF(340, 105), 18, true);
  d.Box(QRectF(215, 245, 50, 22), QColor(230, 230, 230));
  d.Beam(QPointF(222, 256), QPointF(258, 240), 4, Ink::Red);
  const QPointF terminals[] = {{60, 135}, {160, 135}, {320, 135}, {420, 135}, {190, 285}, {290, 285}};
  p.setPen(QPen(Ink::Red, 3, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  QPainterPath wires;
  // The three wires join terminals 1 to 2, 3 to 5 and 4 to 0. Together they close one loop through
  // the motor, battery and switch. The terminal discs are drawn afterwards to cover the wire ends.
  wires.moveTo(terminals[1]);
  wires.cubicTo(QPointF(240, 150), QPointF(260, 120), terminals[2]);
  wires.moveTo(terminals[3]);
  wires.cubicTo(QPointF(440, 220), QPointF(330, 300), terminals[5]);
  wires.moveTo(terminals[4]);
  wires.cubicTo(QPointF(90, 300), QPointF(30, 200), terminals[0]);
  p.drawPath(wires);
  for (const QPointF &terminal : terminals)
    d.Disc(terminal, 6, Ink::Brass);
  d.Label("motor", QPointF(110, 40), QPointF(100, 85));
  d.Label("battery", QPointF(370, 40), QPointF(370, 85));
  d.Label("switch (closed)", QPointF(240, 190), QPointF(240, 245));
  d.Label("terminal", QPointF(60, 180), terminals[0]);
  d.Label("current flows round the loop", QPointF(390, 250), QPointF(400, 210));
}

void Rotary(TDiagram &d, double t)
{
  d.Backdrop(220);
  QPainter &p = d.Painter();
  const QPointF centre(240, 215);
  p.setPen(QPen(QColor(40, 40, 40), 1.5));
  p.setBrush(QColor(52, 152, 219));
  // The top ellipse, then a side band, then the lower ellipse, then the top ellipse again.
  // Redrawing the top covers the band and lower ellipse, giving a disc with visible thickness.
  p.drawEllipse(centre, 180, 55);
  p.setBrush(QColor(41, 128, 185));
  p.drawRect(QRectF(60, 215, 360, 20));
  p.drawEllipse(QPointF(240, 235), 180, 55);
  p.setBrush(QColor(52, 152, 219));
  p.drawEllipse(centre, 180, 55);
  d.Beam(QPointF(240, 80), centre, 10, Ink::Frame);
  // The platform is seen at a slant, so a circle on it looks like an ellipse.
  const auto onPlatform = [&centre](double radius, double angle) {
    // y is squashed to 0.3 of the radius to match the 180 × 55 ellipse drawn for the platform.
    return QPointF(centre.x() + radius * std::cos(angle * std::numbers::pi / 180),
                   centre.y() - radius * 0.3 * std::sin(angle * std::numbers::pi / 180));
  };
  for (int i = 0; i < 6; ++i) {
    // Six rail posts are spaced 60 degrees apart and turn once per unit of t with the platform.
    const QPointF foot = onPlatform(160, 360 * t + 60 * i);
    d.Beam(QPointF(240, 100), foot + QPointF(0, -30), 3, Ink::Seat);
    d.Beam(foot + QPointF(0, -30), foot, 3, Ink::Seat);
  }
  d.Rider(onPlatform(120, 360 * t + 250), 40, Ink::Red);
  d.TurnArrow(QPointF(240, 60), 30, 200, 140);
  d.Label("central post (the axis)", QPointF(110, 30), QPointF(236, 120));
  d.Label("hand rail", QPointF(420, 60), onPlatform(160, 360 * t) + QPointF(0, -30));
  d.Label("the edge moves fastest", QPointF(240, 315), QPointF(240, 270));
}

void Linear(TDiagram &d, double t)
{
  QPainter &p = d.Painter();
  p.fillRect(QRectF(0, 0, DiagramWidth, DiagramHeight), Ink::Sky);
  d.Box(QRectF(30, 200, 420, 30), Ink::Wood);
  d.Box(QRectF(40, 120, 30, 80), Ink::Frame);
  d.Box(QRectF(410, 120, 30, 80), Ink::Frame);
  d.Beam(QPointF(70, 140), QPointF(410, 140), 8, Ink::Steel);
  // The slider runs from x 90 at t 0 to 380 at t 1. The dashed cut line always ends under it.
  const double x = 90 + 290 * t;
  p.setPen(QPen(QColor(40, 40, 40), 1));
  p.setBrush(QColor(255, 255, 255));
  p.drawRect(QRectF(80, 190, 320, 10));
  p.setPen(QPen(Ink::Red, 2, Qt::DashLine));
  p.drawLine(QPointF(80, 195), QPointF(x, 195));
  d.Box(QRectF(x - 25, 125, 50, 35), Ink::Motor);
  d.Beam(QPointF(x, 160), QPointF(x, 190), 3, QColor(200, 200, 200));
  d.StraightArrow(QPointF(x - 40, 100), QPointF(x + 40, 100));
  d.Label("slider", QPointF(x, 70), QPointF(x, 125));
  d.Label("rail", QPointF(240, 270), QPointF(300, 142));
  d.Label("blade cuts the card", QPointF(120, 300), QPointF(x - 2, 192));
  d.Label("end block", QPointF(425, 270), QPointF(425, 200));
}

void Oscillate(TDiagram &d, double t)
{
  d.Backdrop(GroundY);
  const QPointF bar(240, 50);
  d.AFrame(QPointF(100, 50), GroundY, 40);
  d.AFrame(QPointF(380, 50), GroundY, 40);
  d.Beam(QPointF(100, 50), QPointF(380, 50), 6, Ink::Frame);
  // The swing is 45 degrees either side of straight down, one full to-and-fro per unit of t.
  const double swing = 45 * SinDeg(360 * t);
  const QPointF seat = Polar(bar, 190, -90 + swing);
  QPainter &p = d.Painter();
  p.setPen(QPen(Ink::Red, 1.5, Qt::DashLine));
  p.setBrush(Qt::NoBrush);
  // The dashed arc runs from 225 to 315 degrees, which is exactly the ±45-degree range the seat
  // swings through.
  p.drawArc(QRectF(bar.x() - 190, bar.y() - 190, 380, 380), 16 * 225, 16 * 90);
  d.Beam(bar, seat, 2, Ink::Wood);
  d.Rider(seat + QPointF(0, -2), 36, Ink::Motor);
  d.Box(QRectF(seat.x() - 18, seat.y() - 4, 36, 8), Ink::Seat);
  d.Label("bar (the pivot)", QPointF(240, 20), bar);
  d.Label("swings to and fro along an arc", QPointF(240, 315), Polar(bar, 190, -90 - 35));
  d.Label("fastest at the bottom", QPointF(400, 250), Polar(bar, 190, -90));
}

void Reciprocate(TDiagram &d, double t)
{
  QPainter &p = d.Painter();
  p.fillRect(QRectF(0, 0, DiagramWidth, DiagramHeight), Ink::Sky);
  const QPointF axis(150, 80);
  // At t 0 the crank pin points straight down. The negative term turns it clockwise as t grows.
  const double crank = -360 * t - 90;
  const QPointF pin = Polar(axis, 35, crank);
  const double rod = 90;
  const double barX = axis.x();
  const double dx = pin.x() - barX;
  // The joint is held on the vertical line through the axis, one rod length from the pin. The
  // pin's x offset is at most 35, less than the rod's 90, so the square root is always real. For
  // example, at t 0 the pin is at (150, 115) and the joint at (150, 205).
  const QPointF joint(barX, pin.y() + std::sqrt(rod * rod - dx * dx));
  d.Box(QRectF(40, 275, 220, 12), QColor(200, 200, 200));
  p.fillRect(QRectF(40, 270, 220, 5), QColor(231, 76, 60));
  d.Beam(joint, joint + QPointF(0, 45), 8, Ink::Brass);
  d.Beam(joint + QPointF(0, 45), joint + QPointF(0, 85), 1.5, QColor(90, 90, 90));
  d.Box(QRectF(barX - 12, 205, 24, 20), QColor(190, 190, 190));
  d.Disc(axis, 50, Ink::Steel);
  d.Disc(axis, 7, QColor(80, 80, 80));
  d.Beam(pin, joint, 5, Ink::Motor);
  const QPointF pivot(360, 90);
  // The lever swings 18 degrees either side of 170 in step with the sine of the crank angle.
  const QPointF lever = Polar(pivot, 120, 170 + 18 * std::sin(crank * std::numbers::pi / 180));
  d.Beam(pin, (pivot + lever) / 2, 3, Ink::Frame);
  d.Beam(pivot, lever, 5, Ink::Frame);
  d.Disc(pivot, 5, QColor(80, 80, 80));
  d.Ring(lever, 6, 2, Ink::Red);
  d.Disc(pin, 6, Ink::Red);
  d.TurnArrow(axis, 64, 200, -90);
  d.Label("crank", QPointF(50, 30), axis + QPointF(-30, -20));
  d.Label("crank pin", QPointF(60, 150), pin);
  d.Label("connecting rod", QPointF(330, 170), (pin + joint) / 2);
  d.Label("needle goes up and down", QPointF(380, 250), joint + QPointF(2, 70));
  d.Label("take-up lever", QPointF(420, 40), (pivot + lever) / 2 + QPointF(20, -3));
  d.Label("cloth", QPointF(330, 300), QPointF(250, 272));
}

// The still time of the spinning rides is one at which the chairs, boats or balloons have swung
// out; that of the swinging rides one at which the swing is part way up.
const TRideDiagram Diagrams[] = {
    {"BigWheel", BigWheel, 0.02},      {"MiniWheel", MiniWheel, 0.02},    {"SeaShells", SeaShells, 0.04},
    {"Carousel", Carousel, 0.1},       {"Roundabout", Roundabout, 0.1},   {"Galleon", Galleon, 0.1},
    {"Speedway", Speedway, 0.1},       {"TeaCups", TeaCups, 0.05},        {"Balloons", Balloons, 0.6},
    {"FlyingBoats", FlyingBoats, 0.3}, {"ChairPlanes", ChairPlanes, 0.6}, {"ChairRide", ChairRide, 0.6},
    {"SwingBoats", SwingBoats, 0.1},   {"Swings", Swings, 0.08},          {"Pirate", Pirate, 0.1},
    {"Quantum", Quantum, 0.07},        {"Extreme", Extreme, 0.08},        {"SpaceShuttle", SpaceShuttle, 0.1},
    {"Pulleys", Pulleys, 0},           {"Circuit", Circuit, 0},           {"Rotary", Rotary, 0.05},
    {"Linear", Linear, 0.55},          {"Oscillate", Oscillate, 0.12},    {"Reciprocate", Reciprocate, 0.1},
};

}  // namespace

// The span views the static table, so it stays valid for the life of the program.
std::span<const TRideDiagram> RideDiagrams()
{
  return Diagrams;
}

// A linear, exact and case-sensitive comparison of names. It returns the first match, and nullptr
// when no entry has that name.
const TRideDiagram *FindRideDiagram(const QString &name)
{
  for (const TRideDiagram &diagram : Diagrams)
    if (name == QLatin1String(diagram.Name))
      return &diagram;
  return nullptr;
}
