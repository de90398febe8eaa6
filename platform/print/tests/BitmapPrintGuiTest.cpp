/*
 * GUI tests for picture printing: fitting a picture to a page area, the progress caption, banded
 * stretching of a DIB, the whole fitted print to a PDF file with the abort dialog, the name dialog
 * and the picture preview. The fitted-print tests send the shared printer's output to a PDF in a
 * temporary folder and pass a kit function in place of the DIB printer. Through it they see its
 * arguments, the window's state and the dialog caption while the job runs, or they force each
 * error result. The prompts record every message, and the boxes with an icon must stay unused.
 */
#include "platform/print/BitmapPrint.h"

#include "platform/print/MechPPFrm.h"
#include "platform/print/Printers.h"
#include "platform/print/PrnUtils.h"
#include "platform/print/UserFrm.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The picture is scaled to fill one side and centred along the other: 400 x 300 in 4000 x 6000
// scales by 10 to 4000 x 3000 and sits (6000 - 3000) / 2 = 1500 down.
TEST(FitPicture, KeepsTheShapeAndCentresAcross)
{
  struct TRow {
    QSize Bitmap, Area;
    QRect Want;
  } rows[] = {
      {{400, 300}, {4000, 6000}, {0, 1500, 4000, 3000}},
      {{300, 600}, {4000, 6000}, {500, 0, 3000, 6000}},
      {{200, 300}, {4000, 6000}, {0, 0, 4000, 6000}},
      {{333, 100}, {1000, 1000}, {0, 350, 1000, 300}},  // 100 x 3.003 truncated to 300
      {{101, 100}, {1001, 1000}, {0, 5, 1001, 991}},    // 500 - 991 div 2 = 5
  };
  for (const TRow &row : rows)
    EXPECT_EQ(FitPicture(row.Bitmap, row.Area), row.Want) << row.Bitmap.width() << "x" << row.Bitmap.height();
}

TEST(PrintProgressCaption, RoundsThePercentageAndTakesNoTotalAsNothingDone)
{
  // A total of 0 or below counts as 0% done instead of being divided by; 2 of 3 rounds 66.7 up to
  // 67, and 1 of 3 rounds 33.3 down to 33.
  EXPECT_EQ(PrintProgressCaption(1, 1, 0, 0), "Printing Page 1:1 - 0%");
  EXPECT_EQ(PrintProgressCaption(1, 1, 50, 100), "Printing Page 1:1 - 50%");
  EXPECT_EQ(PrintProgressCaption(2, 3, 2, 3), "Printing Page 2:3 - 67%");
  EXPECT_EQ(PrintProgressCaption(1, 1, 1, 3), "Printing Page 1:1 - 33%");
  EXPECT_EQ(PrintProgressCaption(1, 1, 5, -1), "Printing Page 1:1 - 0%");
}

// A 100 x 200 picture, left half red and right half blue, drawn twice as large in bands of 64 rows.
class PrintDIBTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    QImage picture(100, 200, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    QPainter(&picture).fillRect(0, 0, 50, 200, Qt::red);
    // Built through BitmapToDIB, so the DIB has the layout of a loaded file.
    ASSERT_TRUE(BitmapToDIB(picture, DIB));
    Page.fill(Qt::white);
  }

  int Print(const QRect &clip, const TPrintProgress &progress)
  {
    QPainter painter(&Page);
    // The 200 x 400 destination is the 100 x 200 source doubled on both axes.
    return PrintDIB(painter, QRect(0, 0, 200, 400), QRect(0, 0, 100, 200), DIB, true, clip, progress);
  }

  TDIB DIB;
  QImage Page{300, 500, QImage::Format_RGB32};
  std::vector<int64_t> Done;
};

