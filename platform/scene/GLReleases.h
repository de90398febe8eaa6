#pragma once

#include <GL/gl.h>

namespace xgl {

// Deletion of display lists and textures made in the given context. While the context is
// current the handles are deleted at once; otherwise they wait until FlushReleases runs in that
// context, and are dropped when the context goes (its objects go with it).
void ReleaseList(int contextId, GLuint list);
void ReleaseTexture(int contextId, GLuint texture);
void FlushReleases();
// For back ends: a new context number, and the end of one.
int NewContextId();
void ContextDestroyed(int contextId);
bool ContextAlive(int contextId);

}  // namespace xgl
