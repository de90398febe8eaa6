#pragma once

#include "drawing/Polygons.h"

#include <QtGlobal>

class TBinaryReader;
class TBinaryWriter;

// The message of a drawing or library file that ends early or holds a record that cannot be
// right.
inline constexpr char kStreamReadError[] = "Stream read error";

// Records nest at most this deep; the program's own files hold groups one level deep.
constexpr int kMaxShapeNesting = 8;
// The bytes of a record without text, points or children.
constexpr qsizetype kMinShapeRecordSize = 111;

// The shape's record, then each child's, in the layout drawing files and libraries share.
void SaveShapeToStream(const TPolygon &Shape, TBinaryWriter &Stream);

// Reads one record and its children into Shape, appending the children to its Children; an open
// curve chain (kind 14) is read as kind 21. Raises EReadError when the data ends early, a count is
// negative or larger than the bytes left, a coordinate is not finite, the face name has no
// terminator or records nest deeper than kMaxShapeNesting.
void LoadFromStream(TPolygon &Shape, TBinaryReader &Stream);
