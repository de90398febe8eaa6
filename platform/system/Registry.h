#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QSettings;

// The key both programs keep their settings under.
inline constexpr char ProgramSettingsKey[] = "Software\\Vorlen\\WhirlaneRides";

// The per-user settings store in the shape of the registry: a key path such as
// "Software\Vorlen\WhirlaneRides\MRUList" names the store of organisation "Vorlen" and
// application "WhirlaneRides" (a file under the user's configuration folder) and the subkey
// "MRUList" in it. Values keep their names and their type (string, integer, binary); a read of a
// value that is missing, of another type, or (for binary data) of another size gives nothing.
class TRegistry {
public:
  TRegistry();
  ~TRegistry();
  TRegistry(const TRegistry &) = delete;
  TRegistry &operator=(const TRegistry &) = delete;

  // Opens key below the current user's root; without canCreate a key that does not exist is not
  // opened. Returns whether a key is open.
  bool OpenKey(const QString &key, bool canCreate);
  void CloseKey();
  bool KeyExists(const QString &key) const;
  bool ValueExists(const QString &name) const;
  bool DeleteValue(const QString &name);
  QStringList GetValueNames() const;

  std::optional<QString> ReadString(const QString &name) const;
  std::optional<int> ReadInteger(const QString &name) const;
  // With expectedSize >= 0, a value of another size counts as absent.
  std::optional<QByteArray> ReadBinaryData(const QString &name, qsizetype expectedSize = -1) const;

  void WriteString(const QString &name, const QString &value);
  void WriteInteger(const QString &name, int value);
  void WriteBinaryData(const QString &name, const QByteArray &value);

private:
  std::optional<QString> ReadTagged(const QString &name, char tag) const;
  void WriteTagged(const QString &name, char tag, const QString &text);

  std::unique_ptr<QSettings> FSettings;
  QString FGroup;
};
