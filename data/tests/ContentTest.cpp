// The shipped pages, pictures, videos, index and help, as they stand beside the built programs:
// every link a page makes must lead somewhere inside its own folder, through the program's own
// pane and hot-spot rules.

#include "platform/html/HtmlPane.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/ReadFile.h"
#include "tools/topicindex/TopicIndexSource.h"
#include "viewer/HotSpots.h"
#include "viewer/types/MechTypes.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

struct TContentFolders : ::testing::Test {
  void SetUp() override { SetProgramDir(WHRLN_BIN_DIR); }
  void TearDown() override { SetProgramDir(QString()); }

  static QString Html() { return DataDir(TDataFolder::Html); }
  static QString Help() { return DataDir(TDataFolder::Help); }
};

// Far beyond any shipped page or video.
constexpr qint64 MaxShippedBytes = 16 * 1024 * 1024;

QString ReadText(const QString &path)
{
  return QString::fromUtf8(ReadWholeFile(path, MaxShippedBytes));
}

TIndexFile IndexSource()
{
  return ParseTopicIndexSource(ReadText(WHRLN_INDEX_SOURCE));
}

QStringList FilesIn(const QString &folder, const QString &pattern)
{
  QStringList files;
  for (const QString &name : QDir(folder).entryList({pattern}, QDir::Files))
    files << QDir(folder).filePath(name);
  return files;
}

// A resolved name that exists and lies inside root.
bool Inside(const QString &resolved, const QString &root)
{
  if (resolved.isEmpty() || !QFileInfo::exists(resolved))
    return false;
  const QString folder = QDir(root).canonicalPath() + '/';
  return QFileInfo(resolved).canonicalFilePath().startsWith(folder);
}

bool IsPicture(const QString &resolved)
{
  return !QImage(resolved).isNull();
}

// Checks every href and src of one page as the program takes them: the pane that shows the
// page resolves its pictures and page links, and on topic pages the viewer's hot-spot rules
// decide what a link is. Returns what is wrong, one line each.
class TPageWalk {
public:
  // headings is the number of index headings, or -1 on help pages, which the help window shows
  // without the viewer's rules.
  TPageWalk(THtmlPane &pane, const QString &page, const QString &root, int headings)
      : FPane(pane), FPage(page), FRoot(root), FHeadings(headings)
  {
    FText = ReadText(page);
    FPane.SetServerRoot(root);
    FLoaded = FPane.LoadFromFile(page);
  }

