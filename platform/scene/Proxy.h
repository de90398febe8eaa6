#pragma once

#include "platform/scene/BaseObject.h"

enum TGLProxyObjectOption { pooEffects, pooObjects, pooTransformation };
using TGLProxyObjectOptions = TSet<TGLProxyObjectOption>;

// Draws another node (its master) again in the proxy's own place. With A the proxy's absolute
// matrix and M the master's local matrix, the master's geometry and visible children are drawn
// under A * M with the default options and under A with [pooObjects] alone; without pooObjects
// nothing of the master is drawn (pooEffects does nothing). A visible proxy draws its master
// even when the master is hidden. The proxy's own children are drawn under A after the master.
// A freed master leaves the proxy with no master.
class TGLProxyObject : public TGLBaseObject, private TGLNodeObserver {
public:
  TGLProxyObject() = default;
  ~TGLProxyObject() override;

  TGLBaseObject *MasterObject() const { return FMaster; }
  // Refused (false, the master unchanged) when drawing the master would draw this proxy again:
  // the proxy itself, an ancestor of it, or a node whose subtree or proxies lead back to it.
  // nullptr clears the master.
  bool SetMasterObject(TGLBaseObject *master);
  TGLProxyObjectOptions ProxyOptions() const { return FOptions; }
  void SetProxyOptions(TGLProxyObjectOptions value);

  void DrawGeometry(TGLRenderContext &rci) override;

private:
  void NodeDestroyed(TGLBaseObject &node) override;

  TGLBaseObject *FMaster = nullptr;
  TGLProxyObjectOptions FOptions{pooEffects, pooObjects, pooTransformation};
};
