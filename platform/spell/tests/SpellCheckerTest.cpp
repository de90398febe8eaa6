/*
 * Tests word splitting, the checker with the system's British Hunspell dictionary, and
 * TSpellSequence driven by a scripted asker. Each fixture test gets a fresh temporary folder and a
 * checker that is loaded before the test runs. It also gets a report that collects every message
 * into Reports.
 */
#include "platform/spell/SpellChecker.h"
#include "platform/spell/SpellSequence.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>

namespace {

// The British dictionary the editor uses (Debian's hunspell-en-gb).
class SpellCheckerTest : public ::testing::Test {
protected:
  // Dir is a new, empty folder, so the dictionary can only come from the system's Hunspell folder.
  void SetUp() override { ASSERT_TRUE(Checker.LoadDictionary({Dir.path()}, "en_GB")); }

  QTemporaryDir Dir;
  TSpellChecker Checker;
  QStringList Reports;
  TSpellReport Report = [this](const QString &message) { Reports << message; };
};

TEST(SpellWordsTest, WordsLeaveOutMarkupReferencesAndNumbers)
{
  // The tags, the reference, the numbers and "3rd" are dropped. The quotes around anticlockwise
  // are not part of the word, while the apostrophe in cog's is.
  const QString text = "The <b>cog's</b> 10 teeth turn 90&deg; 'anticlockwise' 3rd";
  QStringList words;
  for (const TWordSpan &span : WordsOf(text))
    words << text.mid(span.Start, span.Length);
  EXPECT_EQ(words, (QStringList{"The", "cog's", "teeth", "turn", "anticlockwise"}));
}

TEST_F(SpellCheckerTest, BritishSpellingsPassAndMisspellingsGetHunspellsSuggestions)
{
  EXPECT_TRUE(Checker.IsCorrect("colour"));
  EXPECT_TRUE(Checker.IsCorrect("centre"));
  EXPECT_FALSE(Checker.IsCorrect("recieve"));
  EXPECT_TRUE(Checker.Suggestions("recieve").contains("receive"));
  EXPECT_TRUE(Checker.Suggestions("pully").contains("pulley"));
}

TEST_F(SpellCheckerTest, AddedWordsAreKeptInTheCustomWordList)
{
  // The docs folder does not exist yet, so AddWord has to create it.
  const QString custom = Dir.path() + "/docs/teacher.adu";
  Checker.SetCustomDictionary(custom);
  ASSERT_FALSE(Checker.IsCorrect("Whirlane"));
  ASSERT_EQ(Checker.AddWord("Whirlane"), "");
  EXPECT_TRUE(Checker.IsCorrect("Whirlane"));

  // Here the word list is set before the dictionary is loaded, so this order must take in the
  // saved words too.
  TSpellChecker later;
  later.SetCustomDictionary(custom);
  ASSERT_TRUE(later.LoadDictionary({}, "en_GB"));
  EXPECT_TRUE(later.IsCorrect("Whirlane")) << "the word list is read back from " << qPrintable(custom);
}

TEST_F(SpellCheckerTest, ALearnedCorrectionIsOfferedFirst)
{
  const QString learning = Dir.path() + "/teacher_sp.adl";
  Checker.SetLearningFile(learning);
  // Learn writes the pair to the file; a second checker that reads the file offers the learned
  // correction before Hunspell's own.
  Checker.Learn("gaer", "gears");
  TSpellChecker later;
  ASSERT_TRUE(later.LoadDictionary({}, "en_GB"));
  later.SetLearningFile(learning);
  EXPECT_EQ(later.Suggestions("gaer").value(0), "gears");
}

// Answers each question with the next scripted decision and records the words asked about.
class TScriptedAsker : public TSpellAsker {
public:
  std::deque<TSpellDecision> Decisions;
  QStringList Asked;

  // Decisions are handed out in order, one per question, so a run must ask no more questions than
  // there are scripted decisions.
  TSpellDecision Ask(const QString &text, qsizetype start, qsizetype length, const QStringList &) override
  {
    Asked << text.mid(start, length);
    TSpellDecision decision = Decisions.front();
    Decisions.pop_front();
    return decision;
  }
};

TEST_F(SpellCheckerTest, ASequenceAppliesChangesAndRemembersIgnoreAllAndChangeAll)
{
  TScriptedAsker asker;
  asker.Decisions = {
      {TSpellAction::ChangeAll, "wheel"}, {TSpellAction::IgnoreAll, {}}, {TSpellAction::Change, "pulley"}};
  TSpellSequence sequence(Checker, asker, Report);
  // wheeel is changed to wheel for the whole run, zorb is ignored for the run, and pully is
  // changed just this once.
  EXPECT_EQ(sequence.Check("The wheeel and the zorb turn the pully."), "The wheel and the zorb turn the pulley.");
  EXPECT_EQ(sequence.Check("A zorb on a wheeel."), "A zorb on a wheel.");
  // There are only three questions: in the second text zorb is ignored and wheeel is replaced
  // without asking.
  EXPECT_EQ(asker.Asked, (QStringList{"wheeel", "zorb", "pully"}));
  EXPECT_TRUE(sequence.Changed());
  EXPECT_FALSE(sequence.Cancelled());
  EXPECT_TRUE(Reports.isEmpty());
}

// A word list whose folder is a file cannot take the word: the run goes on, and says so once,
// naming the folder that could not be made.
TEST_F(SpellCheckerTest, AnAddThatCannotBeKeptIsReportedWithTheFileAndTheReason)
{
  // A plain file named docs takes the place of the folder the word list needs.
  QFile blocker(Dir.filePath("docs"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  const QString custom = Dir.filePath("docs/teacher.adu");
  Checker.SetCustomDictionary(custom);
  TScriptedAsker asker;
  asker.Decisions = {{TSpellAction::Add, {}}, {TSpellAction::Change, "pulley"}};
  TSpellSequence sequence(Checker, asker, Report);
  // The second Whirlane is not asked about, because the failed Add still makes the word correct
  // for this checker; that is why the report comes only once.
  EXPECT_EQ(sequence.Check("The Whirlane pully, the Whirlane"), "The Whirlane pulley, the Whirlane");
  ASSERT_EQ(Reports.size(), 1);
  const QString opening = "The word \"Whirlane\" could not be kept in the word list \"" + custom + "\". ";
  EXPECT_EQ(Reports[0].toStdString(),
            (opening + "Cannot create folder \"" + Dir.filePath("docs") + "\". File exists").toStdString());
}

TEST_F(SpellCheckerTest, CancelLeavesTheRestOfTheRunUnchecked)
{
  TScriptedAsker asker;
  asker.Decisions = {{TSpellAction::Cancel, {}}};
  TSpellSequence sequence(Checker, asker, Report);
  // After Cancel on Teh, wheeel is never asked about and the text comes back as it was.
  EXPECT_EQ(sequence.Check("Teh wheeel"), "Teh wheeel");
  // The later text of the run is returned unchanged, without any question.
  EXPECT_EQ(sequence.Check("Anuther text"), "Anuther text");
  EXPECT_EQ(asker.Asked, QStringList{"Teh"});
  EXPECT_TRUE(sequence.Cancelled());
  EXPECT_FALSE(sequence.Changed());
}

}  // namespace
