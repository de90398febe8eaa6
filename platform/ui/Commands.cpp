/*
 * Wraps user commands so that their exceptions become error messages, either passed to a given
 * reporter or worded by a wording function and shown in a prompts error box. Both overloads end in
 * RunGuarded.
 */
#include "platform/ui/Commands.h"

#include "platform/system/Guard.h"
#include "platform/ui/Prompts.h"

namespace {

const char *const Publisher = "Vorlen";

}  // namespace

QString PlainErrorText(const QString &Message)
{
  return Message;
}

QString UnexpectedErrorText(const QString &Message)
{
  // The lines are joined with CR LF, which the message boxes turn into line breaks.
  return Message + "\r\nAn unexpected error has occured.\r\nIf the problem persists, please report it to\r\n" +
         Publisher;
}

void RunCommand(const std::function<void(const QString &Message)> &Report, const std::function<void()> &Command)
{
  RunGuarded(Report, Command);
}

void RunCommand(TPrompts &Prompts, TErrorWording Wording, const std::function<void()> &Command)
{
  TCommandRunner(Prompts, Wording).Run(Command);
}

// Prompts is captured by reference, so it must outlive this runner and every copy of it that Call
// and Slot place into connections.
TCommandRunner::TCommandRunner(TPrompts &Prompts, TErrorWording Wording)
    : FReport([&Prompts, Wording](const QString &message) { Prompts.Error(Wording(message)); })
{
}
