#include "editor/QEditMain.h"

#include "editor/QEditMainHelpers.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QTextEdit>

namespace {

// The name a save really writes: the chosen name with its extension replaced by ".mcq".
QString McqName(const QString &chosen)
{
  const QFileInfo info(chosen);
  const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
  return QDir(info.path()).filePath(base + QStringLiteral(".mcq"));
}

}  // namespace

// A file named on the command line that is not there is reported, and the editor starts as
// without one. A start file that cannot be read is reported as Open reports it; the editor then
// starts with an empty untitled list.
void TEditFrm::OpenStartFile(const QString &startFile)
{
  ShowPicture(QString());
  // The full path, as the save prompts name it, whatever the working folder becomes.
  QString file = startFile.isEmpty() ? QString() : QFileInfo(startFile).absoluteFilePath();
  if (!file.isEmpty() && !QFileInfo::exists(file)) {
    Prompts().Information("File not found " + file);
    file.clear();
  }
  // The questions folder's start file is optional: one that is not a regular file counts as none.
  // A file named on the command line is read, so that the reader says what is wrong with it.
  if (file.isEmpty()) {
    file = ResolveDataPath(FQuestionsDir, "Test.qz");
    if (!QFileInfo(file).isFile())
      return;
  }
  if (ShowReadError([&] { LoadQuestionFile(file); }))
    SetFileName(file);
}

void TEditFrm::MarkModified()
{
  if (FFileState == Untitled)
    SetFileState(UntitledModified);
  else if (FFileState == Saved)
    SetFileState(SavedModified);
}

void TEditFrm::SetFileName(const QString &fileName)
{
  FFileName = fileName;
  UpdateCaption();
}

void TEditFrm::SetFileState(TFileState state)
{
  FFileState = state;
  UpdateCaption();
}

void TEditFrm::UpdateCaption()
{
  const bool modified = FFileState == UntitledModified || FFileState == SavedModified;
  setWindowTitle(FBaseCaption + (modified ? " - *" : " - ") + WithoutFolder(FFileName));
}

void TEditFrm::File1Click()
{
  const bool hasQuestions = QuestionCount() > 0;
  for (QAction *item : {Save1, SaveAs1})
    item->setEnabled(hasQuestions);
  // An import while a question is open would change the list under the edit.
  Import1->setEnabled(hasQuestions && FEditMode == BrowseMode);
  Questionfile1->setEnabled(AnyChecked());
  Print1->setEnabled(hasQuestions);
}

QString TEditFrm::QuestionFileFilter() const
{
  return "Question files (*.qz *.mcq);;Mechanisms questions (*.qz);;Ferrox questions (*.mcq)";
}

// Runs a read; an error, which names the file, is shown in an error box. True when the read
// succeeded.
bool TEditFrm::ShowReadError(const std::function<void()> &read)
{
  try {
    read();
    return true;
  } catch (const EBadFile &error) {
    Prompts().Error(QString::fromUtf8(error.what()));
  } catch (const EFileReadError &error) {
    Prompts().Error(QString::fromUtf8(error.what()));
  }
  return false;
}

void TEditFrm::New1Click()
{
  if (!ConfirmDiscard())
    return;
  ClearQuestions();
  SetAnswerChoice(TMechQuestion::NoCorrectAnswer);
  QEdit->clear();
  SetEditMode(BrowseMode);
  SetFileName(QString());
  SetFileState(Untitled);
  FWorkQuestion->Picture.clear();
  ShowPicture(QString());
  ShowSelectedQuestion();
}

void TEditFrm::Open1Click()
{
  if (!ConfirmDiscard())
    return;
  const QString chosen = Prompts().OpenFileName({"Open a question file", FQuestionsDir, QuestionFileFilter(), {}});
  if (chosen.isEmpty())
    return;
  if (!ShowReadError([&] { LoadQuestionFile(chosen); }))
    return;
  SetFileName(chosen);
  SetEditMode(BrowseMode);
  if (QuestionCount() > 0)
    SelectQuestion(0);
  else
    ShowSelectedQuestion();
}

void TEditFrm::Import1Click()
{
  if (FEditMode != BrowseMode)
    return;
  const QString chosen = Prompts().OpenFileName({"Open a question file", FQuestionsDir, QuestionFileFilter(), {}});
  if (chosen.isEmpty() || !ShowReadError([&] { ImportQuestionFile(chosen); }))
    return;
  if (QuestionCount() > 0)
    SelectQuestion(0);
}

