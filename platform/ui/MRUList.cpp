/*
 * Keeps the recent-file list in FItems and rebuilds the menu from it after each change through
 * SetItems. The list is stored as string values Item1, Item2… under one settings subkey.
 */
#include "platform/ui/MRUList.h"

#include "platform/system/Registry.h"

#include <QAction>
#include <QMenu>

namespace {

QString ValueName(int Index)
{
  // Turns a zero-based index into a one-based value name: 0 gives Item1.
  return QString("Item%1").arg(Index + 1);
}

QString SubKey(const QString &Key, const QString &Section)
{
  return Key + "\\" + Section;
}

// A file name as a menu caption: numbered, its ampersands shown rather than taken as mnemonics.
QString Caption(int Index, const QString &FileName)
{
  // For example, index 0 with R&D.sd gives "&1 R&&D.sd".
  return QString("&%1 %2").arg(Index + 1).arg(QString(FileName).replace('&', "&&"));
}

}  // namespace

TMRUList::TMRUList(QMenu *Menu) : FMenu(Menu)
{
  FillMenu();
}

void TMRUList::Add(const QString &FileName)
{
  // Every copy is removed before prepending, so an already listed file moves to the top instead of
  // appearing twice.
  QStringList items = FItems;
  items.removeAll(FileName);
  items.prepend(FileName);
  SetItems(items);
}

void TMRUList::LoadFromRegIni(const QString &Key, const QString &Section)
{
  TRegistry registry;
  QStringList items;
  // If the subkey cannot be opened, the list ends up empty. A missing ItemN is skipped and reading
  // goes on, so a gap in the numbering does not end the list.
  if (registry.OpenKey(SubKey(Key, Section), false))
    for (int i = 0; i < MaxItems; ++i)
      if (const std::optional<QString> name = registry.ReadString(ValueName(i)); name && !name->isEmpty())
        items << *name;
  items.removeDuplicates();
  SetItems(items);
}

void TMRUList::SaveToRegIni(const QString &Key, const QString &Section) const
{
  TRegistry registry;
  if (!registry.OpenKey(SubKey(Key, Section), true))
    return;
  // Every old value is deleted first, so saving two items after ten leaves no Item3 to Item10
  // behind.
  for (const QString &name : registry.GetValueNames())
    registry.DeleteValue(name);
  for (int i = 0; i < FItems.size(); ++i)
    registry.WriteString(ValueName(i), FItems[i]);
}

void TMRUList::SetItems(const QStringList &Items)
{
  // mid with a negative length returns the whole list, so the clamp to 0 makes a negative MaxItems
  // give an empty list.
  FItems = Items.mid(0, std::max(MaxItems, 0));
  FillMenu();
}

void TMRUList::FillMenu()
{
  // The menu is cleared wholesale, so it must hold nothing but these entries.
  FMenu->clear();
  for (int i = 0; i < FItems.size(); ++i) {
    const QString file = FItems[i];
    QAction *item = FMenu->addAction(Caption(i, file));
    // The path is captured by value, so each entry opens the file it was built for. OnClick is
    // looked up at click time, so it may be set after the menu is filled.
    QObject::connect(item, &QAction::triggered, FMenu, [this, file] {
      if (OnClick)
        OnClick(file);
    });
  }
  FMenu->menuAction()->setEnabled(!FItems.isEmpty());
}
