#pragma once

#include <QFont>
#include <QMarginsF>
#include <QPicture>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QPrinter;
class QTextDocument;

// A print job that failed; what() is the text to show the user (UTF-8).
class EPrintError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

struct THtmlPrintOptions {
  // Millimetres from the paper's edges.
  QMarginsF Margins{20, 20, 20, 20};
  // The footer of page PageNumber (from 1) as HTML, laid out across the bottom margin; an empty
  // function or text gives none.
  std::function<QString(int PageNumber, bool LastPage)> Footer;
  // For footer text that names no font of its own.
  QFont FooterFont{"Arial", 8};
  // The print job's name in the printer's queue (and a PDF's title). The printer is shared, so
  // every job sets it, and another job's name never stays on this one.
  QString Title;
  // Whether a paragraph of this text (a heading) belongs on the page where the next paragraph
  // starts; an empty function keeps none.
  std::function<bool(const QString &Text)> KeepWithNext;
};

// An HTML document laid out on a printer's pages, each page recorded as a picture for the print
// preview. Tables keep their backgrounds; on a printer set to grey scale all text is black.
class THtmlPaginator {
public:
  // Lays out a copy of Source, whose pictures still come from Source, for Printer's paper.
  THtmlPaginator(const QTextDocument &Source, const QPrinter &Printer, THtmlPrintOptions Options = {});
  ~THtmlPaginator();
  THtmlPaginator(const THtmlPaginator &) = delete;
  THtmlPaginator &operator=(const THtmlPaginator &) = delete;

  int PageCount() const { return static_cast<int>(FPages.size()); }
  // Page Index (from 0) in printer pixels, the printable area's corner at (0, 0).
  const QPicture &Page(int Index) const { return FPages.at(Index); }
  // The paper in printer pixels, and where on it the printable area starts.
  QSize PaperSize() const { return FPaperSize; }
  QPoint PrintableOffset() const { return FPrintableOffset; }
  int DpiX() const { return FDpi; }
  int DpiY() const { return FDpi; }

  // Prints pages FromPage to ToPage (from 1, limited to the pages there are) as one job, laid
  // out anew for Printer's paper. On failure the job is aborted and EPrintError raised.
  void Print(QPrinter &Printer, int FromPage, int ToPage) const;

private:
  std::unique_ptr<QTextDocument> FSource;
  THtmlPrintOptions FOptions;
  std::vector<QPicture> FPages;
  QSize FPaperSize;
  QPoint FPrintableOffset;
  int FDpi = 0;
};
