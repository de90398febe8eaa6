#pragma once

#include <QString>
#include <QStringList>

// Painting never opens a message box: drawing errors are handed to the innermost collector alive,
// and whoever painted shows what it collected once the paint is over.
class TDrawErrorCollector {
public:
  TDrawErrorCollector();
  ~TDrawErrorCollector();
  TDrawErrorCollector(const TDrawErrorCollector &) = delete;
  TDrawErrorCollector &operator=(const TDrawErrorCollector &) = delete;

  // Each distinct message once, in the order first reported.
  const QStringList &Messages() const { return FMessages; }

private:
  friend void ReportDrawError(const QString &message);
  TDrawErrorCollector *FOuter;
  QStringList FMessages;
};

// Without a collector the message goes to the log.
void ReportDrawError(const QString &message);
