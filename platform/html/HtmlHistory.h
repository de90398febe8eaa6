#pragma once

#include <QStringList>

// The pages a pane has shown, newest first. Index() is the entry on show: moving back goes to a
// higher index, forward to a lower one. Visiting a page while an older entry is on show drops
// the newer entries, as a browser does.
class THtmlHistory {
public:
  static constexpr int DefaultMaxCount = 20;

  int Count() const { return FEntries.size(); }
  // 0 while the history is empty.
  int Index() const { return FIndex; }
  QString Entry(int index) const { return FEntries.value(index); }
  QString Current() const { return Entry(FIndex); }

  int MaxCount() const { return FMaxCount; }
  // Drops the oldest entries beyond the new limit; 0 keeps no history at all.
  void SetMaxCount(int count);

  // Puts file on show as the newest entry. False when nothing changed: file is already on show
  // or no history is kept.
  bool Visit(const QString &file);
  // False when index is outside 0..Count()-1 or already on show.
  bool SetIndex(int index);
  // False when the history was already empty.
  bool Clear();

private:
  void Trim();

  QStringList FEntries;
  int FIndex = 0;
  int FMaxCount = DefaultMaxCount;
};
