#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"
#include "platform/sceneview/FrontBufferCopy.h"

#include <QColor>
#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QWidget>

#include <memory>

class QWindow;
class TGLViewWindow;

// The 3D view: shows a tree through a camera, drawing a new frame whenever the tree, the camera
// or a setting changes. It needs the compatibility-profile default format
// (UseCompatibilityGLFormat, platform/glformat) set before the application object is made.
//
// The frames go straight into the back buffer of a native OpenGL window inside this widget, so
// nothing composites them. Antialiasing renders into a multisampled framebuffer of its own that
// is cleared and resolved into the window only over the screen box of what the scene draws (the
// rest is the background), so it can be switched at run time without a new context and costs in
// proportion to the model, not to the view. Where the window's part can be put on the screen
// without a swap (TFrontBufferCopy), the back buffer keeps the last frame, and a frame redraws
// and sends only its box and the last one's. The window's mouse, wheel, key, enter and
// leave events reach this widget (its event filters included), and its cursor is the window's.
// Positions taken by the methods below are widget pixels with y down, as mouse events give them.
class TGLViewer : public QWidget {
  Q_OBJECT
public:
  explicit TGLViewer(QWidget *parent = nullptr);
  ~TGLViewer() override;

  // The tree stays the caller's; the viewer takes over its change signal, and Prepare alone adds
  // to it: a small model of its own for the one frame it draws, taken out again after it.
  void SetScene(TGLBaseObject *root);
  TGLBaseObject *Scene() const { return FScene; }
  // The camera's change signal too: moving it draws a frame.
  void SetCamera(TGLCamera *camera);
  TGLCamera *Camera() const { return FCamera; }

  QColor BackgroundColor() const { return FBackground; }
  void SetBackgroundColor(const QColor &color);
  float FieldOfView() const { return FSettings.FieldOfView; }
  void SetFieldOfView(float degrees);
  bool SmoothShading() const { return FSettings.SmoothShading; }
  void SetSmoothShading(bool value);
  // What a frame renders with: the view's size in device pixels, its angle, shading and colour.
  TRenderSettings Settings() const;

  // Known once the context exists (after Prepare or the first show).
  bool MultisampleSupported() const { return FMultisampleSupported; }
  // 4 samples when supported; off otherwise.
  void SetAntiAliasing(bool on);
  bool AntiAliasing() const { return FAntiAliasing; }
  int Samples() const;

  TGLBaseObject *PickObjectAt(int x, int y);
  bool ScreenToPlaneY(float x, float y, float planeY, TVector4f &out);
  // A frame of the view as a 32-bit image of its size in device pixels, drawn for the purpose,
  // so it is there whether or not the window shows.
  QImage GrabImage();

  bool HasRenderingContext() const { return FContext && FContext->isValid(); }
  void MakeCurrent();
  void Release();
  QString Vendor() const { return FVendor; }
  QString Renderer() const { return FRenderer; }
  QString Version() const { return FVersion; }

  // Asks for a frame; the changes above ask for theirs themselves.
  void Invalidate();
  // Draws a frame and shows it now, when the window is on the screen and a frame is asked for.
  void RenderFrame();
  // Makes the window's buffers and the context and draws a first frame into them before the
  // view is shown, multisampled over the whole window and with a small lit model put into the
  // scene for that frame only, so that the view's first show costs what any frame costs. The view
  // does it by itself once the window it belongs to is shown (not on the offscreen platform, which
  // shows nothing).
  void Prepare();
  // Changes until EndHeldFrame ask for no frame of their own; EndHeldFrame draws the one they
  // need. The cadencer holds the frame around each step, so a step asks nothing of the event loop.
  // Without show the frame is drawn to the end and waits for ShowFrame, which the viewer also
  // calls itself before it draws anything else.
  void HoldFrame() { FHeld = true; }
  void EndHeldFrame(bool show = true);
  // Puts a frame drawn for later on the screen; nothing when there is none.
  void ShowFrame();
  bool FrameWaiting() const { return FToShow.Drawn; }
  // Where the last multisampled frame drew the scene (device pixels, y up); the rest of the
  // view was cleared to the background. The whole view after a frame without samples.
  TScreenBox DrawnBox() const { return FDrawnBox; }
  // The multisampled buffer the frames are drawn in; empty without samples.
  QSize MultisampledSize() const;
  // Frames shown in the window so far.
  int FramesShown() const { return FFramesShown; }
  // The native window that shows the frames.
  QWindow *ViewWindow() const;

Q_SIGNALS:
  // Raised as each frame is put on the screen.
  void FrameShown();

protected:
  bool event(QEvent *event) override;
  bool eventFilter(QObject *watched, QEvent *event) override;

private:
  friend class TGLViewWindow;
  // Prepares the view once the program's window has been painted, so that the window shows
  // without waiting for the driver to load and make its code for a frame.
  void PrepareAfterWindowPainted();
  bool MakeContextCurrent();
  void ReadContextInformation();
  // Both return the part of the target they drew in.
  TScreenBox DrawFrame(QOpenGLFramebufferObject *target, bool wholeView);
  TScreenBox DrawMultisampled(QOpenGLFramebufferObject *target, const TRenderSettings &settings, bool wholeView);
  // A multisampled buffer at least size, kept to about the size the frames need, within view.
  void UseMultisampled(const QSize &size, const QSize &view);
  void BindTarget(QOpenGLFramebufferObject *target);
  // Whether the window's back buffer holds the last frame shown, with the background outside
  // its box, at this frame's size and background.
  bool WindowKept(const TRenderSettings &settings) const;
  // Draws a frame into the window's buffer when one is asked for and can be drawn, after
  // showing the one drawn before it.
  bool DrawFrameToShow();
  struct TFrameToShow;
  void Present(const TFrameToShow &frame);
  void ForwardEvent(QEvent *event);

  TGLViewWindow *FWindow = nullptr;
  QWidget *FContainer = nullptr;
  std::unique_ptr<QOpenGLContext> FContext;
  std::unique_ptr<QOffscreenSurface> FSurface;
  std::unique_ptr<QOpenGLFramebufferObject> FMultisampled;
  std::unique_ptr<TFrontBufferCopy> FFrontCopy;
  // What the window's back buffer holds: valid once a frame was put on the screen by a copy.
  struct TKeptFrame {
    bool Valid = false;
    int Width = 0, Height = 0;
    TColorVector Background;
    TScreenBox Box;  // the rest is the background
  } FKept;
  // A frame in the window's buffer, not shown yet: the part that changed, and where it drew the
  // scene.
  struct TFrameToShow {
    bool Drawn = false;
    TScreenBox Changed, Box;
    TRenderSettings Settings;
  } FToShow;
  TGLBaseObject *FScene = nullptr;
  TGLCamera *FCamera = nullptr;
  TGLCamera FDefaultCamera;
  TRenderSettings FSettings;
  TPickPass FPickPass;
  QColor FBackground = Qt::black;
  bool FAntiAliasing = true;
  bool FMultisampleSupported = false;
  bool FDirty = true;
  bool FHeld = false;
  TScreenBox FDrawnBox;
  int FOversizedFrames = 0;
  int FFramesShown = 0;
  QString FVendor, FRenderer, FVersion;
};
