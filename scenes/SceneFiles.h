#pragma once

#include <QString>

class TGLFreeForm;
class TGLMaterial;

// Scene files are looked up by name in ModelDir and TextureDir. A file that is missing or cannot
// be read leaves its node as it was, without a message: the node stays in the scene either way,
// so the indices of the nodes after it do not shift.

// Loads the model ModelDir + FileName into Model, with the cuts of it for the views farther out
// that lie beside it (ViewDetail.h). False, with Model left empty, when the file is missing or is
// not a readable model.
bool LoadSceneModel(TGLFreeForm &Model, const QString &FileName);

// Gives Material (a node's own material) the picture TextureDir + FileName: texture enabled,
// mipmapped minification, modulate, front ambient and diffuse grey 0.9. False, with Material
// untouched, when the picture is missing or unreadable.
bool LoadSceneTexture(TGLMaterial &Material, const QString &FileName);
// The same picture with the shiny set-up: anisotropic, linear minification and magnification,
// white specular and shininess 100.
bool LoadShinySceneTexture(TGLMaterial &Material, const QString &FileName);
