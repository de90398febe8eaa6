/*
 * Drives the question editor's main window through its widgets, as a user would, and checks the
 * form's state, its list of questions and the prompts it raises. Most tests use the EditorTest
 * fixture. Restart builds a fresh form, optionally loading a file made by WriteQuestions or
 * WriteQuestionFile. Click, TypeIntoEdit and ChooseAnswer act on controls, and the scripted
 * Prompts object supplies answers and file names while recording each message shown. The tests
 * cover the three edit modes, text typed into the tabs reaching the working question and reaching
 * the list only at Update, moves and deletes, and how pictures are copied into and looked up in
 * the Questions/Images folder under the program path.
 */
#include "editor/QEditMain.h"

#include "editor/PictureBox.h"
#include "editor/tests/support/EditorFixture.h"
#include "platform/system/ProgramFolder.h"
#include "questionpane/QuestionPane.h"
#include "questions/MechQuestions.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

TEST(QEditMainGuiTest, BaseCaptionComesFromTheCaptionFileWhenPresent)
{
  // The temporary folder starts empty, so the first title check sees the built-in caption with no
  // caption file present.
  QTemporaryDir dir;
  SetProgramDir(dir.path());
  EXPECT_EQ(TEditFrm::BaseCaption(), "Vorlen Question Editor");

  // The caption file is written before the form is built, because the form reads it when it is
  // constructed.
  QFile ini(dir.path() + "/ tinkw.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[qedit]\r\ncaption=School Questions\r\n");
  ini.close();
  TEditFrm form;
  // The caption is followed by " - " and nothing else, since no question file is loaded.
  EXPECT_EQ(form.windowTitle(), "School Questions - ");
  // Clears the program folder so later tests do not resolve paths against this temporary one.
  SetProgramDir({});
}

class EditModes : public EditorTest {};

TEST_F(EditModes, EachModeEnablesItsControls)
{
  // Says how a row's state is reached before the controls are read: which file is loaded, which
  // row is selected, and which button is clicked.
  enum TSetUp { EmptyBrowse, Browse, NothingSelected, Preview, NewQuestion, Editing };
  struct Row {
    const char *what;
    TSetUp setUp;
    // Expected EditMode() value: 0 for browsing and preview, 1 for a new question, 2 for editing
    // an existing one.
    uint8_t mode;
    // New, Edit, Update, Cancel, Preview, Up, Down, Delete, list, letters, add picture, clear
    // picture, edit writable
    bool enabled[13];
    // An empty list shows no status text even though it is browsing, which is why the first row
    // expects "".
    const char *label;
  } rows[] = {
      {"empty list", EmptyBrowse, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, ""},
      {"second of three selected", Browse, 0, {1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}, "Browse"},
      {"nothing selected", NothingSelected, 0, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0}, "Browse"},
      {"preview", Preview, 0, {1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0}, "Preview"},
      {"new question", NewQuestion, 1, {0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1}, "New question"},
      {"editing", Editing, 2, {0, 0, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1}, "Editing question 2"},
  };
  // Each row restarts the form so that no mode or selection left by the row before can colour its
  // result.
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    // An empty path leaves the list empty; the other rows load three questions whose names and
    // texts run "Question 1".."Question 3" and "Text 1".."Text 3".
    Restart(row.setUp == EmptyBrowse ? QString() : WriteQuestions("three.qz", 3));
    // Row 1 is the second of three, matching the "Editing question 2" label; -1 clears the
    // selection.
    Form->QListBox->setCurrentRow(row.setUp == NothingSelected ? -1 : 1);
    if (row.setUp == Preview)
      Click(Form->HTMLBtn);
    if (row.setUp == NewQuestion)
      Click(Form->NewBtn);
    if (row.setUp == Editing)
      Click(Form->EditBtn);
    EXPECT_EQ(Form->EditMode(), row.mode);
    // The order must match the column comment in Row; the last entry is inverted from isReadOnly
    // so that true means writable, like the other columns.
    const bool actual[13] = {Form->NewBtn->isEnabled(),    Form->EditBtn->isEnabled(),   Form->UpdateBtn->isEnabled(),
                             Form->CancelBtn->isEnabled(), Form->HTMLBtn->isEnabled(),   Form->UpBtn->isEnabled(),
                             Form->DownBtn->isEnabled(),   Form->DeleteBtn->isEnabled(), Form->QListBox->isEnabled(),
                             Form->AnswerRG->isEnabled(),  Form->AddPicBtn->isEnabled(), Form->ClearPicBtn->isEnabled(),
                             !Form->QEdit->isReadOnly()};
    // The column index in the message locates a failure, e.g. column 4 is the Preview button.
    for (int i = 0; i < 13; ++i)
      EXPECT_EQ(actual[i], row.enabled[i]) << "column " << i;
    EXPECT_EQ(Form->EditLabel->text(), row.label);
  }
}

