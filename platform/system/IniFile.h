#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

// A read-only ini file with the Windows rules: sections and keys match without regard to
// letter case, values are trimmed and lose one pair of enclosing quotes, backslashes are
// literal, lines starting with ';' are comments, and any other line that is neither a section
// header nor key=value is ignored. A missing file reads as empty, as does one that is not a regular
// file or is too large to be settings.
class TIniFile {
public:
  explicit TIniFile(const QString &fileName);

  const QString &FileName() const { return FFileName; }
  bool ValueExists(const QString &section, const QString &key) const;
  QString ReadString(const QString &section, const QString &key, const QString &defaultValue) const;
  // A value that is not a whole number gives the default.
  int ReadInteger(const QString &section, const QString &key, int defaultValue) const;
  bool ReadBool(const QString &section, const QString &key, bool defaultValue) const;
  // The keys of a section in file order, as written.
  QStringList ReadSection(const QString &section) const;

private:
  struct TSection {
    QStringList Keys;
    QHash<QString, QString> Values;  // by lower-case key
  };

  void Parse(const QByteArray &data);
  std::optional<QString> Find(const QString &section, const QString &key) const;

  QString FFileName;
  QHash<QString, TSection> FSections;  // by lower-case name
};
