/*
 * GUI tests of the question editor's file handling, printing, help, start-up checks and window
 * position. Each test builds on EditorTest, whose Form, Prompts, ProgramPath, Restart and file
 * helpers are used throughout. Prompts is given answers and file names in advance and records the
 * messages and dialog titles shown. The full-disk tests take their parameter from three kinds of
 * full disk and are skipped where that kind cannot be set up. TearDown removes the stored window
 * position and skin, so that the next test starts as a first start.
 */
#include "editor/QEditMain.h"

#include "editor/QPrintPreview.h"
#include "editor/tests/support/EditorFixture.h"
#include "platform/html/HelpRouter.h"
#include "platform/print/HtmlPrint.h"
#include "platform/print/PrinterSetupFrm.h"
#include "platform/print/Printers.h"
#include "platform/system/Registry.h"
#include "platform/system/SafeSave.h"
#include "platform/system/tests/support/FullDisk.h"
#include "platform/ui/Skins.h"
#include "questions/tests/support/QuestionFixtures.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include <sys/stat.h>

namespace {

// This is the registry key the editor stores its position and skin under. The tests read and write
// it directly.
const char *const SettingsKey = "Software\\Vorlen\\WhirlaneRides";
// This is the save prompt's wording that follows the file name. For an untitled list the name is
// empty, so the whole message begins with this space.
const QString ChangedPrompt = " has changed.\rDo you want to save the changes?";

class EditorFiles : public EditorTest {
protected:
  // The base teardown runs first; the two values are deleted after it, so no test finds another
  // test's stored position or skin.
  void TearDown() override
  {
    EditorTest::TearDown();
    TRegistry registry;
    if (registry.OpenKey(SettingsKey, true)) {
      registry.DeleteValue("editorposition");
      registry.DeleteValue("Skin");
    }
  }
};

TEST_F(EditorFiles, CaptionShowsTheFileNameAndAStarWhenModified)
{
  const QString base = "Vorlen Question Editor";
  // An untitled, unchanged list shows nothing after the dash. A change puts a star in front of the
  // name, and for an untitled list the star stands alone.
  EXPECT_EQ(Form->windowTitle(), base + " - ");
  Click(Form->NewBtn);
  EXPECT_EQ(Form->windowTitle(), base + " - *");
  Restart(WriteQuestions("lesson.qz", 2));
  EXPECT_EQ(Form->windowTitle(), base + " - lesson.qz");
  Click(Form->EditBtn);
  EXPECT_EQ(Form->windowTitle(), base + " - *lesson.qz");
}

// Save As is given a .qz name but writes a .mcq file, and the overwrite question is asked about
// that .mcq file. Answering No leaves the old bytes in place and the list unsaved. Answering Yes
// writes the one question, creates no .qz file and makes lesson.mcq the list's file.
TEST_F(EditorFiles, SaveAsWritesTheMcqNameAndAsksAboutThatFile)
{
  AddQuestion("One", 0);
  WriteFile("Questions/lesson.mcq", "old");
  Prompts.FileNames = {ProgramPath("Questions/lesson.qz")};
  Prompts.Answers = {TPromptAnswer::No};
  EXPECT_FALSE(Form->SaveAs1Click());
  EXPECT_EQ(Prompts.Shown.last(), ProgramPath("Questions/lesson.mcq") + " already exists.\rDo you want to replace it?");
  EXPECT_EQ(ReadFile(ProgramPath("Questions/lesson.mcq")), "old");
  EXPECT_EQ(Form->FileState(), TEditFrm::UntitledModified);

  Prompts.FileNames = {ProgramPath("Questions/lesson.qz")};
  Prompts.Answers = {TPromptAnswer::Yes};
  EXPECT_TRUE(Form->SaveAs1Click());
  EXPECT_EQ(Prompts.LastRequest.Title, "Save question file as");
  EXPECT_EQ(Prompts.LastRequest.Folder, Form->QuestionsDir());
  EXPECT_EQ(ReadQuestionFile(ProgramPath("Questions/lesson.mcq"), TBadFileWording::Editor).size(), 1u);
  EXPECT_FALSE(QFile::exists(ProgramPath("Questions/lesson.qz")));
  EXPECT_EQ(Form->FileName(), ProgramPath("Questions/lesson.mcq"));
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved);
  EXPECT_EQ(Form->windowTitle(), "Vorlen Question Editor - lesson.mcq");
}

TEST_F(EditorFiles, SaveOfAnUntitledListOpensSaveAsAndACancelWritesNothing)
{
  AddQuestion("One", 0);
  // No file name is queued, so the Save As dialog that Save opens returns none. Only the dialog's
  // title is recorded, and the folder stays empty.
  EXPECT_FALSE(Form->Save1Click());
  EXPECT_EQ(Prompts.Shown, QStringList{"Save question file as"});
  EXPECT_EQ(Form->FileState(), TEditFrm::UntitledModified);
  EXPECT_EQ(QDir(ProgramPath("Questions")).entryList(QDir::Files), QStringList());
}

