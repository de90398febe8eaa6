/*
 * Tests HTML pagination and printing on a high-resolution PDF printer that writes to a temporary
 * folder. Each test lays out a document of 150 numbered paragraphs, with a footer callback that
 * records every call. The tests capture the text that each recorded page draws, and they count the
 * pages of the written PDF by matching page objects in its raw bytes.
 */
#include "platform/print/HtmlPrint.h"

#include "platform/print/tests/support/TextCapture.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

constexpr int LineCount = 150;

QString LongPage()
{
  QString html = "<html><body>";
  for (int i = 1; i <= LineCount; ++i)
    html += QString("<p>Line %1</p>").arg(i);
  return html + "</body></html>";
}

int PdfPageCount(const QString &fileName)
{
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return -1;
  // The lookahead forbids an s or another word character after Page, so each page object counts
  // but the page tree node does not; -1 when the file cannot be opened.
  static const QRegularExpression page("/Type\\s*/Page(?![s\\w])");
  // Latin-1 maps every byte to one character, so binary streams cannot break the count.
  return static_cast<int>(QString::fromLatin1(file.readAll()).count(page));
}

class HtmlPrintTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    Printer.setOutputFormat(QPrinter::PdfFormat);
    Printer.setOutputFileName(Dir.filePath("out.pdf"));
    Printer.setPageSize(QPageSize(QPageSize::A4));
    Document.setDefaultFont(QFont("Arial", 12));
    Document.setHtml(LongPage());
    // Records each call's page number and last-page flag; the text ends with Page N, which the
    // test expects as the last item drawn on each page.
    Options.Footer = [this](int page, bool last) {
      Footers.push_back({page, last});
      return QString("<table width=\"100%\"><tr><td>Footer</td><td align=\"right\">Page %1</td></tr></table>")
          .arg(page);
    };
  }

  QTemporaryDir Dir;
  QPrinter Printer{QPrinter::HighResolution};
  QTextDocument Document;
  THtmlPrintOptions Options;
  std::vector<std::pair<int, bool>> Footers;
};

// Every line lands on exactly one page, in order, above the bottom margin; a page breaks only
// when the next line would not fit, so the count is the least that holds the text; each page
// ends with its own footer in the bottom margin.
TEST_F(HtmlPrintTest, LongPageFillsPagesInOrderEachWithItsFooter)
{
  const THtmlPaginator pages(Document, Printer, Options);
  ASSERT_GT(pages.PageCount(), 2);
  // Text must end 20 mm above the paper's bottom edge, in page coordinates that start at the
  // printable offset; at 1200 dpi, 20 mm is 944 pixels.
  const int textBottom =
      pages.PaperSize().height() - pages.PrintableOffset().y() - static_cast<int>(20 * pages.DpiY() / 25.4);
  int nextLine = 1;
  for (int i = 0; i < pages.PageCount(); ++i) {
    SCOPED_TRACE(i);
    const std::vector<TCapturedText> items = CaptureText(pages.Page(i));
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(items.back().Text, QString("Page %1").arg(i + 1));
    EXPECT_GT(items.back().Position.y(), textBottom);
    std::vector<double> lineY;
    for (const TCapturedText &item : items) {
      if (!item.Text.startsWith("Line"))
        continue;
      EXPECT_EQ(item.Text, QString("Line %1").arg(nextLine++));
      lineY.push_back(item.Position.y());
    }
    ASSERT_GE(lineY.size(), 2u);
    EXPECT_LT(lineY.back(), textBottom);
    // Positions are baselines; the next line would reach a step further, plus its descent,
    // which is less than half a step.
    const double lineStep = lineY[1] - lineY[0];
    if (i + 1 < pages.PageCount()) {
      // Except on the last page, another line reaching 1.5 steps below the last baseline must pass
      // the text bottom, or it would have fitted on this page.
      EXPECT_GT(lineY.back() + 1.5 * lineStep, textBottom) << "room left for another line";
    }
  }
  // All 150 lines appeared once each, in order, across the pages.
  EXPECT_EQ(nextLine, LineCount + 1);
  ASSERT_EQ(Footers.size(), static_cast<size_t>(pages.PageCount()));
  // One footer call for each page, numbered from 1, with last set only on the final call.
  for (size_t i = 0; i < Footers.size(); ++i)
    EXPECT_EQ(Footers[i], std::make_pair(static_cast<int>(i) + 1, i + 1 == Footers.size()));
}

TEST_F(HtmlPrintTest, GreyScalePrinterGetsBlackTextColourPrinterKeepsColours)
{
  Document.setHtml("<p><font color=\"#FF0000\">Red words</font></p>");
  const auto colourOfText = [this] {
    // A fresh paginator on each call, since the printer's colour mode when the pages are built
    // decides the text colour.
    const THtmlPaginator pages(Document, Printer);
    return CaptureText(pages.Page(0)).at(0).Color;
  };
  EXPECT_EQ(colourOfText(), QColor(Qt::red));
  Printer.setColorMode(QPrinter::GrayScale);
  EXPECT_EQ(colourOfText(), QColor(Qt::black));
}

TEST_F(HtmlPrintTest, PrintsTheChosenRangeAsOneJob)
{
  const THtmlPaginator pages(Document, Printer, Options);
  ASSERT_GE(pages.PageCount(), 3);
  // Pages 2 to 3 give a two-page PDF, and a To page past the end is cut to the page count.
  pages.Print(Printer, 2, 3);
  EXPECT_EQ(PdfPageCount(Dir.filePath("out.pdf")), 2);
  pages.Print(Printer, 1, 99);
  EXPECT_EQ(PdfPageCount(Dir.filePath("out.pdf")), pages.PageCount());
}

TEST_F(HtmlPrintTest, PrinterThatCannotStartRaisesTheError)
{
  const THtmlPaginator pages(Document, Printer);
  // The output is redirected after pagination, so only starting the job fails.
  Printer.setOutputFileName(Dir.filePath("no such folder/out.pdf"));
  try {
    pages.Print(Printer, 1, 1);
    FAIL() << "no error";
  } catch (const EPrintError &error) {
    EXPECT_STREQ(error.what(), "Printer corrupt or not installed!");
  }
}

}  // namespace
