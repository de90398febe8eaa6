#pragma once

#include <QObject>
#include <QString>

class QActionGroup;
class QMenu;

// The skins as one group of radio items in a menu: picking one applies it to the whole
// application and raises SkinChange. The check mark follows the skin applied, wherever it was
// applied from, each time the menu opens.
class TSkinGroupItem : public QObject {
  Q_OBJECT

public:
  explicit TSkinGroupItem(QMenu *menu);

  QActionGroup *Group() const { return FGroup; }

Q_SIGNALS:
  void SkinChange(const QString &name);

private:
  void CheckCurrent();

  QActionGroup *FGroup;
};
