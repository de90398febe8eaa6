/*
 * Draws a node tree through xgl in fixed-function OpenGL, and answers questions about a view with
 * the same matrices. DrawScene, DrawnScreenBox and TPickPass::Pick each flush queued releases,
 * load ProjectionMatrix with the camera's view matrix, and render the root with a TGLRenderContext
 * from ViewContext; the draw and pick passes also set fixed state through SetUpState. DrawScene
 * then sets up to MaxLights lights collected from the tree, while Pick narrows the projection to a
 * few pixels, renders with selection names and decodes the selection buffer into a node.
 * ScreenToPlaneY inverts the same projection to cast a ray from a window point.
 */
#include "platform/scene/Renderer.h"

#include "platform/scene/GLReleases.h"
#include "platform/scene/Lights.h"
#include "platform/scene/XOpenGL.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr int MaxLights = 8;
constexpr float NearPlane = 0.1f;

void CollectLights(TGLBaseObject &node, TGLLight *lights[], int &count)
{
  // Shining lights are taken in depth-first pre-order; any beyond the first MaxLights are ignored.
  if (auto *light = dynamic_cast<TGLLight *>(&node); light && light->Shining && count < MaxLights)
    lights[count++] = light;
  for (int i = 0; i < node.Count(); ++i)
    CollectLights(*node.Children(i), lights, count);
}

void SetUpLights(TGLBaseObject &root)
{
  TGLLight *lights[MaxLights];
  int count = 0;
  CollectLights(root, lights, count);
  for (int i = 0; i < MaxLights; ++i) {
    const GLenum id = GL_LIGHT0 + GLenum(i);
    // Unused light slots are disabled so a light lit in an earlier frame does not stay on.
    if (i >= count) {
      xgl::Disable(id);
      continue;
    }
    const TVector4f position = lights[i]->AbsoluteLightPosition();
    xgl::Lightfv(id, GL_AMBIENT, lights[i]->Ambient.Data());
    xgl::Lightfv(id, GL_DIFFUSE, lights[i]->Diffuse.Data());
    xgl::Lightfv(id, GL_SPECULAR, lights[i]->Specular.Data());
    // GL_POSITION is transformed by the current modelview, which DrawScene has already loaded with
    // the camera's view, so the absolute position lands in eye space; calling this before
    // LoadMatrices would misplace every light.
    xgl::Lightfv(id, GL_POSITION, position.Data());
    xgl::Enable(id);
  }
}

void SetUpState(const TRenderSettings &settings)
{
  static constexpr GLfloat globalAmbient[] = {0.2f, 0.2f, 0.2f, 1};
  xgl::Enable(GL_DEPTH_TEST);
  xgl::DepthFunc(GL_LEQUAL);
  xgl::Enable(GL_CULL_FACE);
  xgl::CullFace(GL_BACK);
  xgl::FrontFace(GL_CCW);
  xgl::Enable(GL_NORMALIZE);
  xgl::Enable(GL_LIGHTING);
  xgl::LightModeli(GL_LIGHT_MODEL_TWO_SIDE, 0);
  xgl::LightModelfv(GL_LIGHT_MODEL_AMBIENT, globalAmbient);
  xgl::ShadeModel(settings.SmoothShading ? GL_SMOOTH : GL_FLAT);
  // Left off with its default mode set, so a node that enables colour material finds the mode
  // DrawScene promises.
  xgl::Disable(GL_COLOR_MATERIAL);
  xgl::ColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  xgl::Disable(GL_BLEND);
  xgl::Disable(GL_TEXTURE_2D);
  xgl::Color4f(1, 1, 1, 1);
}

void LoadMatrices(const TMatrix4f &projection, const TGLCamera &camera)
{
  xgl::MatrixMode(GL_PROJECTION);
  xgl::LoadMatrixf(projection.m);
  xgl::MatrixMode(GL_MODELVIEW);
  xgl::LoadMatrixf(camera.ViewMatrix().m);
}

