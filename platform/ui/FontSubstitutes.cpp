/*
 * Registers the substitutes with Qt's font matching, which tries them in the listed order.
 */
#include "platform/ui/FontSubstitutes.h"

#include <QFont>
#include <QStringList>

void SubstituteFonts()
{
  QFont::insertSubstitutions("Comic Sans MS", QStringList{"Comic Neue", "Liberation Sans", "DejaVu Sans"});
}
