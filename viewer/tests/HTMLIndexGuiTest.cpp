#include "viewer/HTMLIndex.h"

#include "platform/html/HtmlPane.h"
#include "platform/system/BinaryReader.h"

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
  QDir(dir.path()).mkpath("HTML/Images");
  QImage picture(12, 12, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  picture.save(root + "/Images/Closed.png");

  TBinaryWriter out;
  out.WriteInt32(THTMLIndex::VersionBold);
  out.WriteBool(true);
  out.WriteInt32(1);
  out.WriteInt32(0);
  out.WriteString("Rides");
  out.WriteString("closed.png");
  out.WriteString("open.png");
  out.WriteInt32(0);
  QFile file(root + "/WLIndex.ix");
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(out.Data());
  file.close();

  THtmlPane pane;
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
