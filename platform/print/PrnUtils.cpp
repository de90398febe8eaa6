/*
 * Reads bitmap files into a DIB held as its raw info block and pixel rows, turns a DIB back into a
 * QImage, works out printer page metrics, and runs the small "Printing" cancel dialog.
 * LoadDIBFromStream reads the 14-byte file header, then the info block up to the pixel offset, and
 * checks the parsed header before it reads the rows. BitmapToDIB goes through the same path by
 * saving the image as BMP into a memory buffer. DIBToImage parses the stored info block again on
 * each call, so a DIB's Info and Bits must agree. The abort dialog is polled: each poll handles
 * pending events and returns the cancel flag.
 */
#include "platform/print/PrnUtils.h"

#include "platform/system/Guard.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace {

// The info block starts right after the file header, and the pixel offset at byte 10 counts from
// the file's start, so the info block's length is that offset minus this.
constexpr int FileHeaderSize = 14;
constexpr uint16_t BitmapType = 19778;  // "BM"
// Header kinds are told apart by the info block's first dword, which holds the header's own
// length.
constexpr uint32_t CoreHeaderSize = 12;
constexpr uint32_t InfoHeaderSize = 40;
constexpr uint32_t UncompressedRGB = 0;
// Row data, stored or computed, smaller than this is refused by LoadDIB.
constexpr int64_t MinImageSize = 32;

// Little-endian 16-bit read, the same on any host byte order; the caller keeps at + 1 inside the
// buffer.
uint16_t Word(const uint8_t *at)
{
  return static_cast<uint16_t>(at[0] | at[1] << 8);
}

// Little-endian 32-bit read built from two words: bytes 01 02 03 04 give 0x04030201.
uint32_t DWord(const uint8_t *at)
{
  return static_cast<uint32_t>(Word(at)) | static_cast<uint32_t>(Word(at + 2)) << 16;
}

// Only the header fields that drawing needs, widened to 64 bits for the size arithmetic.
struct TDIBHeader {
  int64_t Width = 0;
  int64_t Height = 0;
  int BitCount = 0;
  bool TopDown = false;
  int64_t StoredSize = 0;  // 0 when the file leaves it to be computed
  uint32_t Compression = UncompressedRGB;

  // Bytes per row, rounded up to a multiple of 4: 3 pixels at 24 bits are 72 bits, and (72 + 31) /
  // 32 * 4 = 12 bytes.
  int64_t Stride() const { return (Width * BitCount + 31) / 32 * 4; }
  int64_t RowsSize() const { return Height * Stride(); }
};

// The header at the start of an info block, when the block holds all of it.
std::optional<TDIBHeader> ParseHeader(const std::vector<uint8_t> &info)
{
  // The size field must be present, and a known header size is matched only when the block holds
  // the whole header, so a short block is refused rather than read past.
  if (info.size() < 4)
    return std::nullopt;
  const uint8_t *at = info.data();
  const uint32_t size = DWord(at);
  TDIBHeader header;
  // Core header: 16-bit unsigned width and height, rows bottom-up and no compression field, so
  // Compression stays uncompressed and StoredSize stays 0.
  if (size == CoreHeaderSize && info.size() >= CoreHeaderSize) {
    header.Width = Word(at + 4);
    header.Height = Word(at + 6);
    header.BitCount = Word(at + 10);
    return header;
  }
  if (size == InfoHeaderSize && info.size() >= InfoHeaderSize) {
    // Info header: the height is signed, and a negative value marks top-down rows; -100 gives
    // Height 100 with TopDown set. Width is read signed too, so a negative width fails Drawable.
    const int64_t height = static_cast<int32_t>(DWord(at + 8));
    header.Width = static_cast<int32_t>(DWord(at + 4));
    header.Height = height < 0 ? -height : height;
    header.TopDown = height < 0;
    header.BitCount = Word(at + 14);
    header.Compression = DWord(at + 16);
    header.StoredSize = DWord(at + 20);
    return header;
  }
  // Any other header size is refused.
  return std::nullopt;
}

// Only what DIBToImage copies pixel by pixel: a positive size, 3 or 4 bytes a pixel, and no
// compression.
bool Drawable(const TDIBHeader &header)
{
  return header.Width > 0 && header.Height > 0 && (header.BitCount == 24 || header.BitCount == 32) &&
         header.Compression == UncompressedRGB;
}

// The block is sized first, so after a short read it holds zeros past what arrived and the caller
// gets false.
bool ReadBlock(QIODevice &stream, std::vector<uint8_t> &block, int64_t size)
{
  block.assign(static_cast<size_t>(size), 0);
  return stream.read(reinterpret_cast<char *>(block.data()), size) == size;
}

