/*
 * Paints the editor's button icons and tool cursors in code. Picture makes a transparent,
 * antialiased square pixmap and hands a fresh painter to a drawing callback. DrawCommand draws
 * each TDrawImage on a 24-unit grid, and DrawTool draws a tool by its number; both are built from
 * small shared helpers such as Arrow, Page and NodeSquare. NamedCursor looks a name up in
 * kCursorNames and draws a cross whose centre is the hot spot, then adds that tool's picture,
 * shrunk, beside it.
 */
#include "drawing/DrawImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <numbers>

namespace {

const QColor kInk(0x2b, 0x4a, 0x7a);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kBlueFill(0x9c, 0xc3, 0xee);
const QColor kYellowFill(0xf2, 0xd4, 0x7a);
const QColor kRed(0xd6, 0x30, 0x31);
const QColor kGreen(0x3a, 0x9a, 0x4a);

// Every coordinate in DrawCommand and DrawTool assumes this 24-pixel square; cursors get a larger
// canvas so the cross and the tool picture both fit.
constexpr int kIconSize = 24;
constexpr int kCursorSize = 32;

// Round caps and joins keep short strokes and sharp corners soft at icon size.
QPen Ink(double width = 1.5)
{
  return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The head is a filled triangle whose two back corners lie head units from the tip, 0.5 radian
// either side of the shaft. For example, from (3,8) to (21,8) with head 5, a is 0 and the corners
// are (16.61, 10.40) and (16.61, 5.60). The fill takes the pen's colour, and the brush is restored
// afterwards.
void Arrow(QPainter &p, QPointF from, QPointF to, double head = 4)
{
  p.drawLine(from, to);
  const double a = std::atan2(to.y() - from.y(), to.x() - from.x());
  const QPointF l(to.x() - head * std::cos(a - 0.5), to.y() - head * std::sin(a - 0.5));
  const QPointF r(to.x() - head * std::cos(a + 0.5), to.y() - head * std::sin(a + 0.5));
  p.save();
  p.setBrush(p.pen().color());
  p.drawPolygon(QPolygonF({to, l, r}));
  p.restore();
}

// The polygon cuts the top-right corner by fold units, and the polyline draws the crease. This
// leaves the brush set to paper for the caller.
void Page(QPainter &p, QRectF r)
{
  const double fold = 5;
  p.setBrush(kPaper);
  p.drawPolygon(QPolygonF(
      {r.topLeft(), {r.right() - fold, r.top()}, {r.right(), r.top() + fold}, r.bottomRight(), r.bottomLeft()}));
  p.drawPolyline(
      QPolygonF({{r.right() - fold, r.top()}, {r.right() - fold, r.top() + fold}, {r.right(), r.top() + fold}}));
}

// Saving and restoring the painter keeps the caller's pen and brush intact, so it can be called
// inside loops over a shape's vertices.
void NodeSquare(QPainter &p, QPointF c)
{
  p.save();
  p.setPen(QPen(kInk, 1));
  p.setBrush(kRed);
  p.drawRect(QRectF(c.x() - 1.8, c.y() - 1.8, 3.6, 3.6));
  p.restore();
}

// This makes 37 points, giving exactly one period across r: point i sits i/36 of the way along at
// angle i·π/18, so i = 36 reaches 2π. The amplitude is half of r's height, and the wave rises
// first because screen Y points down.
void SineWave(QPainter &p, QRectF r)
{
  QPainterPath path;
  for (int i = 0; i <= 36; ++i) {
    const QPointF q(r.left() + r.width() * i / 36,
                    r.center().y() - r.height() / 2 * std::sin(i * std::numbers::pi / 18));
    i == 0 ? path.moveTo(q) : path.lineTo(q);
  }
  p.drawPath(path);
}

// The square drawn second, at (8,8), lies on top. frontOnTop only chooses the colours: yellow is
// on top when it is true and blue when it is false. A positive arrow points up at x = 21, a
// negative one points down, and zero draws none.
void Stack(QPainter &p, bool frontOnTop, int arrow)
{
  p.setPen(Ink(1.2));
  p.setBrush(frontOnTop ? kBlueFill : kYellowFill);
  p.drawRect(QRectF(3, 3, 11, 11));
  p.setBrush(frontOnTop ? kYellowFill : kBlueFill);
  p.drawRect(QRectF(8, 8, 11, 11));
  if (arrow != 0) {
    p.setPen(QPen(kRed, 1.8, Qt::SolidLine, Qt::RoundCap));
    Arrow(p, {21, arrow > 0 ? 22.0 : 12.0}, {21, arrow > 0 ? 12.0 : 22.0}, 3.5);
  }
}

// Qt measures arc angles in sixteenths of a degree, with positive values anticlockwise. Clockwise
// runs from 150° with a span of −120° and ends at 30°; the other way runs from 30° to 150°. The
// arrow's tip is that end point on the circle of radius 9 about (12,12); clockwise this gives
// (19.79, 7.5).
void Turn(QPainter &p, bool clockwise)
{
  p.setPen(Ink(1.2));
  p.setBrush(kBlueFill);
  p.save();
  p.translate(12, 13);
  p.rotate(clockwise ? 20 : -20);
  p.drawRect(QRectF(-5, -4, 10, 8));
  p.restore();
  p.setPen(QPen(kRed, 1.6, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  const QRectF arc(3, 3, 18, 18);
  p.drawArc(arc, clockwise ? 150 * 16 : 30 * 16, clockwise ? -120 * 16 : 120 * 16);
  const double end = (clockwise ? 30 : 150) * std::numbers::pi / 180;
  const QPointF tip(12 + 9 * std::cos(end), 12 - 9 * std::sin(end));
  Arrow(p, {tip.x() + (clockwise ? -1.0 : 1.0), tip.y() - 2.5}, tip, 3.5);
}

// The vertical form turns the whole horizontal picture 90° about the icon's centre, by translating
// to (12,12), rotating and translating back.
void Mirror(QPainter &p, bool vertical)
{
  p.save();
  if (vertical) {
    p.translate(12, 12);
    p.rotate(90);
    p.translate(-12, -12);
  }
  p.setPen(QPen(kInk, 1, Qt::DashLine));
  p.drawLine(QPointF(12, 2), QPointF(12, 22));
  p.setPen(Ink(1.2));
  p.setBrush(kBlueFill);
  p.drawPolygon(QPolygonF({{10, 5}, {10, 19}, {3, 19}}));
  p.setBrush(kYellowFill);
  p.drawPolygon(QPolygonF({{14, 5}, {14, 19}, {21, 19}}));
  p.restore();
}

// A page in portrait with a blue box on it: where the layouts put the drawing.
void Layout(QPainter &p, QRectF box)
{
  // This is the same sheet as the New icon, so the layout icons match it.
  Page(p, QRectF(5, 2, 14, 20));
  p.setPen(Ink(1));
  p.setBrush(kBlueFill);
  p.drawRect(box);
}

// A hexagon with a tab on every side.
void TabbedHexagon(QPainter &p)
{
  p.save();
  p.translate(12, 12);
  // Each tab spans 6.2 to 9.7 from the centre before the next 60° turn. The tabs are drawn before
  // the hexagon, so its sides cover their inner ends.
  for (int i = 0; i < 6; ++i) {
    p.setBrush(kYellowFill);
    p.drawRect(QRectF(6.2, -3.5, 3.5, 7));
    p.rotate(60);
  }
  QPolygonF hexagon;
  // The vertices sit at −30° + 60°·i with radius 7.2, so each side's midpoint lies 7.2·cos 30° ≈
  // 6.24 from the centre, just past where the tabs begin.
  for (int i = 0; i < 6; ++i) {
    const double a = (i * 60 - 30) * std::numbers::pi / 180;
    hexagon << QPointF(7.2 * std::cos(a), 7.2 * std::sin(a));
  }
  p.setBrush(kBlueFill);
  p.drawPolygon(hexagon);
  p.restore();
}

// The net of a roof: a fan of faces in two colours about the apex.
void RoofNet(QPainter &p)
{
  const QPointF apex(4, 12);
  // Each face spans 2·16° = 32°. The five face centres sit at (i−2)·32°, that is −64° to 64°,
  // giving a 160° fan that opens right from the apex at (4,12) and reaches x = 22.
  constexpr double half = 16 * std::numbers::pi / 180, reach = 18;
  for (int i = 0; i < 5; ++i) {
    const double a = (i - 2) * 2 * half;
    p.setBrush(i % 2 == 0 ? kRed : kYellowFill);
    p.drawPolygon(QPolygonF({apex, apex + QPointF(reach * std::cos(a - half), reach * std::sin(a - half)),
                             apex + QPointF(reach * std::cos(a + half), reach * std::sin(a + half))}));
  }
}

// Each call gets a fresh painter from Picture, so any case that sets no brush draws with the
// painter's default brush.
void DrawCommand(QPainter &p, TDrawImage image)
{
  p.setPen(Ink(1.2));
  switch (image) {
  case TDrawImage::New:
    Page(p, QRectF(5, 2, 14, 20));
    break;
  case TDrawImage::Open:
    p.setBrush(kYellowFill);
    p.drawPolygon(QPolygonF({{2, 7}, {8, 7}, {10, 9}, {20, 9}, {20, 20}, {2, 20}}));
    p.setBrush(QColor(0xf8, 0xe6, 0xa8));
    p.drawPolygon(QPolygonF({{2, 20}, {6, 12}, {23, 12}, {20, 20}}));
    break;
  case TDrawImage::Save:
    p.setBrush(kBlueFill);
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(7, 3, 10, 7));
    p.setBrush(kInk);
    p.drawRect(QRectF(6, 14, 12, 7));
    break;
  case TDrawImage::Print:
    Page(p, QRectF(7, 2, 10, 9));
    p.setBrush(QColor(0xc8, 0xcc, 0xd4));
    p.drawRoundedRect(QRectF(2, 10, 20, 8), 2, 2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(6, 15, 12, 7));
    p.setPen(QPen(kGreen, 2));
    p.drawPoint(QPointF(19, 13));
    break;
  case TDrawImage::Copy:
    Page(p, QRectF(3, 2, 12, 15));
    // The second sheet is drawn after the first, so it overlaps the first.
    Page(p, QRectF(9, 7, 12, 15));
    break;
  case TDrawImage::Paste:
    p.setBrush(kYellowFill);
    p.drawRoundedRect(QRectF(3, 4, 14, 18), 2, 2);
    p.setBrush(QColor(0xa0, 0xa4, 0xac));
    p.drawRect(QRectF(7, 2, 6, 4));
    Page(p, QRectF(10, 9, 11, 13));
    break;
  case TDrawImage::Cut:
    p.drawLine(QPointF(7, 2), QPointF(15, 15));
    p.drawLine(QPointF(17, 2), QPointF(9, 15));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRed, 1.6));
    p.drawEllipse(QPointF(7, 18), 3.5, 3.5);
    p.drawEllipse(QPointF(17, 18), 3.5, 3.5);
    break;
  case TDrawImage::Undo: {
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath path(QPointF(6, 10));
    path.cubicTo(QPointF(12, 4), QPointF(22, 8), QPointF(18, 19));
    p.drawPath(path);
    // The head lands at (4,8), pointing up and left just past where the path starts.
    Arrow(p, {8, 12}, {4, 8}, 5);
    break;
  }
  case TDrawImage::Snap:
    p.setPen(QPen(kInk, 1));
    // This draws a 5×5 lattice of dots at 4, 8, …, 20, then a thick red U: the lower half of an
    // ellipse centred at y = 12, with two legs rising to y = 7.
    for (int x = 4; x <= 20; x += 4)
      for (int y = 4; y <= 20; y += 4)
        p.drawPoint(QPointF(x, y));
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 6, 10, 12), 180 * 16, 180 * 16);
    p.drawLine(QPointF(7, 12), QPointF(7, 7));
    p.drawLine(QPointF(17, 12), QPointF(17, 7));
    break;
  case TDrawImage::Grid:
    p.setPen(QPen(QColor(0x70, 0x90, 0xc0), 1));
    // This draws seven lines each way at 3, 6, …, 21, with the border drawn over the outermost
    // ones.
    for (int t = 3; t <= 21; t += 3) {
      p.drawLine(QPointF(t, 3), QPointF(t, 21));
      p.drawLine(QPointF(3, t), QPointF(21, t));
    }
    p.setPen(Ink(1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, 18, 18));
    break;
  case TDrawImage::Group:
    p.setPen(QPen(kInk, 1, Qt::DashLine));
    p.drawRect(QRectF(2, 2, 20, 20));
    p.setPen(Ink(1.2));
    p.setBrush(kBlueFill);
    p.drawRect(QRectF(5, 5, 8, 8));
    p.setBrush(kYellowFill);
    p.drawEllipse(QRectF(10, 10, 9, 9));
    break;
  case TDrawImage::UnGroup:
    p.setBrush(kBlueFill);
    p.drawRect(QRectF(2, 2, 9, 9));
    p.setBrush(kYellowFill);
    p.drawEllipse(QRectF(13, 13, 9, 9));
    p.setPen(QPen(kRed, 1.4, Qt::DashLine));
    p.drawLine(QPointF(20, 4), QPointF(4, 20));
    break;
  case TDrawImage::ToFront:
    Stack(p, true, 0);
    break;
  case TDrawImage::ToBack:
    Stack(p, false, 0);
    break;
  case TDrawImage::MoveBack:
    Stack(p, false, -1);
    break;
  case TDrawImage::MoveForward:
    Stack(p, true, 1);
    break;
  case TDrawImage::Rotate:
    Turn(p, false);
    break;
  case TDrawImage::RotateCW:
    Turn(p, true);
    break;
  case TDrawImage::HMirror:
    Mirror(p, false);
    break;
  case TDrawImage::VMirror:
    Mirror(p, true);
    break;
  case TDrawImage::LineStyle:
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawLine(QPointF(3, 5), QPointF(21, 5));
    // One dotted line is followed by solid lines of width 1, 2 and 3 at y = 11, 16 and 21.
    for (int w = 1; w <= 3; ++w) {
      p.setPen(QPen(kInk, w, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(3, 6 + 5 * w), QPointF(21, 6 + 5 * w));
    }
    break;
  case TDrawImage::LineEnd:
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    Arrow(p, {3, 8}, {21, 8}, 5);
    p.drawLine(QPointF(3, 17), QPointF(17, 17));
    p.setBrush(kInk);
    p.drawEllipse(QPointF(18, 17), 3, 3);
    break;
  case TDrawImage::Help:
    p.setBrush(kBlueFill);
    p.drawEllipse(QRectF(2, 2, 20, 20));
    p.setPen(kInk);
    {
      // The font is set inside its own block so the object does not outlive this case.
      QFont font("Liberation Sans");
      font.setPixelSize(16);
      font.setBold(true);
      p.setFont(font);
    }
    p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, "?");
    break;
  case TDrawImage::Colour: {
    const QColor colours[] = {kRed, kYellowFill, kGreen, kBlueFill};
    // i % 2 picks the column and i / 2 picks the row, so i = 3 gives the square at (12,12).
    for (int i = 0; i < 4; ++i) {
      p.setBrush(colours[i]);
      p.drawRect(QRectF(3 + 9 * (i % 2), 3 + 9 * (i / 2), 9, 9));
    }
    break;
  }
  case TDrawImage::Close:
    p.setPen(QPen(kRed, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(6, 6), QPointF(18, 18));
    p.drawLine(QPointF(18, 6), QPointF(6, 18));
    break;
  case TDrawImage::Portrait:
    Page(p, QRectF(6, 2, 12, 20));
    // Lines are drawn at y = 8, 11, 14 and 17; Landscape's lines run at 10 and 13.
    for (int y = 8; y <= 17; y += 3)
      p.drawLine(QPointF(9, y), QPointF(15, y));
    break;
  case TDrawImage::Landscape:
    Page(p, QRectF(2, 6, 20, 12));
    for (int y = 10; y <= 15; y += 3)
      p.drawLine(QPointF(5, y), QPointF(18, y));
    break;
  case TDrawImage::AsPlaced:
    Layout(p, QRectF(7, 5, 6, 5));
    break;
  case TDrawImage::Centre:
    Layout(p, QRectF(9, 9, 6, 6));
    p.setPen(QPen(kRed, 1, Qt::DotLine));
    p.drawLine(QPointF(12, 4), QPointF(12, 20));
    p.drawLine(QPointF(7, 12), QPointF(17, 12));
    break;
  case TDrawImage::FitToPage:
    Layout(p, QRectF(7, 7, 10, 10));
    p.setPen(QPen(kRed, 1.2, Qt::SolidLine, Qt::RoundCap));
    // Both arrows start at the centre and end at the box's corners (8,8) and (16,16), just inside
    // (7,7)–(17,17).
    Arrow(p, {12, 12}, {8, 8}, 2.5);
    Arrow(p, {12, 12}, {16, 16}, 2.5);
    break;
  case TDrawImage::RegularPolygon:
    TabbedHexagon(p);
    break;
  case TDrawImage::RoundaboutTop:
    RoofNet(p);
    break;
  }
}

