#pragma once

#include <QCursor>
#include <QIcon>
#include <QString>

#include <cstdint>

// The pictures of the editor's own buttons, drawn in code.
enum class TDrawImage {
  New,
  Open,
  Save,
  Print,
  Copy,
  Paste,
  Cut,
  Undo,
  Snap,
  Grid,
  Group,
  UnGroup,
  ToFront,
  ToBack,
  MoveBack,
  MoveForward,
  Rotate,
  RotateCW,
  HMirror,
  VMirror,
  LineStyle,
  LineEnd,
  Help,
  Colour,
  Close,
  Portrait,
  Landscape,
  AsPlaced,
  Centre,
  FitToPage,
  RegularPolygon,
  RoundaboutTop,
};

QIcon DrawImageIcon(TDrawImage Image);
// The picture of a tool's button (tools by their number).
QIcon ToolIcon(int32_t Tool);
// One of the tools' fifteen named cursors ("POLY", "SQUARE", ...): a cross whose centre is the
// hot spot, with the tool's picture beside it. The arrow cursor for a name it does not know.
QCursor NamedCursor(const QString &Name);
// The cursor names, each with its tool.
struct TCursorName {
  const char *Name;
  int32_t Tool;
};
extern const TCursorName kCursorNames[15];
