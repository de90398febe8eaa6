#include "viewer/MechPrint.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/Printers.h"
#include "platform/print/PrntPrevFrm.h"

#include <QAction>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class MechPrintTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    Saved = PrintPrompts();
    PrintUserName.clear();
    PrintPrompts().Message = [this](QWidget *, const QString &text) { Messages << text; };
    PrintPrompts().AskUserName = [this](QWidget *) {
      ++Asked;
      return Name;
    };
    PrintPrompts().PreviewPicture = [this](QWidget *, const QImage &picture) {
      Previewed = picture;
      return Confirm;
    };
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(Dir.filePath("picture.pdf"));
  }
  void TearDown() override
  {
    PrintPrompts() = Saved;
    PrintUserName.clear();
  }

  QImage Snapshot() const
  {
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    return picture;
  }

  QTemporaryDir Dir;
  TPrintPrompts Saved;
  QStringList Messages;
  QString Name;
  bool Confirm = true;
  int Asked = 0;
  QImage Previewed;
  QWidget Form;
};

TEST_F(MechPrintTest, NoNameNoPrintAndTheNameIsAskedAgain)
{
  PrintMechanismPicture(&Form, [this] { return Snapshot(); });
  PrintMechanismPicture(&Form, [this] { return Snapshot(); });
  EXPECT_EQ(Asked, 2);
  EXPECT_TRUE(Previewed.isNull());
  EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(MechPrintTest, NameIsKeptAndTheConfirmedPicturePrints)
{
  Name = "Pat Pupil";
  Confirm = false;
  PrintMechanismPicture(&Form, [this] { return Snapshot(); });
  EXPECT_EQ(PrintUserName, "Pat Pupil");
  EXPECT_EQ(Previewed.format(), QImage::Format_RGB32);
  EXPECT_EQ(Previewed.size(), QSize(64, 48));
  EXPECT_TRUE(Messages.isEmpty()) << "cancelled in the preview";

  Confirm = true;
  PrintMechanismPicture(&Form, [this] { return Snapshot(); });
  EXPECT_EQ(Asked, 1);
  EXPECT_EQ(Messages, QStringList{"Printing Completed!"});
  EXPECT_GT(QFile(Dir.filePath("picture.pdf")).size(), 0);
}

// The printer is shared: the name a picture print gives its job must not stay on the page prints
// that follow; a page is named by its title, or by the window it comes from.
TEST_F(MechPrintTest, EveryJobHasItsOwnTitle)
{
  Name = "Pat Pupil";
  PrintMechanismPicture(&Form, [this] { return Snapshot(); });
  EXPECT_EQ(Printer().docName(), "Pat Pupil");

  Form.setWindowTitle("Whirlane rides");
  THtmlPane pane;
  PrintPrompts().PrintDialog = [](QPrinter &, QWidget *, int) { return true; };
  PrintPrompts().ShowModal = [](QDialog &dialog) {
    auto *preview = qobject_cast<TPrntPrevFrm *>(&dialog);
    ASSERT_NE(preview, nullptr);
    preview->PrintBtn->trigger();
  };
  const struct {
    const char *Page;
    const char *Title;
  } rows[] = {{"<html><head><title> Bevel gears </title></head><body>Crown wheel</body></html>", "Bevel gears"},
              {"<html><body>Crown wheel</body></html>", "Whirlane rides"}};
  for (const auto &row : rows) {
    pane.LoadFromString(row.Page);
    Printer().setDocName("Pat Pupil");
    PreviewInfoText(&Form, &pane);
    EXPECT_EQ(Printer().docName(), row.Title);
  }
  EXPECT_EQ(Messages, QStringList{"Printing Completed!"});
}

TEST_F(MechPrintTest, FileMenuEnablesPrintingWithAPrinter)
{
  QAction info("Print information text");
  QAction mechanism("Print mechanism");
  info.setEnabled(false);
  mechanism.setEnabled(false);
  MechFile1Click(&Form, &info, &mechanism);
  EXPECT_TRUE(info.isEnabled());
  EXPECT_TRUE(mechanism.isEnabled());
  EXPECT_TRUE(Messages.isEmpty());
}

}  // namespace
