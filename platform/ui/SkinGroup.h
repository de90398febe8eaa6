#pragma once

#include <QObject>
#include <QString>

class QActionGroup;
class TCommandRunner;
class QMenu;

// The skins as one group of radio items in a menu: picking one applies it to the whole
// application and raises SkinChange. The check mark follows the skin applied, wherever it was
// applied from, each time the menu opens. The menu's handlers run through commands.
class TSkinGroupItem : public QObject {
  Q_OBJECT

public:
  TSkinGroupItem(QMenu *menu, const TCommandRunner &commands);

  QActionGroup *Group() const { return FGroup; }

Q_SIGNALS:
  void SkinChange(const QString &name);

private:
  void CheckCurrent();

  QActionGroup *FGroup;
};