bool LoadDIB(QIODevice &stream, TDIB &dib)
{
  // Measured before any read: the bytes from the current position to the end, which the pixel
  // offset and the image size must both fit in.
  const int64_t available = stream.size() - stream.pos();
  uint8_t fileHeader[FileHeaderSize];
  if (stream.read(reinterpret_cast<char *>(fileHeader), FileHeaderSize) != FileHeaderSize)
    return false;
  const int64_t offBits = DWord(fileHeader + 10);
  // Refuses a wrong signature, an info block too short for even a core header, and an offset that
  // leaves no pixel bytes in the stream.
  if (Word(fileHeader) != BitmapType || offBits - FileHeaderSize < CoreHeaderSize || available - offBits <= 0)
    return false;
  if (!ReadBlock(stream, dib.Info, offBits - FileHeaderSize))
    return false;
  const std::optional<TDIBHeader> header = ParseHeader(dib.Info);
  // More rows than the stream holds are refused before their size is worked out, which could
  // overflow.
  const int64_t room = available - offBits;
  // Once Drawable passes, Stride is at least 4, so the division is defined; room 1000 and stride
  // 12 allow at most 83 rows.
  if (!header || !Drawable(*header) || header->Height > room / header->Stride())
    return false;
  // A stored size smaller than the rows would let drawing run past the block.
  const int64_t imageSize = std::max(header->StoredSize, header->RowsSize());
  // When the stored size is larger, it is what gets read: StoredSize 4096 over 3600 row bytes
  // reads 4096, and all of it must lie in the stream.
  if (imageSize < MinImageSize || imageSize > room)
    return false;
  if (!ReadBlock(stream, dib.Bits, imageSize))
    return false;
  // Width and Height are set only after every read succeeded; on failure the caller clears what
  // was partly filled.
  dib.Width = static_cast<int>(header->Width);
  dib.Height = static_cast<int>(header->Height);
  return true;
}

}  // namespace

// The unprintable right and bottom edges are the physical size less the printable size and offset,
// and the widest of the four edges becomes the margin on every side. With physical width 5100,
// printable width 4900 and X offset 100, the right edge is 100; with top 150 and bottom 50 the
// margin is 150, the usable width 4800 and OriginX 50.
TPageMetrics PageMetricsFromDevice(int OffsetX, int OffsetY, int PhysWidth, int PhysHeight, int PrintWidth,
                                   int PrintHeight, int DpiX, int DpiY)
{
  TPageMetrics m;
  m.PhysOffsetX = OffsetX;
  m.PhysOffsetY = OffsetY;
  m.PrintWidth = PrintWidth;
  m.PrintHeight = PrintHeight;
  m.PhysWidth = PhysWidth == 0 ? PrintWidth : PhysWidth;
  m.PhysHeight = PhysHeight == 0 ? PrintHeight : PhysHeight;
  m.UnprintableRight = m.PhysWidth - m.PrintWidth - m.PhysOffsetX;
  m.UnprintableBottom = m.PhysHeight - m.PrintHeight - m.PhysOffsetY;
  const int32_t margin = std::max({m.PhysOffsetX, m.UnprintableRight, m.PhysOffsetY, m.UnprintableBottom});
  m.MarginLeft = m.MarginTop = m.MarginRight = m.MarginBottom = margin;
  m.UsableWidth = m.PhysWidth - 2 * margin;
  m.UsableHeight = m.PhysHeight - 2 * margin;
  m.OriginX = margin - m.PhysOffsetX;
  m.OriginY = margin - m.PhysOffsetY;
  m.DpiX = DpiX;
  m.DpiY = DpiY;
  return m;
}

// The offsets are the paint rectangle's top-left within the full paper rectangle, both in pixels
// at the same Dpi, so one value serves both axes.
TPageMetrics PageMetricsFromLayout(const QPageLayout &Layout, int Dpi)
{
  const QRect paper = Layout.fullRectPixels(Dpi);
  const QRect printable = Layout.paintRectPixels(Dpi);
  return PageMetricsFromDevice(printable.left() - paper.left(), printable.top() - paper.top(), paper.width(),
                               paper.height(), printable.width(), printable.height(), Dpi, Dpi);
}

bool GetPageMetrics(const QPrinter &Printer, TPageMetrics &M)
{
  const QPageLayout layout = Printer.pageLayout();
  // An invalid layout or a resolution of 0 or less is refused before M is touched.
  if (!layout.isValid() || Printer.resolution() <= 0)
    return false;
  M = PageMetricsFromLayout(layout, Printer.resolution());
  return true;
}

