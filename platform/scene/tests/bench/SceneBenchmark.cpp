/*
 * Benchmarks rendering of a 2,000-object scene in an offscreen OpenGL framebuffer, with display
 * lists on and off. It also checks that turning 500 objects allocates nothing, by counting calls
 * to a replaced global operator new. main sets the GL format, creates the Qt application and makes
 * the context current before any benchmark runs. That context stays current for every benchmark.
 */
#include "platform/scene/GLFormat.h"
#include "platform/scene/Lights.h"
#include "platform/scene/Primitives.h"
#include "platform/scene/Renderer.h"
#include "platform/scene/XOpenGL.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QSurfaceFormat>

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// Incremented by the replaced operator new; the animation benchmark reads it before and after each
// step.
std::atomic<long> gAllocations{0};

// Used for both the framebuffer and the render settings, so the projection matches the render
// target.
constexpr int ViewWidth = 1280, ViewHeight = 800;

// 2,000 cylinders and cubes on a grid, under one group each for every row.
struct TBenchScene {
  TGLDummyCube Root;
  TGLCamera Camera;
  // Non-owning pointers to the first 500 objects created; the tree under Root owns them.
  std::vector<TGLBaseObject *> Animated;

  TBenchScene()
  {
    auto *light = Root.AddNewChild<TGLLight>();
    light->Diffuse = {0.8f, 0.8f, 0.8f, 1};
    light->ShiningDirection = {-1, -2, -3};
    // 40 rows of 50 columns make 2,000 objects: cylinders in even columns, cubes in odd ones, rows
    // 1.5 apart along -z.
    for (int row = 0; row < 40; ++row) {
      auto *group = Root.AddNewChild<TGLDummyCube>();
      group->Position().SetPoint(0, 0, -row * 1.5f);
      for (int column = 0; column < 50; ++column) {
        TGLSceneObject *node;
        if (column % 2 == 0) {
          auto *cylinder = group->AddNewChild<TGLCylinder>();
          cylinder->SetSlices(24);
          cylinder->SetTopRadius(0.4f);
          cylinder->SetBottomRadius(0.4f);
          node = cylinder;
        } else {
          node = group->AddNewChild<TGLCube>();
          node->Scale().SetPoint(0.6f, 0.6f, 0.6f);
        }
        // Columns are centred on x = 0: column 0 sits at -37.5 and column 49 at 36.
        node->Position().SetX((column - 25) * 1.5f);
        if (Animated.size() < 500)
          Animated.push_back(node);
      }
    }
    Camera.Position().SetPoint(0, 25, 30);
    Camera.SetTargetObject(Root.Children(20));
  }
};

struct TContext {
  QOffscreenSurface Surface;
  QOpenGLContext Context;
  std::unique_ptr<QOpenGLFramebufferObject> Framebuffer;

  TContext()
  {
    Surface.setFormat(QSurfaceFormat::defaultFormat());
    Surface.create();
    Context.setFormat(QSurfaceFormat::defaultFormat());
    // Without a current context nothing can be drawn, so the process exits with status 1.
    if (!Context.create() || !Context.makeCurrent(&Surface)) {
      std::fprintf(stderr, "no OpenGL context\n");
      std::exit(1);
    }
    QOpenGLFramebufferObjectFormat format;
    // The depth attachment is needed for depth testing to work in the offscreen target.
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    Framebuffer = std::make_unique<QOpenGLFramebufferObject>(QSize(ViewWidth, ViewHeight), format);
    Framebuffer->bind();
  }
};

TContext *gContext = nullptr;

void RenderFrames(benchmark::State &state, bool lists)
{
  TBenchScene scene;
  TRenderSettings settings;
  settings.Width = ViewWidth;
  settings.Height = ViewHeight;
  settings.UseDisplayLists = lists;
  // The first frame is drawn outside the timed loop, so any compiling happens before timing
  // starts. Finish waits for the GPU, so each timed frame includes its drawing.
  RenderScene(scene.Root, scene.Camera, settings);
  xgl::Finish();
  for (auto _ : state) {
    RenderScene(scene.Root, scene.Camera, settings);
    xgl::Finish();
  }
}

void BM_FrameWithDisplayLists(benchmark::State &state) { RenderFrames(state, true); }
void BM_FrameReemittingGeometry(benchmark::State &state) { RenderFrames(state, false); }

void BM_AnimationStep(benchmark::State &state)
{
  TBenchScene scene;
  float angle = 0;
  long allocations = 0;
  for (auto _ : state) {
    angle += 1.5f;
    // Reading the counter only around the SetTurnAngle calls keeps the benchmark loop's own
    // allocations out of the count.
    const long before = gAllocations.load();
    for (TGLBaseObject *node : scene.Animated)
      node->SetTurnAngle(angle);
    allocations += gAllocations.load() - before;
  }
  state.counters["allocations"] = double(allocations);
  if (allocations != 0)
    state.SkipWithError("an animation step allocated");
}

BENCHMARK(BM_FrameWithDisplayLists)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameReemittingGeometry)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AnimationStep)->Unit(benchmark::kMicrosecond);

} // namespace

// Replaces the global operator new so every allocation is counted. A zero size is requested as 1
// so malloc still returns a usable pointer, and failure throws bad_alloc as the standard requires.
void *operator new(std::size_t size)
{
  ++gAllocations;
  if (void *p = std::malloc(size ? size : 1))
    return p;
  throw std::bad_alloc();
}

// Memory from the replaced new comes from malloc, so both delete forms release it with free.
void operator delete(void *p) noexcept { std::free(p); }
void operator delete(void *p, std::size_t) noexcept { std::free(p); }

int main(int argc, char **argv)
{
  // Runs before the context is created, since TContext takes QSurfaceFormat::defaultFormat().
  UseCompatibilityGLFormat();
  QGuiApplication app(argc, argv);
  TContext context;
  gContext = &context;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
