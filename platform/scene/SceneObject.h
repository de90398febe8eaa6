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

private:
  void CompileList(TGLRenderContext &rci);
  // BuildList, which draws nothing more once it throws.
  void BuildGeometry(TGLRenderContext &rci);

  TGLMaterial FMaterial;
  GLuint FList = 0;
  int FListContext = 0;
  bool FListDirty = true;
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
