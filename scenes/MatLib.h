#pragma once

class TGLMaterialLibrary;

// Adds the shared materials that scene builders refer to by name (exact case) to MatLib. The
// pictures some of them carry are drawn here rather than read from files.
void AddSceneMaterials(TGLMaterialLibrary &MatLib);
