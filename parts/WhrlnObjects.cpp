/*
 * Builds immediate-mode OpenGL geometry for several parts: a frustum and a cube whose walls also
 * show from inside, a slab with rounded ends, a round base or ring, an arched panel, a cone-shaped
 * canopy in two alternating colours, a grooved pulley and a panel with a fixed curved outline.
 * Each BuildList draws its main faces textured, with coordinates derived from the geometry, and
 * its other faces untextured in a colour. TColourMode sets that colour for one scope and restores
 * the saved state at scope end. TSavedMatrix brackets the scales that let some parts be modelled
 * at unit size. Sizes that would divide by zero, and arcs that cannot be formed, end the build
 * without drawing.
 */
#include "parts/WhrlnObjects.h"

#include "parts/PartConventions.h"
#include "platform/scene/XOpenGL.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

float Radians(float Degrees)
{
  return Degrees * Pi / 180.0f;
}

// The texture coordinate must come before the vertex, because GL attaches the current coordinate
// to each vertex as it is issued.
void TexVertex(float S, float T, const TAffineVector &P)
{
  xgl::TexCoord2f(S, T);
  xgl::Vertex3(P);
}

// Saves the enable and lighting state and draws untextured faces in Colour, the colour material
// tracking front ambient and diffuse; the destructor restores the state.
class TColourMode {
public:
  // Saved picks the attribute groups pushed here; the destructor pops them on every way out of the
  // owning scope.
  TColourMode(const TColorVector &Colour, GLbitfield Saved = GL_ENABLE_BIT | GL_LIGHTING_BIT)
  {
    xgl::PushAttrib(Saved);
    xgl::Disable(GL_TEXTURE_2D);
    xgl::Enable(GL_COLOR_MATERIAL);
    xgl::ColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
    xgl::Color3fv(Colour.Data());
  }
  ~TColourMode() { xgl::PopAttrib(); }
  TColourMode(const TColourMode &) = delete;
  TColourMode &operator=(const TColourMode &) = delete;
};

// Keeps a Scalef made inside one BuildList from reaching later drawing, since the destructor pops
// the matrix at scope end.
class TSavedMatrix {
public:
  TSavedMatrix() { xgl::PushMatrix(); }
  ~TSavedMatrix() { xgl::PopMatrix(); }
  TSavedMatrix(const TSavedMatrix &) = delete;
  TSavedMatrix &operator=(const TSavedMatrix &) = delete;
};

// arcsin that reports a value outside [-1, 1] (an arc that cannot be drawn) as false.
bool ArcSin(float Value, float &Angle)
{
  // The negated test also rejects NaN, for which every comparison is false.
  if (!(std::fabs(Value) <= 1.0f))
    return false;
  Angle = std::asin(Value);
  return true;
}

// A flat quad of a box-like part: corners counter-clockwise seen from outside, each with its
// texture coordinates.
struct TQuadFace {
  TAffineVector Normal;
  std::array<TAffineVector, 4> Corners;
  std::array<std::array<float, 2>, 4> Tex;
};

const TColorVector InnerColour{0.7729f, 0.7129f, 0.5329f, 1.0f};

// An empty list issues no Begin/End pair at all.
void EmitTextured(const std::vector<TQuadFace> &Faces)
{
  if (Faces.empty())
    return;
  xgl::Begin(GL_QUADS);
  for (const TQuadFace &Face : Faces) {
    xgl::Normal3(Face.Normal);
    for (int i = 0; i < 4; ++i)
      TexVertex(Face.Tex[i][0], Face.Tex[i][1], Face.Corners[i]);
  }
  xgl::End();
}

// The same faces seen from inside: corners in reverse order (keeping the first, so the quads
// split along the same diagonal), reversed normals, untextured in the inner colour.
void EmitInner(const std::vector<TQuadFace> &Faces)
{
  if (Faces.empty())
    return;
  // ColourMode lives until the function returns, so the inner colour applies only to these quads.
  const TColourMode ColourMode(InnerColour);
  xgl::Begin(GL_QUADS);
  for (const TQuadFace &Face : Faces) {
    TAffineVector N = Face.Normal;
    NegateVector(N);
    xgl::Normal3(N);
    for (int i : {0, 3, 2, 1})
      xgl::Vertex3(Face.Corners[i]);
  }
  xgl::End();
}

}  // namespace

