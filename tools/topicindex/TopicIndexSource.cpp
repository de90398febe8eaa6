/*
 * Parses a topic index source of "key: value" lines into a TIndexFile. ParseTopicIndexSource
 * passes each non-blank, non-comment line to SplitLine, which separates the key from its
 * "|"-separated fields, and then to AddLine, which applies it. Fields sets how many fields a key
 * gets. The seen list is shared across all lines and allows title, style-sheet and bold once each.
 * Every mistake throws ETopicIndexSourceError naming the line.
 */
#include "tools/topicindex/TopicIndexSource.h"

#include "platform/system/CodePage.h"

#include <QStringList>

namespace {

struct TLine {
  int Number;
  QString Key;
  QStringList Fields;
};

ETopicIndexSourceError Error(const TLine &line, const QString &message)
{
  return ETopicIndexSourceError(line.Number, message);
}

TLine SplitLine(int number, const QString &text)
{
  // The first colon ends the key, so later colons stay in the value. Keys are lower-cased, so
  // "Title:" works like "title:".
  const qsizetype colon = text.indexOf(':');
  if (colon < 0)
    throw ETopicIndexSourceError(number, "expected \"key: value\"");
  TLine line{number, text.left(colon).trimmed().toLower(), {}};
  for (const QString &field : text.mid(colon + 1).split('|'))
    line.Fields << field.trimmed();
  // Runs after the key is split off and checks the whole line.
  if (AnsiToUnicode(UnicodeToAnsi(text)) != text)
    throw Error(line, "a character the index file's code page cannot hold");
  return line;
}

// The fields of line, between min and max of them, the first not empty.
QStringList Fields(const TLine &line, int min, int max)
{
  QStringList fields = line.Fields;
  // Trailing empty fields are dropped only down to min; the list is then padded with empty strings
  // up to max. So "link: a | b |" gives a, b, "", and "heading: | open.png" fails because field 1
  // is empty.
  while (fields.size() > min && fields.last().isEmpty())
    fields.removeLast();
  if (fields.size() > max)
    throw Error(line, QString("\"%1\" takes at most %2 fields").arg(line.Key).arg(max));
  while (fields.size() < max)
    fields << QString();
  for (int i = 0; i < min; ++i)
    if (fields[i].isEmpty())
      throw Error(line, QString("\"%1\" is missing field %2").arg(line.Key).arg(i + 1));
  return fields;
}

void SetOnce(const TLine &line, QStringList &seen, QString &target, const QString &value)
{
  // The key counts as seen before its value is checked, so bold's yes-or-no test runs after the
  // duplicate check.
  if (seen.contains(line.Key))
    throw Error(line, QString("\"%1\" given twice").arg(line.Key));
  seen << line.Key;
  target = value;
}

void AddLine(const TLine &line, TIndexFile &index, QStringList &seen)
{
  if (line.Key == "heading") {
    const QStringList f = Fields(line, 1, 3);
    index.Headings.push_back({0, f[0], f[1], f[2], {}});
  } else if (line.Key == "link") {
    // Each link belongs to the latest heading.
    if (index.Headings.empty())
      throw Error(line, "a link before the first heading");
    const QStringList f = Fields(line, 2, 3);
    index.Headings.back().Links.push_back({f[0], f[1], f[2]});
  } else if (line.Key == "title") {
    SetOnce(line, seen, index.Title, Fields(line, 1, 1)[0]);
  } else if (line.Key == "style-sheet") {
    SetOnce(line, seen, index.StyleSheet, Fields(line, 0, 1)[0]);
  } else if (line.Key == "bold") {
    QString value;
    SetOnce(line, seen, value, Fields(line, 1, 1)[0].toLower());
    if (value != "yes" && value != "no")
      throw Error(line, "bold is \"yes\" or \"no\"");
    index.Bold = value == "yes";
  } else {
    throw Error(line, QString("unknown key \"%1\"").arg(line.Key));
  }
}

}  // namespace

ETopicIndexSourceError::ETopicIndexSourceError(int line, const QString &message)
    : std::runtime_error(QString("line %1: %2").arg(line).arg(message).toStdString())
{
}

TIndexFile ParseTopicIndexSource(const QString &source)
{
  TIndexFile index;
  QStringList seen;
  // Line numbers start at 1 and count the skipped lines too.
  const QStringList lines = source.split('\n');
  for (int i = 0; i < lines.size(); ++i) {
    const QString text = lines[i].trimmed();
    if (!text.isEmpty() && !text.startsWith('#'))
      AddLine(SplitLine(i + 1, text), index, seen);
  }
  return index;
}
