#pragma once

#include "platform/gdi/Canvas.h"
#include "platform/gdi/GdiGeometry.h"
#include "platform/gdi/GdiObjects.h"

#include <QString>

#include <array>
#include <memory>
#include <vector>

// Shape coordinates: millimetres, X to the right and Y down from the page's top-left corner.
struct TMMPoint {
  float X = 0;
  float Y = 0;
  friend bool operator==(const TMMPoint &, const TMMPoint &) = default;
};
using TMMArray = std::vector<TMMPoint>;

struct TMMRect {
  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
  friend bool operator==(const TMMRect &, const TMMRect &) = default;
};

// Shape kinds: how the points are drawn. Any other value draws as a polygon.
enum : int32_t {
  skPolygon = 1,
  skRectangle = 2,
  skEllipse = 3,
  skPolyline = 6,
  skLine = 7,
  skCurve = 8,
  skText = 9,
  skGroup = 10,
  skTubeBend = 13,
  skOpenChain = 14,
  skClosedChain = 15,
  skGraphPaper = 16,
  skTubeH = 17,
  skTubeV = 18,
  skClosedChainConverted = 20,
  skFilledOpenChain = 21,
  skOpenPolygon = 22,
};

// Line ends of open shapes.
enum : uint8_t { leNone = 0, leArrow = 1, leDot = 2, leArrowThreeQuarter = 3, leArrowHalf = 4 };

// The sizing handles around Bounds, clockwise from the top-left; the editor's mouse handling
// relies on these numbers.
enum : int { hTopLeft, hTop, hTopRight, hRight, hBottomRight, hBottom, hBottomLeft, hLeft, kHandleCount };

// One object of a drawing, of the shape library or of the clipboard. Scales are device pixels per
// millimetre; offsets (the scroll position, the origin of a printout) are subtracted from every
// scaled coordinate.
class TBasePolygon {
public:
  TBasePolygon();
  virtual ~TBasePolygon() = default;

  TMMArray Points;
  TRect Bounds;  // device pixels at the document's scale, not scrolled
  int32_t Kind = 0;
  TPen Pen;
  TBrush Brush;
  QString Text;
  TFont Font;  // text: face, size, style, colour and angle; graph paper: spacing and major lines
  TMMRect MMBounds;
  std::array<TRect, kHandleCount> Handles{};
  int32_t SelectedNode = -1;

  // Errors are reported to the draw-error collector, never passed on.
  virtual void Draw(TCanvas &Canvas, double Scale, int32_t OffsetX, int32_t OffsetY) = 0;
  // The node marks of node-editing mode.
  virtual void DrawNodes(TCanvas &Canvas, double Scale, int32_t OffsetX, int32_t OffsetY) = 0;
  // Copies everything but SelectedNode.
  virtual void Assign(const TBasePolygon &Source);

  void UpdateBounds(double Scale);
  void UpdateHandles();
  // (Trunc(x * Scale) - OffsetX, Trunc(y * Scale) - OffsetY) for every point.
  TPointArray GetDevicePoints(int32_t OffsetX, int32_t OffsetY, double Scale) const;
  // With three or more points the winding polygon region of the device points, otherwise Bounds
  // shifted by the offset.
  bool ContainsPoint(int32_t X, int32_t Y, int32_t OffsetX, int32_t OffsetY, double Scale) const;
  void DrawHandles(TCanvas &Canvas, int32_t OffsetX, int32_t OffsetY) const;

  // Out-of-range indexes read a zero point and write nothing.
  TMMPoint GetPoint(int Index) const;
  void SetPoint(int Index, TMMPoint P);
  // Keeps the leading points.
  void SetPointCount(int Count);
  int PointCount() const { return int(Points.size()); }
  // An empty rectangle for an index out of range.
  TRect GetHandleRect(int Index) const;
  void SetFont(const TFont &AFont) { Font = AFont; }
  // Closing an open chain (14 to 15) first puts its last point on its first.
  void SetKind(int32_t AKind);

  // The ellipse for kind 3, the corners otherwise; the boxes follow the points.
  void SetFromRect(const TMMRect &R, double Scale);
  void SetCornerPoints(const TMMRect &R, double Scale);
  void SetSinePoints(const TMMRect &R, double Scale);
  void SetTubeBendPoints(const TMMRect &R, double Scale);
  // MMBounds := R and Bounds from it, whatever the points.
  void SetBoundsFromRect(const TMMRect &R, double Scale);
};

class TPolygon : public TBasePolygon {
public:
  TPolygon();

  std::vector<std::unique_ptr<TPolygon>> Children;  // groups only, one level deep
  uint8_t LineEnd = leNone;

  void Draw(TCanvas &Canvas, double Scale, int32_t OffsetX, int32_t OffsetY) override;
  void DrawNodes(TCanvas &Canvas, double Scale, int32_t OffsetX, int32_t OffsetY) override;
  // Copies LineEnd, appends a copy of each child of Source to Children, then the base fields.
  void Assign(const TBasePolygon &Source) override;

  void ClearChildren() { Children.clear(); }
  int ChildCount() const { return int(Children.size()); }
  // Every child's boxes when All, else only those of ellipse and text children.
  void UpdateChildBounds(bool All, double Scale);

  // Geometry of shapes and groups (ShapeGeometry.cpp); distances in millimetres.
  void MoveBy(double DX, double DY, double Scale);
  // Moves the children; only ellipse and text children get new boxes, the group's own box is
  // shifted.
  void MoveGroupBy(double DX, double DY, double Scale);
  // A group hands over its children (TakeChildren); any other shape becomes a child. The box
  // grows by the shape's box.
  void AddChild(std::unique_ptr<TPolygon> Shape, double Scale);
  // Moves every child of Group to the end of Children; Group is left empty.
  void TakeChildren(TPolygon &Group, double Scale);
  // A clear brush for clNone, else the colour, on every child.
  void SetChildFill(TColor Colour);
};

// (Round(x * Scale) - OffsetX, Round(y * Scale) - OffsetY): the placing of boxes, markers and
// text anchors.
TPoint DevicePoint(double x, double y, int32_t OffsetX, int32_t OffsetY, double Scale);

// The drawing for printers and metafiles: pen widths count in 1/144 inch and texts have their
// nominal point size at the canvas's resolution.
void DrawShapeScaled(TPolygon &Shape, TCanvas &Canvas, double Scale, int32_t OffsetX, int32_t OffsetY);

// The three corners of the arrow head at the last of the device points, pointing along the last
// segment. Needs two points.
std::array<TPoint, 3> MakeArrowHead(const TPointArray &Points, uint8_t LineEnd, double Scale);

// The logical height of a text's font on a screen of the given resolution at Scale: the font has
// its point size at BaseScale, at most kMaxTextShapeSize.
int32_t ScreenFontHeight(int32_t FontSize, double Scale, int LogPixelsY);

// Text lines split at carriage returns, the first at S and each next one a line height further
// along the direction from S to D; the font's escapement turns the characters.
void DrawRotatedText(TCanvas &Canvas, const TFont &Font, TPoint S, const QString &Text, double Scale, TPoint D);

using TShapeList = std::vector<std::unique_ptr<TPolygon>>;
