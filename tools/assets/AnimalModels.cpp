/*
 * Builds the ride animals' meshes and their texture atlases: horses for the roundabout and the
 * carousel, a chicken, a swan and a dragon. Each mesh function makes a TMeshBuilder with a pixel
 * limit and sets a screen scale for the outline parts, taken from ClosestDetail, before adding
 * them. It then lowers the scale to the small-parts value before the small pieces, so where the
 * SetScreenScale calls fall decides the detail each part gets. Each picture function fills one
 * flat colour per atlas cell, in the order of that animal's enum, and paints patterns on some
 * cells. The meshes address the same cells through AtlasCell.
 */
#include "tools/assets/Atlas.h"
#include "tools/assets/RideModels.h"
#include "tools/assets/ShapeKit.h"

#include <QPainter>

#include <cmath>

namespace {

// Cells of the horses' atlas.
enum { kHorseBody, kHorseMane, kHorseSaddle, kHorseCloth, kHorseHoof, kHorseEye };

// Colours of one horse. Body, Mane, Saddle and Cloth fill their own cells; Trim appears only as a
// band in the cloth's stripes.
struct THorseLivery {
  QColor Body, Mane, Saddle, Cloth, Trim;
};

// The screen scales a model is cut for where a pupil zooms in on it (ClosestViewScale), as a
// share of that scale: the parts that make its outline, and what lies on them, follow smoothed
// curves, which stay round on the screen when cut for a share of it; the small parts (legs,
// tail, mane, ears, eyes, beak) take half that share. Each copy of a model costs its triangles in
// every frame, so the more copies a ride draws, the smaller the share: the horses take a third,
// the roundabout's two swans half.
struct TDetail {
  // The screen scale for the outline parts and the one for the small parts; ClosestDetail always
  // makes Small half of Outline.
  float Outline, Small;
};

TDetail ClosestDetail(float height, float share)
{
  // With a full scale F and a share of 0.25, this gives Outline 0.25F and Small 0.125F.
  const float full = ClosestViewScale(height);
  return {share * full, share * full / 2};
}

// The shares, by the copies of each model that its ride draws.
constexpr float kHorseShare = 0.25f;   // thirty on the carousel, twelve on the roundabout
constexpr float kChickenShare = 0.3f;  // six
constexpr float kSwanShare = 0.5f;     // two
// The swan's body is the widest round shape of these: more sides than the others' keep it round.
constexpr int kSwanBodySides = 22;

// A tube whose path and radii turn smoothly through their nodes.
void AddSmoothTube(TMeshBuilder &mesh, const std::vector<TAffineVector> &path,
                   const std::vector<std::array<float, 2>> &radii, int sides, const TUVRect &uv, bool capStart = true,
                   bool capEnd = true)
{
  // SmoothPath returns its own path and radius nodes, and the tube is built on those in place of
  // the given ones; the cap flags pass straight through.
  const TSmoothPath smooth = SmoothPath(path, radii);
  mesh.AddTube(smooth.Path, smooth.Radii, sides, uv, capStart, capEnd);
}

// A prancing horse, Y-up and facing -x, about 3 long and kHorseHeight tall; its saddle lies at
// (0.42, 0.4).
constexpr float kHorseHeight = 2.75f;

// Cross-sections from the front end (x -1.02) to the rump (x 1.13), both ends narrowing almost to
// nothing. They are smoothed once and shared by the body and both covers, so the covers follow the
// body they lie on.
const std::vector<TBodyStation> kHorseStations = SmoothStations({{-1.02f, 0.08f, 0.1f, 0.08f},
                                                                 {-0.95f, 0.05f, 0.26f, 0.2f},
                                                                 {-0.8f, 0.02f, 0.35f, 0.27f},
                                                                 {-0.5f, 0, 0.37f, 0.29f},
                                                                 {-0.1f, -0.02f, 0.36f, 0.29f},
                                                                 {0.3f, 0, 0.36f, 0.3f},
                                                                 {0.7f, 0.04f, 0.37f, 0.31f},
                                                                 {0.95f, 0.06f, 0.31f, 0.27f},
                                                                 {1.08f, 0.08f, 0.18f, 0.16f},
                                                                 {1.13f, 0.09f, 0.05f, 0.05f}});

void AddHorse(TMeshBuilder &mesh, float share)
{
  const TDetail detail = ClosestDetail(kHorseHeight, share);
  mesh.SetScreenScale(detail.Outline);
  // This outline scale holds for the body, the covers, the neck and the head; the SetScreenScale
  // further down switches everything after it to the small scale.
  AddBody(mesh, kHorseStations, AtlasCell(kHorseBody));
  // The cloth hangs over the back down the flanks; the saddle is padded on it.
  AddBodyCover(mesh, kHorseStations, {0.22f, 0.62f, 1.85f, 0.008f}, AtlasCell(kHorseCloth));
  AddBodyCover(mesh, kHorseStations, {0.16f, 0.7f, 0.9f, 0.014f, 0.06f}, AtlasCell(kHorseSaddle));
  // The neck starts inside the body and ends inside the head, so neither of its ends is capped.
  AddSmoothTube(mesh, {{-0.72f, 0.22f, 0}, {-0.95f, 0.6f, 0}, {-1.12f, 0.92f, 0}, {-1.22f, 1.1f, 0}},
                {{0.2f, 0.26f}, {0.16f, 0.2f}, {0.13f, 0.16f}, {0.12f, 0.14f}}, 12, AtlasCell(kHorseBody), false,
                false);
  // The head runs forward and down from the poll to the muzzle at x -1.79, with both ends capped
  // by AddSmoothTube's defaults.
  AddSmoothTube(
      mesh, {{-1.14f, 1.17f, 0}, {-1.35f, 1.08f, 0}, {-1.58f, 0.9f, 0}, {-1.74f, 0.76f, 0}, {-1.79f, 0.72f, 0}},
      {{0.12f, 0.15f}, {0.13f, 0.15f}, {0.1f, 0.12f}, {0.085f, 0.095f}, {0.05f, 0.05f}}, 12, AtlasCell(kHorseBody));
  mesh.SetScreenScale(detail.Small);
  // Ears, mirrored in z, splay outward toward their tips: z ±0.07 at the base becomes ±0.091 at
  // the tip.
  for (float z : {-0.07f, 0.07f})
    AddLimb(mesh, {{-1.18f, 1.22f, z}, {-1.14f, 1.42f, z * 1.3f}}, {0.045f, 0.008f}, AtlasCell(kHorseBody), 6, true,
            false);
  // The mane runs along the top of the neck to behind the ears and narrows to 0.02 at its end.
  mesh.AddTube({{-0.6f, 0.42f, 0}, {-0.92f, 0.84f, 0}, {-1.08f, 1.07f, 0}, {-1.22f, 1.27f, 0}, {-1.3f, 1.25f, 0}},
               {{0.05f, 0.08f}, {0.06f, 0.11f}, {0.06f, 0.1f}, {0.05f, 0.06f}, {0.02f, 0.02f}}, 8,
               AtlasCell(kHorseMane));
  // The eyes sit on both sides of the head at z ±0.115.
  for (float z : {-0.115f, 0.115f})
    AddBall(mesh, {-1.42f, 1.06f, z}, 0.035f, AtlasCell(kHorseEye));
  // Legs: the near fore leg raised, the others striding.
  const std::vector<std::vector<TAffineVector>> legs = {
      {{-0.72f, -0.15f, -0.16f}, {-0.84f, -0.5f, -0.16f}, {-1.05f, -0.62f, -0.16f}, {-1.15f, -0.85f, -0.16f}},
      {{-0.72f, -0.15f, 0.16f}, {-0.78f, -0.55f, 0.16f}, {-0.8f, -0.95f, 0.16f}, {-0.8f, -1.2f, 0.16f}},
      {{0.72f, -0.1f, -0.16f}, {0.85f, -0.45f, -0.16f}, {0.98f, -0.7f, -0.16f}, {0.95f, -1.05f, -0.16f}},
      {{0.72f, -0.1f, 0.16f}, {0.82f, -0.5f, 0.16f}, {0.78f, -0.78f, 0.16f}, {0.82f, -1.1f, 0.16f}}};
  for (const auto &leg : legs) {
    // The leg starts inside the body, and the hoof closes its end.
    AddLimb(mesh, leg, {0.13f, 0.09f, 0.065f, 0.06f}, AtlasCell(kHorseBody), 10, false, false);
    // Each leg needs at least three nodes, because the shin direction runs from leg[2] to the
    // foot.
    const TAffineVector foot = leg.back(), shin = VectorNormalize(VectorSubtract(foot, leg[2]));
    // The hoof starts 0.02 back inside the leg and reaches 0.13 past the foot. For the straight
    // second leg, shin is (0, -1, 0), so the hoof spans y -1.18 to -1.33.
    AddLimb(mesh, {VectorSubtract(foot, VectorScale(shin, 0.02f)), VectorAdd(foot, VectorScale(shin, 0.13f))},
            {0.075f, 0.08f}, AtlasCell(kHorseHoof), 10, true, false);
  }
  // The tail leaves the rump and arcs back and down; its start lies inside the body and is left
  // open.
  mesh.AddTube({{1.05f, 0.18f, 0}, {1.25f, 0.1f, 0}, {1.38f, -0.2f, 0}, {1.38f, -0.55f, 0}, {1.3f, -0.8f, 0}},
               {{0.06f, 0.07f}, {0.09f, 0.1f}, {0.1f, 0.11f}, {0.08f, 0.09f}, {0.02f, 0.02f}}, 8, AtlasCell(kHorseMane),
               false);
}

QImage HorsePicture(const THorseLivery &livery)
{
  QImage atlas = PlainAtlas({livery.Body, livery.Mane, livery.Saddle, livery.Cloth, QColor(60, 45, 35), Qt::black});
  // The stripe colours run Cloth, Trim, Cloth, Cloth, so Trim shows as one band in every four.
  PaintCellStripes(atlas, kHorseCloth, {livery.Cloth, livery.Trim, livery.Cloth, livery.Cloth}, 8, false);
  // Dapples on the coat.
  QPainter painter(&atlas);
  const QRect body = AtlasCellPixels(kHorseBody);
  painter.setPen(Qt::NoPen);
  painter.setBrush(livery.Body.lighter(115));
  // The 24 dapples are placed by steps of 37 and 53 pixels taken modulo the cell's size, so every
  // build paints the same pattern. For example, dapple 2 sits 74 mod width and 106 mod height from
  // the cell's corner.
  for (int i = 0; i < 24; ++i)
    painter.drawEllipse(QPointF(body.left() + (i * 37) % body.width(), body.top() + (i * 53) % body.height()), 5, 4);
  return atlas;
}

// The carousel's liveries, picked from 1 upward by CarouselHorsePicture.
const THorseLivery kCarouselHorses[] = {
    {QColor(245, 240, 230), QColor(230, 180, 40), QColor(200, 30, 40), QColor(40, 80, 200), QColor(250, 210, 60)},
    {QColor(60, 55, 60), QColor(240, 240, 235), QColor(40, 110, 220), QColor(220, 40, 120), QColor(250, 220, 90)},
    {QColor(160, 85, 40), QColor(250, 235, 200), QColor(30, 150, 70), QColor(240, 190, 30), QColor(200, 30, 40)},
};

// Cells of the chicken's atlas.
enum { kChickenBody, kChickenComb, kChickenBeak, kChickenEye, kChickenWing, kChickenTail };

// Cells of the swan's atlas.
enum { kSwanBody, kSwanWing, kSwanBeak, kSwanBlack };

// Cells of the dragon's atlas.
enum { kDragonSkin, kDragonInside, kDragonRim, kDragonFloor, kDragonWing, kDragonSpike, kDragonEye, kDragonBelly };

}  // namespace

