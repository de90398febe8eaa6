#pragma once

#include <QImage>

class TGLMaterialLibrary;

// Adds the shared materials that scene builders refer to by name (exact case) to MatLib.
void AddSceneMaterials(TGLMaterialLibrary &MatLib);

// The pictures stored with some of those materials, drawn here rather than read from files.
enum class TMaterialPicture { None, Grass, BrownFace, YellowFace, ShinyMetal };
QImage MaterialPicture(TMaterialPicture Picture);
