/*
 * Records drawing calls into an enhanced metafile held in memory through libEMF. The constructor
 * opens a memory stream, creates the metafile DC on it and sets the mapping; the Select calls
 * create pen, brush and font objects, each replacing the previous one, and the drawing calls
 * forward to GDI on that DC. Finish deletes the created objects, closes metafile and stream and
 * returns the bytes; the destructor runs it if it has not run.
 */
#include "platform/gdi/EmfDevice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include <libEMF/emf.h>
#undef min
#undef max
#undef TextOut

namespace {

// The DC and object handles are stored as unsigned, so they must have that size to convert back
// without loss.
static_assert(sizeof(HDC) == sizeof(unsigned) && sizeof(HGDIOBJ) == sizeof(unsigned));

HDC Dc(unsigned dc)
{
  return HDC(dc);
}

std::vector<POINT> ToPoints(const int32_t *points, int count)
{
  // Points hold x, y pairs, so count points read 2 * count ints; a negative count gives no points.
  std::vector<POINT> result(size_t(count > 0 ? count : 0));
  for (size_t i = 0; i < result.size(); ++i)
    result[i] = {points[2 * i], points[2 * i + 1]};
  return result;
}

}  // namespace

TEmfDevice::TEmfDevice(int32_t FrameWidth, int32_t FrameHeight, int UnitsPerInchX, int UnitsPerInchY)
{
  FFile = open_memstream(&FBuffer, &FSize);
  if (!FFile)
    throw std::runtime_error("cannot create a metafile in memory");
  const RECT frame = {0, 0, FrameWidth, FrameHeight};
  FDC = CreateEnhMetaFileWithFILEA(0, static_cast<FILE *>(FFile), &frame, nullptr);
  // The stream and its buffer are released here because the destructor does not run for a
  // constructor that throws.
  if (!FDC) {
    std::fclose(static_cast<FILE *>(FFile));
    std::free(FBuffer);
    throw std::runtime_error("cannot create a metafile");
  }
  // One logical unit is 1/UnitsPerInch inch on the reference device, whatever its resolution.
  const HDC dc = Dc(FDC);
  SetMapMode(dc, MM_ANISOTROPIC);
  // HORZSIZE is in millimetres and HORZRES in pixels, so units per pixel = UnitsPerInch·mm·10 /
  // (pixels·254) = UnitsPerInch·inches/pixels; 10 and 254 keep the 25.4 mm of an inch in integers.
  SetWindowExtEx(dc, UnitsPerInchX * GetDeviceCaps(dc, HORZSIZE) * 10, UnitsPerInchY * GetDeviceCaps(dc, VERTSIZE) * 10,
                 nullptr);
  SetViewportExtEx(dc, GetDeviceCaps(dc, HORZRES) * 254, GetDeviceCaps(dc, VERTRES) * 254, nullptr);
  SetBkMode(dc, TRANSPARENT);
}

TEmfDevice::~TEmfDevice()
{
  if (FDC)
    Finish();
  std::free(FBuffer);
}

void TEmfDevice::Replace(THandle &current, THandle created)
{
  // The new object is selected before the old is deleted, so the old one is no longer in the DC
  // when it goes.
  SelectObject(Dc(FDC), HGDIOBJ(created));
  if (current)
    DeleteObject(HGDIOBJ(current));
  current = created;
}

void TEmfDevice::SelectPen(int Style, int32_t Width, uint32_t Colour)
{
  Replace(FPen, CreatePen(Style, Width, Colour));
}

void TEmfDevice::SelectBrush(int Style, uint32_t Colour)
{
  LOGBRUSH brush = {BS_SOLID, Colour, 0};
  // Style 0 is a solid brush, 1 a hollow one, and 2 onwards step through the hatch styles from
  // horizontal.
  if (Style == 1)
    brush.lbStyle = BS_NULL;
  else if (Style >= 2)
    brush = {BS_HATCHED, Colour, HS_HORIZONTAL + Style - 2};
  Replace(FBrush, CreateBrushIndirect(&brush));
}