// The roundabout uses the base horse unchanged: Y-up and facing -x.
TMeshBuilder RoundaboutHorseMesh(float mostPixels)
{
  TMeshBuilder mesh(mostPixels);
  AddHorse(mesh, kHorseShare);
  return mesh;
}

QImage RoundaboutHorsePicture()
{
  return HorsePicture(
      {QColor(250, 250, 245), QColor(235, 185, 35), QColor(215, 35, 45), QColor(40, 150, 215), QColor(250, 215, 60)});
}

TMeshBuilder CarouselHorseMesh(float mostPixels)
{
  // The roundabout horse turned to face +x, stood Z-up and made smaller, with its saddle 0.3
  // above the origin and 0.25 behind it.
  constexpr float kScale = 0.75f;
  TMeshBuilder mesh(mostPixels);
  // The model is scaled first. The saddle at (0.42, 0.4) becomes (0.315, 0.3), and the translation
  // (-0.065, 0, 0) moves it to (0.25, 0.3). The half turn about y then puts it at x -0.25, behind
  // the horse that now faces +x.
  TMatrix4f frame = Multiply(YUpToZUp(), RotationMatrix(180, 0, 1, 0));
  frame = Multiply(frame, TranslationMatrix(0.25f - 0.42f * kScale, 0.3f - 0.4f * kScale, 0));
  mesh.SetTransform(Multiply(frame, ScaleMatrix(kScale, kScale, kScale)));
  AddHorse(mesh, kHorseShare);
  return mesh;
}

