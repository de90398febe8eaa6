/*
 * Print a bitmap scaled to fit one printer page. PrintBitmapFitted refuses while the printer is
 * active and converts the image to a TDIB. PrintFitted then runs the job in a TPictureJob, which
 * disables the window and owns the painter and abort dialog until the job ends. The picture's
 * fitted rectangle from FitPicture goes to the kit, usually PrintDIB. The kit draws the bitmap in
 * bands and, after each band, calls a progress function that updates the dialog's caption and
 * reports cancelling. The outcome comes back as a message for the user.
 */
#include "platform/print/BitmapPrint.h"

#include "platform/print/Printers.h"
#include "platform/print/PrnUtils.h"
#include "platform/ui/Prompts.h"

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QWidget>

#include <cmath>

namespace {

constexpr int BandRows = 64;
// These negative codes are the ones DIBPrintErrorText names.
constexpr int BadParameter = -1;
constexpr int MemoryAllocFailed = -2;
constexpr int UserAbort = -5;

// The destination row where source row y begins, so that neighbouring bands meet exactly.
int BandEdge(const QRect &dest, const QRect &source, int y)
{
  // The 64-bit product keeps large rows times heights from overflowing. Both edges of a band come
  // from this one function, so neighbouring bands share a row. For a source of height 100 drawn to
  // 250 rows from top 0, row 64 begins at 64 * 250 / 100 = 160.
  return dest.top() + static_cast<int>(static_cast<int64_t>(y - source.top()) * dest.height() / source.height());
}

// A started job: the painter on the program's printer and the abort dialog, with the window
// kept from input until the job is over.
class TPictureJob {
public:
  TPictureJob(QWidget *window, const QString &title) : FWindow(window)
  {
    if (FWindow)
      FWindow->setEnabled(false);
    Printer().setDocName(title);
  }
  // A job left before Finish still has an active painter; aborting the printer before ending the
  // painter drops the unfinished job.
  ~TPictureJob()
  {
    FreeAbortDialog(Dialog);
    if (Painter.isActive()) {
      Printer().abort();
      Painter.end();
    }
    if (FWindow)
      FWindow->setEnabled(true);
  }
  // Ends the job; false when the printer could not finish it.
  bool Finish()
  {
    FreeAbortDialog(Dialog);
    // Cleared so the destructor's FreeAbortDialog gets null and not the dialog just freed.
    Dialog = nullptr;
    return Painter.end();
  }

  QPainter Painter;
  TAbortDialog *Dialog = nullptr;

private:
  QWidget *FWindow;
};

// The job's outcome as the message to show.
QString PrintFitted(QWidget *window, const TDIB &dib, const QString &title, const TDIBPrinter &kit)
{
  TPictureJob job(window, title);
  if (!job.Painter.begin(&Printer()))
    return "Printer corrupt or not installed!";
  job.Dialog = CreateAbortDialog(window);
  if (!job.Dialog)
    return "Abort dialog could not be created!";
  TPageMetrics m;
  GetPageMetrics(Printer(), m);
  const QRect usable(0, 0, m.UsableWidth, m.UsableHeight);
  const QRect target = FitPicture(QSize(dib.Width, dib.Height), usable.size());
  // Column and row are both 1, so the picture fits on one page and the offset below is zero.
  const int column = 1;
  const int row = 1;
  SetAbortDialogCaption(job.Dialog, PrintProgressCaption(column, row, 0, 0));
  if (AbortDialogCancelled(job.Dialog))
    return "Printing Aborted!";
  job.Painter.save();
  job.Painter.translate(m.OriginX, m.OriginY);
  job.Painter.setClipRect(usable);
  const QRect dest = target.translated(-(column - 1) * m.UsableWidth, -(row - 1) * m.UsableHeight);
  const int result =
      kit(job.Painter, dest, QRect(0, 0, dib.Width, dib.Height), dib, true, usable,
          [&job](int64_t done, int64_t total) { return PrintProgress(job.Dialog, column, row, done, total); });
  if (result < 0) {
    job.Painter.restore();
    return DIBPrintErrorText(result);
  }
  // The title is drawn after the picture, at the top left of the usable area, over it.
  job.Painter.setFont(QFont("Arial", 10));
  job.Painter.setPen(Qt::black);
  job.Painter.drawText(usable, Qt::AlignLeft | Qt::AlignTop, title);
  job.Painter.restore();
  // A job the printer could not finish has not printed.
  return job.Finish() ? "Printing Completed!" : "Printer corrupt or not installed!";
}

}  // namespace

