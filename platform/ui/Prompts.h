#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

#include <optional>

class QDialog;
class QUrl;
class QWidget;

enum class TPromptAnswer { Yes, No, Cancel };

// What a file dialog is asked for. Filters are Qt's ("Questions (*.qz *.mcq)"), one a line.
struct TFileDialogRequest {
  QString Title;
  QString Folder;
  QString Filter;
  // Save dialogs only: the extension added to a name typed without one, without its dot.
  QString DefaultSuffix;
};

// Every message box, question and dialog of both programs goes through one of these, given to
// the window that asks, so that tests can answer them; so does an address handed to the
// desktop's browser, which tests must not start. Texts are shown as given; a lone CR is a
// line break.
class TPrompts {
public:
  virtual ~TPrompts() = default;

  virtual void Information(const QString &text) = 0;
  virtual void Error(const QString &text) = 0;
  // A box with OK and no icon.
  virtual void Plain(const QString &text) = 0;
  // Yes or No.
  virtual bool Confirm(const QString &text) = 0;
  // Yes, No or Cancel, with an information icon.
  virtual TPromptAnswer YesNoCancel(const QString &text) = 0;
  // The chosen path, or empty when cancelled. The open dialog accepts only existing files;
  // the save dialog does not ask about replacing a file (the caller knows the final name).
  virtual QString OpenFileName(const TFileDialogRequest &request) = 0;
  virtual QString SaveFileName(const TFileDialogRequest &request) = 0;
  // Shows a dialog of ours (print dialog, preview, user name...) modally and returns its result
  // (QDialog::Accepted or Rejected) once it is closed.
  virtual int ShowModal(QDialog &dialog) = 0;
  // The system's font and colour choosers, opened at current; the choice, or nothing when
  // cancelled.
  virtual std::optional<QFont> ChooseFont(const QFont &current) = 0;
  virtual std::optional<QColor> ChooseColour(const QColor &current) = 0;
  virtual void OpenUrl(const QUrl &address) = 0;
};

// The prompts as Qt's message boxes and file dialogs over a parent window.
class TMessagePrompts : public TPrompts {
public:
  explicit TMessagePrompts(QWidget *parent) : FParent(parent) {}

  void Information(const QString &text) override;
  void Error(const QString &text) override;
  void Plain(const QString &text) override;
  bool Confirm(const QString &text) override;
  TPromptAnswer YesNoCancel(const QString &text) override;
  QString OpenFileName(const TFileDialogRequest &request) override;
  QString SaveFileName(const TFileDialogRequest &request) override;
  int ShowModal(QDialog &dialog) override;
  std::optional<QFont> ChooseFont(const QFont &current) override;
  std::optional<QColor> ChooseColour(const QColor &current) override;
  void OpenUrl(const QUrl &address) override;

private:
  QWidget *FParent;
};