QImage CarouselHorsePicture(int livery)
{
  // livery counts from 1: the values 1 to 3 select the three entries of kCarouselHorses.
  return HorsePicture(kCarouselHorses[livery - 1]);
}

TMeshBuilder ChickenMesh(float mostPixels)
{
  // Some 2.2 tall.
  const TDetail detail = ClosestDetail(2.2f, kChickenShare);
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(detail.Outline);
  // The horizontal body, with its head end at -x like the horse's.
  AddBody(mesh,
          SmoothStations({{-0.72f, 0.02f, 0.1f, 0.1f},
                          {-0.62f, 0, 0.34f, 0.3f},
                          {-0.35f, -0.05f, 0.45f, 0.4f},
                          {0.1f, -0.08f, 0.44f, 0.42f},
                          {0.55f, -0.05f, 0.38f, 0.38f},
                          {0.9f, 0, 0.28f, 0.3f},
                          {1.1f, 0.08f, 0.15f, 0.18f},
                          {1.18f, 0.12f, 0.04f, 0.05f}}),
          AtlasCell(kChickenBody));
  // The neck is uncapped at both ends because it runs from inside the body into the head.
  AddSmoothTube(mesh, {{-0.5f, 0.2f, 0}, {-0.62f, 0.5f, 0}, {-0.67f, 0.78f, 0}},
                {{0.22f, 0.24f}, {0.17f, 0.18f}, {0.15f, 0.15f}}, 12, AtlasCell(kChickenBody), false, false);
  // The head is a short body of its own, lying level at y 0.88 to 0.9.
  AddBody(mesh,
          SmoothStations({{-0.93f, 0.88f, 0.05f, 0.05f},
                          {-0.86f, 0.88f, 0.15f, 0.13f},
                          {-0.7f, 0.9f, 0.2f, 0.17f},
                          {-0.54f, 0.9f, 0.14f, 0.12f},
                          {-0.49f, 0.9f, 0.03f, 0.03f}}),
          AtlasCell(kChickenBody));
  // Each wing is a flattened body moved sideways to z ±0.39, just outside the body's widest
  // cross-section.
  for (float z : {-0.39f, 0.39f})
    AddBody(mesh,
            SmoothStations({{-0.1f, 0, 0.05f, 0.03f},
                            {0.15f, 0.02f, 0.22f, 0.07f},
                            {0.55f, 0.05f, 0.24f, 0.08f},
                            {0.9f, 0.12f, 0.12f, 0.05f},
                            {1.0f, 0.15f, 0.02f, 0.02f}}),
            AtlasCell(kChickenWing), z);
  // The comb stands up in the head's outline.
  AddSmoothTube(mesh, {{-0.86f, 1.0f, 0}, {-0.8f, 1.13f, 0}, {-0.7f, 1.16f, 0}, {-0.6f, 1.12f, 0}, {-0.53f, 1.02f, 0}},
                {{0.03f, 0.04f}, {0.035f, 0.07f}, {0.035f, 0.08f}, {0.035f, 0.07f}, {0.03f, 0.04f}}, 8,
                AtlasCell(kChickenComb));
  mesh.SetScreenScale(detail.Small);
  // From here on the small scale applies: the beak, the wattle, the eyes, the tail feathers and
  // the feet.
  mesh.AddTube({{-0.86f, 0.87f, 0}, {-1.1f, 0.83f, 0}}, {{0.06f, 0.05f}, {0.005f, 0.005f}}, 8, AtlasCell(kChickenBeak));
  mesh.AddTube({{-0.86f, 0.78f, 0}, {-0.88f, 0.66f, 0}, {-0.86f, 0.58f, 0}},
               {{0.03f, 0.04f}, {0.035f, 0.05f}, {0.02f, 0.02f}}, 8, AtlasCell(kChickenComb));
  for (float z : {-0.13f, 0.13f})
    AddBall(mesh, {-0.82f, 0.95f, z}, 0.035f, AtlasCell(kChickenEye));
  // The three tail feathers fan out in z along their length. The outer one (0.12) goes from z 0.06
  // to 0.288, while the middle one stays at z 0.
  for (float z : {-0.12f, 0.f, 0.12f})
    mesh.AddTube({{0.95f, 0.05f, z * 0.5f}, {1.22f, 0.5f, z * 1.5f}, {1.22f, 0.95f, z * 2.2f}, {1.1f, 1.12f, z * 2.4f}},
                 {{0.04f, 0.16f}, {0.04f, 0.17f}, {0.035f, 0.12f}, {0.02f, 0.02f}}, 8, AtlasCell(kChickenTail));
  for (float z : {-0.15f, 0.15f}) {
    AddLimb(mesh, {{0.15f, -0.4f, z}, {0.12f, -0.7f, z}, {0.15f, -0.85f, z}}, {0.06f, 0.045f, 0.04f},
            AtlasCell(kChickenBeak), 8);
    // The toes start just below the shank's end at y -0.85 and reach forward toward -x, spread by
    // ±0.08 in z.
    for (float spread : {-0.08f, 0.f, 0.08f})
      AddLimb(mesh, {{0.15f, -0.86f, z}, {-0.12f, -0.9f, z + spread}}, {0.03f, 0.02f}, AtlasCell(kChickenBeak), 6);
  }
  return mesh;
}

