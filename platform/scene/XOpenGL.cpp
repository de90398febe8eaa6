/*
 * Keeps the back end that every xgl call goes to, the real one by default, and builds translate,
 * rotate and scale as matrices passed through MultMatrixf.
 */
#include "platform/scene/XOpenGL.h"

#include "platform/scene/RealGLBackend.h"

namespace xgl {

namespace {

TRealGLBackend gRealBackend;
TGLBackend *gBackend = &gRealBackend;

}  // namespace

void SetBackend(TGLBackend *backend)
{
  // A null back end falls back to the real one, so Backend never returns a null reference.
  gBackend = backend ? backend : &gRealBackend;
}

TGLBackend &Backend()
{
  return *gBackend;
}

void Translatef(GLfloat x, GLfloat y, GLfloat z)
{
  MultMatrixf(TranslationMatrix(x, y, z).m);
}
void Rotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z)
{
  MultMatrixf(RotationMatrix(angle, x, y, z).m);
}
void Scalef(GLfloat x, GLfloat y, GLfloat z)
{
  MultMatrixf(ScaleMatrix(x, y, z).m);
}

}  // namespace xgl
