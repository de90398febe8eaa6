/*
 * Tests two functions. ClassifyHotSpot turns a clicked link into a THotSpotKind, with a file for
 * big pictures and a number for index headings. ParseVideoLink splits a video link into size,
 * flags and a file in a given video folder. Both are checked row by row, and SCOPED_TRACE names
 * the link of any row that fails.
 */
#include "viewer/HotSpots.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each link as a page may write it and what the screen does with it. Pictures and videos stay
// in their folder whatever the link says; the pictures folder is spelled "Images" on disk.
TEST(HotSpots, EachLinkHasOneOutcome)
{
  QTemporaryDir dir;
  const QString html = dir.path() + "/HTML";
  ASSERT_TRUE(QDir().mkpath(html + "/Images"));
  struct Row {
    const char *Src;
    THotSpotKind Kind;
    const char *File;  // below the HTML folder
    int Heading;
  };
  // A "$" link keeps only its last path part, so parent steps, absolute and drive paths all land
  // in Images, and ".." gives no file. Only http and https, in any case, go to the browser. A "*"
  // link needs digits to name a heading.
  const Row rows[] = {
      {"$TwoCogBig.png", THotSpotKind::BigPicture, "Images/TwoCogBig.png", -1},
      {"$../../etc/passwd", THotSpotKind::BigPicture, "Images/passwd", -1},
      {"$/etc/shadow.png", THotSpotKind::BigPicture, "Images/shadow.png", -1},
      {"$C:\\pictures\\wheel.png", THotSpotKind::BigPicture, "Images/wheel.png", -1},
      {"$..", THotSpotKind::BigPicture, "", -1},
      {"400, 300, 1, 0, cogs.flv", THotSpotKind::Video, "", -1},
      {"cogs.FLV", THotSpotKind::Video, "", -1},
      {"http://example.org/fair", THotSpotKind::Browser, "", -1},
      {"HTTP://EXAMPLE.ORG", THotSpotKind::Browser, "", -1},
      {"https://example.org/fair", THotSpotKind::Browser, "", -1},
      {"ftp://example.org/fair", THotSpotKind::Page, "", -1},
      {"file:///etc/passwd", THotSpotKind::Page, "", -1},
      {"*3", THotSpotKind::IndexHeading, "", 3},
      {"*0", THotSpotKind::IndexHeading, "", 0},
      {"*x", THotSpotKind::BadHeading, "", -1},
      {"*", THotSpotKind::BadHeading, "", -1},
      {"BIG_WHEEL.HTM", THotSpotKind::Page, "", -1},
      {"/TWOCOG.HTM", THotSpotKind::Page, "", -1},
      {"../outside.htm", THotSpotKind::Page, "", -1},
      {"#top", THotSpotKind::Page, "", -1},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Src);
    const THotSpot hotSpot = ClassifyHotSpot(row.Src, html);
    EXPECT_EQ(hotSpot.Kind, row.Kind);
    // An empty File in a row means an empty QString is expected, not the bare folder.
    EXPECT_EQ(hotSpot.File, *row.File ? html + "/" + row.File : QString());
    EXPECT_EQ(hotSpot.Heading, row.Heading);
    // The test expects Handled() to be true for every kind except Page.
    EXPECT_EQ(hotSpot.Handled(), row.Kind != THotSpotKind::Page);
  }
}

TEST(HotSpots, VideoLinksGiveSizeFlagsAndAFileInTheVideoFolder)
{
  struct Row {
    const char *Link;
    int Width, Height;
    const char *FullScreen, *Loop, *File;
  };
  // A missing or non-numeric size gives 640 by 520 for both values, and missing flags give "0". An
  // empty field is skipped, so in the fourth row the "1" after it becomes FullScreen. The file
  // keeps only its last path part.
  const Row rows[] = {
      {"400, 300, 1, 0, cogs.flv", 400, 300, "1", "0", "cogs.flv"},
      {"cogs.flv", 640, 520, "0", "0", "cogs.flv"},
      {"wide, 300, 1, 1, cogs.flv", 640, 520, "1", "1", "cogs.flv"},
      {"400,300,,1,../../../etc/cogs.flv", 400, 300, "1", "0", "cogs.flv"},
      {"320, 240, /tmp/x.flv", 320, 240, "0", "0", "x.flv"},
      {"320, 240, ..", 320, 240, "0", "0", ""},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Link);
    const TVideoLink video = ParseVideoLink(row.Link, "/videos");
    EXPECT_EQ(video.Width, row.Width);
    EXPECT_EQ(video.Height, row.Height);
    EXPECT_EQ(video.FullScreen, row.FullScreen);
    EXPECT_EQ(video.Loop, row.Loop);
    EXPECT_EQ(video.File, *row.File ? QString("/videos/") + row.File : QString());
  }
}

}  // namespace