TEST_F(EditorFiles, SavePromptBeforeNewFollowsEveryAnswer)
{
  // Each row restarts the editor with one unsaved question. It then answers the save prompt before
  // New and checks whether the list was cleared and saved.frm.
  struct Row {
    const char *what;
    std::deque<TPromptAnswer> answers;
    std::deque<QString> files;
    bool listCleared;
    bool saved;
  } rows[] = {
      {"Cancel keeps the list", {TPromptAnswer::Cancel}, {}, false, false},
      {"No drops it", {TPromptAnswer::No}, {}, true, false},
      {"Yes saves, then goes on", {TPromptAnswer::Yes}, {"saved.mcq"}, true, true},
      {"Yes with a cancelled Save As stops", {TPromptAnswer::Yes}, {}, false, false},
      {"Yes with a save that fails stops", {TPromptAnswer::Yes}, {"no such folder/saved.mcq"}, false, false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.what);
    QFile::remove(ProgramPath("Questions/saved.mcq"));
    Restart();
    AddQuestion("One", 0);
    Prompts.Shown.clear();
    Prompts.Answers = row.answers;
    Prompts.FileNames.clear();
    for (const QString &file : row.files)
      Prompts.FileNames.push_back(ProgramPath("Questions/" + file));
    Form->New1->trigger();
    // The list is untitled, so the prompt is the bare wording starting with a space.
    EXPECT_EQ(Prompts.Shown.value(0), ChangedPrompt);
    EXPECT_EQ(Form->QuestionCount(), row.listCleared ? 0 : 1);
    EXPECT_EQ(QFile::exists(ProgramPath("Questions/saved.mcq")), row.saved);
    EXPECT_EQ(Form->FileState(), row.listCleared ? TEditFrm::Untitled : TEditFrm::UntitledModified);
  }
}

// The first Yes cannot store the open question because it has no correct answer. The message is
// shown, New stops, the editor stays in new mode and the list keeps its one question. Once answer
// 3 is chosen, Yes stores and saves the question as the second entry, and New then clears the
// list.
TEST_F(EditorFiles, YesInAPromptStoresThePendingQuestionOnlyWithALetter)
{
  Restart(WriteQuestions("lesson.qz", 1));
  Click(Form->NewBtn);
  TypeIntoEdit("Pending");
  Prompts.Answers = {TPromptAnswer::Yes};
  Form->New1->trigger();
  EXPECT_EQ(Prompts.Shown.last(), "You have not set the correct answer");
  EXPECT_EQ(Form->EditMode(), TEditFrm::NewMode);
  EXPECT_EQ(Form->QuestionCount(), 1);

  ChooseAnswer(3);
  Prompts.Answers = {TPromptAnswer::Yes};
  Form->New1->trigger();
  const TQuestionList saved = ReadQuestionFile(ProgramPath("Questions/lesson.qz"), TBadFileWording::Editor);
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[1]->Text, "Pending");
  EXPECT_EQ(saved[1]->CorrectAnswer, 3);
  EXPECT_EQ(Form->QuestionCount(), 0);
}

TEST_F(EditorFiles, AutoSaveWritesANamedFileAtEachUpdateOnly)
{
  const QString lesson = WriteQuestions("lesson.qz", 2);
  Restart(lesson);
  // Autosave is off at every start and is switched on by triggering it.
  EXPECT_FALSE(Form->Autosave1->isChecked()) << "off at every start";
  Form->Autosave1->trigger();
  Click(Form->EditBtn);
  TypeIntoEdit("New ");
  // Typing alone does not write the file. Only Update writes it, and the state is then Saved.
  EXPECT_EQ(ReadQuestionFile(lesson, TBadFileWording::Editor)[0]->Text, "Text 1");
  Click(Form->UpdateBtn);
  EXPECT_EQ(ReadQuestionFile(lesson, TBadFileWording::Editor)[0]->Text, "New Text 1");
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved);

  Form->New1->trigger();
  AddQuestion("Untitled", 0);
  // After New the list has no name, so autosave never writes it.
  EXPECT_EQ(Form->FileState(), TEditFrm::UntitledModified) << "an untitled list is never saved unasked";
}

TEST_F(EditorFiles, ClosingAsksAndStaysOpenOnNo)
{
  // With no changes, closing asks only "Close program?", and No keeps the window open. Once a
  // question is added, Cancel at the save prompt keeps the window open, while No closes without
  // saving.
  Prompts.Answers = {TPromptAnswer::No};
  EXPECT_FALSE(Form->close());
  EXPECT_EQ(Prompts.Shown, QStringList{"Close program?"});
  AddQuestion("One", 0);
  Prompts.Answers = {TPromptAnswer::Cancel};
  EXPECT_FALSE(Form->close());
  EXPECT_EQ(Prompts.Shown.last(), " has changed.\rDo you want to save the changes before closing?");
  Prompts.Answers = {TPromptAnswer::No};
  EXPECT_TRUE(Form->close());
}