// --- TFrustrumEx -------------------------------------------------------------------------------

void TFrustrumEx::BuildList(TGLRenderContext &)
{
  // A is the height where the slanted faces would meet and H the height they are cut at; the early
  // return keeps the divisions by A and BaseWidth defined.
  const float A = ApexHeight();
  const float H = Height();
  if (A == 0.0f || BaseWidth() == 0.0f)
    return;
  const float hw = BaseWidth() / 2.0f;
  const float hd = BaseDepth() / 2.0f;
  // The top half sizes follow by similar triangles: A = 4, H = 2 and hw = 1 give tw = 0.5.
  const float tw = (A - H) * hw / A;
  const float td = (A - H) * hd / A;
  const TFrustrumParts P = Parts();
  const auto V = AffineVectorMake;

  std::vector<TQuadFace> Slanted;
  // gz is the rise angle of the front and back faces, so (0, cos gz, ±sin gz) is perpendicular to
  // the slope running from a base edge at z = ±hd towards the apex.
  const float gz = std::atan2(A, hd);
  // u is the top edge's half width as a fraction of the base width, so the top corners take s =
  // 0.5 ± u; tw = 0.5 and BaseWidth 2 give s from 0.25 to 0.75 against the base's 0 to 1.
  const float u = tw / BaseWidth();
  if (P.Contains(fpFront))
    Slanted.push_back({V(0, std::cos(gz), std::sin(gz)),
                       {V(tw, H, td), V(-tw, H, td), V(-hw, 0, hd), V(hw, 0, hd)},
                       {{{0.5f + u, 1}, {0.5f - u, 1}, {0, 0}, {1, 0}}}});
  if (P.Contains(fpBack))
    Slanted.push_back({V(0, std::cos(gz), -std::sin(gz)),
                       {V(tw, H, -td), V(hw, 0, -hd), V(-hw, 0, -hd), V(-tw, H, -td)},
                       {{{0.5f - u, 1}, {0, 0}, {1, 0}, {0.5f + u, 1}}}});
  const float gx = std::atan2(A, hw);
  const float v = td / BaseWidth();
  if (P.Contains(fpLeft))
    Slanted.push_back({V(-std::sin(gx), std::cos(gx), 0),
                       {V(-tw, H, td), V(-tw, H, -td), V(-hw, 0, -hd), V(-hw, 0, hd)},
                       {{{0.5f + v, 1}, {0.5f - v, 1}, {0, 0}, {1, 0}}}});
  if (P.Contains(fpRight))
    Slanted.push_back({V(std::sin(gx), std::cos(gx), 0),
                       {V(tw, H, td), V(hw, 0, hd), V(hw, 0, -hd), V(tw, H, -td)},
                       {{{0.5f - v, 1}, {0, 0}, {1, 0}, {0.5f + v, 1}}}});

  // Faces starts as a copy of the slanted list only, so EmitInner gives an inside to the slanted
  // faces and never to the top or bottom.
  std::vector<TQuadFace> Faces = Slanted;
  // When H reaches A the top shrinks to a point and is skipped.
  if (P.Contains(fpTop) && H < A)
    Faces.push_back(
        {V(0, 1, 0), {V(-tw, H, -td), V(-tw, H, td), V(tw, H, td), V(tw, H, -td)}, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}});
  if (P.Contains(fpBottom))
    Faces.push_back({V(0, -1, 0),
                     {V(-hw, 0, -hd), V(hw, 0, -hd), V(hw, 0, hd), V(-hw, 0, hd)},
                     {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}});
  EmitTextured(Faces);
  EmitInner(Slanted);
}

// --- TCubeEx -----------------------------------------------------------------------------------