bool TEditFrm::Save1Click()
{
  if (FFileState == Saved || FFileState == SavedModified)
    return WriteListTo(FFileName);
  return SaveAs1Click();
}

bool TEditFrm::SaveAs1Click()
{
  const QString target = AskSaveName("Ferrox questions (*.mcq)");
  if (target.isEmpty() || !WriteListTo(target))
    return false;
  SetFileName(target);
  return true;
}

void TEditFrm::Questionfile1Click()
{
  const QString target = AskSaveName("ferrox questions (*.mcq)");
  if (target.isEmpty())
    return;
  try {
    ExportCheckedQuestions(target);
  } catch (const EWriteError &error) {
    Prompts().Error("Cannot create file \"" + target + "\". " + QString::fromUtf8(error.what()));
  }
}

// The ".mcq" name to write, asking about replacing that very file; empty when cancelled.
QString TEditFrm::AskSaveName(const QString &filter)
{
  const QString chosen = Prompts().SaveFileName({"Save question file as", FQuestionsDir, filter, "mcq"});
  if (chosen.isEmpty())
    return {};
  const QString target = McqName(chosen);
  if (QFileInfo::exists(target) && !Prompts().Confirm(target + " already exists.\rDo you want to replace it?"))
    return {};
  return target;
}

bool TEditFrm::WriteListTo(const QString &fileName)
{
  try {
    SaveQuestionFile(fileName);
    return true;
  } catch (const EWriteError &error) {
    Prompts().Error("Cannot create file \"" + fileName + "\". " + QString::fromUtf8(error.what()));
  }
  return false;
}

std::vector<const TMechQuestion *> TEditFrm::Questions(bool checkedOnly) const
{
  std::vector<const TMechQuestion *> result;
  for (int i = 0; i < QuestionCount(); ++i) {
    if (!checkedOnly || QListBox->item(i)->checkState() == Qt::Checked)
      result.push_back(Question(i));
  }
  return result;
}

void TEditFrm::SaveQuestionFile(const QString &fileName)
{
  WriteQuestionFile(fileName, Questions(false));
  SetFileState(Saved);
}

void TEditFrm::ExportCheckedQuestions(const QString &fileName)
{
  WriteQuestionFile(fileName, Questions(true));
}

void TEditFrm::LoadQuestionFile(const QString &fileName)
{
  TQuestionList questions = ReadQuestionFile(fileName, TBadFileWording::Editor);
  ClearQuestions();
  for (auto &question : questions)
    AppendQuestion(std::move(question), ListName(QuestionCount() + 1));
  SetFileState(Saved);
}

void TEditFrm::ImportQuestionFile(const QString &fileName)
{
  TQuestionList questions = ReadQuestionFile(fileName, TBadFileWording::Editor);
  UncheckAll();
  for (auto &question : questions)
    AppendQuestion(std::move(question), ListName(QuestionCount() + 1));
  MarkModified();
}

bool TEditFrm::SaveForPrompt()
{
  // A question without its correct answer could never be answered right in a test.
  if (FEditMode != BrowseMode && !StoreChecked())
    return false;
  return FFileState == UntitledModified ? SaveAs1Click() : Save1Click();
}

bool TEditFrm::ConfirmDiscard()
{
  if (FFileState == Untitled || FFileState == Saved)
    return true;
  return AnswerSavePrompt(FFileName + " has changed.\rDo you want to save the changes?");
}

bool TEditFrm::ConfirmExit()
{
  if (FFileState == Untitled || FFileState == Saved)
    return Prompts().Confirm("Close program?");
  return AnswerSavePrompt(FFileName + " has changed.\rDo you want to save the changes before closing?");
}

// Yes saves, and goes on only when the list was written; No goes on without saving.
bool TEditFrm::AnswerSavePrompt(const QString &text)
{
  const TPromptAnswer answer = Prompts().YesNoCancel(text);
  if (answer == TPromptAnswer::Yes)
    return SaveForPrompt();
  return answer == TPromptAnswer::No;
}

// An error while asking keeps the window open: the questions may not have been saved.
void TEditFrm::closeEvent(QCloseEvent *event)
{
  bool canClose = false;
  Commands().Run([&] { canClose = ConfirmExit(); });
  event->setAccepted(canClose);
}
