#pragma once

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>

#include <gtest/gtest.h>

#include <memory>

// A current compatibility-profile GL context with an offscreen framebuffer of the given size,
// for tests that need real GL (labelled gl, run under Xvfb with Mesa).
class TGLTestContext {
public:
  explicit TGLTestContext(QSize size = QSize(256, 256));
  ~TGLTestContext();

  bool IsValid() const { return FFramebuffer != nullptr; }
  QOpenGLContext *Context() const { return FContext.get(); }
  QSize Size() const { return FSize; }
  // Binds the framebuffer and sets the viewport to all of it.
  void Bind();
  // What the framebuffer holds now, top row first.
  QImage Grab();

private:
  QSize FSize;
  std::unique_ptr<QOffscreenSurface> FSurface;
  std::unique_ptr<QOpenGLContext> FContext;
  std::unique_ptr<QOpenGLFramebufferObject> FFramebuffer;
};

// A fixture that fails the test when no context can be made.
class GLTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    ASSERT_TRUE(FGL.IsValid()) << "no OpenGL context (is DISPLAY set?)";
    FGL.Bind();
  }

  TGLTestContext FGL;
};
