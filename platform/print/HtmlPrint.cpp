/*
 * Lays out a copy of an HTML document on a printer's pages, then draws each page either into a
 * recorded picture for the preview or onto the printer. THtmlPaginator keeps its own copy of the
 * source. Its constructor and Print each build a short-lived TPagedDocument for the printer at
 * hand. That object copies the document again, turns the text black on a grey-scale printer, sizes
 * its pages to the paper less the margins and adds the keep-with-next page breaks. DrawPage shifts
 * the painter so that the page's slice of the one long layout lands in the content rectangle, then
 * draws the footer beneath it.
 */
#include "platform/print/HtmlPrint.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPointer>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>

namespace {

constexpr double MillimetresPerInch = 25.4;
const char *const PrinterFailure = "Printer corrupt or not installed!";

// A copy of a document whose pictures are still asked of the original, which resolves them
// through its pane.
std::unique_ptr<QTextDocument> CopyDocument(const QTextDocument &source)
{
  std::unique_ptr<QTextDocument> copy(source.clone());
  // The guarded pointer makes pictures resolve to an empty QVariant once the original is
  // destroyed, instead of reading a freed document.
  copy->setResourceProvider([original = QPointer<const QTextDocument>(&source)](const QUrl &name) {
    return original ? original->resource(QTextDocument::ImageResource, name) : QVariant();
  });
  return copy;
}

void MakeTextBlack(QTextDocument &document)
{
  QTextCursor cursor(&document);
  cursor.select(QTextCursor::Document);
  QTextCharFormat black;
  black.setForeground(Qt::black);
  cursor.mergeCharFormat(black);
}

void DrawDocument(QPainter &painter, QTextDocument &document, const QRectF &clip)
{
  QAbstractTextDocumentLayout::PaintContext context;
  context.clip = clip;
  context.palette.setColor(QPalette::Text, Qt::black);
  painter.setClipRect(clip);
  document.documentLayout()->draw(&painter, context);
}

double FirstLineTop(const QTextDocument &document, const QTextBlock &block)
{
  const QTextLayout *lines = block.layout();
  const double top = document.documentLayout()->blockBoundingRect(block).top();
  // The first line's y is relative to its block, so this gives the line's top in the whole
  // document; a block with no laid-out lines yet falls back to the block's own top.
  return lines->lineCount() > 0 ? top + lines->lineAt(0).y() : top;
}

// Each paragraph to keep with the next one starts a new page when the next one starts there.
void KeepWithNext(QTextDocument &document, const std::function<bool(const QString &)> &keep)
{
  const double pageHeight = document.pageSize().height();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    const QTextBlock next = block.next();
    if (!next.isValid() || !keep(block.text()))
      continue;
    // The layout is made lazily, and anew after each break: finished, the lines have their places.
    document.pageCount();
    // Page index from the first line's top, e.g. a page height of 1000 and a first line at 2350
    // gives page 2.
    const auto page = [&](const QTextBlock &b) { return static_cast<int>(FirstLineTop(document, b) / pageHeight); };
    // A paragraph that already starts its page would only leave an empty one behind.
    const bool startsPage = !block.previous().isValid() || page(block.previous()) < page(block);
    // Nothing to do when this paragraph and the next already share a page.
    if (page(block) == page(next) || startsPage)
      continue;
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Merging sets only the break policy and leaves the paragraph's other block formatting as it
    // was.
    QTextCursor(block).mergeBlockFormat(breakBefore);
  }
}

// A document laid out on one paint device's pages, drawn a page at a time in the coordinates of
// the device's printable area.
class TPagedDocument {
public:
  TPagedDocument(const QTextDocument &source, const QPrinter &printer, const THtmlPrintOptions &options)
      : FDocument(CopyDocument(source)), FOptions(options), FPrinter(printer)
  {
    const int dpi = printer.resolution();
    const QPageLayout layout = printer.pageLayout();
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    // Millimetres to device pixels, rounded to the nearest: 20 mm at 600 dpi is 472.4, plus 0.5
    // and truncated gives 472.
    const auto pixels = [dpi](double mm) { return static_cast<int>(mm * dpi / MillimetresPerInch + 0.5); };
    const QMarginsF &m = options.Margins;
    // The paper less the margins, moved from paper coordinates into the printable area's
    // coordinates, where the printer's painter has its origin.
    FContent = QRect(paper.left() + pixels(m.left()), paper.top() + pixels(m.top()),
                     paper.width() - pixels(m.left()) - pixels(m.right()),
                     paper.height() - pixels(m.top()) - pixels(m.bottom()))
                   .translated(-printable.topLeft());
    FBottomMargin = pixels(m.bottom());
    if (printer.colorMode() == QPrinter::GrayScale)
      MakeTextBlack(*FDocument);
    // Laying out on the printer makes the font metrics follow the printer's resolution;
    // setPaintDevice takes a non-const device, hence the cast.
    FDocument->documentLayout()->setPaintDevice(const_cast<QPrinter *>(&printer));
    // Must come before KeepWithNext, which divides by this page height.
    FDocument->setPageSize(FContent.size());
    if (options.KeepWithNext)
      KeepWithNext(*FDocument, options.KeepWithNext);
  }

