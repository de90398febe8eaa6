#include "platform/scene/Proxy.h"

#include "platform/scene/XOpenGL.h"

namespace {

// Whether drawing `node` (its subtree, and the masters of the proxies in it) reaches `target`.
// The hop count stops a cycle made after the fact by moving nodes.
bool Reaches(const TGLBaseObject &node, const TGLBaseObject &target, int hops)
{
  if (&node == &target)
    return true;
  if (hops > TGLRenderContext::MaxProxyDepth)
    return false;
  if (const auto *proxy = dynamic_cast<const TGLProxyObject *>(&node))
    if (proxy->MasterObject() && Reaches(*proxy->MasterObject(), target, hops + 1))
      return true;
  for (int i = 0; i < node.Count(); ++i)
    if (Reaches(*node.Children(i), target, hops))
      return true;
  return false;
}

}  // namespace

TGLProxyObject::~TGLProxyObject()
{
  if (FMaster)
    FMaster->RemoveObserver(this);
}

bool TGLProxyObject::SetMasterObject(TGLBaseObject *master)
{
  if (master == FMaster)
    return true;
  if (master && Reaches(*master, *this, 0))
    return false;
  if (FMaster)
    FMaster->RemoveObserver(this);
  FMaster = master;
  if (FMaster)
    FMaster->AddObserver(this);
  NotifyChange();
  return true;
}

void TGLProxyObject::SetProxyOptions(TGLProxyObjectOptions value)
{
  if (FOptions == value)
    return;
  FOptions = value;
  NotifyChange();
}

void TGLProxyObject::DrawGeometry(TGLRenderContext &rci)
{
  if (!FMaster || !FOptions.Contains(pooObjects))
    return;
  TGLRenderContext::TProxyState saved;
  if (!rci.EnterProxy(*this, saved))
    return;
  xgl::PushMatrix();
  if (FOptions.Contains(pooTransformation))
    xgl::MultMatrixf(FMaster->LocalMatrix().m);
  FMaster->RenderContent(rci);
  xgl::PopMatrix();
  rci.LeaveProxy(saved);
}

void TGLProxyObject::NodeDestroyed(TGLBaseObject &node)
{
  // No change notice here: the tree may be in the middle of being freed.
  if (&node == FMaster)
    FMaster = nullptr;
}