void TDIB::Clear()
{
  Info.clear();
  Bits.clear();
  Width = Height = 0;
}

// Clears first so that a failed load keeps nothing of an earlier picture, and clears again because
// LoadDIB may have filled Info or Bits before it failed.
bool LoadDIBFromStream(QIODevice &Stream, TDIB &DIB)
{
  DIB.Clear();
  if (LoadDIB(Stream, DIB))
    return true;
  DIB.Clear();
  return false;
}

// Saves the image as a BMP file into a memory buffer and reads it back through LoadDIBFromStream,
// so the result passes the same checks as a file.
bool BitmapToDIB(const QImage &Bitmap, TDIB &DIB)
{
  DIB.Clear();
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  if (Bitmap.isNull() || !Bitmap.convertToFormat(QImage::Format_RGB32).save(&buffer, "BMP"))
    return false;
  // Rewinds because saving left the position at the end, and LoadDIB reads from the current
  // position.
  buffer.seek(0);
  return LoadDIBFromStream(buffer, DIB);
}

QImage DIBToImage(const TDIB &DIB)
{
  const std::optional<TDIBHeader> header = ParseHeader(DIB.Info);
  // The header is parsed again from Info and Bits must hold every row, so a DIB put together by
  // hand is refused rather than read past.
  if (DIB.IsEmpty() || !header || !Drawable(*header) || static_cast<int64_t>(DIB.Bits.size()) < header->RowsSize())
    return {};
  QImage image(DIB.Width, DIB.Height, QImage::Format_RGB32);
  if (image.isNull())
    return {};
  const int bytesPerPixel = header->BitCount / 8;
  for (int y = 0; y < DIB.Height; ++y) {
    // A bottom-up DIB stores the picture's last row first: with Height 200, image row 0 copies DIB
    // row 199.
    const int64_t row = header->TopDown ? y : DIB.Height - 1 - y;
    const uint8_t *source = DIB.Bits.data() + row * header->Stride();
    auto *target = reinterpret_cast<QRgb *>(image.scanLine(y));
    // Source pixels run blue, green, red; at 32 bits the fourth byte is stepped over by
    // bytesPerPixel.
    for (int x = 0; x < DIB.Width; ++x, source += bytesPerPixel)
      target[x] = qRgb(source[2], source[1], source[0]);
  }
  return image;
}

// Fixed-size, stay-on-top box; Cancel only sets the flag, and stopping the job is left to whoever
// polls.
TAbortDialog::TAbortDialog(QWidget *Owner) : QDialog(Owner, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
  setWindowTitle("Printing");
  setFixedSize(174, 98);
  btnCancel = new QPushButton("&Cancel", this);
  btnCancel->setDefault(true);
  btnCancel->setGeometry(50, 56, 75, 25);
  // The print loop that polls the dialog tells its outcome itself; no error box is within reach.
  connect(btnCancel, &QPushButton::clicked, this, [this] { RunGuarded(WarnOfError, [this] { btnCancelClick(); }); });
}

// Handling pending events here is what lets a Cancel click reach btnCancelClick while a print loop
// keeps the event loop busy.
int32_t TAbortDialog::PumpMessages()
{
  QCoreApplication::processEvents();
  return FCancelFlag;
}

void TAbortDialog::btnCancelClick()
{
  // The flag is never reset, so once Cancel is pressed every later poll returns -1.
  FCancelFlag = -1;
}

TAbortDialog *CreateAbortDialog(QWidget *Owner)
{
  TAbortDialog *dialog = nullptr;
  // Only a std::exception from construction becomes nullptr; the helpers below accept a null
  // dialog.
  try {
    dialog = new TAbortDialog(Owner);
  } catch (const std::exception &) {
    return nullptr;
  }
  if (const QScreen *screen = QGuiApplication::primaryScreen())
    dialog->move(screen->availableGeometry().center() - dialog->rect().center());
  dialog->show();
  // One pass of events so that the dialog can show before the caller starts its work.
  dialog->PumpMessages();
  return dialog;
}

void FreeAbortDialog(TAbortDialog *Dialog)
{
  delete Dialog;
}

void SetAbortDialogCaption(TAbortDialog *Dialog, const QString &Text)
{
  if (!Dialog)
    return;
  Dialog->setWindowTitle(Text);
  // Pumps events so that the new caption can appear while the print loop is busy.
  Dialog->PumpMessages();
}

int32_t AbortDialogCancelled(TAbortDialog *Dialog)
{
  return Dialog ? Dialog->PumpMessages() : 0;
}
