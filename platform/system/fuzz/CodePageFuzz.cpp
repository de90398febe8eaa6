#include "platform/system/CodePage.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdlib>

// Every byte string survives a trip through Unicode unchanged, the undefined bytes included. Any
// Unicode text (the input as UTF-16, broken surrogates and all) becomes one byte a character, and
// what that reads back as is written the same way again.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  if (UnicodeToAnsi(AnsiToUnicode(bytes)) != bytes)
    std::abort();
  const QString text(reinterpret_cast<const QChar *>(data), qsizetype(size / 2));
  const QByteArray ansi = UnicodeToAnsi(text);
  if (ansi.size() != text.toUcs4().size() || UnicodeToAnsi(AnsiToUnicode(ansi)) != ansi)
    std::abort();
  return 0;
}
