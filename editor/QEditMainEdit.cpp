/*
 * Implements the window's editing side: the question list, the edit panel, its tabs, the
 * correct-answer buttons and the picture. Each list item owns its question. Edits go into
 * FWorkQuestion, a separate copy, and only Update copies it into a new item (NewMode) or back into
 * FEditTarget (EditingMode). Text typed on a tab reaches the work question only through StoreEdit,
 * which runs on a tab change and before each store. SetEditMode refreshes the enabled controls on
 * every call, and list changes end in MarkModified.
 */
#include "editor/QEditMain.h"

#include "editor/PictureBox.h"
#include "editor/QEditMainHelpers.h"
#include "platform/html/PictureFile.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"
#include "platform/ui/Prompts.h"
#include "questionpane/QuestionPane.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QTextEdit>

namespace {

// Each item of the list owns its question, so that names and questions move together.
class TQuestionItem : public QListWidgetItem {
public:
  // Items start unchecked, so a new, loaded or imported question stays out of the export and the
  // checked printout until it is ticked.
  TQuestionItem(std::unique_ptr<TMechQuestion> question, const QString &name)
      : QListWidgetItem(name), Question(std::move(question))
  {
    setFlags(flags() | Qt::ItemIsUserCheckable);
    setCheckState(Qt::Unchecked);
  }

