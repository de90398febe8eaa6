/*
 * Builds the three clipboard forms of a recording: EMF bytes through EnhMetafileBytes, an SVG made
 * by replaying the recording onto a QSvgGenerator through TPainterCanvas, and a raster picture
 * scaled to 96 pixels per inch. Each form replays the same recording on its own.
 */
#include "platform/gdi/MetafileClipboard.h"

#include "platform/gdi/EnhMetafile.h"
#include "platform/gdi/PainterCanvas.h"
#include "platform/gdi/RecordingCanvas.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>

namespace {

constexpr int kPicturePixelsPerInch = 96;
constexpr double kInchesPerMetre = 1 / 0.0254;

QByteArray SvgBytes(const TRecordingCanvas &recording)
{
  QBuffer buffer;
  QSvgGenerator generator;
  generator.setOutputDevice(&buffer);
  // Size and view box are both in the recording's units, and the resolution is its horizontal
  // pixels per inch, so the SVG's physical size follows from them.
  generator.setSize(QSize(recording.Width(), recording.Height()));
  generator.setViewBox(QRect(0, 0, recording.Width(), recording.Height()));
  generator.setResolution(recording.LogPixelsX());
  QPainter painter(&generator);
  TPainterCanvas canvas(painter, recording.LogPixelsX(), recording.LogPixelsY());
  recording.DrawAt(canvas, 0, 0);
  // The painter must end before the buffer is read, because ending it makes the generator write
  // the rest of the SVG.
  painter.end();
  return buffer.data();
}

// A picture at the screen's usual resolution, on a transparent ground: one at printer resolution
// would take many megabytes.
QImage MetafilePicture(const TRecordingCanvas &recording)
{
  // A recording 4800 units wide at 600 pixels per inch is 8 inches, so 768 pixels; the max keeps
  // at least 1.
  const int width = std::max(1, MulDiv(recording.Width(), kPicturePixelsPerInch, recording.LogPixelsX()));
  const int height = std::max(1, MulDiv(recording.Height(), kPicturePixelsPerInch, recording.LogPixelsY()));
  QImage picture(width, height, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  // 96 / 0.0254 is about 3779.53 dots per metre, stored as 3780.
  picture.setDotsPerMeterX(Round(kPicturePixelsPerInch * kInchesPerMetre));
  picture.setDotsPerMeterY(Round(kPicturePixelsPerInch * kInchesPerMetre));
  QPainter painter(&picture);
  // The canvas is told 96 pixels per inch to match the picture's own resolution, not the
  // recording's.
  TPainterCanvas canvas(painter, kPicturePixelsPerInch, kPicturePixelsPerInch);
  recording.PlayInto(canvas, Rect(0, 0, width, height));
  return picture;
}

}  // namespace

std::unique_ptr<QMimeData> MetafileMimeData(const TRecordingCanvas &Recording)
{
  auto data = std::make_unique<QMimeData>();
  data->setData("image/x-emf", EnhMetafileBytes(Recording));
  data->setData("image/svg+xml", SvgBytes(Recording));
  data->setImageData(MetafilePicture(Recording));
  return data;
}

void CopyMetafileToClipboard(const TRecordingCanvas &Recording)
{
  // The clipboard takes ownership of the released QMimeData.
  QGuiApplication::clipboard()->setMimeData(MetafileMimeData(Recording).release());
}
