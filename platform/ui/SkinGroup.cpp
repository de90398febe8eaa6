/*
 * Fills a menu with one exclusive checkable action per skin name and applies a skin when its
 * action is triggered. The applied skin is checked again whenever the menu is about to show.
 */
#include "platform/ui/SkinGroup.h"

#include "platform/ui/Commands.h"
#include "platform/ui/Skins.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>

TSkinGroupItem::TSkinGroupItem(QMenu *menu, const TCommandRunner &commands)
    : QObject(menu), FGroup(new QActionGroup(this))
{
  for (const QString &name : SkinNames()) {
    QAction *item = menu->addAction(name);
    item->setCheckable(true);
    FGroup->addAction(item);
    // This runs through the command runner, so if applying the skin throws, the exception is
    // reported and SkinChange is not emitted.
    connect(item, &QAction::triggered, this, commands.Call([this, name] {
      ApplySkin(name);
      Q_EMIT SkinChange(name);
    }));
  }
  connect(menu, &QMenu::aboutToShow, this, commands.Slot(this, &TSkinGroupItem::CheckCurrent));
  CheckCurrent();
}

void TSkinGroupItem::CheckCurrent()
{
  const QString current = CurrentSkin();
  for (QAction *item : FGroup->actions())
    item->setChecked(item->text() == current);
}