  int PageCount() const { return FDocument->isEmpty() ? 0 : FDocument->pageCount(); }

  void DrawPage(QPainter &painter, int index) const
  {
    painter.save();
    // Maps document y = index × height to the content's top, e.g. index 2, height 1000, top 50: a
    // shift of −1950 puts y 2000 at 50.
    painter.translate(FContent.left(), FContent.top() - index * FContent.height());
    DrawDocument(painter, *FDocument, QRectF(0, index * FContent.height(), FContent.width(), FContent.height()));
    painter.restore();
    // Called after restore, so the footer is placed in the printable area's coordinates rather
    // than the shifted ones.
    DrawFooter(painter, index);
  }

private:
  void DrawFooter(QPainter &painter, int index) const
  {
    const QString html = FOptions.Footer ? FOptions.Footer(index + 1, index + 1 == PageCount()) : QString();
    if (html.isEmpty())
      return;
    QTextDocument footer;
    footer.documentLayout()->setPaintDevice(const_cast<QPrinter *>(&FPrinter));
    footer.setDefaultFont(FOptions.FooterFont);
    footer.setDocumentMargin(0);
    footer.setTextWidth(FContent.width());
    footer.setHtml(html);
    const int height = static_cast<int>(footer.size().height());
    painter.save();
    // bottom() is inclusive, hence +1. The footer is centred in the bottom margin, e.g. a
    // 472-pixel margin and a 100-pixel footer give a 186-pixel gap; a footer taller than the
    // margin starts right below the text.
    painter.translate(FContent.left(), FContent.bottom() + 1 + std::max(0, (FBottomMargin - height) / 2));
    DrawDocument(painter, footer, QRectF(0, 0, FContent.width(), height));
    painter.restore();
  }

  std::unique_ptr<QTextDocument> FDocument;
  // A reference, so a TPagedDocument must not outlive the options it was given.
  const THtmlPrintOptions &FOptions;
  const QPrinter &FPrinter;
  QRect FContent;  // the text's page in the printable area's coordinates
  int FBottomMargin = 0;
};

}  // namespace

THtmlPaginator::THtmlPaginator(const QTextDocument &Source, const QPrinter &Printer, THtmlPrintOptions Options)
    : FSource(CopyDocument(Source)), FOptions(std::move(Options))
{
  FDpi = Printer.resolution();
  const QPageLayout layout = Printer.pageLayout();
  FPaperSize = layout.fullRectPixels(FDpi).size();
  FPrintableOffset = layout.paintRectPixels(FDpi).topLeft() - layout.fullRectPixels(FDpi).topLeft();
  const TPagedDocument paged(*FSource, Printer, FOptions);
  FPages.resize(paged.PageCount());
  for (int i = 0; i < PageCount(); ++i) {
    // The painter records into the picture and is destroyed at the end of each pass, which ends
    // that page's recording.
    QPainter painter(&FPages[i]);
    paged.DrawPage(painter, i);
  }
}

THtmlPaginator::~THtmlPaginator() = default;

void THtmlPaginator::Print(QPrinter &Printer, int FromPage, int ToPage) const
{
  // Laid out anew because Printer's paper may differ from the one the preview was made for.
  const TPagedDocument paged(*FSource, Printer, FOptions);
  // With FromPage beyond the last page the loop draws nothing, but the job is still begun and
  // ended.
  const int first = std::max(FromPage, 1);
  const int last = std::min(ToPage, paged.PageCount());
  Printer.setDocName(FOptions.Title);
  QPainter painter;
  if (!painter.begin(&Printer))
    throw EPrintError(PrinterFailure);
  for (int page = first; page <= last; ++page) {
    // begin already started the first page, so a new page is asked for only between pages.
    if (page > first && !Printer.newPage()) {
      Printer.abort();
      throw EPrintError(PrinterFailure);
    }
    paged.DrawPage(painter, page - 1);
  }
  if (!painter.end())
    throw EPrintError(PrinterFailure);
}