// Maps the pick region (centred on x, y, size pixels) onto the whole clip volume.
TMatrix4f PickRegionMatrix(const TRenderSettings &settings, float x, float y, float size)
{
  // For an 800 by 600 view, size 3 and centre (400.5, 300.5): translation (-1/3, -1/3), scale
  // (266.7, 200); the centre's NDC x of 0.00125 scales to 0.333 and translates to 0, and points
  // 1.5 pixels off centre reach -1 or 1.
  return Multiply(TranslationMatrix((settings.Width - 2 * x) / size, (settings.Height - 2 * y) / size, 0),
                  ScaleMatrix(settings.Width / size, settings.Height / size, 1));
}

// What a render for the view carries down the tree.
TGLRenderContext ViewContext(const TRenderSettings &settings, const TGLCamera &camera)
{
  TGLRenderContext rci;
  rci.UseDisplayLists = settings.UseDisplayLists;
  rci.ViewPixels = ViewPixelsPerUnit(settings, camera);
  return rci;
}

}  // namespace

float ViewPixelsPerUnit(const TRenderSettings &settings, const TGLCamera &camera)
{
  // Half the field of view, in radians.
  const float half = settings.FieldOfView * std::numbers::pi_v<float> / 360;
  const float distance = camera.DistanceToTarget();
  // The negated test also catches NaN distances, which return infinity as well.
  if (!(distance > 0))
    return std::numeric_limits<float>::infinity();
  // For 800 by 600 pixels, 60.87 degrees and distance 10: 600 / 2 = 300 pixels over 10 *
  // tan(30.435 degrees) = 5.875 units, about 51 pixels per unit.
  return float(std::max(std::min(settings.Width, settings.Height), 1)) / 2 / (distance * std::tan(half));
}

TMatrix4f ProjectionMatrix(const TRenderSettings &settings, const TGLCamera &camera)
{
  const double width = std::max(settings.Width, 1), height = std::max(settings.Height, 1);
  const double half = settings.FieldOfView * std::numbers::pi / 360;
  // The angle spans the smaller side.
  const double top = NearPlane * std::tan(half) * (width >= height ? 1 : height / width);
  const double right = top * width / height;
  // Far is held at least twice the near plane, so far - near stays positive in the divisions
  // below.
  const double nearPlane = NearPlane, farPlane = std::max<double>(camera.DepthOfView, NearPlane * 2);
  TMatrix4f m;
  // The entries of a symmetric glFrustum matrix built from near, far, right and top.
  m.At(0, 0) = float(nearPlane / right);
  m.At(1, 1) = float(nearPlane / top);
  m.At(2, 2) = float(-(farPlane + nearPlane) / (farPlane - nearPlane));
  m.At(2, 3) = float(-2 * farPlane * nearPlane / (farPlane - nearPlane));
  m.At(3, 2) = -1;
  m.At(3, 3) = 0;
  return m;
}

