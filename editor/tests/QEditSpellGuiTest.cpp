/*
 * Tests the editor's spelling checks on the current question (Spellcheck2) and on every question
 * (Spellcheck1). A scripted asker stands in for the spelling dialog: it hands out Decisions in
 * order and records each word Asked and the Suggested words. The tests cover where corrections are
 * written and which tab and selection remain afterwards. They also cover when the file is marked
 * modified and the message shown when an added word cannot be written to the custom word list
 * file.
 */
#include "editor/QEditMain.h"

#include "editor/tests/support/EditorFixture.h"
#include "platform/spell/SpellChecker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class EditorSpelling : public EditorTest {
protected:
  // Every test needs a loaded dictionary, and the asker must be set before any check is triggered.
  void SetUp() override
  {
    EditorTest::SetUp();
    ASSERT_TRUE(Form->SpellChecker().HasDictionary());
    Form->SetSpellAsker(&Asker);
  }

  TScriptedSpellAsker Asker;
};

TEST_F(EditorSpelling, CorrectionsLandInTheQuestionAndMarkTheFileChanged)
{
  // The text is misspelt here and the third answer below, so two words are asked, the text's
  // first.
  AddQuestion("The wheeel is turned by a belt.", 0);
  Click(Form->EditBtn);
  Form->QTab->setCurrentIndex(3);
  TypeIntoEdit("A smaller pully");
  ChooseAnswer(2);
  Click(Form->UpdateBtn);
  Form->QListBox->setCurrentRow(0);
  Form->QTab->setCurrentIndex(3);

  // Decisions are consumed in the order misspellings are met: the question text, then the answers.
  Asker.Decisions = {{TSpellAction::Change, "wheel"}, {TSpellAction::Change, "pulley"}};
  Form->Spellcheck2->trigger();
  EXPECT_EQ(Asker.Asked, QStringList({"wheeel", "pully"}));
  EXPECT_TRUE(Asker.Suggested.value(0).contains("wheel"));
  EXPECT_TRUE(Asker.Suggested.value(1).contains("pulley"));
  EXPECT_EQ(Form->Question(0)->Text, "The wheel is turned by a belt.");
  EXPECT_EQ(Form->Question(0)->GetAnswer(2), "A smaller pulley");
  EXPECT_EQ(Form->QTab->currentIndex(), 3) << "the check ends on the tab it started on";
  EXPECT_EQ(Form->QEdit->toPlainText(), "A smaller pulley");
  // A correction counts as a change, and with no file loaded the document is untitled and
  // modified.
  EXPECT_EQ(Form->FileState(), TEditFrm::UntitledModified);
}

TEST_F(EditorSpelling, CheckingWhileEditingKeepsWhatWasTypedInTheCurrentTab)
{
  Restart(WriteQuestions("lesson.qz", 1));
  // Restart rebuilds the form, so the asker must be set on the new one.
  Form->SetSpellAsker(&Asker);
  Click(Form->EditBtn);
  Form->QTab->setCurrentIndex(2);
  QTest::keyClick(Form->QEdit, Qt::Key_End);
  TypeIntoEdit(" gaer");
  Asker.Decisions = {{TSpellAction::Change, "gear"}};
  Form->Spellcheck2->trigger();
  EXPECT_EQ(Asker.Asked, QStringList{"gaer"});
  EXPECT_EQ(Form->QTab->currentIndex(), 2);
  EXPECT_EQ(Form->QEdit->toPlainText(), "b gear");
  EXPECT_EQ(Form->WorkQuestion().GetAnswer(1), "b gear");
  // The correction reaches only the working question; the list keeps "b" until Update.
  EXPECT_EQ(Form->Question(0)->GetAnswer(1), "b") << "the list changes only at Update";

  Form->Spellcheck1->trigger();
  // Checking all questions is refused while a question is being edited.
  EXPECT_EQ(Prompts.Shown.last(), "Please switch back to browse mode\r\nbefore checking spelling");
}

