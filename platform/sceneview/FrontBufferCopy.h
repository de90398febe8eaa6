#pragma once

#include "platform/scene/ScreenBox.h"

#include <memory>

class QOpenGLContext;
class QWindow;
struct _XDisplay;  // Xlib's Display

// Puts part of a window's back buffer on the screen without a swap, where GLX offers it
// (GLX_MESA_copy_sub_buffer, which Mesa's software drivers have). A copy leaves the back buffer
// as it was, unlike a swap, so a frame that changes a small part of the view redraws and sends
// only that part.
class TFrontBufferCopy {
public:
  // Null unless the context is a GLX one with the extension.
  static std::unique_ptr<TFrontBufferCopy> Make(QOpenGLContext &context);

  // The box of the current context's window (pixels, y up) to the screen.
  void Copy(QWindow &window, const TScreenBox &box) const;

private:
  using TCopySubBuffer = void (*)(_XDisplay *display, unsigned long drawable, int x, int y, int width, int height);
  TFrontBufferCopy(_XDisplay *display, TCopySubBuffer copy) : FDisplay(display), FCopySubBuffer(copy) {}

  _XDisplay *FDisplay;
  TCopySubBuffer FCopySubBuffer;
};
