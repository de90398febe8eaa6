/*
 * Draws a box and a cylinder in immediate mode and copies their settings between nodes. The cube
 * walks a table of six faces, skips faces missing from its parts, and scales unit corner signs by
 * half the extents. The cylinder passes its sides and end discs to the quadric helpers after
 * turning their +z axis onto +y. Each Assign copies its own fields only from a source of the same
 * type, then calls the base Assign.
 */
#include "platform/scene/Primitives.h"

#include "platform/scene/Quadrics.h"

namespace {

struct TCubeFace {
  TCubePart Part;
  TAffineVector Normal;
  // Corner signs, counter-clockwise seen from outside, for texture corners (0,0) (1,0) (1,1) (0,1).
  TAffineVector Corners[4];
};

constexpr TCubeFace CubeFaces[] = {
    {cpTop, {0, 1, 0}, {{-1, 1, 1}, {1, 1, 1}, {1, 1, -1}, {-1, 1, -1}}},
    {cpBottom, {0, -1, 0}, {{-1, -1, -1}, {1, -1, -1}, {1, -1, 1}, {-1, -1, 1}}},
    {cpFront, {0, 0, 1}, {{-1, -1, 1}, {1, -1, 1}, {1, 1, 1}, {-1, 1, 1}}},
    {cpBack, {0, 0, -1}, {{1, -1, -1}, {-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}}},
    {cpLeft, {-1, 0, 0}, {{-1, -1, -1}, {-1, -1, 1}, {-1, 1, 1}, {-1, 1, -1}}},
    {cpRight, {1, 0, 0}, {{1, -1, 1}, {1, -1, -1}, {1, 1, -1}, {1, 1, 1}}},
};

constexpr float CornerTexture[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

}  // namespace

void TGLCube::BuildList(TGLRenderContext &)
{
  // Corners of ±1 times the half extents put every face on the box's bounds: a width of 2 gives x
  // from -1 to 1.
  const float hw = FWidth / 2, hh = FHeight / 2, hd = FDepth / 2;
  xgl::Begin(GL_QUADS);
  for (const TCubeFace &face : CubeFaces) {
    if (!FParts.Contains(face.Part))
      continue;
    xgl::Normal3(face.Normal);
    for (int i = 0; i < 4; ++i) {
      xgl::TexCoord2fv(CornerTexture[i]);
      xgl::Vertex3f(face.Corners[i].X * hw, face.Corners[i].Y * hh, face.Corners[i].Z * hd);
    }
  }
  xgl::End();
}

void TGLCube::Assign(const TGLBaseObject &source)
{
  // A source of another type changes nothing here, and only the base Assign runs.
  if (auto *cube = dynamic_cast<const TGLCube *>(&source)) {
    FWidth = cube->FWidth;
    FHeight = cube->FHeight;
    FDepth = cube->FDepth;
    FParts = cube->FParts;
    StructureChanged();
  }
  TGLSceneObject::Assign(source);
}

void TGLCylinder::BuildList(TGLRenderContext &)
{
  xgl::TQuadric quadric;
  SetupQuadricParams(quadric);
  xgl::PushMatrix();
  // The quadrics run along +z from z = 0; turn that onto +y and centre it.
  xgl::Rotatef(-90, 1, 0, 0);
  xgl::Translatef(0, 0, -FHeight / 2);
  if (FParts.Contains(cySides))
    xgl::Cylinder(quadric, FBottomRadius, FTopRadius, FHeight, FSlices, FStacks);
  // ndInside swaps both disc orientations, so the discs face into the solid.
  const GLenum outward = NormalDirection == ndInside ? GLU_INSIDE : GLU_OUTSIDE;
  const GLenum inward = NormalDirection == ndInside ? GLU_OUTSIDE : GLU_INSIDE;
  // A zero radius, such as a cone's tip, draws no disc. The bottom disc lies at local z = 0 and
  // faces -z, which the rotation turns into -y.
  if (FParts.Contains(cyBottom) && FBottomRadius > 0) {
    xgl::QuadricOrientation(quadric, inward);
    xgl::Disk(quadric, 0, FBottomRadius, FSlices, FLoops);
  }
  if (FParts.Contains(cyTop) && FTopRadius > 0) {
    // Moves from the bottom end to the top end inside the same pushed matrix.
    xgl::Translatef(0, 0, FHeight);
    xgl::QuadricOrientation(quadric, outward);
    xgl::Disk(quadric, 0, FTopRadius, FSlices, FLoops);
  }
  xgl::PopMatrix();
}

void TGLCylinder::Assign(const TGLBaseObject &source)
{
  if (auto *cylinder = dynamic_cast<const TGLCylinder *>(&source)) {
    FTopRadius = cylinder->FTopRadius;
    FBottomRadius = cylinder->FBottomRadius;
    FHeight = cylinder->FHeight;
    FSlices = cylinder->FSlices;
    FStacks = cylinder->FStacks;
    FLoops = cylinder->FLoops;
    FParts = cylinder->FParts;
    StructureChanged();
  }
  TGLQuadricObject::Assign(source);
}