void TCubeEx::BuildList(TGLRenderContext &)
{
  // X and Z use half sizes but Y uses the full height, so the cube stands on y = 0.
  const float w = CubeWidth() / 2.0f;
  const float d = CubeDepth() / 2.0f;
  const float H = CubeHeight();
  const TCubeParts P = Parts();
  const auto V = AffineVectorMake;
  constexpr std::array<std::array<float, 2>, 4> Picture{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};

  std::vector<TQuadFace> Faces;
  // Add drops any face whose part is not in P.
  const auto Add = [&](TCubePart Part, const TQuadFace &Face) {
    if (P.Contains(Part))
      Faces.push_back(Face);
  };
  Add(cpFront, {V(0, 0, 1), {V(-w, 0, d), V(w, 0, d), V(w, H, d), V(-w, H, d)}, Picture});
  Add(cpBack,
      {V(0, 0, -1), {V(-w, 0, -d), V(-w, H, -d), V(w, H, -d), V(w, 0, -d)}, {{{0, 0}, {0, 1}, {1, 1}, {1, 0}}}});
  Add(cpLeft, {V(-1, 0, 0), {V(-w, 0, -d), V(-w, 0, d), V(-w, H, d), V(-w, H, -d)}, Picture});
  Add(cpRight, {V(1, 0, 0), {V(w, H, -d), V(w, H, d), V(w, 0, d), V(w, 0, -d)}, {{{0, 1}, {1, 1}, {1, 0}, {0, 0}}}});
  Add(cpTop, {V(0, 1, 0), {V(-w, H, -d), V(-w, H, d), V(w, H, d), V(w, H, -d)}, {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}});
  // Inner is copied before the bottom is added, so the inside view covers the walls and the top
  // but never the bottom.
  const std::vector<TQuadFace> Inner = Faces;
  Add(cpBottom, {V(0, -1, 0), {V(-w, 0, -d), V(w, 0, -d), V(w, 0, d), V(-w, 0, d)}, Picture});
  EmitTextured(Faces);
  EmitInner(Inner);
}

// --- TOvalBase ---------------------------------------------------------------------------------

namespace {

// 2S + 2 points: the left end from its top round to its bottom, then the right end from its
// bottom round to its top.
std::vector<TAffineVector> StadiumOutline(int S, float HalfLength, float R, float Z)
{
  std::vector<TAffineVector> Points(2 * S + 2);
  for (int i = 0; i <= S; ++i) {
    const float A = Radians(float(i) * 180.0f / float(S));
    Points[i] = AffineVectorMake(-HalfLength - R * std::sin(A), R * std::cos(A), Z);
    Points[S + 1 + i] = AffineVectorMake(HalfLength + R * std::sin(A), -R * std::cos(A), Z);
  }
  return Points;
}

}  // namespace

TOvalBase::TOvalBase() = default;