TEST_F(EditModes, NewQuestionNeedsALetterThenJoinsTheList)
{
  // The fixture starts with an empty list, so this is the first question.
  Click(Form->NewBtn);
  EXPECT_EQ(Form->EditLabel->text(), "") << "an empty list shows no status";
  TypeIntoEdit("Which gear turns faster?");
  // Tab 0 holds the question text and tab n holds answer n, so tab 1 is the first answer.
  Form->QTab->setCurrentIndex(1);
  TypeIntoEdit("The small one");
  // Update with no correct letter chosen is refused with a message, and the form stays in new mode
  // with the typed text kept.
  Click(Form->UpdateBtn);
  EXPECT_EQ(Prompts.Shown, QStringList{"You have not set the correct answer"});
  EXPECT_EQ(Form->EditMode(), TEditFrm::NewMode);

  ChooseAnswer(2);
  Click(Form->UpdateBtn);
  ASSERT_EQ(Form->QuestionCount(), 1);
  EXPECT_EQ(Form->QuestionName(0), "Question 1");
  const TMechQuestion *stored = Form->Question(0);
  EXPECT_EQ(stored->Text, "Which gear turns faster?");
  // The stored question always has five answers; the ones never typed are empty strings.
  EXPECT_EQ(stored->Answers, QStringList({"The small one", "", "", "", ""}));
  EXPECT_EQ(stored->CorrectAnswer, 2);
  EXPECT_EQ(Form->QListBox->currentRow(), 0);
  EXPECT_EQ(Form->EditMode(), TEditFrm::BrowseMode);
  EXPECT_EQ(Form->EditLabel->text(), "Browse");
  // After Update the form returns to tab 0, so the edit box shows the question text again.
  EXPECT_EQ(Form->QTab->currentIndex(), 0);
  EXPECT_EQ(Form->QEdit->toPlainText(), "Which gear turns faster?");
  // No file was loaded, so the change marks an untitled document as modified.
  EXPECT_EQ(Form->FileState(), TEditFrm::UntitledModified);
  EXPECT_EQ(Form->Qlabel->text(), "Question 1 of 1");
}

TEST_F(EditModes, OnlyKeysThatChangeTextStartAnEditAndNothingSelectedStartsNone)
{
  Restart(WriteQuestions("three.qz", 3));
  Form->QListBox->setCurrentRow(1);
  Form->QEdit->setFocus();
  // Cursor movement and copy do not change the text, so neither starts an edit nor marks the file.
  QTest::keyClick(Form->QEdit, Qt::Key_Right);
  QTest::keyClick(Form->QEdit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(Form->EditMode(), TEditFrm::BrowseMode);
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved);

  TypeIntoEdit("!");
  EXPECT_EQ(Form->EditMode(), TEditFrm::EditingMode);
  // The cursor sits at the start of the text, so "!" lands before "Text 2".
  EXPECT_EQ(Form->QEdit->toPlainText(), "!Text 2") << "the key that starts the edit is typed";
  // Cancel restores the stored text, but the file stays marked modified because an edit was begun.
  Click(Form->CancelBtn);
  EXPECT_EQ(Form->Question(1)->Text, "Text 2");
  EXPECT_EQ(Form->FileState(), TEditFrm::SavedModified) << "the edit began";

  // With no question selected, neither typing nor the Edit button leaves browse mode.
  Form->QListBox->setCurrentRow(-1);
  TypeIntoEdit("x");
  Click(Form->EditBtn);
  EXPECT_EQ(Form->EditMode(), TEditFrm::BrowseMode);
}

