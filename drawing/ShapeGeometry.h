#pragma once

#include "drawing/Polygons.h"

#include <array>

// An affine map in row order (a, b, c, d, e, f, 0, 0, 1): (x, y) goes to
// (a x + b y + c, d x + e y + f).
using TAffineMatrix = std::array<float, 9>;

// Rotation about (CX, CY); in device coordinates, whose Y axis points down, a positive angle turns
// clockwise on the screen.
TAffineMatrix RotationMatrix(float CX, float CY, double Degrees);
TAffineMatrix RotationMatrixRad(float CX, float CY, double Radians);
TAffineMatrix RotationAboutPoint(TPoint Centre, double Degrees);
// Scaling about (CX, CY).
TAffineMatrix ScaleMatrix(float SX, float SY, float CX, float CY);
// The scaling that carries the box Src onto Dst about the edges they share (within 0.01 mm); a
// source side shorter than 0.0001 counts as 1.
TAffineMatrix RectMapMatrix(const TMMRect &Src, const TMMRect &Dst);

TMMPoint TransformMMPoint(const TMMPoint &P, const TAffineMatrix &M);
// Rounded to the nearest pixel.
TPoint TransformPoint(const TPoint &P, const TAffineMatrix &M);

// The union of A and B in which a line's box (zero height, else zero width) counts one pixel
// thick; a box with no area otherwise takes no part.
void UnionBounds(TRect &R, const TRect &A, const TRect &B);

// Recursively over the children.
void SetPenStyleWidth(TPolygon &Shape, TPenStyle Style, int32_t Width);
void SetPenStyleAll(TPolygon &Shape, TPenStyle Style);
// A solid pen of the colour.
void SetPenColourAll(TPolygon &Shape, TColor Colour);
// Frees the text children of a group; the others keep their order.
void RemoveGroupLabels(TPolygon &Group);

// R is the box dragged by a sizing handle, in view pixels; the edge that stayed where it was
// stays exactly. A lone text keeps its points (texts are never stretched), a text in a group
// moves its anchor.
void ResizeShape(TPolygon &Shape, const TRect &R, int32_t OffsetX, int32_t OffsetY, double Scale);
void ResizeGroup(TPolygon &Group, const TRect &R, int32_t OffsetX, int32_t OffsetY, double Scale);

// A text moves only its anchor and keeps the size of its box; boxes follow.
void TransformShape(TPolygon &Shape, const TAffineMatrix &M, double Scale);
// Every child as TransformShape; the group's own box stays.
void TransformGroup(TPolygon &Group, const TAffineMatrix &M, double Scale);
// Every point, and a text's font turned by Angle degrees; the boxes are the caller's.
void TransformShapeAngle(TPolygon &Shape, const TAffineMatrix &M, double Angle);
// About the centre of MMBounds, or a point; the boxes are the caller's.
void RotateShape(TPolygon &Shape, double Angle);
void RotateShapeAbout(TPolygon &Shape, float CX, float CY, double Angle);
// Ellipse and text children get new boxes at once, the others at the next rescale.
void RotateGroup(TPolygon &Group, double Scale, double Angle);
void RotateGroupAbout(TPolygon &Group, double Scale, float CX, float CY, double Angle);
// The box of all the children's points; a group without points keeps its box.
void UpdateGroupBounds(TPolygon &Group, double Scale);
// About the centre line of the shape's box, which therefore stays; a text in a group keeps its
// reading direction.
void MirrorShape(TPolygon &Shape, bool Vertical, double Scale);

// Polygons inscribed in the box: a hexagon starts at 30 degrees, any other at 0; a star's
// odd-numbered points lie at half the radii.
void MakeRegularPolygon(TPolygon &Shape, int Sides);
void MakeStarPolygon(TPolygon &Shape, int Points);
// Every side becomes a straight curve segment with its control points at its middle. Needs two
// points; false and no change otherwise.
bool PolygonToCurve(TPolygon &Shape, bool Closed);
// Keeps the anchors.
void CurveToPolygon(TPolygon &Shape, bool Closed);

// Within four view pixels in each direction.
bool IsNearPoint(const TMMPoint &A, const TMMPoint &B, double Scale);
// The first point near P, -1 none; a tube bend's duplicate points answer for their originals.
int NodeAt(const TPolygon &Shape, const TMMPoint &P, double Scale);
// The selected node; a rectangle becomes a polygon.
void DeletePolyNode(TPolygon &Shape);
// The selected anchor with its control points.
void DeleteCurveNode(TPolygon &Shape);
// The midpoint of the side after Index becomes the selected node; a line becomes a polyline and
// a rectangle a polygon. Does nothing unless Index is a point.
void InsertPolyNode(TPolygon &Shape, int Index);
// A new anchor halfway to the next anchor (after the last anchor, to the first point); a single
// curve becomes an open chain. Does nothing unless Index is an anchor.
void InsertCurveNode(TPolygon &Shape, int Index);
bool IsCurveAnchor(const TPolygon &Shape, int Index);
