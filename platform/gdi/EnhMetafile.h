#pragma once

#include <QByteArray>

class TRecordingCanvas;

// The recording as an enhanced-metafile file, written through libEMF: framed at the recording's
// Width x Height units in true millimetres at its reference resolution, each unit 1/LogPixels
// inch. Raises std::runtime_error when libEMF cannot make a metafile.
QByteArray EnhMetafileBytes(const TRecordingCanvas &Recording);
