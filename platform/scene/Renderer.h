#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Camera.h"
#include "platform/scene/ScreenBox.h"

#include <vector>

// The angle, in degrees, the scenes' cameras frame their models for across the view's larger side.
constexpr float SceneViewAngle = 60.87f;

struct TRenderSettings {
  int Width = 1, Height = 1;  // viewport, device pixels
  int Left = 0, Bottom = 0;   // the viewport's corner in the target, which may lie outside it
  TColorVector Background{0, 0, 0, 1};
  float FieldOfView = SceneViewAngle;  // degrees, across the smaller side of the viewport
  bool SmoothShading = true;
  bool UseDisplayLists = true;
};

// Draws a tree through the current back end: ClearView, then DrawScene.
void RenderScene(TGLBaseObject &root, const TGLCamera &camera, const TRenderSettings &settings);
// Clears colour, depth and stencil to the background (inside the scissor box when one is set).
void ClearView(const TRenderSettings &settings);
// Draws without clearing. Around every node the state is: back faces culled (counter-clockwise
// fronts), GL_NORMALIZE, lighting, depth test, colour material off with its default mode
// (GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE), texturing only while a material with an enabled
// texture is bound. Lights are set up first, then the nodes are drawn with balanced matrix
// pushes. Releases queued GL handles of the context and acknowledges the tree's change signal.
void DrawScene(TGLBaseObject &root, const TGLCamera &camera, const TRenderSettings &settings);
// The pixels a render of the tree would draw on (device pixels, y up), empty when it draws
// nothing; all of the viewport when some geometry reaches behind the eye or was compiled by a
// back end that keeps no extents. Compiles the display lists the render needs and draws nothing.
TScreenBox DrawnScreenBox(TGLBaseObject &root, const TGLCamera &camera, const TRenderSettings &settings);

// Screen pixels a unit spans at the camera's target, which the detail of the nodes that follow
// the zoom is chosen from; infinite when the eye stands on the target.
float ViewPixelsPerUnit(const TRenderSettings &settings, const TGLCamera &camera);

// Near plane 0.1, far plane the camera's depth of view.
TMatrix4f ProjectionMatrix(const TRenderSettings &settings, const TGLCamera &camera);

// The pick pass. Its selection buffer of 1 MiB is kept from pick to pick: the circuit picks on
// every move of the mouse.
class TPickPass {
public:
  // The innermost drawn node at a pixel (device pixels, y up from the bottom), or nullptr.
  // Geometry a proxy draws for its master is reported as the proxy.
  TGLBaseObject *Pick(TGLBaseObject &root, const TGLCamera &camera, const TRenderSettings &settings, int x, int y);

private:
  std::vector<GLuint> FHits = std::vector<GLuint>(1 << 18);
};

// Where the view ray through window point (x, y up, device pixels) meets the plane of absolute
// height planeY; false when the ray runs parallel to it or meets it behind the eye.
bool ScreenToPlaneY(const TGLCamera &camera, const TRenderSettings &settings, float x, float y, float planeY,
                    TVector4f &out);