// Save while a question is open writes the list without it; the store that follows must leave
// the list changed, or closing would offer only "Close program?" and drop the edit.
TEST_F(EditorFiles, AQuestionStoredAfterASaveIsOfferedForSavingAtClose)
{
  const QString lesson = WriteQuestions("lesson.qz", 2);
  const struct {
    // Start points to the TEditFrm member holding the button, so one loop covers both editing an
    // existing question and adding a new one.
    QAction *TEditFrm::*Start;
    const char *Typed;
    QString Want;
  } rows[] = {{&TEditFrm::EditBtn, "Edited ", "Edited Text 1"}, {&TEditFrm::NewBtn, "Added", "Added"}};
  for (const auto &row : rows) {
    Restart(lesson);
    Click(Form.get()->*row.Start);
    TypeIntoEdit(row.Typed);
    ChooseAnswer(1);
    // The save happens while the question is still open, so the file holds the list without it.
    // Update then stores the question.
    Click(Form->FileSaveBtn);
    Click(Form->UpdateBtn);
    EXPECT_EQ(Form->FileState(), TEditFrm::SavedModified) << row.Typed;
    Prompts.Shown.clear();
    Prompts.Answers = {TPromptAnswer::Yes};
    EXPECT_TRUE(Form->close());
    // Answering Yes at the close prompt must save the file, and the file must then contain the
    // stored text.
    EXPECT_EQ(Prompts.Shown, QStringList{lesson + " has changed.\rDo you want to save the changes before closing?"});
    const TQuestionList saved = ReadQuestionFile(lesson, TBadFileWording::Editor);
    const bool found = std::any_of(saved.begin(), saved.end(), [&](const auto &q) { return q->Text == row.Want; });
    EXPECT_TRUE(found) << row.Typed;
  }
}

TEST_F(EditorFiles, AFailedOpenLeavesTheListNameAndStateAsTheyWere)
{
  const QString lesson = WriteQuestions("lesson.qz", 2);
  Restart(lesson);
  // Renumbering marks the list modified, so the test can show that a failed open leaves
  // SavedModified untouched.
  Form->Renumber1->trigger();
  WriteFile("Questions/bad.qz", "Q: not a question file");
  // No answers the save prompt that comes before the open dialog.
  Prompts.Answers = {TPromptAnswer::No};
  Prompts.FileNames = {ProgramPath("Questions/bad.qz")};
  Form->Open1->trigger();
  EXPECT_EQ(Prompts.Shown.last(), "bad.qz\r\nThis is not a valid question file");
  // The open dialog offers both kinds of question file together and each kind on its own.
  EXPECT_EQ(Prompts.LastRequest.Filter,
            "Question files (*.qz *.mcq);;Mechanisms questions (*.qz);;Ferrox questions (*.mcq)");
  EXPECT_EQ(Form->QuestionCount(), 2);
  EXPECT_EQ(Form->FileName(), lesson);
  EXPECT_EQ(Form->FileState(), TEditFrm::SavedModified);

  // A file that cannot be read at all: the message names it and gives the system's reason.
  const QString unreadable = ProgramPath("Questions/folder.qz");
  // A folder with a question file's name exists but cannot be read as a file.
  ASSERT_TRUE(QDir().mkpath(unreadable));
  Prompts.Answers = {TPromptAnswer::No};
  Prompts.FileNames = {unreadable};
  Form->Open1->trigger();
  const QString opening = "Cannot open file \"" + unreadable + "\". ";
  // The reason comes from the system, so the test only checks that some text follows the fixed
  // start.
  EXPECT_TRUE(Prompts.Shown.last().startsWith(opening) && Prompts.Shown.last().size() > opening.size())
      << Prompts.Shown.last().toStdString();
  EXPECT_EQ(Form->QuestionCount(), 2);
  EXPECT_EQ(Form->FileState(), TEditFrm::SavedModified);

  Prompts.Answers = {TPromptAnswer::No};
  // A good open replaces the list, takes the new name with the state Saved, selects row 0 and
  // shows its text in the edit box.
  Prompts.FileNames = {WriteQuestions("other.mcq", 3)};
  Form->Open1->trigger();
  EXPECT_EQ(Form->QuestionCount(), 3);
  EXPECT_EQ(Form->FileName(), ProgramPath("Questions/other.mcq"));
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved);
  EXPECT_EQ(Form->QListBox->currentRow(), 0);
  EXPECT_EQ(Form->QEdit->toPlainText(), "Text 1");
}

