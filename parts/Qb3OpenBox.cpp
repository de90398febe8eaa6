/*
 * Builds the display geometry of an open box part in immediate-mode OpenGL, in a style picked by
 * FStyle: a solid block, a four-walled tray with an optional floor, a channel open along X, or two
 * arched end plates joined by a floor slab. BuildList dispatches on the style, and each builder
 * derives corner sets from Width, Height, Depth and Wall through BoxCorners, centred on the
 * origin. Those corners go to EmitQuads and EmitQuadStrip. Changing the corner radius also forces
 * the arched style and requests a rebuild.
 */
#include "parts/Qb3GLObjects.h"

#include "parts/Qb3GLObjectsEmit.h"

#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace {

using TCorners = std::array<TAffineVector, 8>;

// Corners 0..3 round the top (y = Top) from (-X, +Z) through (+X, +Z), (+X, -Z), (-X, -Z);
// 4..7 the same at y = Bottom.
TCorners BoxCorners(float HalfWidth, float Top, float Bottom, float HalfDepth)
{
  TCorners C;
  const float Y[2] = {Top, Bottom};
  // Level 0 fills corners 0..3 at Top and level 1 fills 4..7 at Bottom, so corner k + 4 always
  // lies directly below corner k.
  for (int Level = 0; Level < 2; ++Level) {
    C[4 * Level + 0] = AffineVectorMake(-HalfWidth, Y[Level], HalfDepth);
    C[4 * Level + 1] = AffineVectorMake(HalfWidth, Y[Level], HalfDepth);
    C[4 * Level + 2] = AffineVectorMake(HalfWidth, Y[Level], -HalfDepth);
    C[4 * Level + 3] = AffineVectorMake(-HalfWidth, Y[Level], -HalfDepth);
  }
  return C;
}

// One flat quad: a single normal serves all four corners, which are listed in the order GL_QUADS
// draws them.
struct TQuadFace {
  TAffineVector Normal;
  std::array<TAffineVector, 4> Corners;
};

// All faces go into one GL_QUADS batch, and each face's normal is set once before its four
// vertices.
void EmitQuads(std::initializer_list<TQuadFace> Faces)
{
  xgl::Begin(GL_QUADS);
  for (const TQuadFace &F : Faces) {
    xgl::Normal3(F.Normal);
    for (const TAffineVector &P : F.Corners)
      xgl::Vertex3(P);
  }
  xgl::End();
}

// A strip of n points gives n / 2 - 1 quads, all sharing one normal; BuildTray's rings repeat
// their first pair to close, so 10 points make 4 quads.
void EmitQuadStrip(const TAffineVector &Normal, std::initializer_list<TAffineVector> Points)
{
  xgl::Begin(GL_QUAD_STRIP);
  xgl::Normal3(Normal);
  for (const TAffineVector &P : Points)
    xgl::Vertex3(P);
  xgl::End();
}

const TAffineVector PlusX{1, 0, 0}, MinusX{-1, 0, 0}, PlusY{0, 1, 0}, MinusY{0, -1, 0}, PlusZ{0, 0, 1},
    MinusZ{0, 0, -1};

}  // namespace

// The corner radius starts at half the height, so an arched box of height 2 gets quarter circles
// of radius 1 centred at mid-height.
TOpenBox::TOpenBox(TCreateSized, float AWidth, float AHeight, float ADepth, float AWall)
    : Wall(AWall), Width(AWidth), Height(AHeight), Depth(ADepth), FCornerRadius(AHeight / 2)
{
}

void TOpenBox::SetCornerRadius(float Value)
{
  // An unchanged radius returns early and requests no rebuild; any other value also switches to
  // arched ends, since only BuildArchedEnds reads the radius.
  if (FCornerRadius == Value)
    return;
  FCornerRadius = Value;
  FStyle = bsArchedEnds;
  StructureChanged();
}

void TOpenBox::SetStyle(std::uint8_t Value)
{
  SetStructureField(*this, FStyle, Value);
}

void TOpenBox::SetUseColor(bool Value)
{
  SetStructureField(*this, FUseColor, Value);
}

void TOpenBox::Assign(const TGLBaseObject &Source)
{
  // Shape fields are copied only from another TOpenBox, while the base class copy runs whatever
  // the source type.
  if (const auto *Other = dynamic_cast<const TOpenBox *>(&Source)) {
    Wall = Other->Wall;
    Width = Other->Width;
    Height = Other->Height;
    Depth = Other->Depth;
    FCornerRadius = Other->FCornerRadius;
    Segments = Other->Segments;
    FStyle = Other->FStyle;
  }
  TGLSceneObject::Assign(Source);
}

