#pragma once

#include "platform/scene/BaseObject.h"

enum TLightStyle { lsOmni, lsParallel };

// A light source. The renderer sets every shining light up before any geometry, wherever it
// sits in the tree, in the frame of its absolute matrix: a parallel light shines along
// ShiningDirection (in the node's frame), an omni light from the node's position.
class TGLLight : public TGLBaseObject {
public:
  TLightStyle LightStyle = lsParallel;
  bool Shining = true;
  TColorVector Ambient{0, 0, 0, 1};
  TColorVector Diffuse{1, 1, 1, 1};
  TColorVector Specular{0, 0, 0, 1};
  TAffineVector ShiningDirection{0, 0, -1};

  // GL_POSITION in absolute coordinates: (-direction normalised, 0) for a parallel light.
  TVector4f AbsoluteLightPosition() const;
};
