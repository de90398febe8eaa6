#pragma once

#include "platform/scene/VectorGeometry.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <array>
#include <vector>

namespace xgl {

using TTriangle = std::array<TAffineVector, 3>;
// Triangulates closed outlines (concave ones and holes too) lying in a plane with the given
// normal, by the GLU tessellator on the CPU. Every triangle winds counter-clockwise seen from
// the normal. windingRule is a GLU_TESS_WINDING_* value.
std::vector<TTriangle> Tessellate(const std::vector<std::vector<TAffineVector>> &contours, const TAffineVector &normal,
                                  GLenum windingRule = GLU_TESS_WINDING_ODD);

}  // namespace xgl