TEST_F(EditorSpelling, CheckingTheCurrentQuestionWithNoneSelectedChecksNothing)
{
  Click(Form->NewBtn);
  TypeIntoEdit("A new gaer");
  Form->Spellcheck2->trigger();
  // A new question in an empty list has no current question to check, so the typed text is left
  // alone.
  EXPECT_TRUE(Asker.Asked.isEmpty()) << "a new question in an empty list";
  EXPECT_EQ(Form->QEdit->toPlainText(), "A new gaer");
  ChooseAnswer(0);
  Click(Form->UpdateBtn);

  // With no row selected, the check has nothing to check, even though the list holds a question.
  Form->QListBox->setCurrentRow(-1);
  Form->Spellcheck2->trigger();
  EXPECT_TRUE(Asker.Asked.isEmpty()) << "browsing with no question selected";
  EXPECT_EQ(Form->Question(0)->Text, "A new gaer");
}

TEST_F(EditorSpelling, ACheckStartedFromThePreviewShowsTheEditPanelAndSaysBrowse)
{
  AddQuestion("A gaer", 0);
  Click(Form->HTMLBtn);
  ASSERT_EQ(Form->EditLabel->text(), "Preview");
  Asker.Decisions = {{TSpellAction::Ignore, {}}};
  Form->Spellcheck2->trigger();
  EXPECT_EQ(Form->RightArea->currentWidget(), Form->EditPanel);
  EXPECT_EQ(Form->EditLabel->text(), "Browse");
}

// Saving first gives a Saved state, so the check's effect on the file state can be seen.
TEST_F(EditorSpelling, CheckAllWalksEveryQuestionAndReselectsTheSelectedOne)
{
  AddQuestion("Which gaer is bigger?", 0);
  AddQuestion("A belt joins two pullys.", 1);
  AddQuestion("Nothing wrong here.", 2);
  Prompts.FileNames = {ProgramPath("Questions/spelling.mcq")};
  ASSERT_TRUE(Form->SaveAs1Click());
  Form->QListBox->setCurrentRow(2);
  // Two Ignore decisions leave every question and the Saved state unchanged.
  Asker.Decisions = {{TSpellAction::Ignore, {}}, {TSpellAction::Ignore, {}}};
  Form->Spellcheck1->trigger();
  EXPECT_EQ(Form->FileState(), TEditFrm::Saved) << "nothing changed";
  Asker.Asked.clear();
  Asker.Decisions = {{TSpellAction::IgnoreAll, {}}, {TSpellAction::Change, "pulleys"}};
  Form->Spellcheck1->trigger();
  EXPECT_EQ(Form->FileState(), TEditFrm::SavedModified) << "a correction is a change to save";
  // IgnoreAll leaves the first question's word as it was, while the change to the second marks the
  // file modified.
  EXPECT_EQ(Asker.Asked, QStringList({"gaer", "pullys"}));
  EXPECT_EQ(Form->Question(0)->Text, "Which gaer is bigger?");
  EXPECT_EQ(Form->Question(1)->Text, "A belt joins two pulleys.");
  // The check walks every row but ends with the row selected before, showing its text.
  EXPECT_EQ(Form->QListBox->currentRow(), 2);
  EXPECT_EQ(Form->QEdit->toPlainText(), "Nothing wrong here.");
}

