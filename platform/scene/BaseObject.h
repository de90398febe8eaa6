#pragma once

#include "platform/scene/VectorGeometry.h"

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

class TGLBaseObject;

// What a render pass carries down the tree. A default-constructed one is valid for calling
// BuildList in tests.
//
// Proxies: a node class that draws another node's geometry overrides Render: it checks its own
// Visible, pushes the matrix, multiplies its own LocalMatrix (and, when it wants, the master's),
// then calls master->RenderContent(rci) between EnterProxy(*this) and LeaveProxy(saved), and pops.
// RenderContent draws the master's geometry and its visible children under the current matrix,
// ignoring the master's own Visible and LocalMatrix, with the master's material and display list.
// EnterProxy returns false past MaxProxyDepth (a master whose subtree holds the proxy); while
// inside, picking names the outermost proxy instead of the nodes drawn for it.
struct TGLRenderContext {
  // False: geometry is emitted again every frame instead of being kept in display lists.
  bool UseDisplayLists = true;
  // Screen pixels a unit spans at the camera's target; infinite, for full detail, when no view
  // is known.
  float ViewPixels = std::numeric_limits<float>::infinity();
  // When set (picking), each drawn geometry loads a selection name: its index in this table + 1.
  std::vector<TGLBaseObject *> *PickNames = nullptr;
  // The node the drawn geometry is reported as while a proxy draws its master.
  TGLBaseObject *PickOwner = nullptr;
  int ProxyDepth = 0;
  static constexpr int MaxProxyDepth = 16;

  // Loads the selection name of a node about to draw geometry (picking passes only).
  void NameGeometry(TGLBaseObject &node);

  struct TProxyState {
    TGLBaseObject *PickOwner;
  };
  bool EnterProxy(TGLBaseObject &proxy, TProxyState &saved);
  void LeaveProxy(const TProxyState &saved);
};

// x, y, z, w of a node's position or scale; every change tells the node.
class TGLCoordinates {
public:
  TGLCoordinates(TGLBaseObject *owner, float x, float y, float z, float w);
  TGLCoordinates(const TGLCoordinates &) = delete;
  TGLCoordinates &operator=(const TGLCoordinates &) = delete;

  float X() const { return F[0]; }
  float Y() const { return F[1]; }
  float Z() const { return F[2]; }
  float W() const { return F[3]; }
  void SetX(float value) { Set(0, value); }
  void SetY(float value) { Set(1, value); }
  void SetZ(float value) { Set(2, value); }
  void SetW(float value) { Set(3, value); }
  void SetPoint(float x, float y, float z);
  void SetPoint(const TAffineVector &v) { SetPoint(v.X, v.Y, v.Z); }
  void SetVector(const TVector4f &v);
  TAffineVector AsAffineVector() const { return {F[0], F[1], F[2]}; }
  TVector4f AsVector() const { return {F[0], F[1], F[2], F[3]}; }

private:
  void Set(int i, float value);

  TGLBaseObject *FOwner;
  float F[4];
};

// Told when a node it watches is destroyed (proxies watch their masters).
class TGLNodeObserver {
public:
  virtual void NodeDestroyed(TGLBaseObject &node) = 0;

protected:
  ~TGLNodeObserver() = default;
};

// A node of the scene tree: owned children in the order added, a transform (position,
// orientation, scale) relative to the parent, visibility and a tag. Setters do not allocate.
class TGLBaseObject {
public:
  TGLBaseObject();
  virtual ~TGLBaseObject();
  TGLBaseObject(const TGLBaseObject &) = delete;
  TGLBaseObject &operator=(const TGLBaseObject &) = delete;

  TGLBaseObject *Parent() const { return FParent; }
  int Count() const { return int(FChildren.size()); }
  // std::out_of_range past Count.
  TGLBaseObject *Children(int index) const;
  int IndexOf(const TGLBaseObject *child) const;
  template <class T> T *AddChild(std::unique_ptr<T> child)
  {
    T *added = child.get();
    if (added)
      Adopt(std::unique_ptr<TGLBaseObject>(std::move(child)));
    return added;
  }
  template <class T, class... A> T *AddNewChild(A &&...args)
  {
    return AddChild(std::make_unique<T>(std::forward<A>(args)...));
  }
  // Detaches a child and hands it over; nullptr when it is not a child of this node.
  std::unique_ptr<TGLBaseObject> Remove(TGLBaseObject *child);
  // Frees every child with its subtree.
  void DeleteChildren();