void TEmfDevice::SelectFont(const QByteArray &LogFont, uint32_t Colour)
{
  LOGFONTA font;
  static_assert(sizeof font == 60);
  std::memset(&font, 0, sizeof font);
  // Copies at most the 60 bytes of the structure, leaves any missing tail zero, and forces the
  // face name to end in a terminator.
  std::memcpy(&font, LogFont.constData(), std::min(sizeof font, size_t(LogFont.size())));
  font.lfFaceName[LF_FACESIZE - 1] = 0;
  Replace(FFont, CreateFontIndirectA(&font));
  SetTextColor(Dc(FDC), Colour);
}

void TEmfDevice::SetWindingFill(bool Winding)
{
  SetPolyFillMode(Dc(FDC), Winding ? WINDING : ALTERNATE);
}

void TEmfDevice::MoveTo(int32_t X, int32_t Y)
{
  MoveToEx(Dc(FDC), X, Y, nullptr);
}

void TEmfDevice::LineTo(int32_t X, int32_t Y)
{
  ::LineTo(Dc(FDC), X, Y);
}

void TEmfDevice::Polyline(const int32_t *Points, int Count)
{
  const std::vector<POINT> points = ToPoints(Points, Count);
  ::Polyline(Dc(FDC), points.data(), INT(points.size()));
}

void TEmfDevice::Polygon(const int32_t *Points, int Count)
{
  const std::vector<POINT> points = ToPoints(Points, Count);
  ::Polygon(Dc(FDC), points.data(), INT(points.size()));
}

void TEmfDevice::PolyBezier(const int32_t *Points, int Count)
{
  const std::vector<POINT> points = ToPoints(Points, Count);
  ::PolyBezier(Dc(FDC), points.data(), DWORD(points.size()));
}

void TEmfDevice::Ellipse(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
  ::Ellipse(Dc(FDC), Left, Top, Right, Bottom);
}

void TEmfDevice::Rectangle(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom)
{
  ::Rectangle(Dc(FDC), Left, Top, Right, Bottom);
}

void TEmfDevice::TextOut(int32_t X, int32_t Y, const QString &Text, bool Opaque, uint32_t BackColour)
{
  const HDC dc = Dc(FDC);
  if (Opaque) {
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, BackColour);
  }
  static_assert(sizeof(WCHAR) == sizeof(char16_t));
  TextOutW(dc, X, Y, reinterpret_cast<LPCWSTR>(Text.utf16()), INT(Text.size()));
  if (Opaque)
    SetBkMode(dc, TRANSPARENT);
}

void TEmfDevice::StretchDraw(int32_t Left, int32_t Top, int32_t Width, int32_t Height, const QImage &Image)
{
  // A top-down 32-bit picture: a negative height in the header.
  const QImage pixels = Image.convertToFormat(QImage::Format_RGB32);
  BITMAPINFO info;
  std::memset(&info, 0, sizeof info);
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = pixels.width();
  info.bmiHeader.biHeight = -pixels.height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  StretchDIBits(Dc(FDC), Left, Top, Width, Height, 0, 0, pixels.width(), pixels.height(), pixels.constBits(), &info,
                DIB_RGB_COLORS, SRCCOPY);
}

void TEmfDevice::BeginPath()
{
  ::BeginPath(Dc(FDC));
}

void TEmfDevice::EndPath()
{
  ::EndPath(Dc(FDC));
}

void TEmfDevice::CloseFigure()
{
  ::CloseFigure(Dc(FDC));
}

void TEmfDevice::FillPath()
{
  ::FillPath(Dc(FDC));
}

void TEmfDevice::StrokePath()
{
  ::StrokePath(Dc(FDC));
}

void TEmfDevice::StrokeAndFillPath()
{
  ::StrokeAndFillPath(Dc(FDC));
}

QByteArray TEmfDevice::Finish()
{
  const HDC dc = Dc(FDC);
  // Stock objects are selected first so the created pen, brush and font are out of the DC when
  // deleted.
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  for (const THandle object : {FPen, FBrush, FFont})
    if (object)
      DeleteObject(HGDIOBJ(object));
  FPen = FBrush = FFont = 0;
  DeleteEnhMetaFile(CloseEnhMetaFileWithFILE(dc));
  FDC = 0;
  // Closing the memory stream makes FBuffer and FSize final before they are copied into the
  // QByteArray; the destructor frees the buffer.
  std::fclose(static_cast<FILE *>(FFile));
  return QByteArray(FBuffer, qsizetype(FSize));
}