QImage ChickenPicture()
{
  // The colours follow the chicken's enum: body, comb, beak, eye, wing, tail.
  QImage atlas = PlainAtlas({QColor(250, 245, 235), QColor(225, 25, 30), QColor(250, 190, 30), Qt::black,
                             QColor(205, 120, 40), QColor(30, 120, 90)});
  PaintCellStripes(atlas, kChickenWing, {QColor(205, 120, 40), QColor(240, 180, 60)}, 6, false);
  PaintCellStripes(atlas, kChickenTail, {QColor(30, 120, 90), QColor(20, 70, 140), QColor(200, 40, 40)}, 6, true);
  QPainter painter(&atlas);
  const QRect body = AtlasCellPixels(kChickenBody);
  painter.setPen(QPen(QColor(230, 150, 60), 3));
  // Feather scallops in 8 rows of 6, with odd rows shifted half a step (11 of 22 pixels). Qt
  // measures angles in sixteenths of a degree, so each arc starts at 180° and sweeps a half
  // circle.
  for (int row = 0; row < 8; ++row)
    for (int col = 0; col < 6; ++col)
      painter.drawArc(body.left() + col * 22 + (row % 2) * 11, body.top() + row * 16, 20, 16, 180 * 16, 180 * 16);
  return atlas;
}

