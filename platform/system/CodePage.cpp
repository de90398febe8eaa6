#include "platform/system/CodePage.h"

#include <QList>

#include <iconv.h>

#include <cerrno>
#include <memory>

namespace {

struct IconvCloser {
  void operator()(void *cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenConverter(const char *to, const char *from)
{
  iconv_t cd = iconv_open(to, from);
  return IconvHandle(cd == reinterpret_cast<iconv_t>(-1) ? nullptr : cd);
}

// Converts one unit (a byte, or one UCS-4 character) at a time so that an unconvertible unit
// can be replaced without losing the rest.
bool ConvertUnit(void *cd, const char *in, size_t inSize, QByteArray &out)
{
  char buffer[16];
  char *inPtr = const_cast<char *>(in);
  char *outPtr = buffer;
  size_t inLeft = inSize;
  size_t outLeft = sizeof buffer;
  if (iconv(static_cast<iconv_t>(cd), &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1)) {
    iconv(static_cast<iconv_t>(cd), nullptr, nullptr, nullptr, nullptr);
    return false;
  }
  out.append(buffer, static_cast<qsizetype>(outPtr - buffer));
  return true;
}

// The bytes the code page leaves undefined; Windows maps them to the C1 controls of the same value.
bool IsUndefinedByte(char32_t ch)
{
  return ch == 0x81 || ch == 0x8D || ch == 0x8F || ch == 0x90 || ch == 0x9D;
}

}  // namespace

QString AnsiToUnicode(const QByteArray &bytes)
{
  static const IconvHandle cd = OpenConverter("UTF-8", "WINDOWS-1252");
  QByteArray utf8;
  utf8.reserve(bytes.size() * 2);
  for (char byte : bytes) {
    if (!cd || !ConvertUnit(cd.get(), &byte, 1, utf8))
      utf8.append(QString(QChar(static_cast<unsigned char>(byte))).toUtf8());
  }
  return QString::fromUtf8(utf8);
}

QByteArray UnicodeToAnsi(const QString &text)
{
  static const IconvHandle cd = OpenConverter("WINDOWS-1252", "UCS-4LE");
  QByteArray result;
  result.reserve(text.size());
  for (char32_t ch : text.toUcs4()) {
    unsigned char unit[4] = {static_cast<unsigned char>(ch), static_cast<unsigned char>(ch >> 8),
                             static_cast<unsigned char>(ch >> 16), static_cast<unsigned char>(ch >> 24)};
    if (IsUndefinedByte(ch))
      result.append(static_cast<char>(ch));
    else if (!cd || !ConvertUnit(cd.get(), reinterpret_cast<const char *>(unit), sizeof unit, result))
      result.append('?');
  }
  return result;
}
