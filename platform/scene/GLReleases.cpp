/*
 * Tracks which context numbers are alive and deletes display lists and textures in the context
 * that made them. Deletions aimed at a context that isn't current are queued until FlushReleases
 * runs there. Context numbers rise from 1 and aren't reused.
 */
#include "platform/scene/GLReleases.h"

#include "platform/scene/XOpenGL.h"

#include <unordered_set>
#include <vector>

namespace xgl {

namespace {

struct TPendingRelease {
  int ContextId;
  GLuint Handle;
  bool IsTexture;
};
std::vector<TPendingRelease> gPending;
std::unordered_set<int> gLiveContexts;
int gLastContextId = 0;

void Release(int contextId, GLuint handle, bool isTexture)
{
  // Handle 0 and handles of a destroyed context need no deletion.
  if (handle == 0 || !ContextAlive(contextId))
    return;
  if (ContextId() == contextId) {
    if (isTexture)
      DeleteTextures(1, &handle);
    else
      DeleteLists(handle, 1);
    return;
  }
  gPending.push_back({contextId, handle, isTexture});
}

}  // namespace

void ReleaseList(int contextId, GLuint list)
{
  Release(contextId, list, false);
}
void ReleaseTexture(int contextId, GLuint texture)
{
  Release(contextId, texture, true);
}

void FlushReleases()
{
  const int current = ContextId();
  // Entries for other contexts stay queued.
  std::erase_if(gPending, [current](const TPendingRelease &pending) {
    if (pending.ContextId != current)
      return false;
    if (pending.IsTexture)
      DeleteTextures(1, &pending.Handle);
    else
      DeleteLists(pending.Handle, 1);
    return true;
  });
}

int NewContextId()
{
  gLiveContexts.insert(++gLastContextId);
  return gLastContextId;
}

void ContextDestroyed(int contextId)
{
  gLiveContexts.erase(contextId);
  std::erase_if(gPending, [contextId](const TPendingRelease &pending) { return pending.ContextId == contextId; });
}

bool ContextAlive(int contextId)
{
  return gLiveContexts.count(contextId) != 0;
}

}  // namespace xgl
