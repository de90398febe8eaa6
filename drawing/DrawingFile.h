#pragma once

#include "drawing/Polygons.h"

#include <QByteArray>
#include <QString>

// A drawing file: the number of top-level shapes, then their records, back to front.
QByteArray DrawingFileBytes(const TShapeList &Shapes);

// The shapes of a drawing file's bytes, each with its boxes and handles at Scale (of a group's
// children only the ellipses and texts get boxes). Raises EReadError when the data is damaged:
// kStreamReadError followed by which shape and what is wrong with it; bytes after the last record
// are ignored.
TShapeList ShapesFromDrawingBytes(const QByteArray &Data, double Scale);

// Writes a temporary file and renames it over FileName, so a failed save leaves the old file
// whole; raises EWriteError with `Cannot create file "name". ` and the system's reason.
void WriteEditorFile(const QString &FileName, const QByteArray &Data);

// The drawing file of Shapes, written as WriteEditorFile does.
void SaveDrawingFile(const QString &FileName, const TShapeList &Shapes);

// The shapes of the file, as ShapesFromDrawingBytes, whose errors come after the file's name and a
// line break; a file that cannot be read raises EFileReadError, which names it.
TShapeList LoadDrawingFile(const QString &FileName, double Scale);