  std::unique_ptr<TMechQuestion> Question;
};

TQuestionItem *ItemOf(QListWidgetItem *item)
{
  // The cast holds because items enter the list through AppendQuestion, and a move reinserts the
  // same item.
  return static_cast<TQuestionItem *>(item);
}

// The edit shows "\n" line breaks; files may hold CR LF.
QString EditText(const QString &stored)
{
  // Works on a copy: "a\r\nb" becomes "a\nb", while a lone CR is left as it is.
  return QString(stored).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString CanonicalOrAbsolute(const QString &path)
{
  const QFileInfo info(path);
  // A canonical path is empty for a missing file, so the absolute path stands in then; a canonical
  // path lets a chosen picture already in the images folder be recognised as the target.
  return info.exists() ? info.canonicalFilePath() : info.absoluteFilePath();
}

}  // namespace

QString ListName(int number)
{
  // Numbers are 1-based and are not redone after a move or delete until Renumber runs, so names
  // can fall out of order.
  return QStringLiteral("Question ") + QString::number(number);
}

QString LetterOf(int index)
{
  // Index 0 gives "A" and 2 gives "C"; the index is not range-checked.
  return QString(QChar(u'A' + index));
}

QString TabText(const TMechQuestion &question, int tab)
{
  // Tab 0 is the question text and tab n is answer n-1, so tab 2 shows answer index 1 (B).
  return EditText(tab == 0 ? question.Text : question.GetAnswer(tab - 1));
}

void SetTabText(TMechQuestion &question, int tab, const QString &text)
{
  if (tab == 0) {
    question.Text = text;
    return;
  }
  // Typing into an answer tab past the stored answers first pads the answers with empty strings up
  // to DefaultAnswerCount; empty text for a missing answer pads nothing.
  if (tab - 1 >= question.Answers.size() && !text.isEmpty()) {
    while (question.Answers.size() < TMechQuestion::DefaultAnswerCount)
      question.Answers.append(QString());
  }
  question.SetAnswer(tab - 1, text);
}

QString WithoutFolder(const QString &path)
{
  return QFileInfo(path).fileName();
}

int TEditFrm::QuestionCount() const
{
  return QListBox->count();
}

TMechQuestion *TEditFrm::Question(int index) const
{
  QListWidgetItem *item = QListBox->item(index);
  // Null also for row -1, the current row when nothing is selected.
  return item ? ItemOf(item)->Question.get() : nullptr;
}

QString TEditFrm::QuestionName(int index) const
{
  QListWidgetItem *item = QListBox->item(index);
  return item ? item->text() : QString();
}

// Only keys that change text start an edit; arrows, Ctrl+C and the like only look.
bool TEditFrm::TextKeyStartsEdit(const QKeyEvent *key)
{
  if (key->matches(QKeySequence::Paste) || key->matches(QKeySequence::Cut))
    return true;
  switch (key->key()) {
  case Qt::Key_Backspace:
  case Qt::Key_Delete:
  case Qt::Key_Return:
  case Qt::Key_Enter:
    return true;
  default:
    break;
  }
  // Shift alone still counts, so "A" starts an edit while Ctrl+A does not.
  const Qt::KeyboardModifiers command = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  return command == Qt::NoModifier && !key->text().isEmpty() && key->text()[0].isPrint();
}

bool TEditFrm::QEditKeyDown(QKeyEvent *key)
{
  if (FEditMode == BrowseMode) {
    if (TextKeyStartsEdit(key)) {
      // An empty list starts a new question, otherwise the selected one is edited; with nothing
      // selected the key starts nothing. False leaves the key unconsumed here.
      if (QuestionCount() == 0)
        StartNewQuestion();
      else if (QListBox->currentRow() >= 0)
        StartEditQuestion();
    }
    return false;
  }
  // Ctrl+Right on the last tab or Ctrl+Left on tab 0 does nothing.
  const bool next = key->key() == Qt::Key_Right && FCurrentTab < TabCount - 1;
  const bool previous = key->key() == Qt::Key_Left && FCurrentTab > 0;
  if (key->modifiers() == Qt::ControlModifier && (next || previous)) {
    QTab->setCurrentIndex(FCurrentTab + (next ? 1 : -1));
    return true;
  }
  return false;
}

void TEditFrm::SetEditStatus()
{
  QObject *button = sender();
  // One slot serves four buttons, picked by sender(); each acts only in the mode it belongs to.
  if (button == NewBtn && FEditMode == BrowseMode)
    StartNewQuestion();
  else if (button == EditBtn && FEditMode == BrowseMode)
    StartEditQuestion();
  else if (button == UpdateBtn && FEditMode != BrowseMode)
    StoreChecked();
  else if (button == CancelBtn && FEditMode != BrowseMode) {
    // Cancel discards the work question's changes by showing the listed question again.
    SetEditMode(BrowseMode);
    ShowSelectedQuestion();
  }
}

void TEditFrm::StartNewQuestion()
{
  ShowPane(EditPane);
  FWorkQuestion = std::make_unique<TMechQuestion>();
  // A null target makes the store append instead of overwrite.
  FEditTarget = nullptr;
  // SelectTab blocks the tab bar's signals, so the old text in the edit is not stored into the
  // fresh question.
  SelectTab(0);
  QEdit->clear();
  ShowPicture(QString());
  SetAnswerChoice(TMechQuestion::NoCorrectAnswer);
  SetEditMode(NewMode);
  MarkModified();
  QEdit->setFocus();
}

void TEditFrm::StartEditQuestion()
{
  TMechQuestion *selected = Question(QListBox->currentRow());
  if (!selected)
    return;
  ShowPane(EditPane);
  // QEdit keeps the text it already shows for the current tab; changes go into this copy until
  // Update.
  FWorkQuestion->Assign(selected);
  FEditTarget = selected;
  SetEditMode(EditingMode);
  MarkModified();
}

bool TEditFrm::StoreChecked()
{
  // checkedId gives -1 when no answer button is checked.
  if (AnswerChoice() < 0) {
    Prompts().Information(NoCorrectAnswerText);
    return false;
  }
  StorePendingEdit();
  return true;
}

void TEditFrm::StorePendingEdit()
{
  if (FEditMode == NewMode)
    StoreNewQuestion();
  else if (FEditMode == EditingMode)
    StoreEditedQuestion();
}

// A store marks the list changed even though the edit already did: a Save while the question
// was open has set the state back to saved, and the stored question is not in that file.
void TEditFrm::StoreNewQuestion()
{
  // Only the current tab needs storing here; the other tabs were stored as they were left.
  StoreEdit();
  FWorkQuestion->CorrectAnswer = AnswerChoice();
  auto question = std::make_unique<TMechQuestion>();
  question->Assign(FWorkQuestion.get());
  // Named after the count: with two questions listed the new one is "Question 3".
  AppendQuestion(std::move(question), ListName(QuestionCount() + 1));
  SetEditMode(BrowseMode);
  QListBox->setCurrentRow(QuestionCount() - 1);
  MarkModified();
  AutoSave();
  ShowSelectedQuestion();
}

void TEditFrm::StoreEditedQuestion()
{
  StoreEdit();
  FWorkQuestion->CorrectAnswer = AnswerChoice();
  SetEditMode(BrowseMode);
  for (int i = 0; i < QuestionCount(); ++i) {
    // Matched by pointer; if the target is no longer in the list, nothing is stored and the edit
    // is dropped.
    if (Question(i) == FEditTarget) {
      FEditTarget->Assign(FWorkQuestion.get());
      QListBox->setCurrentRow(i);
      MarkModified();
      AutoSave();
    }
  }
  FEditTarget = nullptr;
  ShowSelectedQuestion();
}

void TEditFrm::AutoSave()
{
  // An untitled list is never auto-saved; it needs a name from a save or an open first.
  if (Autosave1->isChecked() && FFileState == SavedModified)
    WriteListTo(FFileName);
}

void TEditFrm::SetEditMode(TEditMode mode)
{
  FEditMode = mode;
  UpdateControls();
}

void TEditFrm::UpdateControls()
{
  const bool browsing = FEditMode == BrowseMode;
  // While a question is open the list and its buttons are disabled, so the list cannot change
  // under the edit.
  for (QAction *action : {NewBtn, HTMLBtn, UpBtn, DownBtn, DeleteBtn})
    action->setEnabled(browsing);
  QListBox->setEnabled(browsing);
  EditBtn->setEnabled(browsing && QListBox->currentRow() >= 0);
  for (QAction *action : {UpdateBtn, CancelBtn, AddPicBtn, ClearPicBtn})
    action->setEnabled(!browsing);
  AnswerRG->setEnabled(!browsing);
  QEdit->setReadOnly(browsing);
  if (browsing)
    UpdateListButtons();
  UpdateStatusLabel();
}

void TEditFrm::UpdateStatusLabel()
{
  if (QuestionCount() == 0)
    EditLabel->clear();
  else if (FEditMode == NewMode)
    EditLabel->setText("New question");
  else if (FEditMode == EditingMode)
    EditLabel->setText("Editing question " + QString::number(QListBox->currentRow() + 1));
  else
    EditLabel->setText(HTMLBtn->isChecked() ? "Preview" : "Browse");
}

void TEditFrm::UpdateListButtons()
{
  if (FEditMode != BrowseMode)
    return;
  const int row = QListBox->currentRow();
  UpBtn->setEnabled(row > 0);
  DownBtn->setEnabled(row >= 0 && row < QuestionCount() - 1);
  DeleteBtn->setEnabled(row >= 0);
  EditBtn->setEnabled(row >= 0);
}

void TEditFrm::ShowSelectedQuestion()
{
  const int row = QListBox->currentRow();
  // Row -1 finds no question and clears the panel; the label then reads "Question 0 of N".
  if (const TMechQuestion *question = Question(row)) {
    SelectTab(0);
    QEdit->setPlainText(EditText(question->Text));
    SetAnswerChoice(question->CorrectAnswer);
    ShowPicture(question->Picture);
    Viewer->LoadFromString(question->AsHTML(row + 1));
  } else {
    QEdit->clear();
    SetAnswerChoice(TMechQuestion::NoCorrectAnswer);
    Viewer->clear();
  }
  Qlabel->setText(QString("Question %1 of %2").arg(row + 1).arg(QuestionCount()));
  UpdateStatusLabel();
}

void TEditFrm::QlistboxClick()
{
  ShowSelectedQuestion();
  UpdateListButtons();
}

void TEditFrm::SelectQuestion(int index)
{
  QListBox->setCurrentRow(index);
  QlistboxClick();
}

void TEditFrm::ShowPane(int pane)
{
  RightArea->setCurrentIndex(pane);
  // The button's checked state follows the pane, so its toggle always points to the other page.
  HTMLBtn->setChecked(pane == PreviewPane);
  HTMLBtn->setToolTip(pane == PreviewPane ? "Return to edit page" : "Preview question as HTML");
  HTMLBtn->setStatusTip(HTMLBtn->toolTip());
  UpdateStatusLabel();
}

void TEditFrm::HTMLBtnClick()
{
  // The preview can be toggled only while browsing.
  if (FEditMode != BrowseMode)
    return;
  ShowPane(HTMLBtn->isChecked() ? PreviewPane : EditPane);
}

void TEditFrm::ViewerHotSpotClick(const QString &src, bool &handled)
{
  // Handled stops the viewer from following the link; with answer 1 chosen the message ends
  // "Correct answer set as B".
  handled = true;
  const int choice = AnswerChoice();
  Prompts().Information(
      "Answer " + src + " selected\r\n" +
      (choice < 0 ? QString("Correct answer not set.") : "Correct answer set as " + LetterOf(choice)));
}

void TEditFrm::SelectTab(int index)
{
  // Blocking keeps QTabChange from storing or reloading text during a tab change made by the code.
  const QSignalBlocker blocker(QTab);
  QTab->setCurrentIndex(index);
  FCurrentTab = index;
}

// A tab change stores the tab being left (while editing), then shows the new tab's text.
void TEditFrm::QTabChange(int index)
{
  // Stores before FCurrentTab moves on, since StoreEdit writes to the tab FCurrentTab names.
  if (FEditMode != BrowseMode)
    StoreEdit();
  FCurrentTab = index;
  ShowTabText(FEditMode != BrowseMode ? FWorkQuestion.get() : Question(QListBox->currentRow()));
}

void TEditFrm::ShowTabText(const TMechQuestion *question)
{
  if (question)
    QEdit->setPlainText(TabText(*question, FCurrentTab));
}

void TEditFrm::StoreEdit()
{
  SetTabText(*FWorkQuestion, FCurrentTab, QEdit->toPlainText());
}

void TEditFrm::SetAnswerChoice(int32_t answer)
{
  // No button exists for NoCorrectAnswer, so that value unchecks them all.
  if (QAbstractButton *button = AnswerGroup->button(answer)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group will not uncheck its checked button, so exclusivity is off while clearing.
  AnswerGroup->setExclusive(false);
  for (QAbstractButton *button : AnswerGroup->buttons())
    button->setChecked(false);
  AnswerGroup->setExclusive(true);
}

int TEditFrm::AnswerChoice() const
{
  return AnswerGroup->checkedId();
}

void TEditFrm::ShowPicture(const QString &name)
{
  const QString file = ResolveDataFile(FImagesDir, name);
  // No read is tried for an empty name or a file that ResolveDataFile could not place.
  const QImage picture = name.isEmpty() || file.isEmpty() ? QImage() : ReadPictureFile(file);
  QPic->SetPicture(picture);
  // The name is kept only when the picture loaded.
  FPictureName = picture.isNull() ? QString() : name;
  if (!picture.isNull()) {
    PicFileLabel->setText("Filename: " + name);
    PicSizeLabel->setText(QString("Size: %1 x %2").arg(picture.width()).arg(picture.height()));
    return;
  }
  // The path looked at: a name's folders are dropped, the file is only ever sought in the images folder.
  const QString tried = file.isEmpty() ? FImagesDir : file;
  PicFileLabel->setText(name.isEmpty() ? QString("Filename:") : "File not found " + tried);
  PicSizeLabel->setText("Size:");
}

void TEditFrm::AddPicBtnClick()
{
  if (FEditMode == BrowseMode)
    return;
  // The dialog opens in the images folder even before the first picture is copied there; given
  // a folder that is not there it would put the folder's name in its file-name box.
  if (FPictureDir == FImagesDir)
    QDir().mkpath(FImagesDir);
  const QString chosen = Prompts().OpenFileName(
      {"Add a picture from file",
       FPictureDir,
       "All (*.png *.jpg *.jpeg *.bmp);;Portable Network Graphics (*.png);;JPEG Image File (*.jpg);;"
       "JPEG Image File (*.jpeg);;Bitmaps (*.bmp)",
       {}});
  if (chosen.isEmpty())
    return;
  QByteArray bytes;
  try {
    // The read is capped at MaxPictureBytes; a failed read is reported and the edit keeps its
    // picture.
    bytes = ReadWholeFile(chosen, MaxPictureBytes);
  } catch (const EFileReadError &error) {
    Prompts().Error(QString::fromUtf8(error.what()));
    return;
  }
  // The same bytes are shown and copied, so the preview matches the stored file.
  const QImage picture = QImage::fromData(bytes);
  if (picture.isNull()) {
    Prompts().Error("Unable to load the picture " + chosen);
    return;
  }
  const QString name = WithoutFolder(chosen);
  // The next dialog opens where this picture was found.
  FPictureDir = QFileInfo(chosen).absolutePath();
  QPic->SetPicture(picture);
  FPictureName = name;
  PicFileLabel->setText("Filename:" + name);
  // Only the file name is stored; ShowPicture looks it up in the images folder.
  FWorkQuestion->Picture = name;
  if (!CopyPictureToImages(chosen, bytes, name))
    Prompts().Plain("Unable to copy file to images folder");
}

// Puts the chosen picture's bytes into the images folder unless it is already there; a file of the
// same name is replaced only on Yes, and stays as it was until the new one is whole. False when
// the copy failed.
bool TEditFrm::CopyPictureToImages(const QString &source, const QByteArray &bytes, const QString &name)
{
  const QString target = QDir(FImagesDir).filePath(name);
  // A picture already at the target needs no copy.
  if (CanonicalOrAbsolute(source) == CanonicalOrAbsolute(target))
    return true;
  // On No the existing file stays and true is returned, so no copy error is shown although the
  // question now names the older file.
  if (QFileInfo::exists(target) && !Prompts().Confirm("Replace " + target))
    return true;
  try {
    MakeFolders(FImagesDir);
    WriteFileAtomically(target, bytes);
  } catch (const EWriteError &) {
    return false;
  }
  return true;
}

void TEditFrm::ClearPicBtnClick()
{
  if (FEditMode == BrowseMode)
    return;
  // Only the work question loses its picture; the listed question keeps it until Update.
  FWorkQuestion->Picture.clear();
  ShowPicture(QString());
}

void TEditFrm::AppendQuestion(std::unique_ptr<TMechQuestion> question, const QString &name)
{
  // The list takes the item, and the item owns the question.
  QListBox->addItem(new TQuestionItem(std::move(question), name));
}

void TEditFrm::DeleteBtnClick()
{
  if (FEditMode == BrowseMode)
    DeleteSelectedQuestion();
}

void TEditFrm::DeleteSelectedQuestion()
{
  const int row = QListBox->currentRow();
  if (row < 0 || !Prompts().Confirm("Delete selected question?"))
    return;
  // Deleting the taken item also frees its question.
  delete QListBox->takeItem(row);
  // After the last question nothing is selected, not the one before it.
  QListBox->setCurrentRow(row < QuestionCount() ? row : -1);
  QlistboxClick();
  MarkModified();
}

void TEditFrm::UpBtnClick()
{
  if (FEditMode == BrowseMode)
    MoveSelectedQuestion(sender() == DownBtn ? 1 : -1);
}

void TEditFrm::MoveSelectedQuestion(int step)
{
  const int row = QListBox->currentRow();
  const int target = row + step;
  // Row 0 moved up gives target -1 and nothing moves.
  if (row < 0 || target < 0 || target >= QuestionCount())
    return;
  // The item itself is moved, so its question and check mark travel with it.
  QListWidgetItem *item = QListBox->takeItem(row);
  QListBox->insertItem(target, item);
  QListBox->setCurrentRow(target);
  MarkModified();
  QlistboxClick();
}

void TEditFrm::Renumber1Click()
{
  for (int i = 0; i < QuestionCount(); ++i)
    QListBox->item(i)->setText(ListName(i + 1));
  MarkModified();
}

void TEditFrm::CheckAll1Click()
{
  CheckAll();
}

void TEditFrm::Clearchecks1Click()
{
  UncheckAll();
}

void TEditFrm::Questions1Click()
{
  // Runs as the menu opens. An empty list counts as all checked (0 == 0), so Check All is then
  // disabled.
  CheckAll1->setEnabled(!AllChecked());
  Clearchecks1->setEnabled(AnyChecked());
  Renumber1->setEnabled(QuestionCount() > 0);
}

void TEditFrm::CheckAll()
{
  for (int i = 0; i < QuestionCount(); ++i)
    QListBox->item(i)->setCheckState(Qt::Checked);
}

void TEditFrm::UncheckAll()
{
  for (int i = 0; i < QuestionCount(); ++i)
    QListBox->item(i)->setCheckState(Qt::Unchecked);
}

bool TEditFrm::AnyChecked() const
{
  return CheckedCount() > 0;
}

bool TEditFrm::AllChecked() const
{
  return CheckedCount() == QuestionCount();
}

int TEditFrm::CheckedCount() const
{
  int count = 0;
  for (int i = 0; i < QuestionCount(); ++i)
    count += QListBox->item(i)->checkState() == Qt::Checked ? 1 : 0;
  return count;
}

void TEditFrm::ClearQuestions()
{
  // Clearing deletes the items, and with them their questions.
  QListBox->clear();
}
