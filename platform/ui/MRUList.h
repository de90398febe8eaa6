#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QMenu;

// The toolbar pack's recent-files item: the files listed in a submenu, newest first, at most
// MaxItems of them, kept in the per-user settings. Choosing an entry hands its file to OnClick.
class TMRUList {
public:
  // Menu is not owned; the list fills it.
  explicit TMRUList(QMenu *Menu);

  int MaxItems = 10;
  std::function<void(const QString &FileName)> OnClick;

  const QStringList &Items() const { return FItems; }
  // To the top; a file already listed moves there, the oldest beyond MaxItems drop off.
  void Add(const QString &FileName);
  // The values of the subkey Section of the settings key Key ("Software\Vorlen\WhirlaneRides");
  // values that are not strings, empty names and those beyond MaxItems are left out.
  void LoadFromRegIni(const QString &Key, const QString &Section);
  // Replaces what the subkey held.
  void SaveToRegIni(const QString &Key, const QString &Section) const;

private:
  void SetItems(const QStringList &Items);
  void FillMenu();

  QMenu *FMenu;
  QStringList FItems;
};