TEST_F(EditorFiles, ImportAppendsUnderNewNamesAndKeepsTheFileName)
{
  const QString lesson = WriteQuestions("lesson.qz", 4);
  Restart(lesson);
  // Row 4 is checked beforehand, to show that an import clears the checks.
  Form->QListBox->item(3)->setCheckState(Qt::Checked);
  Prompts.FileNames = {WriteQuestions("more.qz", 3)};
  Form->Import1->trigger();
  // The three imported questions follow the four existing ones and are named from their new
  // places, so they become Question 5 to Question 7. The list keeps lesson.qz as its name and is
  // marked changed.
  ASSERT_EQ(Form->QuestionCount(), 7);
  EXPECT_EQ(Form->QuestionName(4), "Question 5");
  EXPECT_EQ(Form->QuestionName(6), "Question 7");
  EXPECT_EQ(Form->CheckedCount(), 0);
  EXPECT_EQ(Form->FileName(), lesson);
  EXPECT_EQ(Form->windowTitle(), "Vorlen Question Editor - *lesson.qz");

  Click(Form->EditBtn);
  // File1Click sets the menu's enabled state as it would be before the menu opens; with a question
  // open, Import is disabled.
  Form->File1Click();
  EXPECT_FALSE(Form->Import1->isEnabled()) << "no import while a question is open";
}

TEST_F(EditorFiles, ExportWritesTheCheckedQuestionsAndPrintingCountsThem)
{
  Restart(WriteQuestions("five.qz", 5));
  Form->QListBox->item(1)->setCheckState(Qt::Checked);
  Form->QListBox->item(4)->setCheckState(Qt::Checked);
  // A .txt name is given, and the export still writes part.mcq.
  Prompts.FileNames = {ProgramPath("Questions/part.txt")};
  Form->Questionfile1->trigger();
  const TQuestionList part = ReadQuestionFile(ProgramPath("Questions/part.mcq"), TBadFileWording::Editor);
  // Only rows 2 and 5 are written, so the second exported question is "Text 5". Exporting leaves
  // the list's own state as Saved.
  ASSERT_EQ(part.size(), 2u);
  EXPECT_EQ(part[1]->Text, "Text 5");
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved);

  const QString html = Form->PrintCheckedQuestionsHTML();
  // The print headings count the checked questions as 1 and 2, not by their rows 2 and 5.
  EXPECT_EQ(html, "<html><body><p><b>Question 1</b></p>" + Form->Question(1)->AsPrintHTML() +
                      "<p><b>Question 2</b></p>" + Form->Question(4)->AsPrintHTML() + "</body></html>");
  EXPECT_TRUE(TEditFrm::PrintFooterHTML(3).contains("<td align=\"right\">Page 3</td>"));
}

class EditorOnAFullDisk : public EditorFiles, public ::testing::WithParamInterface<TFullDisk::TKind> {};

// A list of 2 questions and one of 300, below and beyond the 16 KB that Qt buffers: Save, Save
// As, the closing prompt's save and the export are each refused and say why.
TEST_P(EditorOnAFullDisk, SavesAreRefusedAndTheOldFileAndTheChangedMarkStay)
{
  // Ready is false where this kind of full disk cannot be made, and the test is then skipped with
  // the reason.
  TFullDisk disk(GetParam());
  if (!disk.Ready())
    GTEST_SKIP() << disk.Why();
  const int counts[] = {2, 300};
  for (const int count : counts)
    WriteFileAtomically(disk.Path(QString("lesson%1.mcq").arg(count)),
                        ReadFile(WriteQuestions(QString("lesson%1.qz").arg(count), count)));
  // Fill uses up the remaining space, so every later write runs out of room.
  disk.Fill();
  for (const int count : counts) {
    SCOPED_TRACE(count);
    const QString lesson = disk.Path(QString("lesson%1.mcq").arg(count));
    const QByteArray old = ReadFile(lesson);
    Restart(lesson);
    ASSERT_EQ(Form->QuestionCount(), count);
    // Renumbering makes the list modified, so Save, Save As and the close prompt all have
    // something to write.
    Form->Renumber1->trigger();
    ASSERT_EQ(Form->FileState(), TEditFrm::SavedModified);
    const QString refused = "Cannot create file \"" + lesson + "\". No space left on device";
    // Chosen from the File menu, as the user does.
    Q_EMIT Form->File1->aboutToShow();
    Form->Save1->trigger();
    EXPECT_EQ(Prompts.Shown.last(), refused);
    Prompts.FileNames = {lesson};
    // Save As is given the file's own name, so Yes answers the overwrite question.
    Prompts.Answers = {TPromptAnswer::Yes};
    Form->SaveAs1->trigger();
    EXPECT_EQ(Prompts.Shown.last(), refused);
    // Yes at the close prompt tries to save. When the save is refused, the window stays open.
    Prompts.Answers = {TPromptAnswer::Yes};
    EXPECT_FALSE(Form->close());
    EXPECT_EQ(Prompts.Shown.last(), refused);
    EXPECT_EQ(Form->FileState(), TEditFrm::SavedModified);
    EXPECT_EQ(Form->FileName(), lesson);
    // After three refused saves, the state, the name and the bytes on disk are all as they were.
    EXPECT_EQ(ReadFile(lesson), old);

    // An export of the checked second question is refused in the same way and leaves no file
    // behind.
    Form->QListBox->item(1)->setCheckState(Qt::Checked);
    Prompts.FileNames = {disk.Path("part.mcq")};
    Q_EMIT Form->File1->aboutToShow();
    Form->Questionfile1->trigger();
    EXPECT_EQ(Prompts.Shown.last(), "Cannot create file \"" + disk.Path("part.mcq") + "\". No space left on device");
    EXPECT_FALSE(QFile::exists(disk.Path("part.mcq")));
  }
}

