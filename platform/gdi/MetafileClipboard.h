#pragma once

#include <memory>

class QMimeData;
class TRecordingCanvas;

// The recording as other programs can paste it: the enhanced metafile ("image/x-emf"), an SVG
// of the same drawing at its true size ("image/svg+xml") and a picture of it at 96 pixels per
// inch (PNG and the other image types Qt offers).
std::unique_ptr<QMimeData> MetafileMimeData(const TRecordingCanvas &Recording);

// Puts MetafileMimeData on the system clipboard.
void CopyMetafileToClipboard(const TRecordingCanvas &Recording);
