/*
 * Routes exceptions that escape Qt's event delivery, and messages passed to ReportError, to one
 * process-wide handler, and falls back to stderr when no handler is set.
 */
#include "platform/ui/Application.h"

#include <cstdio>
#include <stdexcept>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &error) {
    if (ApplicationErrorHandler())
      ApplicationErrorHandler()(error);
    else
      std::fprintf(stderr, "%s\n", error.what());
  }
  // An event whose handler threw counts as not handled.
  return false;
}

std::function<void(const std::exception &E)> &ApplicationErrorHandler()
{
  // A function-local static that exists from first use; it stays empty until a caller assigns it.
  static std::function<void(const std::exception &E)> handler;
  return handler;
}

void ReportError(const QString &Message)
{
  // The message is wrapped in a runtime_error so that the handler receives reports and escaped
  // exceptions through the same signature.
  const std::runtime_error error(Message.toLocal8Bit().toStdString());
  if (ApplicationErrorHandler())
    ApplicationErrorHandler()(error);
  else
    std::fprintf(stderr, "%s\n", error.what());
}
