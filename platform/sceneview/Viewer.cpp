#include "platform/sceneview/Viewer.h"

#include "platform/scene/Primitives.h"
#include "platform/scene/XOpenGL.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindow>

#include <exception>

#ifndef GL_MAX_SAMPLES
#define GL_MAX_SAMPLES 0x8D57
#endif

namespace {

constexpr int AntiAliasingSamples = 4;

// Runs a handler of the view where Qt calls it, what escapes it logged: there is no error box
// to reach down here, and nothing may unwind through Qt.
template <class F> void Logged(F handler)
{
  try {
    handler();
  } catch (const std::exception &error) {
    qWarning("3D view: %s", error.what());
  }
}

}  // namespace

// The native window the frames go to; what happens in it is the viewer's. What throws there is
// logged: a frame that throws shows no more, for an error box would come back at every frame.
class TGLViewWindow : public QWindow {
public:
  explicit TGLViewWindow(TGLViewer &viewer) : FViewer(viewer)
  {
    setSurfaceType(QSurface::OpenGLSurface);
    setFormat(QSurfaceFormat::defaultFormat());
  }

protected:
  void exposeEvent(QExposeEvent *) override
  {
    // What the window showed is gone.
    FViewer.FDirty = true;
    FViewer.FKept.Valid = false;
    Logged([this] { FViewer.RenderFrame(); });
  }

  bool event(QEvent *event) override
  {
    switch (event->type()) {
    case QEvent::UpdateRequest:
      Logged([this] { FViewer.RenderFrame(); });
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      Logged([&] { FViewer.ForwardEvent(event); });
      return true;
    default:
      return QWindow::event(event);
    }
  }

private:
  TGLViewer &FViewer;
};

TGLViewer::TGLViewer(QWidget *parent) : QWidget(parent)
{
  FDefaultCamera.Position().SetPoint(0, 0, 10);
  FWindow = new TGLViewWindow(*this);
  FContainer = QWidget::createWindowContainer(FWindow, this);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FContainer);
  SetCamera(nullptr);
  // While the program starts: its window is shown by the first turn of the event loop.
  QTimer::singleShot(0, this, [this] { Logged([this] { PrepareAfterWindowPainted(); }); });
}

void TGLViewer::PrepareAfterWindowPainted()
{
  if (!window()->isVisible() || QGuiApplication::platformName() == QLatin1String("offscreen"))
    return;
  QWindow *shown = window()->windowHandle();
  if (shown && !shown->isExposed())
    shown->installEventFilter(this);
  else
    Prepare();
}

// The window paints as its expose event is handled; a timer set while it is filtered runs after.
bool TGLViewer::eventFilter(QObject *watched, QEvent *event)
{
  if (event->type() == QEvent::Expose && watched == window()->windowHandle()) {
    watched->removeEventFilter(this);
    QTimer::singleShot(0, this, [this] { Logged([this] { Prepare(); }); });
  }
  return QWidget::eventFilter(watched, event);
}

TGLViewer::~TGLViewer()
{
  if (FScene)
    FScene->SetOnChange(nullptr);
  FCamera->SetOnChange(nullptr);
  if (HasRenderingContext() && MakeContextCurrent()) {
    FMultisampled.reset();
    FContext->doneCurrent();
  }
  // The scene's lists and textures go with the context, before the window it drew in.
  FContext.reset();
  delete FContainer;
}

QWindow *TGLViewer::ViewWindow() const
{
  return FWindow;
}

void TGLViewer::SetScene(TGLBaseObject *root)
{
  if (FScene)
    FScene->SetOnChange(nullptr);
  FScene = root;
  if (FScene) {
    FScene->SetOnChange([this] { Invalidate(); });
    FScene->AcknowledgeChanges();
  }
  Invalidate();
}

void TGLViewer::SetCamera(TGLCamera *camera)
{
  if (FCamera)
    FCamera->SetOnChange(nullptr);
  FCamera = camera ? camera : &FDefaultCamera;
  FCamera->SetOnChange([this] {
    FCamera->AcknowledgeChanges();
    Invalidate();
  });
  Invalidate();
}

void TGLViewer::SetBackgroundColor(const QColor &color)
{
  FBackground = color;
  Invalidate();
}

void TGLViewer::SetFieldOfView(float degrees)
{
  FSettings.FieldOfView = degrees;
  Invalidate();
}

void TGLViewer::SetSmoothShading(bool value)
{
  FSettings.SmoothShading = value;
  Invalidate();
}

void TGLViewer::SetAntiAliasing(bool on)
{
  FAntiAliasing = on;
  Invalidate();
}

int TGLViewer::Samples() const
{
  return FAntiAliasing && FMultisampleSupported ? AntiAliasingSamples : 0;
}

