#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <vector>

class QImage;
class QIODevice;
class QPageLayout;
class QPrinter;
class QPushButton;

// Printer page geometry in printer pixels, measured the way the drawing code expects: the
// printable area's origin is where painting starts, and one even margin (the widest
// unprintable edge) is kept on all four sides.
struct TPageMetrics {
  int32_t PhysOffsetX = 0;
  int32_t PhysOffsetY = 0;
  int32_t UnprintableRight = 0;
  int32_t UnprintableBottom = 0;
  int32_t PhysWidth = 0;
  int32_t PhysHeight = 0;
  int32_t PrintWidth = 0;
  int32_t PrintHeight = 0;
  int32_t MarginLeft = 0;
  int32_t MarginTop = 0;
  int32_t MarginRight = 0;
  int32_t MarginBottom = 0;
  int32_t UsableWidth = 0;
  int32_t UsableHeight = 0;
  int32_t OriginX = 0;  // where the usable area starts, from the printable area's origin
  int32_t OriginY = 0;
  int32_t DpiX = 0;
  int32_t DpiY = 0;
};

// The metrics of a device that reports these values; a physical size of 0 stands for the
// printable size.
TPageMetrics PageMetricsFromDevice(int OffsetX, int OffsetY, int PhysWidth, int PhysHeight, int PrintWidth,
                                   int PrintHeight, int DpiX, int DpiY);
// The metrics of a page layout at Dpi pixels per inch: the paper is the full rectangle, the
// printable area the layout's paint rectangle.
TPageMetrics PageMetricsFromLayout(const QPageLayout &Layout, int Dpi);
// The metrics of Printer's current page; false, with M untouched, when it has no valid page.
bool GetPageMetrics(const QPrinter &Printer, TPageMetrics &M);

// A device-independent bitmap: the info block (the header and colour table that follow the
// 14-byte file header) and the pixel rows, as a bitmap file holds them.
struct TDIB {
  std::vector<uint8_t> Info;
  std::vector<uint8_t> Bits;
  int Width = 0;
  int Height = 0;

  bool IsEmpty() const { return Bits.empty(); }
  void Clear();
};

// Reads a bitmap file from Stream's position. The header must be a core (12-byte) or info
// (40-byte) header inside its block, of 24 or 32 bits a pixel without compression, and the
// pixel rows must all lie within the stream. False on any other data, with DIB left empty.
bool LoadDIBFromStream(QIODevice &Stream, TDIB &DIB);
// The bitmap as a 32-bit DIB; false when it cannot be converted.
bool BitmapToDIB(const QImage &Bitmap, TDIB &DIB);
// The DIB's picture, top row first; a null image for an empty DIB.
QImage DIBToImage(const TDIB &DIB);

// "Printing", shown while a picture prints, with a Cancel button that the print loop polls.
class TAbortDialog : public QDialog {
  Q_OBJECT

public:
  explicit TAbortDialog(QWidget *Owner);

  // Handles the events waiting for the dialog; the cancel flag.
  int32_t PumpMessages();

  QPushButton *btnCancel = nullptr;

  void btnCancelClick();

private:
  int32_t FCancelFlag = 0;  // -1 once Cancel was pressed
};

// Makes and shows the dialog; nullptr when it cannot be made.
TAbortDialog *CreateAbortDialog(QWidget *Owner);
void FreeAbortDialog(TAbortDialog *Dialog);
void SetAbortDialogCaption(TAbortDialog *Dialog, const QString &Text);
// The cancel flag after handling waiting events; 0 without a dialog.
int32_t AbortDialogCancelled(TAbortDialog *Dialog);