void TOvalBase::BuildList(TGLRenderContext &)
{
  const int S = SlicesPerEnd;
  // Nothing is drawn without at least one slice per end, or when 2 * TopRadius + Length is zero,
  // since p divides by it.
  if (S < 1 || 2.0f * TopRadius + Length == 0.0f)
    return;
  // Last is the final outline index: S = 2 gives points 0 to 5, with the left end at 0..2 and the
  // right end at 3..5.
  const int Last = 2 * S + 1;
  const float hl = Length / 2.0f;
  const float h = Height / 2.0f;
  const float rt = TopRadius;
  const float rb = BottomRadius;
  const std::vector<TAffineVector> Top = StadiumOutline(S, hl, rt, h);
  const std::vector<TAffineVector> Bottom = StadiumOutline(S, hl, rb, -h);
  // p turns lengths into texture units so that the top outline's extent, 2 * rt + Length, spans s
  // from 0 to 1, with its lower-left bound at (0, 0).
  const float p = 1.0f / (2.0f * rt + Length);
  const auto TopPoint = [&](int i) { TexVertex((hl + rt + Top[i].X) * p, (rt + Top[i].Y) * p, Top[i]); };

  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, 1);
  TexVertex((hl + rt) * p, rt * p, AffineVectorMake(0, 0, h));
  for (int i = 0; i <= Last; ++i)
    TopPoint(i);
  // Repeating point 0 closes the fan over the straight edge from the right end's top back to the
  // left end's top.
  TopPoint(0);
  xgl::End();

  // The bottom fan walks the outline backwards so its winding faces -Z, and the final Bottom[Last]
  // closes it.
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, -1);
  xgl::Vertex3f(0, 0, -h);
  for (int i = Last; i >= 0; --i)
    xgl::Vertex3(Bottom[i]);
  xgl::Vertex3(Bottom[Last]);
  xgl::End();

  // Slant is the side's length from the bottom outline to the top outline, and each side band
  // takes Slant * p of texture height.
  const float Slant = std::sqrt((rb - rt) * (rb - rt) + Height * Height);
  // Side rows start at t = 2 * rb * p, and each later band moves up by Slant * p.
  float tb = 2.0f * rb * p;
  float tt = tb + Slant * p;
  // ds is one slice's arc length at the top radius in texture units, so the end strips advance s
  // evenly.
  const float ds = p * Radians(180.0f / float(S)) * rt;

  xgl::Begin(GL_TRIANGLE_STRIP);
  float s = 0.0f;
  for (int i = 0; i <= S; ++i) {
    // At i = S the normal takes Bottom[S + 1], the right end's first point, so it lies in the
    // plane of the straight -Y side.
    xgl::Normal3(CalcPlaneNormal(Top[i], Bottom[i], Bottom[i + 1]));
    TexVertex(s, tt, Top[i]);
    TexVertex(s, tb, Bottom[i]);
    s += ds;
  }
  xgl::End();

  // The strip runs backwards round the right end, so its facet normals take the bottom points
  // in the opposite order to the left end's to point out of the slab.
  xgl::Begin(GL_TRIANGLE_STRIP);
  s = 0.0f;
  for (int i = Last; i >= S + 1; --i) {
    xgl::Normal3(CalcPlaneNormal(Top[i], Bottom[i - 1], Bottom[i]));
    TexVertex(s, tb, Bottom[i]);
    TexVertex(s, tt, Top[i]);
    s += ds;
  }
  xgl::End();

  // Side moves the rows up before drawing, so the two straight sides take successive bands above
  // the end strips, each spanning s from 0 to Length * p. Side(S, S + 1) is the -Y side and
  // Side(Last, 0) the +Y side.
  const float Lp = Length * p;
  const auto Side = [&](int i, int j) {
    tb += Slant * p;
    tt += Slant * p;
    xgl::Normal3(CalcPlaneNormal(Top[i], Bottom[i], Bottom[j]));
    TexVertex(0, tt, Top[i]);
    TexVertex(0, tb, Bottom[i]);
    TexVertex(Lp, tb, Bottom[j]);
    TexVertex(Lp, tt, Top[j]);
  };
  xgl::Begin(GL_QUADS);
  Side(S, S + 1);
  Side(Last, 0);
  xgl::End();
}

// --- TRoundaboutBase ---------------------------------------------------------------------------

TRoundaboutBase::TRoundaboutBase() : Colour(Grey50) {}