TMeshBuilder SwanMesh(float mostPixels)
{
  // Some 2.8 tall from the breast to the crown.
  const TDetail detail = ClosestDetail(2.8f, kSwanShare);
  TMeshBuilder mesh(mostPixels);
  mesh.SetScreenScale(detail.Outline);
  // The body gets kSwanBodySides (22) sides; the 0 is the same sideways offset the wings give as
  // z.
  AddBody(mesh,
          SmoothStations({{-1.25f, 0.55f, 0.08f, 0.08f},
                          {-1.1f, 0.55f, 0.35f, 0.45f},
                          {-0.7f, 0.5f, 0.48f, 0.72f},
                          {0.0f, 0.48f, 0.5f, 0.85f},
                          {0.8f, 0.5f, 0.5f, 0.88f},
                          {1.6f, 0.55f, 0.48f, 0.82f},
                          {2.1f, 0.65f, 0.38f, 0.6f},
                          {2.35f, 0.8f, 0.2f, 0.3f},
                          {2.45f, 0.9f, 0.05f, 0.06f}}),
          AtlasCell(kSwanBody), 0, 1, kSwanBodySides);
  // The raised tail at the +x end, which uses the wing's cell.
  AddSmoothTube(mesh, {{2.25f, 0.8f, 0}, {2.5f, 1.15f, 0}, {2.6f, 1.45f, 0}},
                {{0.3f, 0.2f}, {0.16f, 0.12f}, {0.02f, 0.02f}}, 10, AtlasCell(kSwanWing));
  // The wings lie at z ±0.8 and rise toward the tail, from y 0.72 to 1.57.
  for (float z : {-0.8f, 0.8f})
    AddBody(mesh,
            SmoothStations({{-0.5f, 0.72f, 0.05f, 0.03f},
                            {-0.2f, 0.8f, 0.25f, 0.1f},
                            {0.6f, 0.97f, 0.35f, 0.12f},
                            {1.4f, 1.17f, 0.4f, 0.12f},
                            {2.0f, 1.37f, 0.3f, 0.1f},
                            {2.3f, 1.57f, 0.05f, 0.03f}}),
            AtlasCell(kSwanWing), z);
  // The neck rises from the breast in an S to the head, from which the pole goes up.
  AddSmoothTube(
      mesh,
      {{-0.95f, 0.8f, 0}, {-1.3f, 1.35f, 0}, {-1.1f, 1.85f, 0}, {-0.5f, 1.98f, 0}, {-0.1f, 2.2f, 0}, {-0.02f, 2.5f, 0}},
      {{0.22f, 0.26f}, {0.16f, 0.17f}, {0.13f, 0.13f}, {0.12f, 0.12f}, {0.12f, 0.12f}, {0.11f, 0.11f}}, 12,
      AtlasCell(kSwanBody), false, false);
  // The head is a short level body that tops the neck's last node at y 2.5.
  AddBody(mesh,
          SmoothStations({{-0.25f, 2.56f, 0.04f, 0.04f},
                          {-0.18f, 2.57f, 0.12f, 0.1f},
                          {-0.02f, 2.6f, 0.16f, 0.13f},
                          {0.12f, 2.6f, 0.13f, 0.11f},
                          {0.18f, 2.6f, 0.03f, 0.03f}}),
          AtlasCell(kSwanBody));
  mesh.SetScreenScale(detail.Small);
  // The beak points forward (-x). A black knob sits at its base, and the two eyes sit above and
  // beside it.
  mesh.AddTube({{-0.16f, 2.56f, 0}, {-0.5f, 2.47f, 0}}, {{0.07f, 0.06f}, {0.01f, 0.01f}}, 8, AtlasCell(kSwanBeak));
  AddBall(mesh, {-0.2f, 2.58f, 0}, 0.07f, AtlasCell(kSwanBlack));
  for (float z : {-0.12f, 0.12f})
    AddBall(mesh, {-0.06f, 2.65f, z}, 0.03f, AtlasCell(kSwanBlack));
  return mesh;
}