TEST_F(PrintDIBTest, StretchesBandByBandWithinTheClip)
{
  const auto progress = [this](int64_t done, int64_t total) {
    EXPECT_EQ(total, 200);
    Done.push_back(done);
    return true;
  };
  EXPECT_EQ(Print(QRect(0, 0, 300, 300), progress), 0);
  // Progress comes after each 64-row band of the 200 source rows, and the last band holds 8.
  EXPECT_EQ(Done, (std::vector<int64_t>{64, 128, 192, 200}));
  EXPECT_EQ(Page.pixel(10, 10), qRgb(255, 0, 0));
  EXPECT_EQ(Page.pixel(190, 299), qRgb(0, 0, 255));
  // Row 127 is the last destination row of the first band: 64 source rows doubled.
  EXPECT_EQ(Page.pixel(10, 127), qRgb(255, 0, 0)) << "no seam between bands";
  // Row 310 lies inside the 400-row destination but below the 300-row clip.
  EXPECT_EQ(Page.pixel(10, 310), qRgb(255, 255, 255)) << "clipped";
  // Column 250 is past the 200-wide destination.
  EXPECT_EQ(Page.pixel(250, 10), qRgb(255, 255, 255));
}

TEST_F(PrintDIBTest, StopsWhenProgressSaysSoAndRefusesBadParameters)
{
  // A progress callback that returns false stops the job after its first call, with -5.
  EXPECT_EQ(Print(QRect(0, 0, 300, 500),
                  [this](int64_t done, int64_t) {
                    Done.push_back(done);
                    return false;
                  }),
            -5);
  EXPECT_EQ(Done.size(), 1u);
  QPainter painter(&Page);
  // -1 for an empty destination, a source wider than the 100-pixel DIB, and an empty DIB.
  EXPECT_EQ(PrintDIB(painter, QRect(), QRect(0, 0, 100, 200), DIB, true, Page.rect(), {}), -1);
  EXPECT_EQ(PrintDIB(painter, Page.rect(), QRect(0, 0, 101, 200), DIB, true, Page.rect(), {}), -1);
  EXPECT_EQ(PrintDIB(painter, Page.rect(), QRect(0, 0, 1, 1), TDIB{}, true, Page.rect(), {}), -1);
}

// Records the texts shown in boxes with an icon, which the picture print never uses.
class TIconBoxPrompts : public TScriptedPrompts {
public:
  QStringList WithIcon;
  void Information(const QString &text) override { WithIcon << text; }
  void Error(const QString &text) override { WithIcon << text; }
};

// The picture print on the PDF printer, with the prompts answered by the test.
class PrintBitmapFittedTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // Printer() is the program's shared printer, so each test sends its output to its own
    // temporary folder.
    Printer().setOutputFormat(QPrinter::PdfFormat);
    Printer().setOutputFileName(Dir.filePath("picture.pdf"));
    Picture.fill(Qt::darkGreen);
  }
  void TearDown() override { EXPECT_EQ(Prompts.WithIcon, QStringList()) << "all messages are plain boxes"; }

  QTemporaryDir Dir;
  TIconBoxPrompts Prompts;
  // Plain message boxes land in the scripted prompts' Shown list, read here as Messages.
  QStringList &Messages = Prompts.Shown;
  QWidget Window;
  QImage Picture{400, 300, QImage::Format_RGB32};
};

TEST_F(PrintBitmapFittedTest, PrintsTheFittedPictureWithTheWindowDisabled)
{
  TPageMetrics m;
  ASSERT_TRUE(GetPageMetrics(Printer(), m));
  QRect dest;
  bool windowEnabled = true;
  QString caption;
  // The kit records what it is handed and the dialog caption at the moment it runs, then passes on
  // to PrintDIB; calling progress(1, 2) first sets the caption to 50%.
  const TDIBPrinter kit = [&](QPainter &painter, const QRect &d, const QRect &source, const TDIB &dib, bool banding,
                              const QRect &clip, const TPrintProgress &progress) {
    dest = d;
    windowEnabled = Window.isEnabled();
    EXPECT_TRUE(progress(1, 2));
    for (QWidget *widget : QApplication::topLevelWidgets())
      if (auto *dialog = qobject_cast<TAbortDialog *>(widget))
        caption = dialog->windowTitle();
    return PrintDIB(painter, d, source, dib, banding, clip, progress);
  };
  PrintBitmapFitted(Prompts, &Window, Picture, "Pat Pupil", kit);
  EXPECT_EQ(Messages, QStringList{"Printing Completed!"});
  // The destination is the picture fitted to the usable area of the printer's own metrics.
  EXPECT_EQ(dest, FitPicture(Picture.size(), QSize(m.UsableWidth, m.UsableHeight)));
  EXPECT_FALSE(windowEnabled);
  EXPECT_TRUE(Window.isEnabled());
  EXPECT_EQ(caption, "Printing Page 1:1 - 50%");
  EXPECT_EQ(Printer().printerState(), QPrinter::Idle);
  EXPECT_GT(QFile(Dir.filePath("picture.pdf")).size(), 0);
}