void TRoundaboutBase::BuildList(TGLRenderContext &)
{
  // Radius must be nonzero because k divides by it, and Slices must be positive because Angle
  // divides by it.
  if (Slices < 1 || Radius == 0.0f)
    return;
  const float h = Height / 2.0f;
  const float R = Radius;
  const bool Ring = InnerRadius != 0.0f;
  const float k = Ring ? InnerRadius / Radius : 0.0f;
  // Rim negates the sine on Z so that rising i runs counter-clockwise seen from above, which makes
  // the top fan and strip face +Y; Scale is 1 for the outer edge and k for the inner.
  const auto Angle = [&](int i) { return Radians(float(i) * 360.0f / float(Slices)); };
  const auto Rim = [&](int i, float Scale, float Y) {
    const float A = Angle(i);
    return AffineVectorMake(Scale * R * std::cos(A), Y, -Scale * R * std::sin(A));
  };
  // TexRim maps the top disc onto the texture square centred at (0.5, 0.5), scaling the inner edge
  // by k like its vertex.
  const auto TexRim = [&](int i, float Scale, float Y) {
    const float A = Angle(i);
    TexVertex(0.5f + 0.5f * Scale * std::cos(A), 0.5f + 0.5f * Scale * std::sin(A), Rim(i, Scale, Y));
  };

  if (Ring) {
    xgl::Begin(GL_TRIANGLE_STRIP);
    xgl::Normal3f(0, 1, 0);
    // Slices + 1 pairs repeat slice 0 at the end to close the ring.
    for (int i = 0; i <= Slices; ++i) {
      TexRim(i, k, h);
      TexRim(i, 1.0f, h);
    }
    xgl::End();
  } else {
    xgl::Begin(GL_TRIANGLE_FAN);
    xgl::Normal3f(0, 1, 0);
    TexVertex(0.5f, 0.5f, AffineVectorMake(0, h, 0));
    for (int i = 0; i <= Slices; ++i)
      TexRim(i, 1.0f, h);
    xgl::End();
  }

  const TColourMode ColourMode(Colour);
  xgl::Begin(GL_TRIANGLE_STRIP);
  // Each slice issues its own normal and four corners, so slices shade flat; the repeated pair
  // between slices adds only zero-area triangles.
  for (int i = 0; i < Slices; ++i) {
    xgl::Normal3(CalcPlaneNormal(Rim(i, 1.0f, h), Rim(i, 1.0f, -h), Rim(i + 1, 1.0f, -h)));
    xgl::Vertex3(Rim(i, 1.0f, h));
    xgl::Vertex3(Rim(i, 1.0f, -h));
    xgl::Vertex3(Rim(i + 1, 1.0f, h));
    xgl::Vertex3(Rim(i + 1, 1.0f, -h));
  }
  xgl::End();

  if (!Ring) {
    xgl::Begin(GL_TRIANGLE_FAN);
    xgl::Normal3f(0, -1, 0);
    xgl::Vertex3f(0, -h, 0);
    // Descending order reverses the winding so the bottom disc faces -Y.
    for (int i = Slices; i >= 0; --i)
      xgl::Vertex3(Rim(i, 1.0f, -h));
    xgl::End();
    return;
  }
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, -1, 0);
  // The bottom ring puts outer before inner, the reverse of the top ring, so it winds the other
  // way and faces -Y.
  for (int i = 0; i <= Slices; ++i) {
    xgl::Vertex3(Rim(i, 1.0f, -h));
    xgl::Vertex3(Rim(i, k, -h));
  }
  xgl::End();

  xgl::Begin(GL_TRIANGLE_STRIP);
  for (int i = 0; i <= Slices; ++i) {
    // j wraps to 0 on the last pair, closing the inner wall; j + 1 can reach Slices, which Angle
    // turns into 360 degrees, the position of slice 0.
    const int j = i % Slices;
    xgl::Normal3(CalcPlaneNormal(Rim(j, k, -h), Rim(j, k, h), Rim(j + 1, k, h)));
    xgl::Vertex3(Rim(j, k, -h));
    xgl::Vertex3(Rim(j, k, h));
  }
  xgl::End();
}

// --- TRoundaboutPanel --------------------------------------------------------------------------