TEST_F(EditModes, TabsStoreWhatWasTypedAndCtrlArrowsStepThroughThem)
{
  Restart(WriteQuestions("three.qz", 3));
  Form->QListBox->setCurrentRow(0);
  Click(Form->EditBtn);
  Form->QTab->setCurrentIndex(2);
  // The first question's second answer as written by WriteQuestions is "b"; End then moves past it
  // so "ig" makes "big".
  EXPECT_EQ(Form->QEdit->toPlainText(), "b");
  QTest::keyClick(Form->QEdit, Qt::Key_End);
  TypeIntoEdit("ig");
  // Ctrl+Right moves to the next tab and stores the typed text in the working question, which
  // GetAnswer(1) then reads back.
  QTest::keyClick(Form->QEdit, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Form->QTab->currentIndex(), 3);
  EXPECT_EQ(Form->QEdit->toPlainText(), "c");
  EXPECT_EQ(Form->WorkQuestion().GetAnswer(1), "big");
  // Tab 5 is the last and tab 0 the first; Ctrl+Right and Ctrl+Left stop there instead of
  // wrapping.
  Form->QTab->setCurrentIndex(5);
  QTest::keyClick(Form->QEdit, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(Form->QTab->currentIndex(), 5);
  Form->QTab->setCurrentIndex(0);
  QTest::keyClick(Form->QEdit, Qt::Key_Left, Qt::ControlModifier);
  EXPECT_EQ(Form->QTab->currentIndex(), 0);

  ChooseAnswer(1);
  // Only Update copies the working question, with its correct answer, into the list.
  Click(Form->UpdateBtn);
  EXPECT_EQ(Form->Question(0)->GetAnswer(1), "big");
  EXPECT_EQ(Form->Question(0)->CorrectAnswer, 1);
}

TEST_F(EditModes, AnswersTypedIntoTabsAShortRecordLacksAreKept)
{
  // A record with only three answers, so that tabs 4 and 5 start beyond its stored list.
  TMechQuestion three;
  three.Answers = QStringList({"one", "two", "three"});
  three.CorrectAnswer = 0;
  const TMechQuestion *list[] = {&three};
  WriteQuestionFile(ProgramPath("Questions/short.qz"), list);
  Restart(ProgramPath("Questions/short.qz"));
  Click(Form->EditBtn);
  Form->QTab->setCurrentIndex(5);
  TypeIntoEdit("five");
  Click(Form->UpdateBtn);
  // Typing into the fifth answer pads the missing fourth with an empty string.
  EXPECT_EQ(Form->Question(0)->Answers, QStringList({"one", "two", "three", "", "five"}));
}

TEST_F(EditModes, DeleteAndMovesKeepNamesWithTheirQuestions)
{
  Restart(WriteQuestions("five.qz", 5));
  Form->QListBox->setCurrentRow(0);
  // Up on the first row and Down on the last have no effect, which the unchanged Saved state
  // confirms.
  Click(Form->UpBtn);
  Form->QListBox->setCurrentRow(4);
  Click(Form->DownBtn);
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved) << "moves at the ends do nothing";

  Form->QListBox->setCurrentRow(1);
  Prompts.Answers = {TPromptAnswer::No};
  // Answering No to the confirmation leaves all five questions.
  Click(Form->DeleteBtn);
  EXPECT_EQ(Form->QuestionCount(), 5);
  Prompts.Answers = {TPromptAnswer::Yes};
  // Deleting row 1 removes "Question 2"; the others keep their names, and the selection stays on
  // row 1, now "Question 3".
  Click(Form->DeleteBtn);
  EXPECT_EQ(Prompts.Shown, QStringList({"Delete selected question?", "Delete selected question?"}));
  QStringList names;
  for (int i = 0; i < Form->QuestionCount(); ++i)
    names << Form->QuestionName(i);
  EXPECT_EQ(names, QStringList({"Question 1", "Question 3", "Question 4", "Question 5"}));
  EXPECT_EQ(Form->QListBox->currentRow(), 1);
  EXPECT_EQ(Form->QEdit->toPlainText(), "Text 3");
  EXPECT_EQ(Form->FileState(), TEditFrm::SavedModified);

  // Down moves the selected question one row with its name and text, and the selection follows it.
  Click(Form->DownBtn);
  EXPECT_EQ(Form->QuestionName(2), "Question 3");
  EXPECT_EQ(Form->Question(2)->Text, "Text 3");
  EXPECT_EQ(Form->QListBox->currentRow(), 2);
  // Renumbering names questions by position: row 1 (Text 4) becomes "Question 2", row 2 (Text 3)
  // stays "Question 3".
  Form->Renumber1->trigger();
  EXPECT_EQ(Form->QuestionName(2), "Question 3");
  EXPECT_EQ(Form->QuestionName(1), "Question 2");
  EXPECT_EQ(Form->Question(1)->Text, "Text 4");

  // Row 3 is the last; the Delete key in the list deletes too, even while the preview is shown.
  Form->QListBox->setCurrentRow(3);
  Click(Form->HTMLBtn);
  Prompts.Answers = {TPromptAnswer::Yes};
  QTest::keyClick(Form->QListBox, Qt::Key_Delete);
  EXPECT_EQ(Form->QuestionCount(), 3);
  // After the last row is deleted nothing is selected, so the edit box and preview are emptied and
  // Delete is disabled.
  EXPECT_EQ(Form->QListBox->currentRow(), -1) << "after the last question nothing is selected";
  EXPECT_TRUE(Form->QListBox->selectedItems().isEmpty());
  EXPECT_EQ(Form->QEdit->toPlainText(), "");
  EXPECT_TRUE(Form->Viewer->toPlainText().isEmpty());
  EXPECT_FALSE(Form->DeleteBtn->isEnabled());
}

