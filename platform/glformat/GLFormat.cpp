/*
 * Sets the application-wide default surface format to an OpenGL 2.1 compatibility-profile context
 * with a 24-bit depth buffer.
 */
#include "platform/glformat/GLFormat.h"

#include <QSurfaceFormat>

void UseCompatibilityGLFormat()
{
  QSurfaceFormat format;
  format.setVersion(2, 1);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setDepthBufferSize(24);
  QSurfaceFormat::setDefaultFormat(format);
}
