/*
 * Each queue is consumed front first, one entry per prompt, so answers are scripted in the order
 * the code under test asks.
 */
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QDialog>

bool TScriptedPrompts::Confirm(const QString &text)
{
  Shown << text;
  // Only a scripted Yes confirms; No and Cancel both give false.
  return NextAnswer(TPromptAnswer::No) == TPromptAnswer::Yes;
}

TPromptAnswer TScriptedPrompts::YesNoCancel(const QString &text)
{
  Shown << text;
  return NextAnswer(TPromptAnswer::Cancel);
}

TPromptAnswer TScriptedPrompts::NextAnswer(TPromptAnswer fallback)
{
  if (Answers.empty())
    return fallback;
  const TPromptAnswer answer = Answers.front();
  Answers.pop_front();
  return answer;
}

QString TScriptedPrompts::NextFileName(const TFileDialogRequest &request)
{
  Shown << request.Title;
  // Kept even when no name is scripted, so a test can inspect a cancelled dialog's request.
  LastRequest = request;
  if (FileNames.empty())
    return {};
  QString name = FileNames.front();
  FileNames.pop_front();
  return name;
}

int TScriptedPrompts::ShowModal(QDialog &dialog)
{
  // Without Modal, code that needs the dialog accepted sees it rejected.
  return Modal ? Modal(dialog) : int(QDialog::Rejected);
}

std::optional<QFont> TScriptedPrompts::ChooseFont(const QFont &current)
{
  return Font ? Font(current) : std::nullopt;
}

std::optional<QColor> TScriptedPrompts::ChooseColour(const QColor &current)
{
  return Colour ? Colour(current) : std::nullopt;
}