TEST_F(EditModes, PicturesAreCopiedIntoTheImagesFolderAskingBeforeReplacing)
{
  // The source folder lies outside the images folder, so choosing from it means a copy.
  QDir(Dir.path()).mkpath("photos");
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::blue);
  // The blue picture is the one to add; the red one is already in the images folder.
  picture.save(ProgramPath("photos/Wheel.png"));
  picture.fill(Qt::red);
  picture.save(ProgramPath("Questions/Images/Old.png"));

  Click(Form->NewBtn);
  Prompts.FileNames = {ProgramPath("photos/Wheel.png")};
  Click(Form->AddPicBtn);
  EXPECT_EQ(Prompts.LastRequest.Title, "Add a picture from file");
  EXPECT_TRUE(QFile::exists(ProgramPath("Questions/Images/Wheel.png")));
  // Only the file name is stored in the question, not the source path.
  EXPECT_EQ(Form->WorkQuestion().Picture, "Wheel.png");
  EXPECT_EQ(Form->PicFileLabel->text(), "Filename:Wheel.png");
  // The dialog's folder is remembered as the source folder, so the next dialog opens there.
  EXPECT_EQ(Form->PictureDir(), ProgramPath("photos")) << "the folder keeps its letter case";

  // Again: the file is there, so the question is asked; No keeps the old file.
  picture.save(ProgramPath("photos/Wheel.png"));
  Prompts.FileNames = {ProgramPath("photos/Wheel.png")};
  Prompts.Answers = {TPromptAnswer::No};
  Click(Form->AddPicBtn);
  EXPECT_EQ(Prompts.Shown.last(), "Replace " + ProgramPath("Questions/Images/Wheel.png"));
  EXPECT_EQ(QImage(ProgramPath("Questions/Images/Wheel.png")).pixelColor(0, 0), QColor(Qt::blue));
  Prompts.FileNames = {ProgramPath("photos/Wheel.png")};
  Prompts.Answers = {TPromptAnswer::Yes};
  Click(Form->AddPicBtn);
  EXPECT_EQ(QImage(ProgramPath("Questions/Images/Wheel.png")).pixelColor(0, 0), QColor(Qt::red));

  // Counts messages so far: choosing a picture already in the images folder adds only the dialog
  // entry, with no replace question.
  const qsizetype shown = Prompts.Shown.size();
  Prompts.FileNames = {ProgramPath("Questions/Images/Old.png")};
  Click(Form->AddPicBtn);
  EXPECT_EQ(Prompts.Shown.size(), shown + 1) << "only the dialog: a picture in the folder is not copied";

  TypeIntoEdit("Q");
  ChooseAnswer(0);
  Click(Form->UpdateBtn);
  // Update shows the stored picture's name and size, and the picture box takes the image's 40 x 30
  // size.
  EXPECT_EQ(Form->PicFileLabel->text(), "Filename: Old.png");
  EXPECT_EQ(Form->PicSizeLabel->text(), "Size: 40 x 30");
  EXPECT_EQ(Form->QPic->size(), QSize(40, 30));

  QFile::remove(ProgramPath("Questions/Images/Old.png"));
  // Selecting nothing and then row 0 makes the form show the question again, so the deleted file
  // is looked for afresh.
  Form->QListBox->setCurrentRow(-1);
  Form->QListBox->setCurrentRow(0);
  EXPECT_EQ(Form->PicFileLabel->text(), "File not found " + ProgramPath("Questions/Images/Old.png"));
  EXPECT_EQ(Form->PicSizeLabel->text(), "Size:");
  EXPECT_EQ(Form->QPic->size(), TPictureBox::EmptySize);
}

