/*
 * Fills a scene root with a light, four solids in a top row at height kTop and, at kBottom, a free
 * form loaded from a file plus three proxies of top-row solids. It then returns the points where
 * each should or should not show geometry. Each helper adds one child to root and colours it.
 * BuildSolidsDemo keeps the frame, cup and globe so that AddCopy can point proxies at them. The
 * marks repeat the same positions and sizes, so moving or resizing a solid means changing its
 * marks too.
 */
#include "SolidsDemo.h"

#include "ThreeDsFile.h"

#include "platform/scene/Extrusion.h"
#include "platform/scene/FreeForm.h"
#include "platform/scene/Lights.h"
#include "platform/scene/Pipe.h"
#include "platform/scene/Proxy.h"
#include "platform/scene/Revolution.h"
#include "platform/scene/Solids.h"
#include "platform/sceneload/FreeFormLoader.h"

#include <QImage>
#include <QPainter>

namespace {

constexpr float kTop = 1.6f, kBottom = -2;

void Colour(TGLSceneObject &node, float r, float g, float b)
{
  node.Material().FrontProperties.Diffuse = {r, g, b, 1};
  // Ambient is the diffuse colour scaled by 0.4, so 0.9 gives 0.36; alpha is 1 in both.
  node.Material().FrontProperties.Ambient = {r * 0.4f, g * 0.4f, b * 0.4f, 1};
}

TGLExtrusionSolid *AddFrameWithHole(TGLBaseObject &root)
{
  auto *frame = root.AddNewChild<TGLExtrusionSolid>();
  frame->SetHeight(0.5f);
  frame->Position().SetPoint(-4.5f, kTop, 0);
  // An outer square of half-width 1 and an inner one of half-width 0.4 around the frame's origin.
  // The "extrusion" mark at x + 0.7 falls between them, and the hole mark at the centre expects no
  // geometry.
  for (const float half : {1.0f, 0.4f}) {
    TGLContour &contour = frame->Contours().Add();
    for (const auto &[x, y] : {std::pair{-1, -1}, {1, -1}, {1, 1}, {-1, 1}})
      contour.Nodes().AddNode(x * half, y * half, 0);
  }
  Colour(*frame, 0.9f, 0.5f, 0.1f);
  return frame;
}

TGLRevolutionSolid *AddCup(TGLBaseObject &root)
{
  auto *cup = root.AddNewChild<TGLRevolutionSolid>();
  const float profile[][2] = {{0.5f, 0},     {0.5f, 1},      {1, 1},         {1.25f, 1.9f}, {1.25f, 2.05f},
                              {1.5f, 2.05f}, {1.6f, 2},      {1.55f, 1.9f},  {1.45f, 1.8f}, {1.35f, 1.6f},
                              {1.3f, 1.35f}, {1.25f, 1.05f}, {1.15f, 0.75f}, {1.05f, 0.5f}, {0.9f, 0.25f},
                              {0.75f, 0.1f}, {0.6f, 0}};
  for (const auto &p : profile)
    cup->Nodes().AddNode(p[0], p[1], 0);
  cup->SetSlices(32);
  // Slices run from 20 to 340 degrees, leaving a 40-degree gap; the start and stop polygons are
  // among the parts asked for below.
  cup->SetStartAngle(20);
  cup->SetStopAngle(340);
  cup->SetNormals(nsSmooth);
  cup->SetParts({rspOutside, rspStartPolygon, rspStopPolygon});
  // Set 0.7 below the row and scaled by 0.7, so the mark at kTop lies 1 unit up the unscaled
  // profile.
  cup->Position().SetPoint(-1.5f, kTop - 0.7f, 0);
  cup->Scale().SetPoint(0.7f, 0.7f, 0.7f);
  cup->SetTurnAngle(-30);
  Colour(*cup, 0.3f, 0.5f, 0.95f);
  return cup;
}

void AddPipe(TGLBaseObject &root)
{
  auto *pipe = root.AddNewChild<TGLPipe>();
  // The "pipe" mark at (1.5 + 0.3, kTop - 0.6) is the third node, (0.3, -0.6), moved by the pipe's
  // position.
  for (const auto &[x, y] : {std::pair{-1.f, -0.6f}, {-0.3f, 0.6f}, {0.3f, -0.6f}, {1.f, 0.6f}})
    pipe->Nodes().AddNode(x, y, 0);
  pipe->SetSplineMode(lsmCubicSpline);
  pipe->SetRadius(0.15f);
  pipe->SetSlices(12);
  pipe->SetParts({ppOutside, ppStartDisk, ppStopDisk});
  pipe->Position().SetPoint(1.5f, kTop, 0);
  Colour(*pipe, 0.2f, 0.85f, 0.3f);
}

QImage StripedPicture()
{
  QImage picture(128, 64, QImage::Format_RGB32);
  QPainter painter(&picture);
  // Eight 16-pixel bands alternating two colours fill the 128-pixel width; then a band over rows
  // 28 to 35 crosses the middle.
  for (int band = 0; band < 8; ++band)
    painter.fillRect(band * 16, 0, 16, 64, band % 2 ? QColor(230, 230, 60) : QColor(200, 40, 40));
  painter.fillRect(0, 28, 128, 8, QColor(40, 40, 220));
  return picture;
}

TGLSphere *AddGlobe(TGLBaseObject &root)
{
  auto *globe = root.AddNewChild<TGLSphere>();
  globe->SetRadius(1);
  globe->Position().SetPoint(4.5f, kTop, 0);
  globe->SetTurnAngle(20);
  TGLMaterial &material = globe->Material();
  material.FrontProperties.Ambient = material.FrontProperties.Diffuse = {0.9f, 0.9f, 0.9f, 1};
  material.Texture.MinFilter = miLinear;
  material.Texture.SetImage(StripedPicture());
  material.Texture.Enabled = true;
  return globe;
}

// A proxy standing so that its copy of the master shows at (x, y).
TGLProxyObject *AddCopy(TGLBaseObject &root, TGLBaseObject &master, float x, float y, TGLProxyObjectOptions options)
{
  auto *copy = root.AddNewChild<TGLProxyObject>();
  copy->SetMasterObject(&master);
  copy->SetProxyOptions(options);
  const bool moved = options.Contains(pooTransformation);
  // With pooTransformation the master's x and y are taken off the proxy's position: the frame at x
  // -4.5 copied to x -1.5 gets 3. Without it the position is (x, y) as given.
  copy->Position().SetPoint(x - (moved ? master.Position().X() : 0), y - (moved ? master.Position().Y() : 0), 0);
  return copy;
}

}  // namespace

