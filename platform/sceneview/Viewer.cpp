#include "platform/sceneview/Viewer.h"

#include "platform/scene/XOpenGL.h"

#include <QOpenGLContext>

#ifndef GL_MAX_SAMPLES
#define GL_MAX_SAMPLES 0x8D57
#endif

namespace {

constexpr int AntiAliasingSamples = 4;

} // namespace

TGLViewer::TGLViewer(QWidget *parent) : QOpenGLWidget(parent)
{
  FDefaultCamera.Position().SetPoint(0, 0, 10);
  FCamera = &FDefaultCamera;
}

TGLViewer::~TGLViewer()
{
  ContextAboutToGo();
  // The context outlives this part of the object.
  if (context())
    disconnect(context(), nullptr, this, nullptr);
  if (FScene)
    FScene->SetOnChange(nullptr);
  FCamera->SetOnChange(nullptr);
}

void TGLViewer::SetScene(TGLBaseObject *root)
{
  if (FScene)
    FScene->SetOnChange(nullptr);
  FScene = root;
  if (FScene) {
    FScene->SetOnChange([this] { update(); });
    FScene->AcknowledgeChanges();
  }
  update();
}

// A camera that is a tree of its own repaints the view when it moves.
void TGLViewer::SetCamera(TGLCamera *camera)
{
  FCamera->SetOnChange(nullptr);
  FCamera = camera ? camera : &FDefaultCamera;
  FCamera->SetOnChange([this] {
    FCamera->AcknowledgeChanges();
    update();
  });
  update();
}

void TGLViewer::SetBackgroundColor(const QColor &color)
{
  FBackground = color;
  update();
}

void TGLViewer::SetFieldOfView(float degrees)
{
  FSettings.FieldOfView = degrees;
  update();
}

void TGLViewer::SetSmoothShading(bool value)
{
  FSettings.SmoothShading = value;
  update();
}

void TGLViewer::SetAntiAliasing(bool on)
{
  FAntiAliasing = on;
  update();
}

int TGLViewer::Samples() const { return FAntiAliasing && FMultisampleSupported ? AntiAliasingSamples : 0; }

TRenderSettings TGLViewer::Settings() const
{
  TRenderSettings settings = FSettings;
  const qreal ratio = devicePixelRatioF();
  settings.Width = std::max(1, int(width() * ratio + 0.5));
  settings.Height = std::max(1, int(height() * ratio + 0.5));
  settings.Background = {float(FBackground.redF()), float(FBackground.greenF()), float(FBackground.blueF()), 1};
  return settings;
}

void TGLViewer::ReadContextInformation()
{
  auto text = [](GLenum name) { return QString::fromLatin1(xgl::GetString(name)); };
  FVendor = text(GL_VENDOR);
  FRenderer = text(GL_RENDERER);
  FVersion = text(GL_VERSION);
  GLint maxSamples = 0;
  xgl::GetIntegerv(GL_MAX_SAMPLES, &maxSamples);
  FMultisampleSupported = maxSamples >= AntiAliasingSamples && QOpenGLFramebufferObject::hasOpenGLFramebufferBlit();
}

void TGLViewer::initializeGL()
{
  ReadContextInformation();
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &TGLViewer::ContextAboutToGo, Qt::DirectConnection);
}

void TGLViewer::ContextAboutToGo()
{
  // The framebuffer is a GL object of this context.
  if (!FMultisampled || !context())
    return;
  makeCurrent();
  FMultisampled.reset();
  doneCurrent();
}

void TGLViewer::paintGL()
{
  const TRenderSettings settings = Settings();
  const QSize size(settings.Width, settings.Height);
  const int samples = Samples();
  if (samples > 0) {
    if (!FMultisampled || FMultisampled->size() != size) {
      QOpenGLFramebufferObjectFormat format;
      format.setSamples(samples);
      format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
      FMultisampled = std::make_unique<QOpenGLFramebufferObject>(size, format);
    }
    FMultisampled->bind();
  } else {
    FMultisampled.reset();
  }
  if (FScene)
    RenderScene(*FScene, *FCamera, settings);
  else {
    xgl::ClearColor(settings.Background.X, settings.Background.Y, settings.Background.Z, 1);
    xgl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  if (samples > 0) {
    const QRect rect(QPoint(0, 0), size);
    // A null target is the widget's own framebuffer while painting.
    QOpenGLFramebufferObject::blitFramebuffer(nullptr, rect, FMultisampled.get(), rect);
    FMultisampled->bindDefault();
  }
}

TGLBaseObject *TGLViewer::PickObjectAt(int x, int y)
{
  if (!FScene || !HasRenderingContext())
    return nullptr;
  const TRenderSettings settings = Settings();
  const qreal ratio = devicePixelRatioF();
  makeCurrent();
  TGLBaseObject *picked =
      PickObject(*FScene, *FCamera, settings, int(x * ratio), settings.Height - 1 - int(y * ratio));
  doneCurrent();
  return picked;
}

bool TGLViewer::ScreenToPlaneY(float x, float y, float planeY, TVector4f &out)
{
  const TRenderSettings settings = Settings();
  const qreal ratio = devicePixelRatioF();
  return ::ScreenToPlaneY(*FCamera, settings, float(x * ratio), float(settings.Height - y * ratio), planeY, out);
}

QImage TGLViewer::GrabImage() { return grabFramebuffer().convertToFormat(QImage::Format_RGB32); }
