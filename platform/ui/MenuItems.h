#pragma once

#include <QString>

class QAction;
class QIcon;
class QMenu;
class QToolBar;

// Building the menus and toolbars of a form.

// A menu item with Caption, checkable when asked.
QAction *AddItem(QMenu *Menu, const QString &Caption, bool Checkable = false);

// A hint shows as a tool tip and, through the status tip, in the status bar.
template <class T> void SetHint(T *Item, const QString &Hint)
{
  Item->setToolTip(Hint);
  Item->setStatusTip(Hint);
}

// A toolbar button with its picture, caption and hint.
QAction *AddButton(QToolBar *Toolbar, const QIcon &Icon, const QString &Caption, const QString &Hint);