TRenderSettings TGLViewer::Settings() const
{
  TRenderSettings settings = FSettings;
  const qreal ratio = devicePixelRatioF();
  settings.Width = std::max(1, int(width() * ratio + 0.5));
  settings.Height = std::max(1, int(height() * ratio + 0.5));
  settings.Background = {float(FBackground.redF()), float(FBackground.greenF()), float(FBackground.blueF()), 1};
  return settings;
}

// The window once it exists; before, a surface of its own, so that the context can be made
// and used while the view is hidden.
bool TGLViewer::MakeContextCurrent()
{
  if (!FContext) {
    FContext = std::make_unique<QOpenGLContext>();
    FContext->setFormat(QSurfaceFormat::defaultFormat());
    if (!FContext->create())
      return false;
    FSurface = std::make_unique<QOffscreenSurface>();
    FSurface->setFormat(FContext->format());
    FSurface->create();
    if (!FContext->makeCurrent(FSurface.get()))
      return false;
    ReadContextInformation();
    FFrontCopy = TFrontBufferCopy::Make(*FContext);
  }
  if (!FContext->isValid())
    return false;
  return FContext->makeCurrent(FWindow->handle() ? static_cast<QSurface *>(FWindow) : FSurface.get());
}

void TGLViewer::MakeCurrent()
{
  MakeContextCurrent();
}

void TGLViewer::Release()
{
  if (FContext)
    FContext->doneCurrent();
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

void TGLViewer::Invalidate()
{
  FDirty = true;
  // A window not made yet asks for nothing: its first expose draws. Requests made while one is
  // pending are one request.
  if (!FHeld && FWindow->handle())
    FWindow->requestUpdate();
}

void TGLViewer::EndHeldFrame(bool show)
{
  FHeld = false;
  if (show) {
    RenderFrame();
    return;
  }
  // Drawn to the end now, so that showing it later costs only the copy.
  if (DrawFrameToShow())
    xgl::Finish();
}

void TGLViewer::RenderFrame()
{
  if (DrawFrameToShow())
    ShowFrame();
}

bool TGLViewer::DrawFrameToShow()
{
  ShowFrame();
  if (!FDirty || !FWindow->isExposed() || !MakeContextCurrent())
    return false;
  FDirty = false;
  // A copy leaves the window's buffers as they are, at the size they were made; a swap makes the
  // driver take the window's size again, and shows what the screen showed already.
  const TRenderSettings settings = Settings();
  if (FFrontCopy && !WindowKept(settings))
    FContext->swapBuffers(FWindow);
  const TScreenBox changed = DrawFrame(nullptr, false);
  FToShow = {true, changed, FDrawnBox, settings};
  return true;
}

void TGLViewer::ShowFrame()
{
  if (!FToShow.Drawn || !MakeContextCurrent())
    return;
  FToShow.Drawn = false;
  Present(FToShow);
  ++FFramesShown;
  Q_EMIT FrameShown();
}

void TGLViewer::Present(const TFrameToShow &frame)
{
  if (!FFrontCopy) {
    FContext->swapBuffers(FWindow);
    return;
  }
  FFrontCopy->Copy(*FWindow, frame.Changed);
  FKept = {true, frame.Settings.Width, frame.Settings.Height, frame.Settings.Background, frame.Box};
}

bool TGLViewer::WindowKept(const TRenderSettings &settings) const
{
  return FKept.Valid && FKept.Width == settings.Width && FKept.Height == settings.Height &&
         FKept.Background == settings.Background;
}

void TGLViewer::Prepare()
{
  // A view not shown yet has not been laid out. It is prepared at the size of what holds it, as the
  // layout will make it: the driver makes code of its own for a frame the size of a hidden
  // widget's, and the view's first frame would make its own again.
  if (!isVisible() && parentWidget())
    resize(parentWidget()->size());
  // The window's own buffers are made now, though it shows nothing yet: resolving into them
  // needs code of its own.
  FWindow->create();
  if (!MakeContextCurrent())
    return;
  FKept.Valid = false;
  if (Samples() > 0)
    UseMultisampled(window()->size() * devicePixelRatioF(), window()->size() * devicePixelRatioF());
  // Small models for this frame only, so that what draws a lit model is made as well, plain and
  // with a mipmapped picture as the scenes give theirs: the first scene a pupil opens then finds
  // most of its drawing code made.
  TGLCube *model = FScene ? FScene->AddNewChild<TGLCube>() : nullptr;
  TGLCube *pictured = FScene ? FScene->AddNewChild<TGLCube>() : nullptr;
  if (pictured) {
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::white);
    TGLTexture &texture = pictured->Material().Texture;
    texture.SetImage(picture);
    texture.Enabled = true;
    texture.MinFilter = miLinearMipmapNearest;
  }
  // Over the whole view, so that every step of a frame has run once.
  DrawFrame(nullptr, true);
  xgl::Finish();
  if (model)
    FScene->Remove(model);
  if (pictured)
    FScene->Remove(pictured);
  // Never shown: what the window's buffer holds is the background.
  ClearView(Settings());
}

