#include "platform/system/IniFile.h"

#include "platform/system/CodePage.h"
#include "platform/testing/FuzzSupport.h"

#include <QByteArray>
#include <QSet>

#include <cstdlib>

// Reads the values the programs ask for, and every section the file seems to name: each key a
// section lists exists and is listed once, whatever its letter case.
namespace {

QStringList NamedSections(const QByteArray &data)
{
  QStringList names = {"test", "projector", "qedit"};
  for (const QByteArray &line : data.split('\n')) {
    const QByteArray trimmed = line.trimmed();
    const qsizetype close = trimmed.indexOf(']');
    if (trimmed.startsWith('[') && close > 0)
      names.append(AnsiToUnicode(trimmed.mid(1, close - 1)).trimmed());
  }
  return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
  const TIniFile ini(WriteFuzzFile("Whrln.ini", data, size));
  ini.ReadString("test", "filename", QString());
  ini.ReadInteger("projector", "buttons", 0);
  ini.ReadString("qedit", "caption", QString());
  for (const QString &section : NamedSections(bytes)) {
    QSet<QString> seen;
    for (const QString &key : ini.ReadSection(section)) {
      if (!ini.ValueExists(section, key.toLower()) || seen.contains(key.toLower()))
        std::abort();
      seen.insert(key.toLower());
      ini.ReadBool(section, key, false);
    }
  }
  return 0;
}