TEST_F(PrintBitmapFittedTest, KitFailuresAreNamed)
{
  const char *texts[] = {"BAD_PARAMETER", "MEMORY_ALLOC_FAILED", "MEMORY_READ_FAILED", "MEMORY_WRITE_FAILED",
                         "USER_ABORT_OR_OTHER_ERROR!"};
  // Results -1 to -5 map in order onto the texts through index -result - 1, so -3 gives
  // MEMORY_READ_FAILED.
  for (int result = -1; result >= -5; --result) {
    Messages.clear();
    PrintBitmapFitted(Prompts, &Window, Picture, "Pat", [result](auto &&...) { return result; });
    EXPECT_EQ(Messages, QStringList{texts[-result - 1]});
    EXPECT_TRUE(Window.isEnabled());
    // After each failure the window is enabled again and the printer is not left in an active job.
    EXPECT_NE(Printer().printerState(), QPrinter::Active);
  }
}

TEST_F(PrintBitmapFittedTest, GuardsAndCancel)
{
  PrintBitmapFitted(Prompts, &Window, QImage(), "Pat");
  EXPECT_EQ(Messages.takeLast(), "Bitmap load error");

  {
    // A painter open on the printer keeps it busy, so a second print is turned away.
    QPainter busy(&Printer());
    PrintBitmapFitted(Prompts, &Window, Picture, "Pat");
    EXPECT_EQ(Messages.takeLast(), "Already printing... Please try again later!");
  }

  // Cancel is pressed as soon as the dialog handles its first events.
  QMetaObject::invokeMethod(
      qApp,
      [] {
        for (QWidget *widget : QApplication::topLevelWidgets())
          if (auto *dialog = qobject_cast<TAbortDialog *>(widget))
            dialog->btnCancel->click();
      },
      Qt::QueuedConnection);
  bool kitCalled = false;
  // kitCalled shows that the job was given up before the kit ran.
  PrintBitmapFitted(Prompts, &Window, Picture, "Pat", [&kitCalled](auto &&...) {
    kitCalled = true;
    return 0;
  });
  EXPECT_EQ(Messages.takeLast(), "Printing Aborted!");
  EXPECT_FALSE(kitCalled);
  EXPECT_TRUE(Window.isEnabled());

  // A folder that does not exist keeps the PDF printer from starting, and this is reported as a
  // missing printer.
  Printer().setOutputFileName(Dir.filePath("no folder/picture.pdf"));
  PrintBitmapFitted(Prompts, &Window, Picture, "Pat");
  EXPECT_EQ(Messages.takeLast(), "Printer corrupt or not installed!");
  EXPECT_TRUE(Window.isEnabled());
}

TEST(TUserFrm, ApplyOnlyWithAName)
{
  TUserFrm dialog(nullptr, WarnOfError);
  EXPECT_EQ(dialog.windowTitle(), "Print information");
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
  dialog.NameEdit->setText("Pat");
  EXPECT_TRUE(dialog.OKBtn->isEnabled());
  dialog.NameEdit->clear();
  EXPECT_FALSE(dialog.OKBtn->isEnabled());
}

TEST(TMechPPFrm, PictureAcrossThePageCentredDownIt)
{
  TScriptedPrompts prompts;
  const TMechPPFrm wide(nullptr, QImage(400, 300, QImage::Format_RGB32), prompts);
  const QRect rect = wide.PictureRect();
  EXPECT_EQ(rect.width(), 226);
  EXPECT_EQ(rect.height(), 169);  // 226 x 300 / 400
  // The vertical centre may be off by one, since the height of 169 leaves half a pixel to
  // rounding.
  EXPECT_NEAR(rect.center().y(), wide.PagePanel->height() / 2, 1);
}

}  // namespace