namespace {

// Appends the points j = FirstStep .. Steps at angle From + j * Step; FirstStep 1 leaves out a
// start point that the previous arc already ended on.
void AddArc(std::vector<TAffineVector> &Points, float CentreX, float CentreY, float R, float From, float Step,
            int FirstStep, int Steps)
{
  for (int j = FirstStep; j <= Steps; ++j) {
    const float T = From + float(j) * Step;
    Points.push_back(AffineVectorMake(CentreX + R * std::cos(T), CentreY + R * std::sin(T), 0));
  }
}

bool SingleArch(float W, float H, float AR, int Seg, std::vector<TAffineVector> &Points)
{
  const float hw = W / 2.0f;
  float b = 0.0f;
  // b is half the angle that the chord W subtends on a circle of radius AR; ArcSin fails when AR
  // is below half the width, and then no arch is built.
  if (AR == 0.0f || !ArcSin(hw / AR, b))
    return false;
  // Points run from the bottom right over the arch to the bottom left, Seg + 3 in all.
  Points.push_back(AffineVectorMake(W, 0, 0));
  // The centre sits AR * cos b below H, so the arc runs from (W, H) to (0, H) and crests AR * (1 -
  // cos b) higher; W = 2 and AR = 2 give b = pi/6 and a crest about 0.27 above H.
  AddArc(Points, hw, H - AR * std::cos(b), AR, Pi / 2.0f - b, 2.0f * b / float(Seg), 0, Seg);
  Points.push_back(AffineVectorMake(0, 0, 0));
  return true;
}

// The right half (edge, shoulder arc, half the central arc up to the crest), then the left half
// as its mirror image, which also overwrites the crest with its right neighbour's mirror.
bool ThreeArches(float W, float H, float AR, int Seg, std::vector<TAffineVector> &Points)
{
  float b1 = 0.0f;
  float b2 = 0.0f;
  // b1 and b2 are the half angles of chords W / 3 and 2W / 3 on radius AR, and both must exist for
  // anything to be built.
  if (AR == 0.0f || !ArcSin(W / 6.0f / AR, b1) || !ArcSin(W / 3.0f / AR, b2))
    return false;
  Points.push_back(AffineVectorMake(W, 0, 0));
  // The shoulder arc is centred on the right edge and runs from above x = W down to (5W / 6, H).
  AddArc(Points, W, H - AR * std::cos(b1), AR, Pi / 2.0f, b1 / float(Seg), 0, Seg);
  // The central arc starts at that same joint, because its centre is at W / 2 and AR * sin b2 = W
  // / 3, hence FirstStep 1; it climbs to its crest above W / 2, giving 2 * Seg + 2 points so far.
  AddArc(Points, W / 2.0f, H - AR * std::cos(b2), AR, Pi / 2.0f - b2, b2 / float(Seg), 1, Seg);
  // With Seg = 2 there are 6 points, resized to 10, and the loop writes mirrors of points 0..4
  // into slots 9 down to 5.
  Points.resize(4 * Seg + 2);
  for (int i = 0; i <= 2 * Seg; ++i)
    Points[4 * Seg + 1 - i] = AffineVectorMake(W - Points[i].X, Points[i].Y, 0);
  return true;
}

}  // namespace

TRoundaboutPanel::TRoundaboutPanel() : Colour(Grey50) {}

void TRoundaboutPanel::BuildList(TGLRenderContext &)
{
  // Width must be nonzero because the texture coordinates divide by it.
  if (Segments < 1 || Width == 0.0f)
    return;
  std::vector<TAffineVector> Points;
  // Style 1 builds three arches and every other value builds a single arch.
  const bool Drawn = Style == 1 ? ThreeArches(Width, Height, ArcRadius, Segments, Points)
                                : SingleArch(Width, Height, ArcRadius, Segments, Points);
  if (!Drawn)
    return;
  const TAffineVector Centre = AffineVectorMake(Width / 2.0f, 0, 0);

  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, 1);
  // Both texture axes divide by Width, so the picture keeps its proportions and the bottom edge
  // spans s from 0 to 1.
  TexVertex(0.5f, 0.0f, Centre);
  for (const TAffineVector &P : Points)
    TexVertex(P.X / Width, P.Y / Width, P);
  xgl::End();

  // Style 1 saves every attribute group, while other styles save only enable and lighting state;
  // the destructor restores whichever set was pushed.
  const TColourMode ColourMode(Colour, Style == 1 ? GL_ALL_ATTRIB_BITS : GL_ENABLE_BIT | GL_LIGHTING_BIT);
  xgl::Begin(GL_TRIANGLE_FAN);
  xgl::Normal3f(0, 0, -1);
  xgl::Vertex3(Centre);
  // Reverse order flips the winding so the back fan faces -Z.
  for (auto P = Points.rbegin(); P != Points.rend(); ++P)
    xgl::Vertex3(*P);
  xgl::End();
}

// --- TCanopy -----------------------------------------------------------------------------------

TCanopy::TCanopy() : Colour1(Grey60), Colour2(Grey30) {}