// Yes to "Replace …?" on a full disk: the old picture stays whole until a new one could be, and
// no temporary file is left behind it.
TEST_P(EditorOnAFullDisk, AReplacedPictureStaysWhenTheNewOneCannotBeCopied)
{
  TFullDisk disk(GetParam());
  if (!disk.Ready())
    GTEST_SKIP() << disk.Why();
  // The images folder is replaced by a link into the full disk, so a copied picture has to be
  // written there.
  const QString images = ProgramPath("Questions/Images");
  ASSERT_TRUE(QDir(images).removeRecursively());
  ASSERT_TRUE(QFile::link(disk.Path(""), images));
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::red);
  // The old picture is saved before the disk is filled.
  ASSERT_TRUE(picture.save(images + "/Wheel.png"));
  const QByteArray old = ReadFile(images + "/Wheel.png");
  // Larger than the old picture, so that removing the old one first would not make room.
  QImage photo(200, 150, QImage::Format_RGB32);
  // Each pixel gets its own colour instead of one fill, so the saved file is not squeezed to the
  // size of the one-colour picture.
  for (int y = 0; y < photo.height(); ++y)
    for (int x = 0; x < photo.width(); ++x)
      photo.setPixel(x, y, qRgb(x * 7 % 256, y * 13 % 256, (x * y) % 256));
  ASSERT_TRUE(QDir().mkpath(ProgramPath("photos")));
  ASSERT_TRUE(photo.save(ProgramPath("photos/Wheel.png")));
  disk.Fill();

  Click(Form->NewBtn);
  Prompts.FileNames = {ProgramPath("photos/Wheel.png")};
  // Wheel.png is already in the images folder, so Yes answers the question whether to replace it.
  Prompts.Answers = {TPromptAnswer::Yes};
  Click(Form->AddPicBtn);
  EXPECT_EQ(Prompts.Shown.last(), "Unable to copy file to images folder");
  EXPECT_EQ(ReadFile(images + "/Wheel.png"), old);
  // The work question still names Wheel.png, which is the old picture that remains.
  EXPECT_EQ(Form->WorkQuestion().Picture, "Wheel.png");
  QStringList expected{"Wheel.png"};
  // On a tmpfs disk the filler file sits in the same folder. Listing hidden files as well would
  // show any temporary file left over from the copy.
  if (GetParam() == TFullDisk::Tmpfs)
    expected.prepend("filler");
  EXPECT_EQ(QDir(images).entryList(QDir::Files | QDir::Hidden), expected);
}

// Each instance is named by TFullDisk::Name, so a failure shows which kind of full disk it was.
INSTANTIATE_TEST_SUITE_P(Disks, EditorOnAFullDisk,
                         ::testing::Values(TFullDisk::Tmpfs, TFullDisk::DeviceFull, TFullDisk::PartWay),
                         [](const auto &info) { return std::string(TFullDisk::Name(info.param)); });

TEST_F(EditorFiles, PrintingTheSelectedQuestionsShowsTheEditorsPreview)
{
  Restart(WriteQuestions("five.qz", 5));
  Form->QListBox->item(1)->setCheckState(Qt::Checked);
  // With row 2 checked, Print1Click enables the Selected entry.
  Form->Print1Click();
  EXPECT_TRUE(Form->SelectedQuestions1->isEnabled());
  QStringList buttons;
  QString label;
  bool closesAfterPrint = false;
  // The hook records the preview's toolbar, page label and close flag, then rejects, so nothing is
  // printed.
  Prompts.Modal = [&](QDialog &dialog) {
    auto &preview = dynamic_cast<TQPrntPrevFrm &>(dialog);
    for (QAction *action : preview.Toolbar->actions())
      buttons << (action->isSeparator() ? "|" : action->text());
    label = preview.PageLabel->text();
    closesAfterPrint = preview.CloseAfterPrint;
    return int(QDialog::Rejected);
  };
  Form->SelectedQuestions1->trigger();
  // After Print come the separator and an entry with no text, which is the page label's action.
  EXPECT_EQ(buttons, QStringList({"Close", "Previous page", "Next page", "Zoom", "Print", "|", ""}));
  EXPECT_EQ(label, "Page 1 of 1");
  EXPECT_TRUE(closesAfterPrint);
}

