/*
 * Collectors form a stack through each one's FOuter, with CurrentCollector as its top.
 * ReportDrawError adds each distinct message to the innermost live collector, or writes it to the
 * log when no collector exists.
 */
#include "drawing/DrawErrors.h"

#include <QDebug>

namespace {

TDrawErrorCollector *CurrentCollector = nullptr;

}  // namespace

TDrawErrorCollector::TDrawErrorCollector() : FOuter(CurrentCollector)
{
  CurrentCollector = this;
}

TDrawErrorCollector::~TDrawErrorCollector()
{
  // This restores the enclosing collector, so collectors must be destroyed in the reverse order of
  // their construction.
  CurrentCollector = FOuter;
}

void ReportDrawError(const QString &message)
{
  if (!CurrentCollector) {
    qWarning().noquote() << "drawing:" << message;
    return;
  }
  if (!CurrentCollector->FMessages.contains(message))
    CurrentCollector->FMessages.append(message);
}
