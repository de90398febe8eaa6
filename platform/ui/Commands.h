#pragma once

#include <QString>

#include <functional>

class TPrompts;

// How the error box words an exception that escaped a command.
using TErrorWording = QString (*)(const QString &Message);

// The exception's message as it stands.
QString PlainErrorText(const QString &Message);
// The exception's message, then that an unexpected error has occurred and whom to tell when it
// persists.
QString UnexpectedErrorText(const QString &Message);

// Runs a command the user gave (a menu item, a toolbar button, a key). An exception that escapes
// it is shown in Prompts' error box, worded by Wording, and the program goes on: Qt's signal
// and event dispatch must never see an exception.
void RunCommand(TPrompts &Prompts, TErrorWording Wording, const std::function<void()> &Command);
// The same with the escaped exception's message handed to Report.
void RunCommand(const std::function<void(const QString &Message)> &Report, const std::function<void()> &Command);

// Runs a window's commands, each escaped exception's message handed to its reporter.
class TCommandRunner {
public:
  using TReport = std::function<void(const QString &Message)>;

  explicit TCommandRunner(TReport Report) : FReport(std::move(Report)) {}
  // Shows the message in Prompts' error box, worded by Wording.
  TCommandRunner(TPrompts &Prompts, TErrorWording Wording);

  void Run(const std::function<void()> &Command) const { RunCommand(FReport, Command); }
  // Where the escaped exceptions' messages go, for a lower layer's own guard.
  const TReport &Report() const { return FReport; }

  // A functor for connect that runs Command with the signal's arguments it takes (Args).
  template <class... Args, class F> auto Call(F Command) const
  {
    return [runner = *this, Command = std::move(Command)](Args... args) { runner.Run([&] { Command(args...); }); };
  }
  // A functor for connect that runs Target's Member with the signal's arguments it takes.
  template <class Object, class Base, class R, class... Args>
  auto Slot(Object *Target, R (Base::*Member)(Args...)) const
  {
    return [runner = *this, Target, Member](Args... args) { runner.Run([&] { (Target->*Member)(args...); }); };
  }

private:
  TReport FReport;
};