// The choice made in Print Setup is what the preview then lays out.
TEST_F(EditorFiles, PrintSetupChoosesThePrinterPaperAndOrientationOfThePreview)
{
  Restart(WriteQuestions("five.qz", 5));
  // Printer() is shared by the tests, so its layout, format and name are saved here and restored
  // afterwards.
  const QPageLayout savedLayout = Printer().pageLayout();
  const QPrinter::OutputFormat savedFormat = Printer().outputFormat();
  const QString savedName = Printer().printerName();
  QStringList printers;
  QSize paper;
  // One hook handles both dialogs. In Print Setup it chooses the PDF printer, A5 paper and
  // landscape, then presses OK. In the preview it records the paper size that the pages were laid
  // out on.
  Prompts.Modal = [&](QDialog &dialog) {
    if (auto *setup = dynamic_cast<TPrinterSetupFrm *>(&dialog)) {
      for (int i = 0; i < setup->PrinterBox->count(); ++i)
        printers << setup->PrinterBox->itemText(i);
      setup->PrinterBox->setCurrentIndex(setup->PrinterBox->findText(TPrinterSetupFrm::PdfPrinterText()));
      setup->PaperBox->setCurrentIndex(setup->PaperBox->findText(QPageSize::name(QPageSize::A5)));
      QTest::mouseClick(setup->LandscapeBtn, Qt::LeftButton);
      QTest::mouseClick(setup->Buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    } else if (auto *preview = dynamic_cast<TQPrntPrevFrm *>(&dialog)) {
      paper = preview->Pages().PaperSize();
    }
    return int(QDialog::Rejected);
  };
  Form->PrintSetup1->trigger();
  Form->AllQuestions1->trigger();
  const bool pdf = Printer().outputFormat() == QPrinter::PdfFormat;
  Printer().setOutputFormat(savedFormat);
  // The printer name is restored only when the saved format was a native printer.
  if (savedFormat == QPrinter::NativeFormat)
    Printer().setPrinterName(savedName);
  Printer().setPageLayout(savedLayout);
  EXPECT_TRUE(printers.contains(TPrinterSetupFrm::PdfPrinterText()));
  EXPECT_TRUE(pdf);
  ASSERT_FALSE(paper.isEmpty());
  // A5 is 210 by 148 mm, so on its side the width divided by the height is about 1.419.
  EXPECT_NEAR(double(paper.width()) / paper.height(), 210.0 / 148.0, 0.01) << "A5 on its side";
}

TEST_F(EditorFiles, ABadStartFileIsReportedAndLeavesAnEmptyUntitledList)
{
  // Test.qz is the file opened at start when no file is named; the second half of the test shows
  // this with a good file.
  WriteFile("Questions/Test.qz", QByteArray::fromHex("672F010005000000"));
  Restart();
  // The only message names the file. The list is left empty, untitled and without a file name, and
  // New is enabled.
  EXPECT_EQ(Prompts.Shown, QStringList{"Test.qz\r\nThis is not a valid question file"});
  EXPECT_EQ(Form->QuestionCount(), 0);
  EXPECT_EQ(Form->FileState(), TEditFrm::Untitled);
  EXPECT_EQ(Form->FileName(), "");
  EXPECT_TRUE(Form->NewBtn->isEnabled());

  WriteQuestions("Test.qz", 2);
  Restart();
  EXPECT_EQ(Form->QuestionCount(), 2);
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved);
  EXPECT_EQ(Form->QListBox->currentRow(), 0);
}

// A file named on the command line that is not there is told, with its full path, and the editor
// starts with the start file as without one; a relative name is taken from the working folder,
// and the save prompt names its full path.
TEST_F(EditorFiles, AStartFileFromTheCommandLineIsTakenByItsFullPath)
{
  WriteQuestions("Test.qz", 2);
  const QString working = QDir::currentPath();
  // The working folder becomes the questions folder, so the relative names that follow are found
  // there. It is set back after the second restart.
  ASSERT_TRUE(QDir::setCurrent(ProgramPath("Questions")));
  Restart("gone.qz");
  // The missing file is reported with its full path, and the start then falls back to Test.qz.
  EXPECT_EQ(Prompts.Shown, QStringList{"File not found " + ProgramPath("Questions/gone.qz")});
  EXPECT_EQ(Form->QuestionCount(), 2);
  EXPECT_EQ(Form->FileName(), ProgramPath("Questions/Test.qz"));

  WriteQuestions("lesson.qz", 3);
  Prompts.Shown.clear();
  Restart("lesson.qz");
  ASSERT_TRUE(QDir::setCurrent(working));
  EXPECT_TRUE(Prompts.Shown.isEmpty());
  EXPECT_EQ(Form->QuestionCount(), 3);
  // Renumbering makes the list modified, so New asks to save and names the file by its full path.
  Form->Renumber1Click();
  Prompts.Answers = {TPromptAnswer::Cancel};
  Form->New1->trigger();
  EXPECT_EQ(Prompts.Shown, QStringList{ProgramPath("Questions/lesson.qz") + ChangedPrompt});
  EXPECT_EQ(Form->QuestionCount(), 3);
}

