#pragma once

#include "platform/scene/BaseObject.h"
#include "platform/scene/Material.h"
#include "platform/scene/Quadrics.h"
#include "platform/scene/XOpenGL.h"

// A node that draws: its geometry, emitted by BuildList in the local frame, is compiled into a
// display list on the first render and again only after StructureChanged. A field changed
// without the notification keeps showing the old geometry. The material is applied outside the
// list, before it is called.
class TGLSceneObject : public TGLBaseObject {
public:
  TGLSceneObject() = default;
  ~TGLSceneObject() override;

  TGLMaterial &Material() { return FMaterial; }
  const TGLMaterial &Material() const { return FMaterial; }

  // Emits the geometry through xgl; the base draws nothing.
  virtual void BuildList(TGLRenderContext &rci);

  // Marks the display list for a rebuild, then asks for a repaint.
  void StructureChanged() override;
  // Also copies the material.
  void Assign(const TGLBaseObject &source) override;

  // Picking name, material, then the display list (compiled when needed) or, without lists,
  // BuildList itself.
  void DrawGeometry(TGLRenderContext &rci) override;

  // True until the next render compiles the list.
  bool ListDirty() const { return FListDirty; }

  // Counts that follow the zoom (ViewDetail.h): cut(pixels) sets them for a view that shows a
  // unit over pixels. It runs now for fullPixels, the closest view's, and again for a level's
  // share of them when a render takes the node to another level.
  void SetDetailCut(float fullPixels, std::function<void(float pixels)> cut);
  // The level the last render drew, 0 (full) until a view farther out is rendered.
  int DetailLevel() const { return FDetailLevel; }

protected:
  // The pixels a unit spans at the view the node's geometry is cut for in full; 0 when it does not
  // follow the zoom.
  virtual float FullDetailPixels() const;
  // The node is to draw DetailLevel from its next list on.
  virtual void DetailChanged();

private:
  struct TDetailCut {
    float FullPixels;
    std::function<void(float pixels)> Cut;
  };
  void FollowView(const TGLRenderContext &rci);
  void CompileList(TGLRenderContext &rci);
  // BuildList, which draws nothing more once it throws.
  void BuildGeometry(TGLRenderContext &rci);

  TGLMaterial FMaterial;
  GLuint FList = 0;
  int FListContext = 0;
  bool FListDirty = true;
  int FDetailLevel = 0;
  std::unique_ptr<TDetailCut> FDetailCut;
};

// The body of every geometry setter: stores value and sends one structure-changed notification
// when it differs from field; an equal value changes nothing. Returns whether it changed.
template <class T> bool SetStructureField(TGLSceneObject &node, T &field, const T &value)
{
  if (field == value)
    return false;
  field = value;
  node.StructureChanged();
  return true;
}

enum TNormalSmoothing { nsFlat, nsSmooth, nsNone };
enum TNormalDirection { ndOutside, ndInside };

// Base of the nodes drawn with quadrics.
class TGLQuadricObject : public TGLSceneObject {
public:
  TNormalSmoothing Normals = nsSmooth;
  TNormalDirection NormalDirection = ndOutside;

  // Normals, orientation and texture coordinates (always on) of this node.
  void SetupQuadricParams(xgl::TQuadric &q) const;
  void Assign(const TGLBaseObject &source) override;
};
