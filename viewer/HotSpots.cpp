/*
 * Sorts a link from a topic page into a hot spot kind by testing its text in a fixed order, and
 * splits a video link into its size, flags and file.
 */
#include "viewer/HotSpots.h"

#include "platform/system/DataPaths.h"

#include <QStringList>

namespace {

bool IsWebAddress(const QString &Src)
{
  return Src.startsWith("http:", Qt::CaseInsensitive) || Src.startsWith("https:", Qt::CaseInsensitive);
}

THotSpot HotSpot(THotSpotKind Kind, const QString &File = QString(), int Heading = -1)
{
  return {.Kind = Kind, .File = File, .Heading = Heading};
}

}  // namespace

THotSpot ClassifyHotSpot(const QString &Src, const QString &HtmlDir)
{
  // Order matters: "$clip.flv" is a BigPicture, not a Video.
  if (Src.startsWith('$'))
    return HotSpot(THotSpotKind::BigPicture, ResolveDataFile(ResolveDataPath(HtmlDir, "images"), Src.mid(1)));
  if (Src.endsWith(".flv", Qt::CaseInsensitive))
    return HotSpot(THotSpotKind::Video);
  if (IsWebAddress(Src))
    return HotSpot(THotSpotKind::Browser);
  if (Src.startsWith('*')) {
    bool ok = false;
    // "*12" gives heading 12; "*" or "*a" fails toInt and becomes BadHeading.
    const int heading = Src.mid(1).toInt(&ok);
    return ok ? HotSpot(THotSpotKind::IndexHeading, QString(), heading) : HotSpot(THotSpotKind::BadHeading);
  }
  return HotSpot(THotSpotKind::Page);
}

TVideoLink ParseVideoLink(const QString &Link, const QString &VideoDir)
{
  QString compact = Link;
  // For example "320, 240, 1, 0, a.flv" gives a 320 x 240 video with flags "1" and "0". The size
  // is taken only when both numbers parse.
  compact.remove(' ');
  QStringList parts = compact.split(',');
  TVideoLink video;
  video.File = ResolveDataFile(VideoDir, parts.takeLast());
  parts.removeAll(QString());
  bool wide = false, high = false;
  const int width = parts.value(0).toInt(&wide), height = parts.value(1).toInt(&high);
  if (wide && high) {
    video.Width = width;
    video.Height = height;
  }
  video.FullScreen = parts.value(2, "0");
  video.Loop = parts.value(3, "0");
  return video;
}