void TGLViewer::BindTarget(QOpenGLFramebufferObject *target)
{
  if (target)
    target->bind();
  else
    QOpenGLFramebufferObject::bindDefault();
}

TScreenBox TGLViewer::DrawFrame(QOpenGLFramebufferObject *target, bool wholeView)
{
  const TRenderSettings settings = Settings();
  if (Samples() > 0)
    return DrawMultisampled(target, settings, wholeView);
  FMultisampled.reset();
  BindTarget(target);
  if (FScene) {
    RenderScene(*FScene, *FCamera, settings);
  } else {
    xgl::Viewport(0, 0, settings.Width, settings.Height);
    ClearView(settings);
  }
  FDrawnBox = {0, 0, settings.Width, settings.Height};
  return FDrawnBox;
}

// Clearing and resolving the samples costs by the pixel, so both keep to the box the scene
// draws on; the target outside it gets the background, which the box's edge resolves to as well.
// In a window that kept its last frame only the box that frame drew on needs the background
// again, so the part redrawn takes in both boxes and the rest of the window is left as it is.
// The part is drawn at the multisampled buffer's corner and the whole buffer cleared: Mesa clears
// part of a buffer by drawing over it, several times slower than a clear of all of it.
TScreenBox TGLViewer::DrawMultisampled(QOpenGLFramebufferObject *target, const TRenderSettings &settings,
                                       bool wholeView)
{
  const TScreenBox whole{0, 0, settings.Width, settings.Height};
  FDrawnBox = wholeView ? whole : (FScene ? DrawnScreenBox(*FScene, *FCamera, settings) : TScreenBox{});
  const bool kept = !target && WindowKept(settings);
  const TScreenBox part = kept ? Union(FDrawnBox, FKept.Box) : FDrawnBox;
  if (!part.Empty()) {
    UseMultisampled(QSize(part.Width(), part.Height()), QSize(settings.Width, settings.Height));
    FMultisampled->bind();
    TRenderSettings inPart = settings;
    inPart.Left = -part.Left;
    inPart.Bottom = -part.Bottom;
    if (FScene)
      RenderScene(*FScene, *FCamera, inPart);
    else
      ClearView(inPart);
  } else if (FScene) {
    // Nothing drawn acknowledges the change that asked for this frame.
    FScene->AcknowledgeChanges();
  }
  BindTarget(target);
  xgl::Viewport(0, 0, settings.Width, settings.Height);
  if (!kept) {
    const TColorVector &bg = settings.Background;
    xgl::ClearColor(bg.X, bg.Y, bg.Z, bg.W);
    xgl::Clear(GL_COLOR_BUFFER_BIT);
  }
  if (!part.Empty()) {
    const QRect drawn(part.Left, part.Bottom, part.Width(), part.Height());
    QOpenGLFramebufferObject::blitFramebuffer(target, drawn, FMultisampled.get(), QRect(QPoint(0, 0), drawn.size()));
  }
  return kept ? part : whole;
}

// Clearing the buffer costs by its size, and making one costs about half a frame more, so one is
// made a little larger than the frames need (up to the view's size), and again once it has stayed
// a third larger than they need for a while, as after a switch to a smaller model, or at once
// when it is more than twice as large: a buffer of the whole view, as the view is prepared with,
// costs a small model several times its frame.
// No side is a power of two: the driver resolves such a buffer with code of its own, made the
// first time it is needed, some 20 ms in the middle of an animation; the code for every other
// size is made when the view is prepared.
void TGLViewer::UseMultisampled(const QSize &size, const QSize &view)
{
  static constexpr int step = 16;
  constexpr int shrinkAfter = 10;  // frames
  auto notPowerOfTwo = [](int n) {
    while ((n & (n - 1)) == 0)
      n += step;
    return n;
  };
  auto withRoom = [](int n, int limit) {
    const int roomy = std::min(n + std::max(step, n / 32), limit);
    return (roomy + step - 1) / step * step;
  };
  const QSize wanted(withRoom(size.width(), view.width()), withRoom(size.height(), view.height()));
  if (FMultisampled && FMultisampled->width() >= size.width() && FMultisampled->height() >= size.height()) {
    const int area = FMultisampled->width() * FMultisampled->height();
    const int wantedArea = wanted.width() * wanted.height();
    FOversizedFrames = 3 * area > 4 * wantedArea ? FOversizedFrames + 1 : 0;
    if (FOversizedFrames < shrinkAfter && area <= 2 * wantedArea)
      return;
  }
  FOversizedFrames = 0;
  QOpenGLFramebufferObjectFormat format;
  format.setSamples(AntiAliasingSamples);
  format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  FMultisampled.reset();
  const QSize made = wanted.expandedTo(size);
  FMultisampled = std::make_unique<QOpenGLFramebufferObject>(
      QSize(notPowerOfTwo(made.width()), notPowerOfTwo(made.height())), format);
}