// The word list is where the user's documents folder puts it; one that cannot be written (here a
// folder in its place) loses nothing silently: the box names the word, the file and the reason.
TEST_F(EditorSpelling, AnAddedWordThatCannotBeKeptSaysSo)
{
  // The custom word list's path, which must be known for the file to be replaced below.
  const QString list = Form->SpellChecker().CustomDictionary();
  ASSERT_FALSE(list.isEmpty());
  QFile::remove(list);
  // A folder at the list's path makes writing the file fail.
  ASSERT_TRUE(QDir().mkpath(list));
  AddQuestion("The Whirlane turns.", 0);
  Form->QListBox->setCurrentRow(0);
  Asker.Decisions = {{TSpellAction::Add, {}}};
  // Clearing earlier messages leaves only the failure message to count.
  Prompts.Shown.clear();
  Form->Spellcheck2->trigger();
  EXPECT_EQ(Asker.Asked, QStringList{"Whirlane"});
  ASSERT_EQ(Prompts.Shown.size(), 1);
  const QString opening = "The word \"Whirlane\" could not be kept in the word list \"" + list + "\". ";
  EXPECT_TRUE(Prompts.Shown[0].startsWith(opening)) << Prompts.Shown[0].toStdString();
  // The message starts with the word and the list's path, followed by a reason.
  EXPECT_GT(Prompts.Shown[0].size(), opening.size()) << "with the reason";
}

// A home that cannot be written (here the folder above the list's, read-only) lets no folder be
// made: the box names the folder and why, not the list that could not then be opened. A pipe in
// the list's place is refused at once, without waiting for a reader.
TEST_F(EditorSpelling, AnAddedWordThatCannotBeKeptNamesTheRealReason)
{
  const QString list = Form->SpellChecker().CustomDictionary();
  const QString folder = QFileInfo(list).absolutePath();
  const QString above = QFileInfo(folder).absolutePath();
  AddQuestion("The Whirlane turns at the Fairholm fair.", 0);
  Form->QListBox->setCurrentRow(0);
  // The %1 is filled in with the word that could not be kept.
  const QString opening = "The word \"%1\" could not be kept in the word list \"" + list + "\". ";

  ASSERT_TRUE(QDir(folder).removeRecursively());
  ASSERT_TRUE(QDir().mkpath(folder));
  // A fresh folder with a pipe at the list's path: the add must fail at once with the regular-file
  // message.
  ASSERT_EQ(::mkfifo(QFile::encodeName(list).constData(), 0600), 0);
  // The first unknown word is added and fails; the second is ignored, so only one message is
  // shown.
  Asker.Decisions = {{TSpellAction::Add, {}}, {TSpellAction::Ignore, {}}};
  Prompts.Shown.clear();
  Form->Spellcheck2->trigger();
  EXPECT_EQ(Prompts.Shown, QStringList{opening.arg("Whirlane") + "It is not a regular file."})
      << Prompts.Shown.join(", ").toStdString();

  // With the folder gone, the next add must create it inside the folder above.
  ASSERT_TRUE(QDir(folder).removeRecursively());
  // Permission bits do not stop root, so root mounts a read-only file system over the folder above
  // instead, skipping the test if that fails.
  const bool root = ::geteuid() == 0;
  const QByteArray aboveName = QFile::encodeName(above);
  if (root && ::mount("tmpfs", aboveName.constData(), "tmpfs", MS_RDONLY | MS_NOSUID | MS_NODEV, "size=16k") != 0)
    GTEST_SKIP() << "cannot mount a read-only folder here: " << std::strerror(errno);
  if (!root) {
    ASSERT_EQ(::chmod(aboveName.constData(), 0555), 0);
  }
  // The word kept in memory is not asked again.
  Asker.Asked.clear();
  // Only the second word is asked: the first, added earlier, is still known in memory.
  Asker.Decisions = {{TSpellAction::Add, {}}};
  Prompts.Shown.clear();
  Form->Spellcheck2->trigger();
  // The mount or permission is undone right after the check, so the folder can be written and
  // removed again later.
  if (root)
    ::umount2(aboveName.constData(), MNT_DETACH);
  else
    ::chmod(aboveName.constData(), 0755);
  EXPECT_EQ(Asker.Asked, QStringList{"Fairholm"});
  // The reason follows the cause: a read-only file system for root, permission denied otherwise.
  EXPECT_EQ(Prompts.Shown, QStringList{opening.arg("Fairholm") + "Cannot create folder \"" + folder + "\". " +
                                       (root ? "Read-only file system" : "Permission denied")})
      << Prompts.Shown.join(", ").toStdString();
}

}  // namespace