  TGLCoordinates &Position() { return FPosition; }
  const TGLCoordinates &Position() const { return FPosition; }
  TGLCoordinates &Scale() { return FScale; }
  const TGLCoordinates &Scale() const { return FScale; }
  // The local +Z and +Y axes in the parent frame, orthonormal.
  TAffineVector Direction() const;
  TAffineVector Up() const;
  // Keeps the angles; the other axis is made perpendicular again.
  void SetUp(const TAffineVector &up);

  // Setting v when holding v0 rotates by d = v - v0 degrees about the node's own current axis
  // (turn: local +Y, roll: local +Z, pitch: local +X with the opposite sign, so that a positive
  // pitch tilts local +Z towards +Y), then stores v. An equal value does nothing.
  float TurnAngle() const { return FTurnAngle; }
  void SetTurnAngle(float value);
  float PitchAngle() const { return FPitchAngle; }
  void SetPitchAngle(float value);
  float RollAngle() const { return FRollAngle; }
  void SetRollAngle(float value);
  // The same rotations by a delta, added to the stored angle, which is kept in -180..180.
  void Turn(float delta);
  void Pitch(float delta);
  void Roll(float delta);

  // Translation * rotation * scale.
  TMatrix4f LocalMatrix() const;
  // Parent's absolute matrix * local matrix.
  TMatrix4f AbsoluteMatrix() const;
  TVector4f AbsolutePosition() const;
  TVector4f LocalToAbsolute(const TVector4f &v) const;
  TVector4f AbsoluteToLocal(const TVector4f &v) const;

  bool Visible() const { return FVisible; }
  void SetVisible(bool value);
  int Tag = 0;

  // The geometry must be rebuilt at the next render; the base only asks for a repaint.
  virtual void StructureChanged();
  // Position, orientation, angles, scale, visibility and tag; not the children.
  virtual void Assign(const TGLBaseObject &source);

  // Called once when something in the tree changes, then not again until AcknowledgeChanges.
  void SetOnChange(std::function<void()> handler);
  void AcknowledgeChanges() { FChangePending = false; }

  void AddObserver(TGLNodeObserver *observer);
  void RemoveObserver(TGLNodeObserver *observer);

  // When visible: pushes the matrix, multiplies LocalMatrix, RenderContent, pops.
  virtual void Render(TGLRenderContext &rci);
  // Own geometry and visible children under the current matrix.
  void RenderContent(TGLRenderContext &rci);
  void RenderChildren(TGLRenderContext &rci);
  // Own geometry only, in the local frame; the base draws nothing.
  virtual void DrawGeometry(TGLRenderContext &rci);

protected:
  // Asks for a repaint: the tree's change handler runs unless a change is already pending.
  void NotifyChange();

private:
  friend class TGLCoordinates;
  void Adopt(std::unique_ptr<TGLBaseObject> child);
  void RotateLocal(int axis, double degrees);
  void Orthonormalize();

  TGLBaseObject *FParent = nullptr;
  std::vector<std::unique_ptr<TGLBaseObject>> FChildren;
  TGLCoordinates FPosition{this, 0, 0, 0, 1};
  TGLCoordinates FScale{this, 1, 1, 1, 1};
  std::array<double, 3> FDirection{0, 0, 1};
  std::array<double, 3> FUp{0, 1, 0};
  float FTurnAngle = 0, FPitchAngle = 0, FRollAngle = 0;
  bool FVisible = true;
  bool FChangePending = false;
  std::function<void()> FOnChange;
  std::vector<TGLNodeObserver *> FObservers;
};

// A grouping node; draws nothing.
class TGLDummyCube : public TGLBaseObject {
public:
  float CubeSize = 1;
};