// The pen and brush are reset first because NamedCursor calls this after drawing its cross and its
// translucent backing. Tool numbers without a case draw nothing, which leaves a transparent
// picture.
void DrawTool(QPainter &p, int32_t tool)
{
  p.setPen(Ink());
  p.setBrush(Qt::NoBrush);
  switch (tool) {
  case 0:
    p.setPen(Ink(1.1));
    p.setBrush(kPaper);
    p.drawPolygon(QPolygonF({{6, 2}, {6, 19}, {10, 15}, {13, 22}, {16, 21}, {13, 14}, {19, 14}}));
    break;
  case 1: {
    const QPolygonF shape({{4, 8}, {12, 3}, {21, 9}, {17, 21}, {6, 19}});
    p.setBrush(kBlueFill);
    p.drawPolygon(shape);
    // A node square marks every vertex of the filled polygon.
    for (const QPointF &q : shape)
      NodeSquare(p, q);
    break;
  }
  case 2:
    p.setBrush(kBlueFill);
    p.drawRect(QRectF(3, 6, 18, 13));
    break;
  case 3:
    p.setBrush(kBlueFill);
    p.drawEllipse(QRectF(3, 3, 18, 18));
    break;
  case 4:
    // This is tool 4, the one kCursorNames gives to ZOOM.
    p.setPen(Ink(1.6));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(3, 3, 13, 13));
    p.setPen(QPen(kInk, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15), QPointF(21, 21));
    p.setPen(Ink(1.4));
    p.drawLine(QPointF(6.5, 9.5), QPointF(12.5, 9.5));
    p.drawLine(QPointF(9.5, 6.5), QPointF(9.5, 12.5));
    break;
  // Tool 5 (NODE) draws a cubic curve with dotted arms to its control points, plus squares at both
  // ends and at both control points.
  case 5: {
    QPainterPath path(QPointF(3, 19));
    path.cubicTo(QPointF(6, 3), QPointF(16, 22), QPointF(21, 5));
    p.drawPath(path);
    p.setPen(QPen(kInk, 1, Qt::DotLine));
    p.drawLine(QPointF(3, 19), QPointF(6, 3));
    p.drawLine(QPointF(21, 5), QPointF(16, 22));
    for (QPointF q : {QPointF(3, 19), QPointF(6, 3), QPointF(16, 22), QPointF(21, 5)})
      NodeSquare(p, q);
    break;
  }
  case 6: {
    const QPolygonF shape({{3, 19}, {8, 6}, {14, 17}, {21, 4}});
    p.drawPolyline(shape);
    for (const QPointF &q : shape)
      NodeSquare(p, q);
    break;
  }
  case 7:
    p.setPen(Ink(2));
    p.drawLine(QPointF(4, 20), QPointF(20, 4));
    break;
  case 8: {
    p.setPen(Ink(2));
    QPainterPath path(QPointF(3, 19));
    path.cubicTo(QPointF(8, 2), QPointF(14, 24), QPointF(21, 5));
    p.drawPath(path);
    break;
  }
  case 9: {
    QFont font("Liberation Serif");
    font.setPixelSize(22);
    font.setBold(true);
    p.setFont(font);
    p.setPen(kInk);
    p.drawText(QRectF(0, 0, 24, 24), Qt::AlignCenter, "A");
    break;
  }
  case 11:
    p.setPen(Ink(2));
    Arrow(p, {4, 20}, {20, 4}, 6);
    break;
  case 12:
    p.setPen(Ink(2));
    SineWave(p, QRectF(2, 5, 20, 14));
    break;
  case 13: {
    QPainterPath ring;
    ring.moveTo(3, 21);
    // Both arcs are centred at (21,21). The outer arc has radius 18 and sweeps −90° from (3,21) to
    // (21,3); after the line down to (21,11), the inner arc of radius 10 sweeps back to (11,21).
    // Closing the path gives a quarter ring in the lower right.
    ring.arcTo(QRectF(3, 3, 36, 36), 180, -90);
    ring.lineTo(21, 11);
    ring.arcTo(QRectF(11, 11, 20, 20), 90, 90);
    ring.closeSubpath();
    p.setBrush(kYellowFill);
    p.drawPath(ring);
    break;
  }
  case 16:
    p.setPen(QPen(kInk, 1));
    for (int t = 3; t <= 21; t += 3) {
      p.drawLine(QPointF(t, 3), QPointF(t, 21));
      p.drawLine(QPointF(3, t), QPointF(21, t));
    }
    // Red lines are drawn over the middle line of the seven each way, at 12.
    p.setPen(QPen(kRed, 1.5));
    p.drawLine(QPointF(12, 3), QPointF(12, 21));
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    break;
  case 17:
    p.setBrush(kYellowFill);
    p.drawRect(QRectF(2, 7, 20, 10));
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(2, 9), QPointF(22, 9));
    p.drawLine(QPointF(2, 15), QPointF(22, 15));
    break;
  case 19:
    p.setPen(Ink(1.2));
    p.save();
    // The dropper is drawn upright about the origin, then turned 45° about the icon's centre.
    p.translate(12, 12);
    p.rotate(45);
    p.setBrush(kInk);
    p.drawRoundedRect(QRectF(-3.5, -11, 7, 6), 2, 2);
    p.drawRect(QRectF(-4.5, -5.5, 9, 2));
    p.setBrush(kBlueFill);
    p.drawPolygon(QPolygonF({{-2.5, -3.5}, {2.5, -3.5}, {1.5, 8}, {0, 11}, {-1.5, 8}}));
    p.restore();
    break;
  default:
    break;
  }
}

