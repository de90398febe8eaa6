#include "platform/system/Guard.h"

#include <exception>

void RunGuarded(const TErrorReport &Report, const std::function<void()> &Handler)
{
  try {
    Handler();
  } catch (const std::exception &error) {
    Report(QString::fromLocal8Bit(error.what()));
  }
}
