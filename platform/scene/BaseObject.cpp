/*
 * Scene-tree nodes own their children and keep a parent pointer. Every change walks up to the
 * root, whose pending flag lets its change handler run once until AcknowledgeChanges clears it.
 * Orientation is kept in double precision as orthonormal Direction and Up axes, and the turn,
 * pitch and roll angle fields are kept in step with it. LocalMatrix builds each node's matrix from
 * position, axes and scale, and parent matrices are multiplied in on demand. Render wraps each
 * visible node in a matrix push and pop. The render context gives geometry its pick names and
 * limits how deeply proxies nest.
 */
#include "platform/scene/BaseObject.h"

#include "platform/scene/XOpenGL.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

void TGLRenderContext::NameGeometry(TGLBaseObject &node)
{
  if (!PickNames)
    return;
  // Names are 1-based: the name loaded is the table size after the push, so name k means
  // PickNames[k-1]. Inside a proxy the proxy is recorded in place of the node drawn.
  PickNames->push_back(PickOwner ? PickOwner : &node);
  xgl::Backend().LoadName(GLuint(PickNames->size()));
}

bool TGLRenderContext::EnterProxy(TGLBaseObject &proxy, TProxyState &saved)
{
  // On false nothing has changed, so the caller must not call LeaveProxy.
  if (ProxyDepth >= MaxProxyDepth)
    return false;
  saved.PickOwner = PickOwner;
  // Only the outermost proxy becomes the owner; nested proxies leave it as it is.
  if (!PickOwner)
    PickOwner = &proxy;
  ++ProxyDepth;
  return true;
}

void TGLRenderContext::LeaveProxy(const TProxyState &saved)
{
  PickOwner = saved.PickOwner;
  --ProxyDepth;
}

TGLCoordinates::TGLCoordinates(TGLBaseObject *owner, float x, float y, float z, float w) : FOwner(owner), F{x, y, z, w}
{
}

void TGLCoordinates::Set(int i, float value)
{
  // The comparison is exact, and an equal value asks for no repaint.
  if (F[i] == value)
    return;
  F[i] = value;
  FOwner->NotifyChange();
}

// Animators set every position on every step; an unchanged one asks for no frame.
void TGLCoordinates::SetPoint(float x, float y, float z)
{
  // W is kept, so SetPoint changes only the first three components.
  SetVector({x, y, z, F[3]});
}

void TGLCoordinates::SetVector(const TVector4f &v)
{
  if (F[0] == v.X && F[1] == v.Y && F[2] == v.Z && F[3] == v.W)
    return;
  F[0] = v.X;
  F[1] = v.Y;
  F[2] = v.Z;
  F[3] = v.W;
  FOwner->NotifyChange();
}

