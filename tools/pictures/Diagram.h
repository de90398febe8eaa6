#pragma once

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

// A side-view drawing of a ride or mechanism on a canvas of DiagramWidth x DiagramHeight units,
// whatever the size of the picture it is painted into. Angles are in degrees, counter-clockwise
// on the page; y runs downwards as on the page.
constexpr double DiagramWidth = 480;
constexpr double DiagramHeight = 330;

namespace Ink {
inline const QColor Frame{92, 108, 128};
inline const QColor Wheel{192, 57, 43};
inline const QColor Seat{241, 196, 15};
inline const QColor Belt{45, 45, 45};
inline const QColor Pulley{149, 165, 166};
inline const QColor Motor{47, 109, 179};
inline const QColor Brass{201, 162, 39};
inline const QColor Steel{127, 140, 141};
inline const QColor Ground{124, 179, 66};
inline const QColor Sky{234, 243, 251};
inline const QColor Wood{160, 110, 60};
inline const QColor Red{214, 48, 49};
inline const QColor Text{26, 26, 26};
}  // namespace Ink

// The point at distance r from centre in direction angle.
QPointF Polar(const QPointF &centre, double r, double angle);

class TDiagram {
public:
  explicit TDiagram(QPainter &painter);

  QPainter &Painter() { return FPainter; }

  // Sky above and grass below the line y = groundY.
  void Backdrop(double groundY);
  void Beam(const QPointF &from, const QPointF &to, double width, const QColor &colour);
  void Box(const QRectF &box, const QColor &colour);
  void Disc(const QPointF &centre, double r, const QColor &colour);
  void Ring(const QPointF &centre, double r, double width, const QColor &colour);
  // Two legs from top down to groundY, spread apart at the foot.
  void AFrame(const QPointF &top, double groundY, double spread);
  // A spoked wheel turned by angle.
  void SpokedWheel(const QPointF &centre, double r, int spokes, double angle, const QColor &colour);
  // A cog of square teeth, turned by angle.
  void Gear(const QPointF &centre, double r, int teeth, double angle, const QColor &colour);
  // A cog on an upright axle seen edge on from the side: a band halfWidth either side of centre.
  void GearEdge(const QPointF &centre, double halfWidth, double thickness, const QColor &colour);
  // A bevel gear seen from the side: its cone narrows towards direction (0 right, 90 up, -90
  // down); size is its widest diameter.
  void BevelGear(const QPointF &centre, double size, double direction, const QColor &colour);
  // A grooved pulley with a mark that shows how far it has turned.
  void Pulley(const QPointF &centre, double r, double angle);
  // An open belt round two pulleys.
  void Belt(const QPointF &c1, double r1, const QPointF &c2, double r2);
  void Motor(const QRectF &box);
  // A seat hanging below pivot: a cradle width wide with a rider in it.
  void Gondola(const QPointF &pivot, double width, const QColor &colour, bool rider = true);
  // A seated or standing rider whose feet or seat are at base.
  void Rider(const QPointF &base, double height, const QColor &shirt);
  // A chair swung out by swing degrees from hanging straight down, on a chain of length.
  void ChainChair(const QPointF &pivot, double length, double swing, bool rider = true);
  // A curved arrow round centre from angle start through span (negative: clockwise).
  void TurnArrow(const QPointF &centre, double r, double start, double span, const QColor &colour = Ink::Red);
  void StraightArrow(const QPointF &from, const QPointF &to, const QColor &colour = Ink::Red);
  // A label at text with a leader line to target; the text is centred on text.
  void Label(const QString &text, const QPointF &textAt, const QPointF &target);
  void Caption(const QString &text, const QPointF &at, int pixelSize = 13, bool bold = false);

private:
  void ArrowHead(const QPointF &tip, double direction, const QColor &colour);

  QPainter &FPainter;
};