void TCanopy::BuildList(TGLRenderContext &)
{
  if (Segments < 1)
    return;
  // The apex is at Height over a unit rim; c = cos(atan(Height)) gives the normal's upward part,
  // and its horizontal part is the rim direction at the segment's first edge.
  const float c = std::cos(std::atan(Height));
  const TAffineVector Apex = AffineVectorMake(0, Height, 0);
  const auto Rim = [&](int i) {
    const float A = Radians(float(i) * 360.0f / float(Segments));
    return AffineVectorMake(std::cos(A), 0, -std::sin(A));
  };
  // Segments of one parity: each is the roof triangle and its underside.
  const auto Segment = [&](int First) {
    // A parity with no segment, such as the odd pass when Segments is 1, opens no Begin/End pair.
    if (First >= Segments)
      return;
    xgl::Begin(GL_TRIANGLES);
    for (int i = First; i < Segments; i += 2) {
      const TAffineVector R0 = Rim(i);
      const TAffineVector R1 = Rim(i + 1);
      xgl::Normal3f(R0.X, c, R0.Z);
      xgl::Vertex3(Apex);
      xgl::Vertex3(R0);
      xgl::Vertex3(R1);
      // The underside repeats the triangle with R0 and R1 swapped and the normal negated, so it
      // faces down.
      xgl::Normal3f(-R0.X, -c, -R0.Z);
      xgl::Vertex3(Apex);
      xgl::Vertex3(R1);
      xgl::Vertex3(R0);
    }
    xgl::End();
  };

  // Radius is applied as a scale on X and Z inside the saved matrix, so it does not reach later
  // drawing.
  const TSavedMatrix Matrix;
  xgl::Scalef(Radius, 1, Radius);
  const TColourMode ColourMode(Colour1);
  // Even segments take Colour1 and odd ones Colour2, so the roof alternates; Segments = 5 gives
  // three and two.
  Segment(0);
  xgl::Color3fv(Colour2.Data());
  Segment(1);
}

// --- TTexPulley --------------------------------------------------------------------------------

TTexPulley::TTexPulley() : Colour(Grey60) {}

void TTexPulley::BuildList(TGLRenderContext &)
{
  // OuterRadius must be nonzero because k divides by it.
  if (Slices < 1 || OuterRadius == 0.0f)
    return;
  const float hw = Width / 2.0f;
  // The profile along Z has rims at radius 1 from ±hw to ±z1, flanks sloping to the groove radius
  // k at ±z2, and the groove between; Width 8 gives hw 4, z1 3 and z2 1.
  const float z1 = 0.375f * Width;
  const float z2 = 0.125f * Width;
  const float k = InnerRadius / OuterRadius;
  // c is the axial part of a flank normal, taken from the flank's rise over its run; the +Z flank
  // faces into the groove towards -Z, so it gets -c.
  const float c = std::cos(std::atan2(z1 - z2, (1.0f - k) * OuterRadius));
  const auto Angle = [&](int i) { return Radians(float(i) * 360.0f / float(Slices)); };
  // The loop runs from From to To inclusive in either direction, so the ascending call faces +Z
  // and the descending call faces -Z.
  const auto Face = [&](float Z, int From, int To, int StepBy) {
    xgl::Begin(GL_TRIANGLE_FAN);
    xgl::Normal3f(0, 0, Z > 0 ? 1.0f : -1.0f);
    TexVertex(0.5f, 0.5f, AffineVectorMake(0, 0, Z));
    for (int i = From; i != To + StepBy; i += StepBy) {
      const float A = Angle(i);
      TexVertex(0.5f + 0.5f * std::cos(A), 0.5f + 0.5f * std::sin(A), AffineVectorMake(std::cos(A), std::sin(A), Z));
    }
    xgl::End();
  };
  // One band round the axis from (R1, Z1) to (R2, Z2); NormalZ is the normal's axial part.
  const auto Band = [&](float NormalZ, float R1, float Z1, float R2, float Z2) {
    xgl::Begin(GL_TRIANGLE_STRIP);
    for (int i = 0; i <= Slices; ++i) {
      const float Cos = std::cos(Angle(i));
      const float Sin = std::sin(Angle(i));
      xgl::Normal3f(Cos, Sin, NormalZ);
      xgl::Vertex3f(R1 * Cos, R1 * Sin, Z1);
      xgl::Vertex3f(R2 * Cos, R2 * Sin, Z2);
    }
    xgl::End();
  };

  const TSavedMatrix Matrix;
  // After this scale, radii are fractions of OuterRadius while Z stays in world units.
  xgl::Scalef(OuterRadius, OuterRadius, 1);
  Face(hw, 0, Slices, 1);
  Face(-hw, Slices, 0, -1);
  // Both faces are drawn textured before the colour mode starts, and every band after it is
  // untextured in Colour.
  const TColourMode ColourMode(Colour);
  Band(0, 1, hw, 1, z1);
  Band(0, 1, -z1, 1, -hw);
  Band(0, k, z2, k, -z2);
  Band(-c, 1, z1, k, z2);
  Band(c, k, -z2, 1, -z1);
}

