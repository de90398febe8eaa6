/*
 * Keeps the caption in a function-local static; while it is empty, the application name is used.
 */
#include "platform/system/ProgramCaption.h"

#include <QCoreApplication>

namespace {

QString &Caption()
{
  static QString caption;
  return caption;
}

}  // namespace

QString ProgramCaption()
{
  return Caption().isEmpty() ? QCoreApplication::applicationName() : Caption();
}

void SetProgramCaption(const QString &Caption)
{
  ::Caption() = Caption;
}