  QStringList Faults()
  {
    if (!FLoaded)
      Fault(FPage, "the pane does not load the page");
    static const QRegularExpression attribute(R"re(\b(href|src)\s*=\s*"([^"]*)")re",
                                              QRegularExpression::CaseInsensitiveOption);
    for (auto match = attribute.globalMatch(FText); match.hasNext();) {
      const auto found = match.next();
      if (found.captured(1).compare("src", Qt::CaseInsensitive) == 0)
        CheckPicture(found.captured(2));
      else
        CheckLink(found.captured(2));
    }
    return FFaults;
  }

  // The videos the page links to, as file names in flv/.
  QStringList Videos() const { return FVideos; }

private:
  void Fault(const QString &link, const QString &why)
  {
    FFaults << QFileInfo(FPage).fileName() + ": " + link + ": " + why;
  }

  void CheckPicture(const QString &src)
  {
    const QString file = FPane.ResolveName(src);
    if (!Inside(file, FRoot))
      Fault(src, "no such picture in the folder");
    else if (!IsPicture(file))
      Fault(src, "not a picture");
    else if (IsMissingPicture(FPane.document()->resource(QTextDocument::ImageResource, QUrl(src))))
      Fault(src, "the pane does not show the picture");
  }

  void CheckLink(const QString &href)
  {
    const THotSpot spot = ClassifyHotSpot(href, FRoot);
    if (spot.Kind == THotSpotKind::Browser)
      return;
    if (FHeadings < 0 || spot.Kind == THotSpotKind::Page) {
      CheckPage(href);
      return;
    }
    switch (spot.Kind) {
    case THotSpotKind::BigPicture:
      if (!Inside(spot.File, FRoot + "images") || !IsPicture(spot.File))
        Fault(href, "no such big picture in images/");
      break;
    case THotSpotKind::Video:
      CheckVideo(href);
      break;
    case THotSpotKind::IndexHeading:
      if (spot.Heading < 0 || spot.Heading >= FHeadings)
        Fault(href, "no such index heading");
      break;
    default:
      Fault(href, "not a link the viewer follows");
    }
  }

  // "W, H, FS, LOOP, file.flv": the size, when given, in whole numbers.
  void CheckVideo(const QString &href)
  {
    const QStringList parts = QString(href).remove(' ').split(',');
    bool wide = parts.size() < 3, high = wide;
    if (!wide) {
      parts[0].toInt(&wide);
      parts[1].toInt(&high);
    }
    if (parts.size() > 1 && !(wide && high))
      Fault(href, "width and height are not whole numbers");
    const QString file = ParseVideoLink(href, DataDir(TDataFolder::Videos)).File;
    if (!Inside(file, DataDir(TDataFolder::Videos)))
      Fault(href, "no such video in flv/");
    FVideos << QFileInfo(file).fileName();
  }

  void CheckPage(const QString &href)
  {
    const qsizetype hash = href.indexOf('#');
    const QString path = href.left(hash);
    const QString anchor = hash < 0 ? QString() : href.mid(hash + 1);
    const QString file = path.isEmpty() ? FPage : FPane.ResolveName(path);
    if (!Inside(file, FRoot)) {
      Fault(href, "no such page in the folder");
      return;
    }
    const QRegularExpression named(QString(R"re(\b(name|id)\s*=\s*"%1")re").arg(QRegularExpression::escape(anchor)));
    if (!anchor.isEmpty() && !named.match(ReadText(file)).hasMatch())
      Fault(href, "no such anchor");
  }

  THtmlPane &FPane;
  QString FPage, FRoot, FText;
  int FHeadings;
  bool FLoaded = false;
  QStringList FFaults, FVideos;
};

TEST_F(TContentFolders, EveryModelHasItsPageUnderItsExactName)
{
  for (int t = 1; t <= MechTypeCount; ++t) {
    const QString name = MechTypeInfo(t).PageName;
    const QString file = ResolveDataFile(Html(), name);
    EXPECT_TRUE(QFileInfo::exists(file) && QFileInfo(file).fileName() == name) << name.toStdString();
  }
}

TEST_F(TContentFolders, EveryLinkOfEveryTopicPageResolvesInsideItsFolder)
{
  const int headings = int(IndexSource().Headings.size());
  QStringList faults;
  QSet<QString> linkedVideos;
  const QStringList pages = FilesIn(Html(), "*.HTM");
  ASSERT_GT(pages.size(), MechTypeCount);
  THtmlPane pane{nullptr, WarnOfError};
  for (const QString &page : pages) {
    TPageWalk walk(pane, page, Html(), headings);
    faults << walk.Faults();
    for (const QString &video : walk.Videos())
      linkedVideos.insert(video);
  }
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  // Every video shipped is linked from a page, and is a Flash video file.
  for (const QString &video : FilesIn(DataDir(TDataFolder::Videos), "*.flv")) {
    EXPECT_TRUE(linkedVideos.contains(QFileInfo(video).fileName())) << video.toStdString();
    EXPECT_TRUE(ReadWholeFile(video, MaxShippedBytes).startsWith("FLV")) << video.toStdString();
  }
}

TEST_F(TContentFolders, TheIndexListsEveryPageOnceWithItsPictures)
{
  const TIndexFile index = IndexSource();
  QStringList linked;
  for (const TIndexHeading &heading : index.Headings) {
    for (const QString &picture : {heading.ClosedPicture, heading.OpenPicture})
      EXPECT_TRUE(IsPicture(ResolveDataFile(Html() + "images", picture))) << picture.toStdString();
    for (const TIndexLink &link : heading.Links) {
      // Written "/" + the exact file name, so that the index marks the page on show.
      EXPECT_TRUE(link.Link.startsWith('/') && QFileInfo::exists(Html() + link.Link.mid(1))) << link.Link.toStdString();
      EXPECT_TRUE(IsPicture(ResolveDataFile(Html() + "images", link.Picture))) << link.Picture.toStdString();
      linked << link.Link.mid(1);
    }
  }
  QStringList pages = QDir(Html()).entryList({"*.HTM"}, QDir::Files);
  pages.sort();
  linked.sort();
  EXPECT_EQ(linked, pages);
}

// Pictures that the index page, the test's result pages and the start-up name themselves.
TEST_F(TContentFolders, ThePicturesTheProgramNamesExist)
{
  const char *const names[] = {"/images/Select.png",   "/IMAGES/StripeLight.gif", "/IMAGES/HdrTitle.png",
                               "/Images/Happy175.png", "/Images/Sad175.png",      "/Images/button.gif",
                               "images\\splash.png"};
  for (const char *name : names)
    EXPECT_TRUE(IsPicture(ResolveDataPath(Html(), name))) << name;
}

// Whrln's help and the question editor's, each with the topics its program opens by name.
TEST_F(TContentFolders, EveryHelpKeywordAndLinkLeadsToAHelpPage)
{
  const struct {
    QString Folder;
    QStringList Topics;
  } helps[] = {
      {Help(), {"SimpleShape", "PatternStrip", "RoundaboutBase", "mechscreen", "drawscreen"}},
      {Help() + "QEditHelp/", {}},
  };
  THtmlPane pane{nullptr, WarnOfError};
  for (const auto &help : helps) {
    SCOPED_TRACE(help.Folder.toStdString());
    QSet<QString> keywords;
    QStringList faults;
    for (const QString &line : ReadText(help.Folder + "keywords.txt").split('\n')) {
      if (line.trimmed().isEmpty() || line.startsWith('#'))
        continue;
      const QStringList fields = line.split('|');
      ASSERT_EQ(fields.size(), 2) << line.toStdString();
      keywords.insert(fields[0].trimmed().remove(QRegularExpression("^@")));
      const QString page = fields[1].trimmed();
      if (!Inside(ResolveDataPath(help.Folder, page.section('#', 0, 0)), help.Folder))
        faults << "keywords.txt: " + page;
    }
    EXPECT_FALSE(keywords.isEmpty());
    for (const QString &topic : help.Topics)
      EXPECT_TRUE(keywords.contains(topic)) << topic.toStdString();
    const QStringList pages = FilesIn(help.Folder, "*.htm");
    EXPECT_TRUE(pages.contains(help.Folder + "contents.htm"));
    for (const QString &page : pages)
      faults << TPageWalk(pane, page, help.Folder, -1).Faults();
    EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  }
}

}  // namespace
