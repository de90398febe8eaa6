/*
 * Draws the knife switch's body in immediate mode for TSwitch::BuildList: first the textured front
 * and back faces, under whatever texture state the material sets, then the ends, the top round the
 * well and the well itself in flat colours. The colour passes sit between PushAttrib and
 * PopAttrib, so the disabled texturing and the enabled colour material end with the list rather
 * than carrying into the next object drawn.
 */
#include "parts/CircuitObjects.h"

#include "parts/PartConventions.h"
#include "parts/Qb3GLObjectsEmit.h"

namespace {

const TColorVector SwitchBodyColour{0.847059f, 0.847059f, 0.749020f, 1.0f};

// Texture bands: the front uses t 0 .. 1/3, the back 1/3 .. 2/3 (the face's height to width).
void EmitTexturedFaces()
{
  const float Third = 1.0f / 3.0f;
  xgl::Begin(GL_QUADS);
  xgl::Normal3f(0, 0, 1);
  xgl::TexCoord2f(1, Third);
  xgl::Vertex3f(0.45f, 0.15f, 0.2f);
  xgl::TexCoord2f(0, Third);
  xgl::Vertex3f(-0.45f, 0.15f, 0.2f);
  xgl::TexCoord2f(0, 0);
  xgl::Vertex3f(-0.45f, -0.15f, 0.2f);
  xgl::TexCoord2f(1, 0);
  xgl::Vertex3f(0.45f, -0.15f, 0.2f);
  xgl::Normal3f(0, 0, -1);
  // The back quad runs s from 0 at +X to 1 at -X, so seen from behind its band reads left to right
  // as the front's does.
  xgl::TexCoord2f(0, 2 * Third);
  xgl::Vertex3f(0.45f, 0.15f, -0.2f);
  xgl::TexCoord2f(0, Third);
  xgl::Vertex3f(0.45f, -0.15f, -0.2f);
  xgl::TexCoord2f(1, Third);
  xgl::Vertex3f(-0.45f, -0.15f, -0.2f);
  xgl::TexCoord2f(1, 2 * Third);
  xgl::Vertex3f(-0.45f, 0.15f, -0.2f);
  xgl::End();
}

void EmitEndsAndTop()
{
  xgl::Begin(GL_QUADS);
  xgl::Normal3f(-1, 0, 0);
  xgl::Vertex3f(-0.45f, 0.15f, 0.2f);
  xgl::Vertex3f(-0.45f, 0.15f, -0.2f);
  xgl::Vertex3f(-0.45f, -0.15f, -0.2f);
  xgl::Vertex3f(-0.45f, -0.15f, 0.2f);
  xgl::Normal3f(1, 0, 0);
  xgl::Vertex3f(0.45f, 0.15f, 0.2f);
  xgl::Vertex3f(0.45f, -0.15f, 0.2f);
  xgl::Vertex3f(0.45f, -0.15f, -0.2f);
  xgl::Vertex3f(0.45f, 0.15f, -0.2f);
  xgl::End();

  // The top round the well: each well corner paired with the block corner beyond it.
  const float Corners[5][2] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
  xgl::Begin(GL_QUAD_STRIP);
  xgl::Normal3f(0, 1, 0);
  for (const auto &[SX, SZ] : Corners) {
    xgl::Vertex3f(0.3f * SX, 0.15f, 0.1f * SZ);
    xgl::Vertex3f(0.45f * SX, 0.15f, 0.2f * SZ);
  }
  xgl::End();
}

void EmitWell()
{
  // The well is 0.05 deep: a floor at y = 0.1 and four walls up to the top at 0.15, each wall's
  // normal pointing into the well.
  xgl::Begin(GL_QUADS);
  xgl::Normal3f(0, 1, 0);
  xgl::Vertex3f(0.3f, 0.1f, 0.1f);
  xgl::Vertex3f(0.3f, 0.1f, -0.1f);
  xgl::Vertex3f(-0.3f, 0.1f, -0.1f);
  xgl::Vertex3f(-0.3f, 0.1f, 0.1f);
  xgl::Normal3f(0, 0, 1);
  xgl::Vertex3f(0.3f, 0.15f, -0.1f);
  xgl::Vertex3f(-0.3f, 0.15f, -0.1f);
  xgl::Vertex3f(-0.3f, 0.1f, -0.1f);
  xgl::Vertex3f(0.3f, 0.1f, -0.1f);
  xgl::Normal3f(0, 0, -1);
  xgl::Vertex3f(0.3f, 0.15f, 0.1f);
  xgl::Vertex3f(0.3f, 0.1f, 0.1f);
  xgl::Vertex3f(-0.3f, 0.1f, 0.1f);
  xgl::Vertex3f(-0.3f, 0.15f, 0.1f);
  xgl::Normal3f(1, 0, 0);
  xgl::Vertex3f(-0.3f, 0.15f, 0.1f);
  xgl::Vertex3f(-0.3f, 0.1f, 0.1f);
  xgl::Vertex3f(-0.3f, 0.1f, -0.1f);
  xgl::Vertex3f(-0.3f, 0.15f, -0.1f);
  xgl::Normal3f(-1, 0, 0);
  xgl::Vertex3f(0.3f, 0.15f, 0.1f);
  xgl::Vertex3f(0.3f, 0.15f, -0.1f);
  xgl::Vertex3f(0.3f, 0.1f, -0.1f);
  xgl::Vertex3f(0.3f, 0.1f, 0.1f);
  xgl::End();
}

}  // namespace

void TSwitch::BuildList(TGLRenderContext &)
{
  EmitTexturedFaces();
  xgl::PushAttrib(GL_ENABLE_BIT | GL_LIGHTING_BIT);
  xgl::Disable(GL_TEXTURE_2D);
  xgl::Enable(GL_COLOR_MATERIAL);
  EmitColour(SwitchBodyColour);
  EmitEndsAndTop();
  EmitColour(Grey60);
  EmitWell();
  xgl::PopAttrib();
}