// A device or a pipe named on the command line is there but is no question file: it is refused as
// Open refuses it, at once. A pipe as the start file of the questions folder or as the caption
// file counts as no file.
TEST_F(EditorFiles, FilesThatAreNoRegularFilesAreToldOrSkippedAtStart)
{
  const QString pipe = ProgramPath("Questions/pipe.qz");
  // A named pipe, like /dev/zero, exists but is not a regular file.
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QString &file : {QString("/dev/zero"), pipe}) {
    Prompts.Shown.clear();
    Restart(file);
    // Each of the two is refused with the same message that Open gives, and the list stays empty
    // and unnamed.
    EXPECT_EQ(Prompts.Shown, QStringList{"Cannot open file \"" + file + "\". It is not a regular file."});
    EXPECT_EQ(Form->QuestionCount(), 0);
    EXPECT_EQ(Form->FileName(), "");
  }

  // Both files are made into pipes. After a restart no message is shown and the caption has no
  // file name.
  for (const char *name : {"Questions/Test.qz", " tinkw.ini"})
    ASSERT_EQ(::mkfifo(QFile::encodeName(ProgramPath(name)).constData(), 0600), 0) << name;
  Prompts.Shown.clear();
  Restart();
  EXPECT_TRUE(Prompts.Shown.isEmpty()) << Prompts.Shown.join(", ").toStdString();
  EXPECT_EQ(Form->windowTitle(), "Vorlen Question Editor - ");
}

// A question file may name a picture of the topic pages; the printout finds it where the preview
// does.
TEST_F(EditorFiles, APictureOnlyInTheTopicPagesFolderPrints)
{
  // The picture is put only under HTML/Images.
  QDir(Dir.path()).mkpath("HTML/Images");
  QImage picture(200, 150, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(ProgramPath("HTML/Images/gears.png")));
  TMechQuestion question;
  question.Text = "Which gear turns faster?";
  question.Picture = "gears.png";
  question.CorrectAnswer = 0;
  const std::vector<const TMechQuestion *> questions{&question};
  WriteQuestionFile(ProgramPath("Questions/shipped.qz"), questions);
  Restart(ProgramPath("Questions/shipped.qz"));
  ASSERT_EQ(Form->QuestionCount(), 1);

  QImage page;
  Prompts.Modal = [&](QDialog &dialog) {
    const THtmlPaginator &pages = dynamic_cast<TQPrntPrevFrm &>(dialog).Pages();
    // Page 0 is drawn at a quarter of the paper size, and the green pixels are counted. More than
    // 1000 green pixels means the picture was printed.
    page = QImage(pages.PaperSize() / 4, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    painter.scale(0.25, 0.25);
    painter.drawPicture(0, 0, pages.Page(0));
    return int(QDialog::Rejected);
  };
  Form->AllQuestions1->trigger();
  int green = 0;
  for (int y = 0; y < page.height(); ++y)
    for (int x = 0; x < page.width(); ++x)
      green += page.pixelColor(x, y) == QColor(Qt::green) ? 1 : 0;
  EXPECT_GT(green, 1000);
}

TEST_F(EditorFiles, HelpOpensItsContentsAndItsIndexInTheHelpWindow)
{
  // With no Help folder, both help entries are disabled. They are enabled after the help files are
  // written and the editor restarts.
  EXPECT_FALSE(Form->Contents1->isEnabled()) << "no help folder";
  EXPECT_FALSE(Form->SearchforHelpOn1->isEnabled());
  QDir(Dir.path()).mkpath("Help/QEditHelp");
  WriteFile("Help/QEditHelp/contents.htm", "<html><body><a href=\"files.htm\">Question files</a></body></html>");
  WriteFile("Help/QEditHelp/files.htm", "<html><body><a name=\"save\"></a>Saving</body></html>");
  WriteFile("Help/QEditHelp/keywords.txt", "Saving | files.htm#save\n");
  Restart();
  ASSERT_TRUE(Form->Contents1->isEnabled());
  ASSERT_TRUE(Form->SearchforHelpOn1->isEnabled());

  Form->Contents1->trigger();
  THelpFrm *help = Form->HelpRouter1->Window();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->CurrentPage(), ProgramPath("Help/QEditHelp/contents.htm"));
  // The contents list holds two entries: the contents page and the one page it links to.
  EXPECT_EQ(help->ContentsList->count(), 2) << "the contents page and its link";

  Form->SearchforHelpOn1->trigger();
  // Search opens the index tab with an empty search box. Its one keyword comes from keywords.txt.
  EXPECT_EQ(help->Tabs->currentIndex(), 1);
  EXPECT_EQ(help->SearchEdit->text(), "");
  ASSERT_EQ(help->KeywordList->count(), 1);
  EXPECT_EQ(help->KeywordList->item(0)->text(), "Saving");
}