namespace {

using TVec3d = std::array<double, 3>;

TVec3d Cross(const TVec3d &a, const TVec3d &b)
{
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double Dot(const TVec3d &a, const TVec3d &b)
{
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

bool Normalize(TVec3d &v)
{
  const double length = std::sqrt(Dot(v, v));
  // A near-zero vector is left unchanged and false is returned, so callers can pick a fallback
  // axis.
  if (length < 1e-12)
    return false;
  for (double &c : v)
    c /= length;
  return true;
}

TVec3d Combine(double a, const TVec3d &u, double b, const TVec3d &v)
{
  return {a * u[0] + b * v[0], a * u[1] + b * v[1], a * u[2] + b * v[2]};
}

TAffineVector ToAffine(const TVec3d &v)
{
  return {float(v[0]), float(v[1]), float(v[2])};
}

// Any unit vector perpendicular to v.
TVec3d Perpendicular(const TVec3d &v)
{
  // Crossing with +Y fails only when v lies close to Y, so in that case +X is used. For example, v
  // = (0,1,0) gives (0,1,0) x (1,0,0) = (0,0,-1).
  TVec3d result = Cross(v, std::fabs(v[1]) < 0.9 ? TVec3d{0, 1, 0} : TVec3d{1, 0, 0});
  Normalize(result);
  return result;
}

}  // namespace

TGLBaseObject::TGLBaseObject() = default;

TGLBaseObject::~TGLBaseObject()
{
  // Children are freed first. The observer list is then copied because an observer may call
  // RemoveObserver from NodeDestroyed, which would change the list during the loop.
  FChildren.clear();
  const auto observers = FObservers;
  for (TGLNodeObserver *observer : observers)
    observer->NodeDestroyed(*this);
}

TGLBaseObject *TGLBaseObject::Children(int index) const
{
  if (index < 0 || index >= Count())
    throw std::out_of_range("child index out of range");
  return FChildren[size_t(index)].get();
}

int TGLBaseObject::IndexOf(const TGLBaseObject *child) const
{
  // Linear search; -1 when the pointer is not a direct child.
  for (int i = 0; i < Count(); ++i)
    if (FChildren[size_t(i)].get() == child)
      return i;
  return -1;
}

void TGLBaseObject::Adopt(std::unique_ptr<TGLBaseObject> child)
{
  // The child must not be null; AddChild checks this before calling.
  child->FParent = this;
  FChildren.push_back(std::move(child));
  NotifyChange();
}

std::unique_ptr<TGLBaseObject> TGLBaseObject::Remove(TGLBaseObject *child)
{
  const int index = IndexOf(child);
  if (index < 0)
    return nullptr;
  // The child is moved out before erase so that it survives erasing its slot; its parent is
  // cleared before NotifyChange, so only this node's tree is notified.
  std::unique_ptr<TGLBaseObject> removed = std::move(FChildren[size_t(index)]);
  FChildren.erase(FChildren.begin() + index);
  removed->FParent = nullptr;
  NotifyChange();
  return removed;
}

void TGLBaseObject::DeleteChildren()
{
  // Children go one by one from the front, each with its subtree, so that a node being freed
  // never sees a half-destroyed sibling list.
  while (!FChildren.empty()) {
    std::unique_ptr<TGLBaseObject> child = std::move(FChildren.front());
    FChildren.erase(FChildren.begin());
    // reset frees this child's whole subtree before the next child is taken.
    child.reset();
  }
  NotifyChange();
}

TAffineVector TGLBaseObject::Direction() const
{
  return ToAffine(FDirection);
}

TAffineVector TGLBaseObject::Up() const
{
  return ToAffine(FUp);
}

void TGLBaseObject::SetUp(const TAffineVector &up)
{
  TVec3d u{up.X, up.Y, up.Z};
  if (!Normalize(u))
    return;
  // Keep the new up and make the direction perpendicular to it.
  TVec3d d = Combine(1, FDirection, -Dot(FDirection, u), u);
  // The result is zero when the new up is parallel to the direction, so any perpendicular axis is
  // used instead.
  if (!Normalize(d))
    d = Perpendicular(u);
  FUp = u;
  FDirection = d;
  NotifyChange();
}

void TGLBaseObject::Orthonormalize()
{
  // Direction leads: it is renormalized and up is made perpendicular to it. This stops rounding
  // drift from piling up over repeated rotations.
  Normalize(FDirection);
  TVec3d up = Combine(1, FUp, -Dot(FUp, FDirection), FDirection);
  if (!Normalize(up))
    up = Perpendicular(FDirection);
  FUp = up;
}

// R := R * R_axis(degrees): the columns of R are the local X (= Up x Direction), Y (Up) and
// Z (Direction) axes. No turn changes nothing, so nothing is drawn again for it.
void TGLBaseObject::RotateLocal(int axis, double degrees)
{
  if (degrees == 0)
    return;
  const double radians = degrees * std::numbers::pi / 180;
  const double c = std::cos(radians), s = std::sin(radians);
  // The local X axis is Up x Direction; for the default axes (0,1,0) x (0,0,1) this is (1,0,0).
  const TVec3d x = Cross(FUp, FDirection);
  switch (axis) {
  case 0:  // about X: Y' = cY + sZ, Z' = -sY + cZ
  {
    // The new up is held in a temporary because both formulas read the old FUp and FDirection.
    const TVec3d up = Combine(c, FUp, s, FDirection);
    FDirection = Combine(-s, FUp, c, FDirection);
    FUp = up;
    break;
  }
  case 1:  // about Y: Z' = sX + cZ
    // About Y only Direction moves and Up is unchanged. A 90 degree turn of the default frame
    // gives the direction (1,0,0).
    FDirection = Combine(s, x, c, FDirection);
    break;
  default:  // about Z: Y' = -sX + cY
    FUp = Combine(-s, x, c, FUp);
    break;
  }
  Orthonormalize();
  NotifyChange();
}

void TGLBaseObject::SetTurnAngle(float value)
{
  if (value == FTurnAngle)
    return;
  // The difference is taken in double, so a float subtraction adds no rounding. The angle is
  // stored after the rotation.
  RotateLocal(1, double(value) - double(FTurnAngle));
  FTurnAngle = value;
}

void TGLBaseObject::SetPitchAngle(float value)
{
  if (value == FPitchAngle)
    return;
  // RotateLocal about X with a positive angle moves Z towards -Y, so the difference is negated.
  RotateLocal(0, double(FPitchAngle) - double(value));
  FPitchAngle = value;
}

void TGLBaseObject::SetRollAngle(float value)
{
  if (value == FRollAngle)
    return;
  RotateLocal(2, double(value) - double(FRollAngle));
  FRollAngle = value;
}

namespace {

// Moves a stored angle on by delta, reduced into -180..180 so that a float keeps it finely, and
// gives the exact change of the stored value (less whole turns) for the node to turn by: adding
// delta itself to a float would round each step and leave the angle off the orientation.
double StepAngle(float &stored, float delta)
{
  // std::remainder brings the sum into -180..180. For example, stored 170 and delta 20 give -170.
  const float next = float(std::remainder(double(stored) + double(delta), 360.0));
  const double change = double(next) - double(stored);
  stored = next;
  // Continuing the example: change = -340, and (change - delta)/360 rounds to -1, so 20 is
  // returned, which is the real turn.
  return change - 360 * std::round((change - double(delta)) / 360);
}

}  // namespace

void TGLBaseObject::Turn(float delta)
{
  RotateLocal(1, StepAngle(FTurnAngle, delta));
}

void TGLBaseObject::Pitch(float delta)
{
  // Negated for the same reason as in SetPitchAngle.
  RotateLocal(0, -StepAngle(FPitchAngle, delta));
}

void TGLBaseObject::Roll(float delta)
{
  RotateLocal(2, StepAngle(FRollAngle, delta));
}

TMatrix4f TGLBaseObject::LocalMatrix() const
{
  const TVec3d x = Cross(FUp, FDirection);
  const TVec3d *axes[3] = {&x, &FUp, &FDirection};
  const float scale[3] = {FScale.X(), FScale.Y(), FScale.Z()};
  TMatrix4f m;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < 3; ++r)
      m.At(r, c) = float((*axes[c])[size_t(r)]) * scale[c];
  m.At(0, 3) = FPosition.X();
  m.At(1, 3) = FPosition.Y();
  m.At(2, 3) = FPosition.Z();
  return m;
}

TMatrix4f TGLBaseObject::AbsoluteMatrix() const
{
  // Recurses to the root on every call, so the cost grows with the node's depth.
  return FParent ? Multiply(FParent->AbsoluteMatrix(), LocalMatrix()) : LocalMatrix();
}

TVector4f TGLBaseObject::AbsolutePosition() const
{
  const TMatrix4f m = AbsoluteMatrix();
  // The absolute position is the translation column of the absolute matrix.
  return {m.At(0, 3), m.At(1, 3), m.At(2, 3), 1};
}

TVector4f TGLBaseObject::LocalToAbsolute(const TVector4f &v) const
{
  return Transform(AbsoluteMatrix(), v);
}

TVector4f TGLBaseObject::AbsoluteToLocal(const TVector4f &v) const
{
  // The absolute matrix is inverted anew on each call.
  return Transform(Invert(AbsoluteMatrix()), v);
}

void TGLBaseObject::SetVisible(bool value)
{
  if (value == FVisible)
    return;
  FVisible = value;
  NotifyChange();
}

void TGLBaseObject::StructureChanged()
{
  NotifyChange();
}

void TGLBaseObject::Assign(const TGLBaseObject &source)
{
  // The coordinate setters may notify; the axes and angles are copied directly, and the final
  // NotifyChange covers them. The pending flag keeps these calls from repeating the handler.
  FPosition.SetVector(source.FPosition.AsVector());
  FScale.SetVector(source.FScale.AsVector());
  FDirection = source.FDirection;
  FUp = source.FUp;
  FTurnAngle = source.FTurnAngle;
  FPitchAngle = source.FPitchAngle;
  FRollAngle = source.FRollAngle;
  FVisible = source.FVisible;
  Tag = source.Tag;
  NotifyChange();
}

void TGLBaseObject::SetOnChange(std::function<void()> handler)
{
  FOnChange = std::move(handler);
}

void TGLBaseObject::NotifyChange()
{
  TGLBaseObject *root = this;
  // The pending flag and the handler used are always the root's.
  while (root->FParent)
    root = root->FParent;
  if (root->FChangePending || !root->FOnChange)
    return;
  // The flag is set before the call, so a handler that changes the tree is not entered again.
  root->FChangePending = true;
  root->FOnChange();
}

void TGLBaseObject::AddObserver(TGLNodeObserver *observer)
{
  // Null and duplicate observers are ignored.
  if (observer && std::find(FObservers.begin(), FObservers.end(), observer) == FObservers.end())
    FObservers.push_back(observer);
}

void TGLBaseObject::RemoveObserver(TGLNodeObserver *observer)
{
  // Erases every occurrence; an absent observer is a no-op.
  std::erase(FObservers, observer);
}

void TGLBaseObject::Render(TGLRenderContext &rci)
{
  // A hidden node skips its whole subtree.
  if (!FVisible)
    return;
  // Push and pop keep each node's matrix from reaching its siblings.
  xgl::PushMatrix();
  xgl::MultMatrixf(LocalMatrix().m);
  RenderContent(rci);
  xgl::PopMatrix();
}

void TGLBaseObject::RenderContent(TGLRenderContext &rci)
{
  DrawGeometry(rci);
  RenderChildren(rci);
}

void TGLBaseObject::RenderChildren(TGLRenderContext &rci)
{
  for (const auto &child : FChildren)
    child->Render(rci);
}

void TGLBaseObject::DrawGeometry(TGLRenderContext &) {}