// A pipe would hold the window up for good, waiting for a writer: as the chosen picture it is
// refused at once, and as a question's picture in the images folder it counts as missing.
TEST_F(EditModes, APictureThatIsNoRegularFileIsRefusedOrCountsAsMissing)
{
  const QString pipe = ProgramPath("Questions/Images/Pipe.png");
  // A named pipe in the images folder, made so that opening it for reading would wait for a
  // writer.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  Click(Form->NewBtn);
  Prompts.FileNames = {pipe};
  Click(Form->AddPicBtn);
  EXPECT_EQ(Prompts.Shown.last(), "Cannot open file \"" + pipe + "\". It is not a regular file.");
  // The refused pipe leaves the question with no picture and the label with no name.
  EXPECT_EQ(Form->WorkQuestion().Picture, "");
  EXPECT_EQ(Form->PicFileLabel->text(), "Filename:");

  TMechQuestion question;
  question.Picture = "Pipe.png";
  question.Answers = QStringList({"this", "that"});
  const TMechQuestion *questions[] = {&question};
  WriteQuestionFile(ProgramPath("Questions/pipe.qz"), questions);
  Restart(ProgramPath("Questions/pipe.qz"));
  // At load, the question's pipe picture is reported as not found, and the picture box stays
  // empty.
  EXPECT_EQ(Form->PicFileLabel->text(), "File not found " + pipe);
  EXPECT_EQ(Form->QPic->size(), TPictureBox::EmptySize);
}

int ColourCount(const QImage &image, const QColor &colour)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

// Writes one question with the given picture name and returns the path so it can go straight into
// Restart.
QString WriteQuestionWithPicture(const QString &path, const QString &picture)
{
  TMechQuestion question;
  question.Text = "Which wheel?";
  question.Picture = picture;
  question.Answers = QStringList({"this", "that"});
  question.CorrectAnswer = 0;
  const TMechQuestion *questions[] = {&question};
  WriteQuestionFile(path, questions);
  return path;
}

