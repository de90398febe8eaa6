/*
 * Checks the spelling of question texts and answers one tab at a time, either for the selected
 * question or for every question in the list. SetupSpellChecker gives the checker its dictionary
 * folders and the per-user dictionary and learning files. RunSpellCheck wraps one TSpellSequence
 * around a caller's loop. It uses FSpellAsker when one is set and a new dialog otherwise, and it
 * marks the file modified if anything was corrected. CheckTabs passes each tab's text through
 * QEdit and the sequence, then writes the result back. Afterwards, SpellCheckQuestion and
 * SpellCheckAll restore the tab or row that was showing before.
 */
#include "editor/QEditMain.h"

#include "editor/QEditMainHelpers.h"
#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellDialog.h"
#include "platform/spell/SpellSequence.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/UserName.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"
#include "questionpane/QuestionPane.h"

#include <QDir>
#include <QListWidget>
#include <QStandardPaths>
#include <QTextEdit>

void TEditFrm::Tools1Click()
{
  // Left enabled while a question is open, so that the check can say why it does not run.
  Spellcheck1->setEnabled(QuestionCount() > 0);
  // Checking only the current question is always allowed; SpellCheckQuestion itself returns when
  // no row is selected.
  Spellcheck2->setEnabled(true);
}

void TEditFrm::SetupSpellChecker()
{
  // Two dictionary folders are passed, the shared data folder's one before the program folder's
  // one.
  const QString shared = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  // The British dictionary is Hunspell's en_GB.
  FSpellChecker->LoadDictionary({shared + "/Vorlen/Question editor/spell", ProgramDir() + "spell"}, "en_GB");
  const QString folder =
      QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + "/Vorlen/Question editor";
  // The documents folder is created first, so that the custom dictionary and learning file have a
  // folder to go in.
  QDir().mkpath(folder);
  // The user's name is passed through SafeFileName. An empty logon name gives the files "user.adu"
  // and "user_sp.adl".
  const QString user = folder + "/" + (LogonUserName().isEmpty() ? QString("user") : SafeFileName(LogonUserName()));
  FSpellChecker->SetCustomDictionary(user + ".adu");
  FSpellChecker->SetLearningFile(user + "_sp.adl");
}

// One checking run with one dialog; corrections mark the file changed.
bool TEditFrm::RunSpellCheck(const std::function<void(TSpellSequence &)> &check)
{
  // The dialog is owned here only when no asker was set, and it is destroyed when the run returns.
  std::unique_ptr<TSpellDialog> dialog;
  TSpellAsker *asker = FSpellAsker;
  if (!asker) {
    dialog = std::make_unique<TSpellDialog>(this, Commands().Report());
    asker = dialog.get();
  }
  TSpellSequence sequence(*FSpellChecker, *asker, [this](const QString &message) { Prompts().Error(message); });
  check(sequence);
  // Corrections already written into the questions are reflected by marking the file modified.
  if (sequence.Changed())
    MarkModified();
  return sequence.Changed();
}

void TEditFrm::CheckTabs(TSpellSequence &sequence, TMechQuestion &question)
{
  // A cancel stops the loop before the next tab, so the tabs after it keep their text unchecked.
  for (int tab = 0; tab < TabCount && !sequence.Cancelled(); ++tab) {
    SelectTab(tab);
    // The text goes through QEdit both before and after the check, so what SetTabText receives is
    // exactly what the edit box holds.
    QEdit->setPlainText(TabText(question, tab));
    QEdit->setPlainText(sequence.Check(QEdit->toPlainText()));
    SetTabText(question, tab, QEdit->toPlainText());
  }
}

void TEditFrm::SpellCheckQuestion()
{
  TMechQuestion *selected = Question(QListBox->currentRow());
  if (!selected)
    return;
  ShowPane(EditPane);
  // In edit or new mode, the work copy is checked instead of the stored question, so that the
  // stored one changes only when the edit is stored.
  const bool editing = FEditMode != BrowseMode;
  // What was typed into the tab on show is kept before the tabs are filled from the question.
  if (editing)
    StoreEdit();
  TMechQuestion &question = editing ? *FWorkQuestion : *selected;
  // The current tab is remembered because CheckTabs selects each of the six tabs in turn.
  const int tab = FCurrentTab;
  const bool changed = RunSpellCheck([&](TSpellSequence &sequence) { CheckTabs(sequence, question); });
  SelectTab(tab);
  ShowTabText(&question);
  // In browse mode a corrected question is stored directly, so the viewer is reloaded with its
  // 1-based number to show the change.
  if (changed && !editing)
    Viewer->LoadFromString(question.AsHTML(QListBox->currentRow() + 1));
}

void TEditFrm::SpellCheckAll()
{
  if (QuestionCount() == 0)
    return;
  // The current row is remembered, and SpellCheckAll selects it again once the run is over.
  const int selected = QListBox->currentRow();
  ShowPane(EditPane);
  RunSpellCheck([&](TSpellSequence &sequence) {
    // The question count is read afresh on each pass, and a cancel ends the run at the current
    // question.
    for (int i = 0; i < QuestionCount() && !sequence.Cancelled(); ++i) {
      SelectQuestion(i);
      CheckTabs(sequence, *Question(i));
    }
  });
  SelectQuestion(selected);
}

void TEditFrm::Spellcheck1Click()
{
  // The whole-list check runs only in browse mode; otherwise it is refused with a message.
  if (FEditMode != BrowseMode) {
    Prompts().Information("Please switch back to browse mode\r\nbefore checking spelling");
    return;
  }
  SpellCheckAll();
}

void TEditFrm::Spellcheck2Click()
{
  SpellCheckQuestion();
}
