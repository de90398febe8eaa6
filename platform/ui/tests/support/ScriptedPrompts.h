#pragma once

#include "platform/ui/Prompts.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>

// Answers prompts from a script and records what was shown, for tests. A box without a
// scripted answer gets No (Cancel for three buttons); a file dialog without one is cancelled,
// a modal dialog is rejected unless Modal answers it, and so are the font and colour choosers
// unless Font and Colour do.
class TScriptedPrompts : public TPrompts {
public:
  // Every text shown, in order; file dialogs are recorded as their title.
  QStringList Shown;
  std::deque<TPromptAnswer> Answers;
  std::deque<QString> FileNames;
  // The last file dialog's request.
  TFileDialogRequest LastRequest;
  // Answers a modal dialog: may fill it in, and returns its result.
  std::function<int(QDialog &dialog)> Modal;
  std::function<std::optional<QFont>(const QFont &current)> Font;
  std::function<std::optional<QColor>(const QColor &current)> Colour;
  // The addresses handed to the browser, in order.
  QList<QUrl> Opened;

  void Information(const QString &text) override { Shown << text; }
  void Error(const QString &text) override { Shown << text; }
  void Plain(const QString &text) override { Shown << text; }
  bool Confirm(const QString &text) override;
  TPromptAnswer YesNoCancel(const QString &text) override;
  QString OpenFileName(const TFileDialogRequest &request) override { return NextFileName(request); }
  QString SaveFileName(const TFileDialogRequest &request) override { return NextFileName(request); }
  int ShowModal(QDialog &dialog) override;
  std::optional<QFont> ChooseFont(const QFont &current) override;
  std::optional<QColor> ChooseColour(const QColor &current) override;
  void OpenUrl(const QUrl &address) override { Opened << address; }

private:
  TPromptAnswer NextAnswer(TPromptAnswer fallback);
  QString NextFileName(const TFileDialogRequest &request);
};
