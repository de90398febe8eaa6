#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object of our programs. An exception that leaves an event handler goes to
// the application's error handler instead of ending the program, and the program goes on.
class TApplication : public QApplication {
  Q_OBJECT

public:
  TApplication(int &argc, char **argv);

  bool notify(QObject *receiver, QEvent *event) override;
};

// Where errors that reach the application go: exceptions that leave an event handler and the
// messages given to ReportError. Without a handler they are written to the error stream.
std::function<void(const std::exception &E)> &ApplicationErrorHandler();
void ReportError(const QString &Message);
