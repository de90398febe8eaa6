/*
 * Looks up glXCopySubBufferMESA for the application's X display and calls it to put a box of a
 * window's back buffer on screen. Make returns null when there is no X11 display, the context is
 * not GLX, the extension is not listed or the function cannot be found.
 */
#include "platform/sceneview/FrontBufferCopy.h"

#include <QGuiApplication>
#include <QOpenGLContext>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <QtGui/qopenglcontext_platform.h>

#include <GL/glx.h>

#include <cstring>

namespace {

// Matches whole space-separated words only, so a name that begins a longer extension's name is not
// taken; a null list gives false.
bool HasExtension(const char *list, const char *name)
{
  const size_t length = std::strlen(name);
  for (const char *at = list; at && (at = std::strstr(at, name)); at += length)
    if ((at == list || at[-1] == ' ') && (at[length] == ' ' || at[length] == '\0'))
      return true;
  return false;
}

}  // namespace

std::unique_ptr<TFrontBufferCopy> TFrontBufferCopy::Make(QOpenGLContext &context)
{
  auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display() || !context.nativeInterface<QNativeInterface::QGLXContext>())
    return nullptr;
  Display *display = x11->display();
  if (!HasExtension(glXQueryExtensionsString(display, DefaultScreen(display)), "GLX_MESA_copy_sub_buffer"))
    return nullptr;
  auto copy =
      reinterpret_cast<TCopySubBuffer>(glXGetProcAddressARB(reinterpret_cast<const GLubyte *>("glXCopySubBufferMESA")));
  if (!copy)
    return nullptr;
  return std::unique_ptr<TFrontBufferCopy>(new TFrontBufferCopy(display, copy));
}

void TFrontBufferCopy::Copy(QWindow &window, const TScreenBox &box) const
{
  if (!box.Empty())
    FCopySubBuffer(FDisplay, window.winId(), box.Left, box.Bottom, box.Width(), box.Height());
}
