#include "platform/ui/Application.h"

#include <cstdio>

TApplication::TApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject *receiver, QEvent *event)
{
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception &error) {
    if (OnException)
      OnException(error);
    else
      std::fprintf(stderr, "%s\n", error.what());
  }
  return false;
}
