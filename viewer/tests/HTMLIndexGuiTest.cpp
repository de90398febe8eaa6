/*
 * Checks that loading an index file into a THTMLIndex bound to a shown THtmlPane puts the built
 * page into the pane, with no current file and the scroll bar at the top. It also checks that the
 * page's lower-case "/images/closed.png" is found under the server root, although the folder on
 * disk is "Images" and the file "Closed.png".
 */
#include "viewer/HTMLIndex.h"

#include "indexfile/IndexFile.h"
#include "platform/html/HtmlPane.h"

#include <QDir>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(HTMLIndexGuiTest, ShowIndexPutsThePageInThePaneWithItsPicturesFromTheServerRoot)
{
  QTemporaryDir dir;
  const QString root = dir.path() + "/HTML";
  // The pictures folder and file are capitalised on purpose, so the resource lookup at the end
  // must match them without regard to case.
  QDir(dir.path()).mkpath("HTML/Images");
  QImage picture(12, 12, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  picture.save(root + "/Images/Closed.png");

  QFile file(root + "/WLIndex.ix");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(IndexFileBytes({IndexVersionBold, true, {{0, "Rides", "closed.png", "open.png", {}}}}));
  file.close();

  THtmlPane pane{nullptr, WarnOfError};
  pane.SetServerRoot(root);
  pane.resize(300, 200);
  pane.show();
  THTMLIndex index(&pane);
  index.LoadFromFile(root + "/WLIndex.ix");

  EXPECT_TRUE(pane.CurrentFile().isEmpty());
  EXPECT_TRUE(pane.toPlainText().contains("Rides"));
  EXPECT_EQ(pane.verticalScrollBar()->value(), 0);
  const QVariant closed = pane.document()->resource(QTextDocument::ImageResource, QUrl("/images/closed.png"));
  EXPECT_EQ(closed.value<QImage>().size(), QSize(12, 12));
}

}  // namespace
