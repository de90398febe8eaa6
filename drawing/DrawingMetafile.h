#pragma once

#include "drawing/Polygons.h"
#include "platform/gdi/RecordingCanvas.h"

#include <QString>

#include <span>

// The resolutions the metafile renderings measure with, in pixels per inch.
struct TMetafileDevice {
  int PrinterPixelsPerInchX = 0;
  int PrinterPixelsPerInchY = 0;
  int ViewPixelsPerInchX = 0;
};

// The current printer's resolution (600 pixels per inch when no printer is installed, as for a
// PDF file) and the view canvas's.
TMetafileDevice MetafileDevice(int ViewPixelsPerInchX);

// The shapes, in the given order, drawn for paper into a recording at the printer's resolution
// and at true scale. Its frame is SelectionRect (view pixels at ViewScale, not scrolled) grown by
// Margin printer pixels, half of it on each side.
TRecordingCanvas RecordShapesForMetafile(std::span<TPolygon *const> Shapes, const TRect &SelectionRect,
                                         double ViewScale, const TMetafileDevice &Device, int32_t Margin);

// The shapes without a margin on the clipboard, as an enhanced metafile with an SVG and a picture
// beside it.
void CopyShapesAsMetafile(std::span<TPolygon *const> Shapes, const TRect &SelectionRect, double ViewScale,
                          const TMetafileDevice &Device);

// The shapes with a margin of 10 points as an enhanced-metafile file, written as WriteEditorFile
// does.
void ExportShapesMetafile(const QString &FileName, std::span<TPolygon *const> Shapes, const TRect &SelectionRect,
                          double ViewScale, const TMetafileDevice &Device);
