#pragma once

#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>

class QImage;
class QPainter;
class QWidget;
class TAbortDialog;
class TPrompts;
struct TDIB;

// Where a picture of size Bitmap goes in an area of size Area: as large as fits with its shape
// kept, centred along the other direction (halves rounded towards zero).
QRect FitPicture(QSize Bitmap, QSize Area);

// Told the work done out of the total from time to time; returns false to stop.
using TPrintProgress = std::function<bool(int64_t Done, int64_t Total)>;

// Draws the Source rectangle of a DIB stretched into Dest, limited to Clip, a band of rows at a
// time when Banding is set, reporting progress after each band. 0 on success, else -1 bad
// parameter, -2 no memory for the picture, -5 stopped by Progress.
int PrintDIB(QPainter &Painter, const QRect &Dest, const QRect &Source, const TDIB &DIB, bool Banding,
             const QRect &Clip, const TPrintProgress &Progress);
using TDIBPrinter = std::function<int(QPainter &Painter, const QRect &Dest, const QRect &Source, const TDIB &DIB,
                                      bool Banding, const QRect &Clip, const TPrintProgress &Progress)>;

// The message for a negative result of PrintDIB.
QString DIBPrintErrorText(int Result);
// "Printing Page c:r - n%"; a total of 0 or less is 0 %.
QString PrintProgressCaption(int Column, int Row, int64_t Done, int64_t Total);
// The progress callback of a picture print: shows the progress in the dialog's caption; false
// once Cancel was pressed.
bool PrintProgress(TAbortDialog *Dialog, int Column, int Row, int64_t Done, int64_t Total);

// Prints Bitmap on one page of the program's printer, as large as the usable area allows and
// centred, with Title in the top left corner. Window takes no input while the job runs. Every
// outcome, success included, is told in a plain message box of Prompts.
void PrintBitmapFitted(TPrompts &Prompts, QWidget *Window, const QImage &Bitmap, const QString &Title,
                       const TDIBPrinter &Kit = PrintDIB);
