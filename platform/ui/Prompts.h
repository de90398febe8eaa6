#pragma once

#include <QString>
#include <QStringList>

class QDialog;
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
// the window that asks, so that tests can answer them. Texts are shown as given; a lone CR is a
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

private:
  QWidget *FParent;
};