QSize TGLViewer::MultisampledSize() const
{
  return FMultisampled ? FMultisampled->size() : QSize();
}

TGLBaseObject *TGLViewer::PickObjectAt(int x, int y)
{
  if (!FScene || !HasRenderingContext() || !MakeContextCurrent())
    return nullptr;
  const TRenderSettings settings = Settings();
  const qreal ratio = devicePixelRatioF();
  TGLBaseObject *picked =
      FPickPass.Pick(*FScene, *FCamera, settings, int(x * ratio), settings.Height - 1 - int(y * ratio));
  Release();
  return picked;
}

bool TGLViewer::ScreenToPlaneY(float x, float y, float planeY, TVector4f &out)
{
  const TRenderSettings settings = Settings();
  const qreal ratio = devicePixelRatioF();
  return ::ScreenToPlaneY(*FCamera, settings, float(x * ratio), float(settings.Height - y * ratio), planeY, out);
}

QImage TGLViewer::GrabImage()
{
  if (!MakeContextCurrent())
    return {};
  const TRenderSettings settings = Settings();
  QOpenGLFramebufferObjectFormat format;
  format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  QOpenGLFramebufferObject target(QSize(settings.Width, settings.Height), format);
  DrawFrame(&target, false);
  QImage image = target.toImage().convertToFormat(QImage::Format_RGB32);
  QOpenGLFramebufferObject::bindDefault();
  return image;
}

bool TGLViewer::event(QEvent *event)
{
  if (event->type() == QEvent::CursorChange)
    FWindow->setCursor(cursor());
  return QWidget::event(event);
}

// The window fills this widget, so its events are this widget's at the same place.
void TGLViewer::ForwardEvent(QEvent *event)
{
  switch (event->type()) {
  case QEvent::Wheel: {
    auto *wheel = static_cast<QWheelEvent *>(event);
    const QPointF at = mapFromGlobal(wheel->globalPosition());
    QWheelEvent copy(at, wheel->globalPosition(), wheel->pixelDelta(), wheel->angleDelta(), wheel->buttons(),
                     wheel->modifiers(), wheel->phase(), wheel->inverted(), wheel->source(), wheel->pointingDevice());
    QCoreApplication::sendEvent(this, &copy);
    event->setAccepted(copy.isAccepted());
    return;
  }
  case QEvent::Enter: {
    const QPointF global = static_cast<QEnterEvent *>(event)->globalPosition();
    const QPointF at = mapFromGlobal(global);
    QEnterEvent copy(at, at, global);
    QCoreApplication::sendEvent(this, &copy);
    return;
  }
  case QEvent::Leave: {
    QEvent copy(QEvent::Leave);
    QCoreApplication::sendEvent(this, &copy);
    return;
  }
  case QEvent::KeyPress:
  case QEvent::KeyRelease: {
    // Keys the view does not take go on to its parents, as a widget's do.
    auto *key = static_cast<QKeyEvent *>(event);
    QKeyEvent copy(key->type(), key->key(), key->modifiers(), key->nativeScanCode(), key->nativeVirtualKey(),
                   key->nativeModifiers(), key->text(), key->isAutoRepeat(), key->count(), key->device());
    QCoreApplication::sendEvent(this, &copy);
    event->setAccepted(copy.isAccepted());
    return;
  }
  default:
    break;
  }
  auto *mouse = static_cast<QMouseEvent *>(event);
  if (event->type() == QEvent::MouseMove && mouse->buttons() == Qt::NoButton && !hasMouseTracking())
    return;
  if (event->type() == QEvent::MouseButtonPress && (focusPolicy() & Qt::ClickFocus))
    setFocus(Qt::MouseFocusReason);
  const QPointF at = mapFromGlobal(mouse->globalPosition());
  QMouseEvent copy(event->type(), at, at, mouse->globalPosition(), mouse->button(), mouse->buttons(),
                   mouse->modifiers(), mouse->pointingDevice());
  QCoreApplication::sendEvent(this, &copy);
}
