#pragma once

#include <QApplication>

#include <exception>
#include <functional>

// The application object of our programs. An exception that leaves an event handler is given
// to OnException instead of ending the program; without a handler it is shown as it comes, on
// the error stream, and the program goes on as well.
class TApplication : public QApplication {
  Q_OBJECT

public:
  TApplication(int &argc, char **argv);

  std::function<void(const std::exception &E)> OnException;

  bool notify(QObject *receiver, QEvent *event) override;
};