void TOpenBox::BuildList(TGLRenderContext &)
{
  // Any value other than the three named styles, bsTrayWithFloor included, builds a tray;
  // BuildTray checks for the floor itself.
  switch (FStyle) {
  case bsChannel:
    BuildChannel();
    break;
  case bsArchedEnds:
    BuildArchedEnds();
    break;
  case bsBlock:
    BuildBlock();
    break;
  default:
    BuildTray();
    break;
  }
}

void TOpenBox::BuildBlock() const
{
  const TCorners O = BoxCorners(Width / 2, Height / 2, -Height / 2, Depth / 2);
  // The two Z faces are drawn before the shiny colour is set, and only the other four faces take
  // Colour.
  EmitQuads({{PlusZ, {O[0], O[4], O[5], O[1]}}, {MinusZ, {O[6], O[7], O[3], O[2]}}});
  BeginShinyColour(Colour);
  EmitQuads({{MinusX, {O[0], O[3], O[7], O[4]}},
             {PlusX, {O[1], O[5], O[6], O[2]}},
             {PlusY, {O[0], O[1], O[2], O[3]}},
             {MinusY, {O[4], O[7], O[6], O[5]}}});
  xgl::PopAttrib();
}

void TOpenBox::BuildTray() const
{
  const float hw = Width / 2, hh = Height / 2, hd = Depth / 2, r = Wall;
  const TCorners O = BoxCorners(hw, hh, -hh, hd);
  // Inner corners are inset by Wall on X and Z but keep the full height, so Width 10 and Wall 1
  // put the inner faces at x = ±4.
  const TCorners I = BoxCorners(hw - r, hh, -hh, hd - r);
  // Each wall has an outward face on the outer corners and an inward face on the inner corners of
  // the same side, e.g. the inner MinusX face lies at x = hw - r and faces the centre.
  EmitQuads({{MinusX, {O[0], O[3], O[7], O[4]}},
             {MinusX, {I[2], I[6], I[5], I[1]}},
             {PlusX, {O[1], O[5], O[6], O[2]}},
             {PlusX, {I[0], I[4], I[7], I[3]}},
             {PlusZ, {O[0], O[4], O[5], O[1]}},
             {PlusZ, {I[3], I[7], I[6], I[2]}},
             {MinusZ, {O[3], O[2], O[6], O[7]}},
             {MinusZ, {I[0], I[1], I[5], I[4]}}});
  // Each rim joins every inner corner to the outer corner with the same index, and repeating the
  // first pair closes the ring; the bottom ring runs the opposite way round so it faces down.
  EmitQuadStrip(PlusY, {I[0], O[0], I[1], O[1], I[2], O[2], I[3], O[3], I[0], O[0]});
  EmitQuadStrip(MinusY, {I[4], O[4], I[7], O[7], I[6], O[6], I[5], O[5], I[4], O[4]});
  // The floor is two coincident quads at the bottom with opposite windings, so it shows from above
  // and from below.
  if (FStyle == bsTrayWithFloor)
    EmitQuads({{PlusY, {O[4], O[5], O[6], O[7]}}, {MinusY, {O[7], O[6], O[5], O[4]}}});
}

void TOpenBox::BuildChannel() const
{
  const float hw = Width / 2, hh = Height / 2, hd = Depth / 2, r = Wall;
  const TCorners O = BoxCorners(hw, hh, -hh, hd);
  // The cut-out spans the full width, leaving both X ends open, and stops Wall above the bottom
  // for the floor and Wall inside each Z side for the walls.
  const TCorners C = BoxCorners(hw, hh, -hh + r, hd - r);
  EmitQuads({{PlusZ, {O[0], O[4], O[5], O[1]}},
             {PlusZ, {C[3], C[7], C[6], C[2]}},
             {MinusZ, {C[0], C[1], C[5], C[4]}},
             {MinusZ, {O[3], O[2], O[6], O[7]}},
             {PlusY, {O[3], C[3], C[2], O[2]}},
             {PlusY, {C[0], O[0], O[1], C[1]}},
             {PlusY, {C[7], C[4], C[5], C[6]}},
             {MinusY, {O[4], O[7], O[6], O[5]}}});
  // Each end cap traces the U around the cut-out (back wall top, back floor corner, front floor
  // corner, front wall top), pairing each cut-out corner with its outer corner.
  EmitQuadStrip(MinusX, {C[3], O[3], C[7], O[7], C[4], O[4], C[0], O[0]});
  EmitQuadStrip(PlusX, {C[1], O[1], C[5], O[5], C[6], O[6], C[2], O[2]});
}

