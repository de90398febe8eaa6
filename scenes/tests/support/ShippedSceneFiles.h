#pragma once

#include "scenes/WhlConst.h"

#include <QString>

// While it lives, scene builders find the generated models and pictures beside the programs
// (WHRLN_BIN_DIR, which only the test programs know).
class TShippedSceneFiles {
public:
  TShippedSceneFiles()
  {
    ModelDir = QStringLiteral(WHRLN_BIN_DIR "/3DS/");
    TextureDir = QStringLiteral(WHRLN_BIN_DIR "/Textures/");
  }
  ~TShippedSceneFiles()
  {
    ModelDir.clear();
    TextureDir.clear();
  }
};