QRect FitPicture(QSize Bitmap, QSize Area)
{
  // For a 200 by 100 bitmap in a 400 by 400 area, sx = 2 and sy = 4. Width is then the tighter
  // fit, giving height 200 centred at (0, 100, 400, 200).
  const double sx = double(Area.width()) / Bitmap.width();
  const double sy = double(Area.height()) / Bitmap.height();
  if (sx < sy) {
    const int height = static_cast<int>(Bitmap.height() * sx);
    return QRect(0, Area.height() / 2 - height / 2, Area.width(), height);
  }
  const int width = static_cast<int>(Bitmap.width() * sy);
  return QRect(Area.width() / 2 - width / 2, 0, width, Area.height());
}

int PrintDIB(QPainter &Painter, const QRect &Dest, const QRect &Source, const TDIB &DIB, bool Banding,
             const QRect &Clip, const TPrintProgress &Progress)
{
  // Empty rectangles or a source not wholly inside the bitmap give BadParameter before any
  // drawing.
  if (Dest.isEmpty() || Source.isEmpty() || !QRect(0, 0, DIB.Width, DIB.Height).contains(Source))
    return BadParameter;
  const QImage image = DIBToImage(DIB);
  if (image.isNull())
    return MemoryAllocFailed;
  Painter.save();
  Painter.setClipRect(Clip, Qt::IntersectClip);
  Painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Without banding, the whole source is one band.
  const int rows = Banding ? BandRows : Source.height();
  int result = 0;
  // A source 100 rows high in bands of 64 is drawn as rows 0 to 63, then rows 64 to 99.
  for (int y = Source.top(); y <= Source.bottom(); y += rows) {
    const int end = std::min(y + rows, Source.bottom() + 1);
    const int top = BandEdge(Dest, Source, y);
    const QRect band(Dest.left(), top, Dest.width(), BandEdge(Dest, Source, end) - top);
    Painter.drawImage(band, image, QRect(Source.left(), y, Source.width(), end - y));
    // Progress gets rows drawn against rows in all; false stops with UserAbort, and the painter
    // state is still restored.
    if (Progress && !Progress(end - Source.top(), Source.height())) {
      result = UserAbort;
      break;
    }
  }
  Painter.restore();
  return result;
}

QString DIBPrintErrorText(int Result)
{
  switch (Result) {
  case -1:
    return "BAD_PARAMETER";
  case -2:
    return "MEMORY_ALLOC_FAILED";
  case -3:
    return "MEMORY_READ_FAILED";
  case -4:
    return "MEMORY_WRITE_FAILED";
  default:
    return "USER_ABORT_OR_OTHER_ERROR!";
  }
}

QString PrintProgressCaption(int Column, int Row, int64_t Done, int64_t Total)
{
  // A zero total shows 0%; 64 done of 100 shows 64%.
  const long percent = Total > 0 ? std::lround(double(Done) / double(Total) * 100) : 0;
  return QString("Printing Page %1:%2 - %3%").arg(Column).arg(Row).arg(percent);
}

bool PrintProgress(TAbortDialog *Dialog, int Column, int Row, int64_t Done, int64_t Total)
{
  SetAbortDialogCaption(Dialog, PrintProgressCaption(Column, Row, Done, Total));
  // Printing goes on only while the dialog reports no cancel.
  return AbortDialogCancelled(Dialog) == 0;
}

void PrintBitmapFitted(TPrompts &Prompts, QWidget *Window, const QImage &Bitmap, const QString &Title,
                       const TDIBPrinter &Kit)
{
  // An active printer is still running another job, so this one is refused.
  if (Printer().printerState() == QPrinter::Active) {
    Prompts.Plain("Already printing... Please try again later!");
    return;
  }
  TDIB dib;
  if (!BitmapToDIB(Bitmap, dib)) {
    Prompts.Plain("Bitmap load error");
    return;
  }
  const QString outcome = PrintFitted(Window, dib, Title, Kit);
  Prompts.Plain(outcome);
}
