/*
 * Builds an offscreen surface and a context in the default surface format, makes the context
 * current, and renders into a framebuffer object with a combined depth-stencil attachment. When
 * any step fails the framebuffer pointer stays empty, which is what IsValid reports.
 */
#include "platform/testing/GLTestContext.h"

#include <QOpenGLFunctions>

TGLTestContext::TGLTestContext(QSize size) : FSize(size)
{
  FSurface = std::make_unique<QOffscreenSurface>();
  FSurface->setFormat(QSurfaceFormat::defaultFormat());
  FSurface->create();
  FContext = std::make_unique<QOpenGLContext>();
  FContext->setFormat(QSurfaceFormat::defaultFormat());
  if (!FContext->create() || !FContext->makeCurrent(FSurface.get()))
    return;
  QOpenGLFramebufferObjectFormat format;
  format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
  FFramebuffer = std::make_unique<QOpenGLFramebufferObject>(size, format);
  if (!FFramebuffer->isValid())
    FFramebuffer.reset();
}

TGLTestContext::~TGLTestContext()
{
  // The framebuffer's GL objects are freed on the current context, so the context is made current
  // before the reset.
  if (FContext && FSurface)
    FContext->makeCurrent(FSurface.get());
  FFramebuffer.reset();
  if (FContext)
    FContext->doneCurrent();
}

void TGLTestContext::Bind()
{
  FContext->makeCurrent(FSurface.get());
  FFramebuffer->bind();
  FContext->functions()->glViewport(0, 0, FSize.width(), FSize.height());
}

QImage TGLTestContext::Grab()
{
  return FFramebuffer->toImage();
}
