/*
 * Reads the file once, in the constructor, through ReadOptionalFile capped at a megabyte, and
 * parses it into sections kept by lower-case name. Every reader then goes through Find, so a
 * missing file, section or key falls back to the caller's default. Each line is converted from the
 * ANSI code page before it is parsed.
 */
#include "platform/system/IniFile.h"

#include "platform/system/CodePage.h"
#include "platform/system/ReadFile.h"

namespace {

// Larger files are no settings of ours.
constexpr qint64 MaxIniBytes = 1024 * 1024;

}  // namespace

TIniFile::TIniFile(const QString &fileName) : FFileName(fileName)
{
  if (const std::optional<QByteArray> data = ReadOptionalFile(fileName, MaxIniBytes))
    Parse(*data);
}

void TIniFile::Parse(const QByteArray &data)
{
  TSection *current = nullptr;
  // Splitting on '\n' alone is enough: trimmed() below drops the '\r' of a CRLF line.
  for (const QByteArray &rawLine : data.split('\n')) {
    const QString line = AnsiToUnicode(rawLine).trimmed();
    if (line.isEmpty() || line.startsWith(';'))
      continue;
    if (line.startsWith('[')) {
      const qsizetype close = line.indexOf(']');
      // A header with no ']' leaves no current section, so its keys are dropped until the next
      // good header. A repeated header finds its earlier section and adds to it, and text after
      // ']' is ignored.
      current = close > 0 ? &FSections[line.mid(1, close - 1).trimmed().toLower()] : nullptr;
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    // Keys before any header are skipped, as is a line starting with '=', which has an empty key.
    if (!current || equals <= 0)
      continue;
    const QString key = line.left(equals).trimmed();
    QString value = line.mid(equals + 1).trimmed();
    // Only a matching pair is removed: 'abc' gives abc, while "abc' and a lone quote stay as
    // written.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
      value = value.mid(1, value.size() - 2);
    const QString lowerKey = key.toLower();
    // Keys keeps the spelling of the first occurrence only.
    if (current->Values.contains(lowerKey))
      continue;  // the first of repeated keys counts
    current->Keys.append(key);
    current->Values.insert(lowerKey, value);
  }
}

std::optional<QString> TIniFile::Find(const QString &section, const QString &key) const
{
  const auto sectionIt = FSections.constFind(section.toLower());
  if (sectionIt == FSections.constEnd())
    return std::nullopt;
  const auto valueIt = sectionIt->Values.constFind(key.toLower());
  if (valueIt == sectionIt->Values.constEnd())
    return std::nullopt;
  return *valueIt;
}

bool TIniFile::ValueExists(const QString &section, const QString &key) const
{
  return Find(section, key).has_value();
}

QString TIniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue) const
{
  return Find(section, key).value_or(defaultValue);
}

int TIniFile::ReadInteger(const QString &section, const QString &key, int defaultValue) const
{
  const auto value = Find(section, key);
  if (!value)
    return defaultValue;
  bool ok = false;
  // Windows accepts hexadecimal written as 0x...
  const int number = value->startsWith("0x", Qt::CaseInsensitive) ? value->mid(2).toInt(&ok, 16) : value->toInt(&ok);
  return ok ? number : defaultValue;
}

bool TIniFile::ReadBool(const QString &section, const QString &key, bool defaultValue) const
{
  // Any non-zero number is true; text such as "true" is not a number and gives the default.
  return ReadInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList TIniFile::ReadSection(const QString &section) const
{
  const auto it = FSections.constFind(section.toLower());
  return it == FSections.constEnd() ? QStringList() : it->Keys;
}