void ClearView(const TRenderSettings &settings)
{
  const TColorVector &bg = settings.Background;
  xgl::ClearColor(bg.X, bg.Y, bg.Z, bg.W);
  // Depth and stencil together: a combined buffer cleared in part takes Mesa's slow path.
  xgl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void DrawScene(TGLBaseObject &root, const TGLCamera &camera, const TRenderSettings &settings)
{
  xgl::FlushReleases();
  root.AcknowledgeChanges();
  // Set here as well as in RenderScene, so DrawScene called on its own after ClearView still draws
  // into the settings' viewport.
  xgl::Viewport(settings.Left, settings.Bottom, settings.Width, settings.Height);
  LoadMatrices(ProjectionMatrix(settings, camera), camera);
  SetUpState(settings);
  SetUpLights(root);
  TGLRenderContext rci = ViewContext(settings, camera);
  root.Render(rci);
}

void RenderScene(TGLBaseObject &root, const TGLCamera &camera, const TRenderSettings &settings)
{
  xgl::Viewport(settings.Left, settings.Bottom, settings.Width, settings.Height);
  ClearView(settings);
  DrawScene(root, camera, settings);
}

TScreenBox DrawnScreenBox(TGLBaseObject &root, const TGLCamera &camera, const TRenderSettings &settings)
{
  // Antialiased edges reach a pixel past the vertices, wide lines a little more.
  constexpr int margin = 3;
  xgl::FlushReleases();
  TScreenBoxBackend pass(settings.Width, settings.Height, margin);
  LoadMatrices(ProjectionMatrix(settings, camera), camera);
  TGLRenderContext rci = ViewContext(settings, camera);
  root.Render(rci);
  return pass.Box();
}

TGLBaseObject *TPickPass::Pick(TGLBaseObject &root, const TGLCamera &camera, const TRenderSettings &settings, int x,
                               int y)
{
  constexpr float regionSize = 3;
  std::vector<GLuint> &hits = FHits;
  xgl::FlushReleases();
  xgl::Viewport(0, 0, settings.Width, settings.Height);
  xgl::SelectBuffer(GLsizei(hits.size()), hits.data());
  // If the hits overflow the buffer, the later RenderMode returns a negative count, the loop below
  // never runs and Pick returns nullptr.
  xgl::RenderMode(GL_SELECT);
  xgl::InitNames();
  // Name 0 keeps one entry on the name stack for nodes to replace; it never maps to a node, since
  // names are 1-based indices into names.
  xgl::PushName(0);
  const TMatrix4f projection =
      Multiply(PickRegionMatrix(settings, x + 0.5f, y + 0.5f, regionSize), ProjectionMatrix(settings, camera));
  LoadMatrices(projection, camera);
  SetUpState(settings);
  std::vector<TGLBaseObject *> names;
  TGLRenderContext rci = ViewContext(settings, camera);
  rci.PickNames = &names;
  // Mesa's selection drops geometry that a display list holds after a change of primitive
  // kind (a quad strip after quads), so the pick pass emits the geometry itself.
  rci.UseDisplayLists = false;
  // Names are loaded during the render; name n refers to names[n - 1].
  root.Render(rci);
  const GLint count = xgl::RenderMode(GL_RENDER);
  // Each hit: the number of names, the nearest and farthest depth, then the names.
  TGLBaseObject *nearest = nullptr;
  GLuint nearestDepth = std::numeric_limits<GLuint>::max();
  size_t at = 0;
  // The size checks stop at a record that would run past the buffer instead of reading beyond it.
  for (GLint i = 0; i < count && at + 3 <= hits.size(); ++i) {
    const GLuint nameCount = hits[at];
    const GLuint depth = hits[at + 1];
    if (nameCount > 0 && at + 3 + nameCount <= hits.size()) {
      // The last name of a record is the innermost on the stack, which gives the innermost node;
      // with depth <= on ties, the later hit wins.
      const GLuint name = hits[at + 2 + nameCount];
      if (name > 0 && name <= names.size() && depth <= nearestDepth) {
        nearestDepth = depth;
        nearest = names[name - 1];
      }
    }
    at += 3 + nameCount;
  }
  return nearest;
}

bool ScreenToPlaneY(const TGLCamera &camera, const TRenderSettings &settings, float x, float y, float planeY,
                    TVector4f &out)
{
  // The inverse of projection times view maps NDC points back to world space.
  const TMatrix4f inverse = Invert(Multiply(ProjectionMatrix(settings, camera), camera.ViewMatrix()));
  // Window pixels to NDC: x = 0 gives -1 and x = Width gives 1.
  const float nx = 2 * x / std::max(settings.Width, 1) - 1, ny = 2 * y / std::max(settings.Height, 1) - 1;
  auto unproject = [&](float z) {
    const TVector4f p = Transform(inverse, {nx, ny, z, 1});
    return TAffineVector{p.X / p.W, p.Y / p.W, p.Z / p.W};
  };
  const TAffineVector eye = AffineOf(camera.AbsolutePosition());
  // The ray direction runs from the near-plane point to the far-plane point and is not normalised;
  // t scales it, starting from the eye.
  const TAffineVector direction = VectorSubtract(unproject(1), unproject(-1));
  if (std::fabs(direction.Y) < 1e-9f)
    return false;
  const float t = (planeY - eye.Y) / direction.Y;
  // A non-positive t puts the meeting point at or behind the eye.
  if (t <= 0)
    return false;
  out = VectorMake(VectorAdd(eye, VectorScale(direction, t)), 1);
  return true;
}
