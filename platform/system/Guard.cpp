/*
 * Reports the message of an exception thrown by a handler, and logs messages as Qt warnings.
 */
#include "platform/system/Guard.h"

#include <QtGlobal>

#include <exception>

void RunGuarded(const TErrorReport &Report, const std::function<void()> &Handler)
{
  try {
    Handler();
  } catch (const std::exception &error) {
    Report(QString::fromLocal8Bit(error.what()));
  }
}

void WarnOfError(const QString &Message)
{
  // The "%s" format keeps a percent sign in Message from being read as a directive.
  qWarning("%s", qPrintable(Message));
}
