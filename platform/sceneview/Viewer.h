#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Renderer.h"

#include <QColor>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLWidget>

#include <memory>

// The 3D view: shows a tree through a camera, repainting whenever the tree signals a change.
// It needs the compatibility-profile default format (UseCompatibilityGLFormat) set before the
// application object is made.
// Antialiasing renders into a multisampled framebuffer of its own that is blitted into the
// widget, so it can be switched at run time without a new context. Positions taken by the
// methods below are widget pixels with y down, as mouse events give them.
class TGLViewer : public QOpenGLWidget {
  Q_OBJECT
public:
  explicit TGLViewer(QWidget *parent = nullptr);
  ~TGLViewer() override;

  // The tree stays the caller's; the viewer takes over its change signal.
  void SetScene(TGLBaseObject *root);
  TGLBaseObject *Scene() const { return FScene; }
  void SetCamera(TGLCamera *camera);
  TGLCamera *Camera() const { return FCamera; }

  QColor BackgroundColor() const { return FBackground; }
  void SetBackgroundColor(const QColor &color);
  float FieldOfView() const { return FSettings.FieldOfView; }
  void SetFieldOfView(float degrees);
  bool SmoothShading() const { return FSettings.SmoothShading; }
  void SetSmoothShading(bool value);

  // Known once the context exists (after the first show).
  bool MultisampleSupported() const { return FMultisampleSupported; }
  // 4 samples when supported; off otherwise.
  void SetAntiAliasing(bool on);
  bool AntiAliasing() const { return FAntiAliasing; }
  int Samples() const;

  TGLBaseObject *PickObjectAt(int x, int y);
  bool ScreenToPlaneY(float x, float y, float planeY, TVector4f &out);
  // The view as a 32-bit image of its size in device pixels.
  QImage GrabImage();

  bool HasRenderingContext() const { return context() != nullptr && context()->isValid(); }
  void MakeCurrent() { makeCurrent(); }
  void Release() { doneCurrent(); }
  QString Vendor() const { return FVendor; }
  QString Renderer() const { return FRenderer; }
  QString Version() const { return FVersion; }

protected:
  void initializeGL() override;
  void paintGL() override;

private:
  TRenderSettings Settings() const;
  void ReadContextInformation();
  void ContextAboutToGo();

  TGLBaseObject *FScene = nullptr;
  TGLCamera *FCamera = nullptr;
  TGLCamera FDefaultCamera;
  TRenderSettings FSettings;
  QColor FBackground = Qt::black;
  bool FAntiAliasing = true;
  bool FMultisampleSupported = false;
  std::unique_ptr<QOpenGLFramebufferObject> FMultisampled;
  QString FVendor, FRenderer, FVersion;
};
