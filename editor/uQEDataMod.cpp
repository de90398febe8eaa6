/*
 * Draws the editor's toolbar icons with QPainter instead of loading image files. Each entry of
 * Drawings paints one picture onto a 24 x 24 transparent pixmap prepared by Drawn. The entries are
 * built from small shared shapes such as Sheet, Lines, Tick, Cross and Arrow. The constructor
 * turns the entries into icons in array order, so each TButton value indexes its own picture.
 */
#include "editor/uQEDataMod.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

// Each pixmap's side in pixels; the shapes below use coordinates from 0 to 24.
constexpr int Size = 24;
const QColor Ink(0x2b, 0x4a, 0x7a);
const QColor Paper(0xfd, 0xfd, 0xf6);
const QColor Green(0x2e, 0x8b, 0x3a);
const QColor Red(0xc4, 0x2b, 0x1c);
const QColor Folder(0xe8, 0xb8, 0x4a);

using TDraw = std::function<void(QPainter &)>;

QIcon Drawn(const TDraw &draw)
{
  // Each icon gets its own painter, so pens, brushes and transforms set by one drawing never carry
  // into the next.
  QPixmap pixmap(Size, Size);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // Default outline for every shape; drawings that need a thicker or coloured stroke replace it.
  painter.setPen(QPen(Ink, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  draw(painter);
  // Painting is finished before the pixmap is copied into the icon.
  painter.end();
  return QIcon(pixmap);
}

void Sheet(QPainter &p)
{
  QPainterPath path;
  // A page with its top-right corner cut from (14, 2.5) to (19, 7.5); the polyline below draws the
  // fold.
  path.moveTo(5, 2.5);
  path.lineTo(14, 2.5);
  path.lineTo(19, 7.5);
  path.lineTo(19, 21.5);
  path.lineTo(5, 21.5);
  path.closeSubpath();
  p.setBrush(Paper);
  p.drawPath(path);
  p.drawPolyline(QPolygonF({{14, 2.5}, {14, 7.5}, {19, 7.5}}));
}

void Lines(QPainter &p, double left, double right)
{
  for (double y : {11.5, 14.5, 17.5})
    p.drawLine(QPointF(left, y), QPointF(right, y));
}

void Tick(QPainter &p, const QColor &colour, double scale = 1.0, QPointF at = {})
{
  // Both the pen width and the points scale about the origin, then shift by at. With the defaults
  // the tick spans 4 to 20 across and 5.5 to 18 down.
  p.setPen(QPen(colour, 2.6 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(
      QPolygonF({at + QPointF(4, 12) * scale, at + QPointF(9.5, 18) * scale, at + QPointF(20, 5.5) * scale}));
}

void Cross(QPainter &p, const QColor &colour, QRectF box)
{
  p.setPen(QPen(colour, 2.6, Qt::SolidLine, Qt::RoundCap));
  // The box is x, y, width, height, so {6, 6, 12, 12} crosses from (6, 6) to (18, 18).
  p.drawLine(box.topLeft(), box.bottomRight());
  p.drawLine(box.topRight(), box.bottomLeft());
}

void Arrow(QPainter &p, double angle)
{
  // The arrow is drawn pointing up about the centre, and the rotation gives the other directions:
  // 0 up, 180 down, -90 left, 90 right.
  p.translate(12, 12);
  p.rotate(angle);
  p.setBrush(QColor(0x3d, 0x7b, 0xc4));
  p.drawPolygon(QPolygonF({{0, -9}, {8, 0}, {3, 0}, {3, 8}, {-3, 8}, {-3, 0}, {-8, 0}}));
}

void Picture(QPainter &p)
{
  p.setBrush(QColor(0xd6, 0xea, 0xfb));
  p.drawRect(QRectF(2.5, 4.5, 15, 12));
  p.setBrush(QColor(0x5c, 0xa0, 0x4a));
  p.drawPolygon(QPolygonF({{3, 16}, {8, 10}, {12, 14}, {14, 12}, {17, 16}}));
  p.setBrush(QColor(0xf2, 0xc1, 0x2e));
  p.drawEllipse(QPointF(13.5, 8), 1.6, 1.6);
}

void Printer(QPainter &p)
{
  p.setBrush(Paper);
  p.drawRect(QRectF(7, 3, 10, 6));
  p.setBrush(QColor(0xb8, 0xc4, 0xd4));
  p.drawRoundedRect(QRectF(3, 9, 18, 8), 2, 2);
  p.setBrush(Paper);
  p.drawRect(QRectF(7, 14, 10, 7));
  Lines(p, 9, 15);
}

void Pencil(QPainter &p)
{
  // Rotating 45 degrees about the centre makes the body lean, and the tip at (0, 9) lands at about
  // (-6.4, 6.4), to the lower left. The transform is not undone.
  p.translate(12, 12);
  p.rotate(45);
  p.setBrush(QColor(0xf2, 0xc1, 0x2e));
  p.drawRect(QRectF(-2.5, -10, 5, 14));
  p.setBrush(QColor(0xe6, 0xc9, 0x9a));
  p.drawPolygon(QPolygonF({{-2.5, 4}, {2.5, 4}, {0, 9}}));
}

void Magnifier(QPainter &p)
{
  p.setBrush(QColor(0xd6, 0xea, 0xfb));
  p.drawEllipse(QPointF(10, 10), 6.5, 6.5);
  p.setPen(QPen(Ink, 3.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(15, 15), QPointF(21, 21));
}

// The order must follow TButton, because the constructor appends icons in this order and Button
// looks them up by place. The array size is ButtonCount, so an extra entry fails to compile. A
// missing one leaves an empty std::function, which throws std::bad_function_call when called.
const TDraw Drawings[TQEDataMod::ButtonCount] = {
    [](QPainter &p) {  // Open
      p.setBrush(Folder.darker(115));
      p.drawRect(QRectF(2.5, 5.5, 8, 3));
      p.drawRect(QRectF(2.5, 7.5, 19, 13));
      p.setBrush(Folder);
      p.drawPolygon(QPolygonF({{5, 11}, {23, 11}, {20.5, 20.5}, {2.5, 20.5}}));
    },
    [](QPainter &p) {  // Save
      p.setBrush(QColor(0x3d, 0x7b, 0xc4));
      p.drawRoundedRect(QRectF(3, 3, 18, 18), 2, 2);
      p.setBrush(Paper);
      p.drawRect(QRectF(6.5, 3, 11, 7));
      p.setBrush(QColor(0xb8, 0xc4, 0xd4));
      p.drawRect(QRectF(7, 14, 10, 7));
    },
    [](QPainter &p) {  // New
      Sheet(p);
      p.setPen(QPen(Green, 2.4, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(QPointF(12, 11), QPointF(12, 19));
      p.drawLine(QPointF(8, 15), QPointF(16, 15));
    },
    [](QPainter &p) {  // Edit
      Sheet(p);
      Lines(p, 7.5, 12);
      // Drawn last, because Pencil leaves the painter translated and rotated.
      Pencil(p);
    },
    [](QPainter &p) { Tick(p, Green); },  // Update
    [](QPainter &p) {
      // A 12-pixel cross centred at (12, 12).
      Cross(p, Red, {6, 6, 12, 12});
    },                 // Cancel
    [](QPainter &p) {  // Preview
      Sheet(p);
      Lines(p, 7.5, 16.5);
      p.setBrush(QColor(0x3d, 0x7b, 0xc4));
      p.drawEllipse(QPointF(8.5, 6.5), 1.8, 1.8);
    },
    [](QPainter &p) { Printer(p); },     // Print
    [](QPainter &p) { Arrow(p, 0); },    // Up
    [](QPainter &p) { Arrow(p, 180); },  // Down
    [](QPainter &p) { Arrow(p, -90); },  // Previous
    [](QPainter &p) { Arrow(p, 90); },   // Next
    [](QPainter &p) {                    // Close
      p.setBrush(QColor(0xf4, 0xd7, 0xd3));
      p.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
      // A smaller 8-pixel cross inside the pink rounded square.
      Cross(p, Red, {8, 8, 8, 8});
    },
    [](QPainter &p) { Magnifier(p); },  // Zoom
    [](QPainter &p) {                   // Delete
      p.setBrush(QColor(0xb8, 0xc4, 0xd4));
      p.drawRect(QRectF(6, 7, 12, 14));
      p.drawLine(QPointF(4, 6.5), QPointF(20, 6.5));
      p.drawRect(QRectF(9.5, 3.5, 5, 3));
      // Three slats on the bin's body.
      for (double x : {9.5, 12.0, 14.5})
        p.drawLine(QPointF(x, 10), QPointF(x, 18));
    },
    [](QPainter &p) {  // Add picture
      Picture(p);
      p.setPen(QPen(Green, 2.6, Qt::SolidLine, Qt::RoundCap));
      // A green plus centred at (19, 18), overlapping the picture's lower-right corner.
      p.drawLine(QPointF(19, 14), QPointF(19, 22));
      p.drawLine(QPointF(15, 18), QPointF(23, 18));
    },
    [](QPainter &p) {  // Clear picture
      Picture(p);
      // A red cross over the same corner where Add picture has its plus.
      Cross(p, Red, {15.5, 14.5, 6.5, 6.5});
    },
};

}  // namespace

TQEDataMod::TQEDataMod()
{
  // One icon for each Drawings entry, so FButtons24 holds ButtonCount icons.
  for (const TDraw &draw : Drawings)
    FButtons24 << Drawn(draw);
}
