#pragma once

#include "viewer/types/MechTypes.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>

// Colours are stored as Windows colour values: red in the low byte, blue in the third.
int ColorToWin(const QColor &Color);
QColor WinToColor(int Value);

using TSpeeds = std::array<std::int32_t, MechTypeCount + 1>;

// The seven values the viewer keeps between runs.
struct TViewerSettings {
  QString FontName;
  int FontSize = 14;
  QColor HTMLColor = Qt::white;
  bool TBTop = true;
  QColor GLColor = Qt::black;
  bool Large = false;
  TSpeeds Speeds{};
};

// Takes into Settings each value of the key that is present and sound; the rest keeps its
// value. Nothing changes when the key does not exist. Unsound: a value of another type, an
// empty font name, a font size outside 1..200, a colour above 0xFFFFFF, "Speeds" of any size
// but 112 bytes or with a speed outside 1..200.
void ReadViewerSettings(TViewerSettings &Settings);
// Writes all seven values, creating the key; nothing when the store cannot be opened.
void WriteViewerSettings(const TViewerSettings &Settings);

// What "Whrln.ini" in the program folder says; its defaults when there is no such file.
struct TViewerIni {
  // The topic test's question file: a relative name is taken from the program folder, ".."
  // included, and each folder's letter case is matched against what exists.
  QString TestFileName;
  bool ProjectorMode = false;
};
TViewerIni ReadViewerIni();