template <class F> QPixmap Picture(int size, F draw)
{
  // Filling with transparent lets unpainted parts show whatever lies behind the button or cursor.
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  draw(p);
  return pixmap;
}

}  // namespace

// This table maps each cursor name to the DrawTool number whose picture the cursor carries;
// NamedCursor searches it for an exact, case-sensitive match.
const TCursorName kCursorNames[15] = {
    {"POLY", 1},  {"SQUARE", 2},     {"CIRCLE", 3}, {"NODE", 5},     {"POLYLINE", 6},
    {"LINE", 7},  {"BEZIER", 8},     {"TEXT", 9},   {"DROPPER", 19}, {"SINE", 12},
    {"TUBE", 13}, {"LINEARROW", 11}, {"GRID", 16},  {"STTUBE", 17},  {"ZOOM", 4},
};

QIcon DrawImageIcon(TDrawImage Image)
{
  return QIcon(Picture(kIconSize, [Image](QPainter &p) { DrawCommand(p, Image); }));
}

QIcon ToolIcon(int32_t Tool)
{
  return QIcon(Picture(kIconSize, [Tool](QPainter &p) { DrawTool(p, Tool); }));
}

QCursor NamedCursor(const QString &Name)
{
  // A full scan keeps the last entry that matches the name.
  const TCursorName *found = nullptr;
  for (const TCursorName &entry : kCursorNames)
    if (Name == entry.Name)
      found = &entry;
  if (!found)
    return QCursor(Qt::ArrowCursor);
  // The cross spans pixels 0 to 2·hot+1 = 15, with its lines at 7.5 so that a one-pixel line
  // covers row and column 7 exactly. The white 3-pixel pass goes under the black 1-pixel pass, so
  // the cross shows on any background.
  constexpr int hot = 7;
  const QPixmap pixmap = Picture(kCursorSize, [tool = found->Tool](QPainter &p) {
    for (const auto &[colour, width] : {std::pair{Qt::white, 3.0}, std::pair{Qt::black, 1.0}}) {
      p.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
      p.drawLine(QPointF(hot + 0.5, 0), QPointF(hot + 0.5, 2 * hot + 1));
      p.drawLine(QPointF(0, hot + 0.5), QPointF(2 * hot + 1, hot + 0.5));
    }
    // The tool's 24 units, scaled by 0.8, cover 19.2 pixels starting at (12,12), which stays
    // inside the 32-pixel cursor and clear of the cross. The rounded backing has alpha 200, so the
    // drawing beneath shows faintly.
    p.translate(12, 12);
    p.scale(0.8, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawRoundedRect(QRectF(0, 0, 24, 24), 4, 4);
    DrawTool(p, tool);
  });
  // The hot spot is the centre of the cross.
  return QCursor(pixmap, hot, hot);
}
