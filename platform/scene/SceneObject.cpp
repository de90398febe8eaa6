/*
 * Keeps each drawing node's geometry in a display list tied to the GL context that compiled it,
 * and rebuilds it only after a structure notification or a change of detail level marks it dirty.
 * DrawGeometry names the node for picking, applies the material, lets the view choose a detail
 * level, then calls the list or, without lists, runs BuildList directly. An exception from
 * BuildList is logged and swallowed so the pass can finish. Quadric nodes add normal and
 * orientation settings, which Assign copies too.
 */
#include "platform/scene/SceneObject.h"

#include "platform/scene/GLReleases.h"
#include "platform/scene/ViewDetail.h"

#include <QDebug>

#include <exception>
#include <utility>

TGLSceneObject::~TGLSceneObject()
{
  xgl::ReleaseList(FListContext, FList);
}

void TGLSceneObject::BuildList(TGLRenderContext &) {}

void TGLSceneObject::StructureChanged()
{
  FListDirty = true;
  TGLBaseObject::StructureChanged();
}

void TGLSceneObject::Assign(const TGLBaseObject &source)
{
  if (auto *scene = dynamic_cast<const TGLSceneObject *>(&source))
    FMaterial = scene->FMaterial;
  TGLBaseObject::Assign(source);
}

void TGLSceneObject::SetDetailCut(float fullPixels, std::function<void(float pixels)> cut)
{
  // The cut runs before it is stored, so the counts already match level 0 when the next render
  // compiles.
  cut(fullPixels);
  FDetailLevel = 0;
  FDetailCut = std::make_unique<TDetailCut>(TDetailCut{fullPixels, std::move(cut)});
}

float TGLSceneObject::FullDetailPixels() const
{
  return FDetailCut ? FDetailCut->FullPixels : 0;
}

void TGLSceneObject::DetailChanged()
{
  if (FDetailCut)
    FDetailCut->Cut(FDetailCut->FullPixels * DetailShare(FDetailLevel));
}

void TGLSceneObject::FollowView(const TGLRenderContext &rci)
{
  const float full = FullDetailPixels();
  // Written as !(full > 0) so that zero, negative and NaN values all skip the view check.
  if (!(full > 0))
    return;
  const int level = FollowDetail(full, rci.ViewPixels, FDetailLevel);
  if (level == FDetailLevel)
    return;
  FDetailLevel = level;
  FListDirty = true;
  DetailChanged();
}

void TGLSceneObject::CompileList(TGLRenderContext &rci)
{
  const int context = xgl::ContextId();
  // A list made in another context cannot be called in this one, so the old name is released in
  // its own context and a fresh one forces a rebuild.
  if (FList == 0 || FListContext != context) {
    xgl::ReleaseList(FListContext, FList);
    FList = xgl::GenLists(1);
    FListContext = context;
    FListDirty = true;
  }
  if (!FListDirty)
    return;
  // Cleared before building, so a BuildList that throws is not retried on every frame.
  FListDirty = false;
  xgl::NewList(FList, GL_COMPILE);
  // The node's list stays empty until its next notification.
  BuildGeometry(rci);
  xgl::EndList();
}

// Painting and the pick pass cannot unwind: the pass would be left half done (the pick in
// selection mode).
void TGLSceneObject::BuildGeometry(TGLRenderContext &rci)
{
  try {
    BuildList(rci);
  } catch (const std::exception &error) {
    qWarning("scene node geometry failed: %s", error.what());
  }
}

void TGLSceneObject::DrawGeometry(TGLRenderContext &rci)
{
  rci.NameGeometry(*this);
  FMaterial.Apply();
  FollowView(rci);
  if (!rci.UseDisplayLists) {
    BuildGeometry(rci);
    return;
  }
  CompileList(rci);
  xgl::CallList(FList);
}

void TGLQuadricObject::SetupQuadricParams(xgl::TQuadric &q) const
{
  // Indexed in TNormalSmoothing order, so nsFlat, nsSmooth and nsNone map to GLU_FLAT, GLU_SMOOTH
  // and GLU_NONE.
  static constexpr GLenum normals[] = {GLU_FLAT, GLU_SMOOTH, GLU_NONE};
  xgl::QuadricNormals(q, normals[Normals]);
  xgl::QuadricOrientation(q, NormalDirection == ndInside ? GLU_INSIDE : GLU_OUTSIDE);
  xgl::QuadricTexture(q, true);
}

void TGLQuadricObject::Assign(const TGLBaseObject &source)
{
  if (auto *quadric = dynamic_cast<const TGLQuadricObject *>(&source)) {
    Normals = quadric->Normals;
    NormalDirection = quadric->NormalDirection;
  }
  TGLSceneObject::Assign(source);
}