void TOpenBox::BuildArchedEnds() const
{
  // With no segments nothing is drawn, since the arc step divides by n.
  const int n = Segments;
  if (n < 1)
    return;
  const float hw = Width / 2, hh = Height / 2, hd = Depth / 2, r = Wall, cr = FCornerRadius;
  // (cx, cy) is the centre of the right corner arc, and the left arc mirrors it at -cx.
  const float cx = hw - cr, cy = hh - cr;
  // A quarter turn split into n steps: n = 4 gives pi/8, 5 points per corner and 2n + 4 = 12
  // profile points.
  const float Step = std::numbers::pi_v<float> / 2 / float(n);

  // The end-plate profile with its rim normals (radial on the corners, not normalised).
  std::vector<TAffineVector> Profile, Normals;
  Profile.reserve(2 * n + 4);
  Normals.reserve(2 * n + 4);
  // The profile runs from the bottom right, up round the right corner from (hw, cy) to (cx, hh),
  // across to the left corner from (-cx, hh) to (-hw, cy), then down to the bottom left.
  Profile.push_back(AffineVectorMake(hw, -hh, 0));
  Normals.push_back(PlusX);
  for (int i = 0; i <= n; ++i) {
    const float t = float(i) * Step;
    Profile.push_back(AffineVectorMake(cx + cr * std::cos(t), cy + cr * std::sin(t), 0));
    Normals.push_back(AffineVectorMake(Profile.back().X - cx, Profile.back().Y - cy, 0));
  }
  for (int i = 0; i <= n; ++i) {
    const float t = float(i) * Step;
    Profile.push_back(AffineVectorMake(-cx - cr * std::sin(t), cy + cr * std::cos(t), 0));
    Normals.push_back(AffineVectorMake(Profile.back().X + cx, Profile.back().Y - cy, 0));
  }
  Profile.push_back(AffineVectorMake(-hw, -hh, 0));
  Normals.push_back(MinusX);

  // Layers 0 and 1 bound the front plate and layers 2 and 3 the back plate, so each plate is Wall
  // thick.
  const float Layer[4] = {hd, hd - r, -hd + r, -hd};
  const TAffineVector Centre = AffineVectorMake(0, -hh, 0);
  // Each plate face is a fan over the profile from the middle of the bottom edge.
  EmitFrontFan(Centre, Profile, Layer[0], false);
  EmitBackFan(Centre, Profile, Layer[1], false);
  EmitFrontFan(Centre, Profile, Layer[2], false);
  EmitBackFan(Centre, Profile, Layer[3], false);

  if (FUseColor)
    BeginShinyColour(Colour);
  // Each plate's rim is a strip that pairs every profile point at the plate's two layers, lit by
  // the radial normals.
  for (int Plate = 0; Plate < 2; ++Plate) {
    xgl::Begin(GL_TRIANGLE_STRIP);
    for (size_t k = 0; k < Profile.size(); ++k) {
      xgl::Normal3(Normals[k]);
      xgl::Vertex3(WithZ(Profile[k], Layer[2 * Plate]));
      xgl::Vertex3(WithZ(Profile[k], Layer[2 * Plate + 1]));
    }
    xgl::End();
  }
  // These are the floor slab's ends at x = ±hw, Wall high across the full depth, drawn in the same
  // colour mode as the rims.
  EmitQuads({{PlusX,
              {AffineVectorMake(hw, -hh, hd), AffineVectorMake(hw, -hh, -hd), AffineVectorMake(hw, -hh + r, -hd),
               AffineVectorMake(hw, -hh + r, hd)}},
             {MinusX,
              {AffineVectorMake(-hw, -hh, hd), AffineVectorMake(-hw, -hh + r, hd), AffineVectorMake(-hw, -hh + r, -hd),
               AffineVectorMake(-hw, -hh, -hd)}}});
  if (FUseColor)
    xgl::PopAttrib();

  // The floor's underside spans the full depth, while its top spans only the gap between the
  // plates' inner faces.
  EmitQuads({{MinusY,
              {AffineVectorMake(-hw, -hh, hd), AffineVectorMake(-hw, -hh, -hd), AffineVectorMake(hw, -hh, -hd),
               AffineVectorMake(hw, -hh, hd)}},
             {PlusY,
              {AffineVectorMake(-hw, -hh + r, hd - r), AffineVectorMake(hw, -hh + r, hd - r),
               AffineVectorMake(hw, -hh + r, -hd + r), AffineVectorMake(-hw, -hh + r, -hd + r)}}});
}
