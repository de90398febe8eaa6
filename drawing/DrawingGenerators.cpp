/*
 * Adds generated shapes to the drawing: a regular polygon, a regular polygon with a rectangular
 * tab on each side, and a fan of triangular faces with tabs and a closing flap. Each builder
 * returns before StartEdit when N < 3, so no undo step is opened. Otherwise the new shape, or a
 * group holding the pieces, is appended and made the only selection.
 */
#include "drawing/Drawing.h"

#include "drawing/ShapeGeometry.h"

#include <cmath>

namespace {

// Corner i of a regular polygon lies at the angle i g - g / 2, g being the angle of one side.
TMMArray RegularPolygonPoints(int n, float cx, float cy, float r)
{
  // 6.2831855f is 2 pi as a float. With n = 4, g is a quarter turn and the corners fall at -45,
  // 45, 135 and 225 degrees, so the side from corner 0 to corner 1 stands upright on the right.
  const float g = 6.2831855f / float(n), h = g / 2;
  TMMArray points;
  for (int i = 0; i < n; ++i) {
    const float a = float(i) * g - h;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return points;
}

TMMArray Transformed(const TMMArray &points, const TAffineMatrix &m)
{
  TMMArray result;
  for (const TMMPoint &p : points)
    result.push_back(TransformMMPoint(p, m));
  return result;
}

std::unique_ptr<TPolygon> Outline(int32_t kind, TMMArray points, double scale)
{
  auto shape = std::make_unique<TPolygon>();
  shape->Kind = kind;
  shape->Points = std::move(points);
  shape->UpdateBounds(scale);
  return shape;
}

std::unique_ptr<TPolygon> NewGroup()
{
  auto group = std::make_unique<TPolygon>();
  group->Kind = skGroup;
  return group;
}

// A rectangle Depth deep standing to the right of the upright side from First to Last.
TMMArray TabPoints(const TMMPoint &First, const TMMPoint &Last, float Depth)
{
  return {First, {First.X + Depth, First.Y}, {Last.X + Depth, Last.Y}, Last};
}

}  // namespace

void TDrawing::AddRegularPolygon(int N, float CX, float CY, float R)
{
  if (N < 3)
    return;
  StartEdit(uaAddObject);
  SelectOnly(&Append(Outline(skPolygon, RegularPolygonPoints(N, CX, CY, R), Scale)));
  // The centre is kept so that RotateSelectionAboutCentre turns the new shape about it.
  CentreX = CX;
  CentreY = CY;
}

void TDrawing::AddTabbedPolygon(int N, float CX, float CY, float R, float T)
{
  if (N < 3)
    return;
  StartEdit(uaAddObject);
  const float g = 6.2831855f / float(N), h = g / 2;
  // v0 and v1 are corners 0 and 1. The tab is built once on that upright side, outward since both
  // points lie right of CX, and is then turned by each side's angle to give one tab per side.
  const TMMPoint v0{CX + R * std::cos(h), CY - R * std::sin(h)}, v1{CX + R * std::cos(h), CY + R * std::sin(h)};
  const TMMArray tab = TabPoints(v1, v0, T);
  auto group = NewGroup();
  group->AddChild(Outline(skPolygon, RegularPolygonPoints(N, CX, CY, R), Scale), Scale);
  for (int r = 0; r < N; ++r)
    group->AddChild(Outline(skPolygon, Transformed(tab, RotationMatrixRad(CX, CY, float(r) * g)), Scale), Scale);
  SelectOnly(&Append(std::move(group)));
  CentreX = CX;
  CentreY = CY;
}

void TDrawing::AddRoundaboutTop(int N, TColor Colour1, float CX, float CY, float S, float T, TColor Colour2,
                                bool ColourTabs)
{
  if (N < 3)
    return;
  const float pi = 3.1415927f;
  const float a = (S * 0.5f) / std::tan(pi / float(N));  // centre of the base to the middle of a side
  const float s = a / std::cos(pi / 6);                  // slant height of a face
  const float phi = std::atan((S * 0.5f) / s);           // half the angle of a face at the apex
  const float e = s / std::cos(phi);                     // slanting edge of a face
  const TMMPoint o{CX, CY}, pa{CX + e * std::cos(phi), CY - e * std::sin(phi)},
      pb{CX + e * std::cos(phi), CY + e * std::sin(phi)};
  const TMMArray face{o, pa, pb}, tab = TabPoints(pa, pb, T);
  StartEdit(uaAddObject);
  auto group = NewGroup();
  for (int i = 0; i < N; ++i) {
    // Each face is turned by its own opening angle 2 phi, so the faces lie edge to edge around the
    // apex and alternate colours. For N = 6 and S = 10: a = 8.66, s = 10, phi = 26.57 degrees and
    // e = 11.18.
    const TAffineMatrix turn = RotationMatrixRad(CX, CY, 2 * phi * float(i));
    const TColor colour = i % 2 == 0 ? Colour1 : Colour2;
    auto faceShape = Outline(skPolygon, Transformed(face, turn), Scale);
    faceShape->Brush.SetColor(colour);
    group->AddChild(std::move(faceShape), Scale);
    auto tabShape = Outline(skPolygon, Transformed(tab, turn), Scale);
    if (ColourTabs)
      tabShape->Brush.SetColor(colour);
    group->AddChild(std::move(tabShape), Scale);
  }
  // flap lies a further phi beyond pa. The open line o, flap, pa therefore outlines a wedge half a
  // face wide, next to the first face.
  const TMMPoint flap{CX + e * std::cos(2 * phi), CY - e * std::sin(2 * phi)};
  group->AddChild(Outline(skPolyline, {o, flap, pa}, Scale), Scale);
  SelectOnly(&Append(std::move(group)));
}

double RoundaboutBaseRadius(int N, double S)
{
  // The circumradius of a regular N-sided base with side S; N = 6 and S = 10 give 10.
  return (S * 0.5) / std::sin(M_PI / N);
}