TEST_F(EditModes, PreviewTakesOnlyTheQuestionsOwnPictureFromTheImagesFolder)
{
  // HTML/Images and Questions/Images each hold a button.gif of different colours; PNG data under
  // the .gif name is enough for the image loader.
  QDir(Dir.path()).mkpath("HTML/Images");
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::green);
  picture.save(ProgramPath("HTML/Images/button.gif"), "PNG");
  picture.fill(Qt::magenta);
  picture.save(ProgramPath("Questions/Images/button.gif"), "PNG");
  picture.fill(Qt::blue);
  picture.save(ProgramPath("Questions/Images/Wheel.png"));
  Restart(WriteQuestionWithPicture(ProgramPath("Questions/wheel.qz"), "Wheel.png"));
  Click(Form->HTMLBtn);
  const QImage screen = Form->Viewer->grab().toImage();
  // Each image is 40 x 30 = 1200 pixels, so a count above 1000 means nearly the whole image was
  // drawn.
  EXPECT_GT(ColourCount(screen, Qt::blue), 1000) << "the question's picture";
  EXPECT_GT(ColourCount(screen, Qt::green), 1000) << "the shipped answer buttons";
  EXPECT_EQ(ColourCount(screen, Qt::magenta), 0) << "not the teacher's file of the same name";
}

// A picture name carrying folders is sought in the images folder only; the label names that file.
TEST_F(EditModes, AMissingPictureNamesThePathLookedAt)
{
  // Both the backslash and slash folder parts are dropped, so only Gone.png is sought in the
  // images folder.
  Restart(WriteQuestionWithPicture(ProgramPath("Questions/gone.qz"), "pics\\sub/Gone.png"));
  EXPECT_EQ(Form->PicFileLabel->text(), "File not found " + ProgramPath("Questions/Images/Gone.png"));
}

TEST_F(EditModes, ThePictureDialogOpensInTheImagesFolderBeforeItExists)
{
  // The images folder is removed; clicking Add picture then creates it, since the dialog's folder
  // must exist afterwards.
  ASSERT_TRUE(QDir(ProgramPath("Questions/Images")).removeRecursively());
  Restart();
  Click(Form->NewBtn);
  Click(Form->AddPicBtn);
  EXPECT_EQ(Prompts.LastRequest.Title, "Add a picture from file");
  EXPECT_EQ(Prompts.LastRequest.Folder, ProgramPath("Questions/Images"));
  EXPECT_TRUE(QFileInfo(Prompts.LastRequest.Folder).isDir());
}

TEST_F(EditModes, PreviewAnswerButtonsOnlyReportTheChoice)
{
  Restart(WriteQuestions("three.qz", 3));
  EXPECT_EQ(Form->HTMLBtn->toolTip(), "Show preview");
  Form->QListBox->setCurrentRow(2);
  Click(Form->HTMLBtn);
  EXPECT_EQ(Form->RightArea->currentWidget(), static_cast<QWidget *>(Form->Viewer));
  EXPECT_EQ(Form->HTMLBtn->toolTip(), "Return to edit page");
  bool handled = false;
  // Emitting the viewer's hot-spot signal stands for clicking answer A in the preview; the handler
  // must mark it handled.
  Q_EMIT Form->Viewer->HotSpotClick("A", handled);
  EXPECT_TRUE(handled);
  // The message names the chosen letter and the stored correct answer, index 2 shown as C; neither
  // the question nor the file state changes.
  EXPECT_EQ(Prompts.Shown, QStringList{"Answer A selected\r\nCorrect answer set as C"});
  EXPECT_EQ(Form->Question(2)->CorrectAnswer, 2);
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved);
  Click(Form->NewBtn);
  // New leaves the preview, and the button's tooltip changes to name the preview action again.
  EXPECT_EQ(Form->RightArea->currentWidget(), Form->EditPanel) << "New shows the edit panel";
  EXPECT_EQ(Form->HTMLBtn->toolTip(), "Preview question as HTML");
}

}  // namespace
