#pragma once

#include "platform/spell/SpellSequence.h"
#include "platform/system/Guard.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QTextEdit;

// The spelling dialog of a checking run: the text with the unknown word marked, the
// suggestions and a "Change to" box, and the buttons that decide. One dialog serves the whole
// run; each word is asked modally. Its handlers hand an escaped exception's message to the
// report it is made with.
class TSpellDialog : public QDialog, public TSpellAsker {
  Q_OBJECT

public:
  TSpellDialog(QWidget *parent, TErrorReport report);

  TSpellDecision Ask(const QString &text, qsizetype start, qsizetype length, const QStringList &suggestions) override;

private:
  QWidget *ButtonColumn();
  void Decide(TSpellAction action);
  void ShowContext(const QString &text, qsizetype start, qsizetype length);

  TErrorReport FReport;
  QTextEdit *FContext;
  QLineEdit *FChangeTo;
  QListWidget *FSuggestions;
  TSpellAction FAction = TSpellAction::Cancel;
};