// --- TCarouselPanel ----------------------------------------------------------------------------

namespace {

// Each edge has 27 points: 14 from the half table and 13 mirrored, with point 13 on the axis
// shared.
constexpr int CarouselEdgePoints = 27;

struct TPanelPoint {
  float X, Y;
};

// The left halves of the two edges: bottom points 0 .. 13 and top points 53 down to 40; the
// outline is symmetric about x = 1.5.
constexpr TPanelPoint CarouselBottom[] = {
    {0, -0.4f},      {0.25f, -0.4f}, {0.3f, -0.46f},  {0.4f, -0.5f}, {0.5f, -0.46f}, {0.55f, -0.4f}, {0.8f, -0.4f},
    {0.85f, -0.46f}, {0.95f, -0.5f}, {1.05f, -0.46f}, {1.1f, -0.4f}, {1.35f, -0.4f}, {1.4f, -0.46f}, {1.5f, -0.5f}};
constexpr TPanelPoint CarouselTop[] = {{0, 0.4f},     {0.1f, 0.4f},  {0.2f, 0.37f}, {0.3f, 0.35f}, {0.4f, 0.4f},
                                       {0.5f, 0.46f}, {0.6f, 0.49f}, {0.8f, 0.5f},  {1, 0.5f},     {1.1f, 0.54f},
                                       {1.2f, 0.6f},  {1.3f, 0.7f},  {1.4f, 0.74f}, {1.5f, 0.75f}};

// Point i of an edge, left to right (i = 0 .. 26).
TAffineVector EdgePoint(const TPanelPoint (&Half)[14], int i)
{
  // i = 14 reads Half[12] and mirrors its X to 3 - X, so point 13 is not repeated.
  const TPanelPoint &P = i < 14 ? Half[i] : Half[26 - i];
  return AffineVectorMake(i < 14 ? P.X : 3.0f - P.X, P.Y, 0);
}

}  // namespace

TCarouselPanel::TCarouselPanel() : Colour(Grey50) {}

void TCarouselPanel::BuildList(TGLRenderContext &)
{
  // s and t both divide by 3, so the picture keeps its proportions, and s spans the outline's full
  // width from 0 to 1.
  const auto Textured = [](const TAffineVector &P) { TexVertex(P.X / 3.0f, P.Y / 3.0f + 0.5f, P); };

  const TSavedMatrix Matrix;
  // With Width 1.5 and Height 1.35 the outline keeps its table coordinates.
  xgl::Scalef(Width / 1.5f, Height / 1.35f, 1);
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 0, 1);
  // Putting the top point before the bottom one winds this strip to face +Z, and the back strip
  // takes them the other way round.
  for (int i = 0; i < CarouselEdgePoints; ++i) {
    Textured(EdgePoint(CarouselTop, i));
    Textured(EdgePoint(CarouselBottom, i));
  }
  xgl::End();

  const TColourMode ColourMode(Colour);
  xgl::Begin(GL_TRIANGLE_STRIP);
  xgl::Normal3f(0, 0, -1);
  for (int i = 0; i < CarouselEdgePoints; ++i) {
    xgl::Vertex3(EdgePoint(CarouselBottom, i));
    xgl::Vertex3(EdgePoint(CarouselTop, i));
  }
  xgl::End();
}