std::vector<TDemoMark> BuildSolidsDemo(TGLBaseObject &root, const QString &modelFile)
{
  auto *light = root.AddNewChild<TGLLight>();
  light->ShiningDirection = {-0.3f, -0.5f, -1};
  light->Ambient = {0.3f, 0.3f, 0.3f, 1};
  TGLExtrusionSolid *frame = AddFrameWithHole(root);
  TGLRevolutionSolid *cup = AddCup(root);
  AddPipe(root);
  TGLSphere *globe = AddGlobe(root);
  auto *model = root.AddNewChild<TGLFreeForm>();
  LoadFreeFormFromFile(*model, modelFile);
  model->Position().SetPoint(-4.5f, kBottom, 0);
  model->SetTurnAngle(30);
  Colour(*model, 0.8f, 0.8f, 0.8f);
  AddCopy(root, *frame, -1.5f, kBottom, {pooEffects, pooObjects, pooTransformation});
  // Only pooObjects, so no offset is taken off; the 150-degree turn is set on the proxy, and y
  // stays 0.7 low as for the cup.
  AddCopy(root, *cup, 1.5f, kBottom - 0.7f, {pooObjects})->SetTurnAngle(150);
  AddCopy(root, *globe, 4.5f, kBottom, {pooEffects, pooObjects, pooTransformation});
  return {
      {"extrusion", {-4.5f + 0.7f, kTop, 0.5f}, true},
      {"extrusion hole", {-4.5f, kTop, 0.5f}, false},
      {"revolution", {-1.5f, kTop, 0}, true},
      {"pipe", {1.5f + 0.3f, kTop - 0.6f, 0}, true},
      {"sphere", {4.5f, kTop, 0}, true},
      {"free form", {-4.5f, kBottom, 0}, true},
      {"extrusion copy", {-1.5f + 0.7f, kBottom, 0.5f}, true},
      {"extrusion copy hole", {-1.5f, kBottom, 0.5f}, false},
      {"revolution copy", {1.5f, kBottom, 0}, true},
      {"sphere copy", {4.5f, kBottom, 0}, true},
  };
}

QByteArray DemoPyramidModel()
{
  const std::vector<TAffineVector> points = {
      {-0.8f, -0.6f, -0.8f}, {0.8f, -0.6f, -0.8f}, {0.8f, -0.6f, 0.8f}, {-0.8f, -0.6f, 0.8f}, {0, 0.8f, 0}};
  // Counter-clockwise seen from outside: four sides and the base.
  return ThreeDsMesh(points, {{0, 4, 1}, {1, 4, 2}, {2, 4, 3}, {3, 4, 0}, {0, 1, 2}, {0, 2, 3}}, {});
}
