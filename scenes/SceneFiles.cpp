/*
 * Finds scene files by name in ModelDir or TextureDir through ResolveDataFile and loads them. A
 * model is loaded together with any coarser detail cuts that sit beside it. A texture becomes a
 * node's material with fixed lighting settings, and the shiny variant layers its settings on top
 * of the plain load.
 */
#include "scenes/SceneFiles.h"

#include "platform/scene/FreeForm.h"
#include "platform/scene/Material.h"
#include "platform/scene/ViewDetail.h"
#include "platform/sceneload/FreeFormLoader.h"
#include "platform/system/DataPaths.h"
#include "scenes/WhlConst.h"

#include <QFileInfo>

#include <utility>
#include <vector>

namespace {

// The path of a file in Folder, matched without regard to letter case; empty when no such file.
QString ExistingSceneFile(const QString &Folder, const QString &FileName)
{
  // Until the viewer sets the folder globals they are empty, so every lookup fails instead of
  // resolving against an empty folder.
  if (Folder.isEmpty())
    return {};
  const QString path = ResolveDataFile(Folder, FileName);
  // The path must name a regular file, so a directory with the same name is rejected.
  return !path.isEmpty() && QFileInfo(path).isFile() ? path : QString();
}

}  // namespace

bool LoadSceneModel(TGLFreeForm &Model, const QString &FileName)
{
  const QString path = ExistingSceneFile(ModelDir, FileName);
  if (path.isEmpty()) {
    Model.Clear();
    return false;
  }
  if (!LoadFreeFormFromFile(Model, path))
    return false;
  std::vector<TSharedMeshes> Coarser;
  // Levels are read from 1 upward and reading stops at the first missing or unreadable one, so the
  // list has no gaps. Worked: if files exist for levels 1, 2 and 4, only levels 1 and 2 are kept.
  for (int Level = 1; Level <= CoarsestDetail; ++Level) {
    const QString LevelPath = ExistingSceneFile(ModelDir, DetailFileName(FileName, Level));
    TSharedMeshes Meshes = LevelPath.isEmpty() ? nullptr : LoadModelMeshes(LevelPath);
    if (!Meshes)
      break;
    Coarser.push_back(std::move(Meshes));
  }
  // This is set on every successful load, even with an empty list, so cuts left from an earlier
  // model do not remain.
  Model.SetCoarserMeshes(std::move(Coarser));
  return true;
}

bool LoadSceneTexture(TGLMaterial &Material, const QString &FileName)
{
  const QString path = ExistingSceneFile(TextureDir, FileName);
  if (path.isEmpty())
    return false;
  TGLTexture texture;
  if (!texture.LoadImageFromFile(path))
    return false;
  // The settings are applied only after the image has loaded, so a failed load leaves Material as
  // it was.
  texture.Enabled = true;
  texture.MinFilter = miLinearMipmapNearest;
  texture.TextureMode = tmModulate;
  Material.Texture = texture;
  Material.FrontProperties.Ambient = {0.9f, 0.9f, 0.9f, 1};
  Material.FrontProperties.Diffuse = {0.9f, 0.9f, 0.9f, 1};
  return true;
}

bool LoadShinySceneTexture(TGLMaterial &Material, const QString &FileName)
{
  // The shiny set-up only runs when the plain load succeeds, and it overrides the plain
  // minification filter.
  if (!LoadSceneTexture(Material, FileName))
    return false;
  Material.Texture.FilteringQuality = tfAnisotropic;
  Material.Texture.MinFilter = miLinear;
  Material.Texture.MagFilter = maLinear;
  Material.FrontProperties.Specular = {1, 1, 1, 1};
  Material.FrontProperties.Shininess = 100;
  return true;
}
