/*
 * Small builders that add an action to a menu or toolbar and set it up in one call, returning the
 * action so it can be connected.
 */
#include "platform/ui/MenuItems.h"

#include <QAction>
#include <QIcon>
#include <QMenu>
#include <QToolBar>

QAction *AddItem(QMenu *Menu, const QString &Caption, bool Checkable)
{
  QAction *item = Menu->addAction(Caption);
  item->setCheckable(Checkable);
  return item;
}

QAction *AddButton(QToolBar *Toolbar, const QIcon &Icon, const QString &Caption, const QString &Hint)
{
  QAction *button = Toolbar->addAction(Icon, Caption);
  SetHint(button, Hint);
  return button;
}