// The question file of the topic test, opened and saved by the editor, comes back byte for byte;
// what the editor writes reads back in the topic test's reading.
TEST_F(EditorFiles, OneFixtureRoundTripsThroughTheEditor)
{
  WriteFile("Questions/fixture.qz", fixtures::ThreeAnswerFile());
  Restart(ProgramPath("Questions/fixture.qz"));
  Click(Form->EditBtn);
  // Choosing answer 2 and updating must leave the saved bytes exactly as they were read.
  ChooseAnswer(2);
  Click(Form->UpdateBtn);
  ASSERT_TRUE(Form->Save1Click());
  EXPECT_EQ(ReadFile(ProgramPath("Questions/fixture.qz")), fixtures::ThreeAnswerFile());

  Click(Form->NewBtn);
  // The omega sign comes back as the character reference &#937; and the line break as \r\n. The
  // degree sign comes back unchanged.
  Form->QEdit->insertPlainText(QString::fromUtf8("Resistance is in \u03a9\nat 20\u00b0C"));
  ChooseAnswer(1);
  Click(Form->UpdateBtn);
  ASSERT_TRUE(Form->Save1Click());
  const TQuestionList back = ReadQuestionFile(ProgramPath("Questions/fixture.qz"), TBadFileWording::TopicTest);
  ASSERT_EQ(back.size(), 2u);
  // The Reserved field read from the fixture is written back unchanged.
  EXPECT_EQ(back[0]->Reserved, Form->Question(0)->Reserved);
  EXPECT_EQ(back[1]->Text, QString::fromUtf8("Resistance is in &#937;\r\nat 20\u00b0C"));
  EXPECT_EQ(back[1]->CorrectAnswer, 1);
}

// The window is placed and stored by its frame, which the test platform draws around it once shown.
TEST_F(EditorFiles, FirstStartFillsTheWorkAreaAndShutdownStoresPositionAndSkin)
{
  // On a first start the window's frame fills the screen's available area.
  EXPECT_EQ(Form->frameGeometry(), QGuiApplication::primaryScreen()->availableGeometry());
  Form->setGeometry(100, 120, 500, 400);
  const QRect frame = Form->frameGeometry();
  // The frame differs from the inner geometry, so the test can tell which of the two was stored.
  ASSERT_NE(frame, Form->geometry());
  Form.reset();
  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(SettingsKey, false));
  // The stored position is 16 bytes holding four little-endian 32-bit values. Offset 0 holds the
  // frame's left edge, and offset 8 holds left plus width.
  const auto position = registry.ReadBinaryData("editorposition", 16);
  ASSERT_TRUE(position.has_value());
  EXPECT_EQ(qFromLittleEndian<int32_t>(position->constData() + 0), frame.left());
  EXPECT_EQ(qFromLittleEndian<int32_t>(position->constData() + 8), frame.left() + frame.width());
  EXPECT_EQ(registry.ReadString("Skin"), DefaultSkinName);

  // A skin found in the registry is applied at start. A skin chosen later in the editor is not
  // written back at shutdown.
  registry.WriteString("Skin", "Office 2007 black");
  Restart();
  EXPECT_EQ(CurrentSkin(), "Office 2007 black");
  EXPECT_EQ(Form->frameGeometry(), frame);
  ApplySkin("Office 2003");
  Form.reset();
  EXPECT_EQ(registry.ReadString("Skin"), "Office 2007 black") << "the main program's choice stays";
}

// A stored position that shows no corner on a screen, or that is no rectangle, gives the work
// area, as a first start does.
TEST_F(EditorFiles, AStoredPositionThatCannotBeUsedGivesTheWorkArea)
{
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const auto raw = [](int32_t l, int32_t t, int32_t r, int32_t b) {
    QByteArray bytes(16, '\0');
    // The counter declared in the loop's init-statement places each value 4 bytes after the one
    // before.
    for (int i = 0; const int32_t value : {l, t, r, b})
      qToLittleEndian(value, bytes.data() + 4 * i++);
    return bytes;
  };
  constexpr int32_t Least = std::numeric_limits<int32_t>::min();
  // The rows are: a rectangle above and to the right of the screen, all four values at the least
  // 32-bit value, a left edge at that least value, and a valid rectangle cut to 15 bytes.
  const QByteArray rows[] = {raw(screen.right() + 500, -900, screen.right() + 1100, -400),
                             raw(Least, Least, Least, Least), raw(Least, 120, 600, 520),
                             raw(100, 120, 600, 520).left(15)};
  for (const QByteArray &position : rows) {
    Form.reset();
    TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(SettingsKey, true));
    registry.WriteBinaryData("editorposition", position);
    Restart();
    EXPECT_EQ(Form->frameGeometry(), screen) << position.toHex().toStdString();
  }
}

}  // namespace