QImage SwanPicture()
{
  // The body and wing cells are both near white; the wing differs only by the arcs and the line
  // painted below.
  QImage atlas = PlainAtlas({QColor(252, 252, 250), QColor(250, 250, 250), QColor(245, 120, 20), QColor(20, 20, 20)});
  QPainter painter(&atlas);
  const QRect wing = AtlasCellPixels(kSwanWing);
  painter.setPen(QPen(QColor(240, 170, 200), 4));
  // Scallops in 6 rows of 5, with odd rows shifted by 13 pixels.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 5; ++col)
      painter.drawArc(wing.left() + col * 26 + (row % 2) * 13, wing.top() + row * 21, 26, 22, 180 * 16, 180 * 16);
  painter.setPen(QPen(QColor(230, 185, 50), 5));
  // A band across the wing cell's width, 6 pixels below its top edge.
  painter.drawLine(wing.topLeft() + QPoint(0, 6), wing.topRight() + QPoint(0, 6));
  return atlas;
}

TMeshBuilder DragonMesh(float mostPixels)
{
  // Some 90 pixels long at the carousel's camera in a 1280 x 800 view.
  TMeshBuilder mesh(mostPixels);
  // The dragon uses one fixed screen scale for all its parts rather than ClosestDetail.
  mesh.SetScreenScale(16);
  // The tub gets four cells, in the order of the enum's first four: skin, inside, rim and floor.
  AddTub(mesh, {-0.15f, 0, 2.25f, 1.2f, 0, 1.35f, 0.3f, 0.08f, 3},
         {AtlasCell(kDragonSkin), AtlasCell(kDragonInside), AtlasCell(kDragonRim), AtlasCell(kDragonFloor)});
  // Head on a neck rising from the front, tail curling up at the back.
  mesh.AddTube({{1.85f, 0.75f, 0}, {2.45f, 1.4f, 0}, {2.75f, 2.1f, 0}, {2.85f, 2.6f, 0}},
               {{0.45f, 0.5f}, {0.35f, 0.36f}, {0.28f, 0.28f}, {0.26f, 0.26f}}, 12, AtlasCell(kDragonSkin), false,
               false);
  // These stations are used as given, without SmoothStations, unlike the other animals' bodies.
  AddBody(mesh,
          {{2.55f, 2.75f, 0.05f, 0.05f},
           {2.62f, 2.75f, 0.28f, 0.26f},
           {2.9f, 2.75f, 0.3f, 0.28f},
           {3.25f, 2.62f, 0.2f, 0.2f},
           {3.55f, 2.55f, 0.15f, 0.16f},
           {3.62f, 2.55f, 0.04f, 0.05f}},
          AtlasCell(kDragonSkin));
  // A paler strip along the underside of the head, in the belly cell.
  AddBody(mesh,
          {{2.8f, 2.4f, 0.03f, 0.03f},
           {2.85f, 2.42f, 0.08f, 0.16f},
           {3.3f, 2.4f, 0.06f, 0.13f},
           {3.5f, 2.42f, 0.02f, 0.03f}},
          AtlasCell(kDragonBelly));
  // The horns sweep back and out (z grows to 2.2 times its base value), and the eyes sit 1.3 times
  // as far out as the horns' roots.
  for (float z : {-0.13f, 0.13f}) {
    AddLimb(mesh, {{2.75f, 2.95f, z}, {2.5f, 3.3f, z * 1.8f}, {2.3f, 3.45f, z * 2.2f}}, {0.08f, 0.05f, 0.01f},
            AtlasCell(kDragonSpike), 8);
    AddBall(mesh, {3.1f, 2.85f, z * 1.3f}, 0.07f, AtlasCell(kDragonEye));
  }
  // The tail curls from the tub's back around and up; its start is left open inside the tub.
  mesh.AddTube({{-2.2f, 0.7f, 0}, {-2.85f, 0.55f, 0}, {-3.3f, 0.9f, 0}, {-3.25f, 1.45f, 0}, {-2.95f, 1.6f, 0}},
               {{0.3f, 0.3f}, {0.22f, 0.22f}, {0.16f, 0.16f}, {0.1f, 0.1f}, {0.03f, 0.03f}}, 10, AtlasCell(kDragonSkin),
               false);
  // Spikes along the neck's back.
  const TAffineVector spines[][2] = {{{2.05f, 1.35f, 0}, {1.8f, 1.65f, 0}},
                                     {{2.35f, 1.85f, 0}, {2.1f, 2.15f, 0}},
                                     {{2.5f, 2.35f, 0}, {2.25f, 2.6f, 0}}};
  // Each spike tapers from radius 0.1 at its base to 0.01 at its tip.
  for (const auto &spine : spines)
    AddLimb(mesh, {spine[0], spine[1]}, {0.1f, 0.01f}, AtlasCell(kDragonSpike), 6);
  // Wings folded along the sides, a leathery sheet each, ribbed.
  for (float side : {-1.f, 1.f}) {
    std::vector<std::vector<TAffineVector>> wing;
    for (int i = 0; i <= 6; ++i) {
      // The wing has seven columns from x -1.6 to 1.2, in steps of 2.8/6.
      const float x = -1.6f + 2.8f * float(i) / 6;
      // The top edge arches by 0.4·sin and drops 0.12 on odd columns to form the ribs. Column 3
      // gives 1.3 + 0.4 − 0.12 = 1.58, and columns 0 and 6 give 1.3.
      const float top = 1.3f + 0.4f * std::sin(3.14159f * float(i) / 6) - 0.12f * float(i % 2);
      wing.push_back({{x, 0.9f, side * 1.24f}, {x, top, side * 1.32f}});
    }
    // On the +z side each row's two points are swapped, so that sheet is wound as the mirror of
    // the -z one.
    if (side > 0)
      for (auto &row : wing)
        std::swap(row[0], row[1]);
    mesh.AddSheet(wing, AtlasCell(kDragonWing), false, true);
  }
  return mesh;
}

QImage DragonPicture()
{
  // The colours follow the dragon's enum, from skin to belly.
  QImage atlas = PlainAtlas({QColor(40, 170, 60), QColor(200, 40, 40), QColor(245, 200, 40), QColor(130, 80, 40),
                             QColor(150, 40, 170), QColor(250, 210, 40), QColor(250, 240, 60), QColor(240, 200, 120)});
  QPainter painter(&atlas);
  const QRect skin = AtlasCellPixels(kDragonSkin);
  painter.setPen(QPen(QColor(25, 120, 45), 3));
  // Scales in 10 rows of 8 arcs, 16 pixels apart, with odd rows shifted by 8.
  for (int row = 0; row < 10; ++row)
    for (int col = 0; col < 8; ++col)
      painter.drawArc(skin.left() + col * 16 + (row % 2) * 8, skin.top() + row * 13, 16, 14, 180 * 16, 180 * 16);
  // Two browns stripe the tub's floor cell like planks.
  PaintCellStripes(atlas, kDragonFloor, {QColor(130, 80, 40), QColor(110, 65, 30)}, 8, true);
  return atlas;
}
