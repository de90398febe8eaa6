#include "viewer/MechPrint.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/MechPPFrm.h"
#include "platform/print/Printers.h"
#include "platform/print/PrntPrevFrm.h"
#include "platform/print/UserFrm.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class MechPrintTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    Prompts.Modal = [this](QDialog &dialog) { return Answer(dialog); };
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(Dir.filePath("picture.pdf"));
  }

  // The user-name dialog gets Name, the picture preview Confirm, the print dialog OK, and the
  // page preview its Print button.
  int Answer(QDialog &dialog)
  {
    if (auto *user = qobject_cast<TUserFrm *>(&dialog)) {
      ++Asked;
      user->NameEdit->setText(Name);
      return Name.isEmpty() ? QDialog::Rejected : QDialog::Accepted;
    }
    if (const auto *preview = qobject_cast<TMechPPFrm *>(&dialog)) {
      Previewed = preview->Bitmap();
      return Confirm ? QDialog::Accepted : QDialog::Rejected;
    }
    if (auto *preview = qobject_cast<TPrntPrevFrm *>(&dialog))
      preview->PrintBtn->trigger();
    return qobject_cast<QPrintDialog *>(&dialog) ? QDialog::Accepted : QDialog::Rejected;
  }

  QImage Snapshot() const
  {
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(Qt::darkCyan);
    return picture;
  }

  QTemporaryDir Dir;
  TScriptedPrompts Prompts;
  QStringList &Messages = Prompts.Shown;
  TPrintUser User;
  QString Name;
  bool Confirm = true;
  int Asked = 0;
  QImage Previewed;
  QWidget Form;
};

TEST_F(MechPrintTest, NoNameNoPrintAndTheNameIsAskedAgain)
{
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  EXPECT_EQ(Asked, 2);
  EXPECT_TRUE(Previewed.isNull());
  EXPECT_TRUE(Messages.isEmpty());
}

TEST_F(MechPrintTest, NameIsKeptAndTheConfirmedPicturePrints)
{
  Name = "Pat Pupil";
  Confirm = false;
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  EXPECT_EQ(User.Name, "Pat Pupil");
  EXPECT_EQ(Previewed.format(), QImage::Format_RGB32);
  EXPECT_EQ(Previewed.size(), QSize(64, 48));
  EXPECT_TRUE(Messages.isEmpty()) << "cancelled in the preview";

  Confirm = true;
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  EXPECT_EQ(Asked, 1);
  EXPECT_EQ(Messages, QStringList{"Printing Completed!"});
  EXPECT_GT(QFile(Dir.filePath("picture.pdf")).size(), 0);
}

// The printer is shared: the name a picture print gives its job must not stay on the page prints
// that follow; a page is named by its title, or by the window it comes from.
TEST_F(MechPrintTest, EveryJobHasItsOwnTitle)
{
  Name = "Pat Pupil";
  PrintMechanismPicture(&Form, Prompts, User, [this] { return Snapshot(); });
  EXPECT_EQ(Printer().docName(), "Pat Pupil");

  Form.setWindowTitle("Whirlane rides");
  THtmlPane pane;
  const struct {
    const char *Page;
    const char *Title;
  } rows[] = {{"<html><head><title> Bevel gears </title></head><body>Crown wheel</body></html>", "Bevel gears"},
              {"<html><body>Crown wheel</body></html>", "Whirlane rides"}};
  for (const auto &row : rows) {
    pane.LoadFromString(row.Page);
    Printer().setDocName("Pat Pupil");
    PreviewInfoText(&Form, Prompts, &pane);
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
  MechFile1Click(Prompts, &info, &mechanism);
  EXPECT_TRUE(info.isEnabled());
  EXPECT_TRUE(mechanism.isEnabled());
  EXPECT_TRUE(Messages.isEmpty());
}

}  // namespace
