/*
 * Tests ParseQuestionSource. The first test checks that well-formed blocks become questions with
 * all five answer slots filled. The second test checks that each kind of mistake throws
 * EQuestionSourceError with the expected line and message.
 */
#include "tools/questionfile/QuestionSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

TEST(QuestionSource, BlocksBecomeQuestionsWithFiveAnswers)
{
  // Mixed CRLF and LF endings, two blank lines between blocks, a comment inside a block and Topics
  // and Picture ahead of Q all show that layout and key order do not matter.
  const TQuestionList questions = ParseQuestionSource("# gears\r\n"
                                                      "Q: A 10-tooth gear drives a 30-tooth gear. The ratio is?\r\n"
                                                      "A: 1:3\r\n"
                                                      "C: 3:1\r\n"
                                                      "Correct: C\r\n"
                                                      "\r\n"
                                                      "\r\n"
                                                      "Topics: 5\n"
                                                      "Picture: crank.png\n"
                                                      "Q: Turn it 90\u00b0 \u2013 which way?\n"
                                                      "# a comment inside a block\n"
                                                      "B:   Up  \n"
                                                      "Correct: B\n");
  ASSERT_EQ(questions.size(), 2u);
  const TMechQuestion &first = *questions[0];
  EXPECT_EQ(first.Text, "A 10-tooth gear drives a 30-tooth gear. The ratio is?");
  // Letters B, D and E were left out, so their slots hold empty strings; "Correct: C" gives index
  // 2.
  EXPECT_EQ(first.Answers, QStringList({"1:3", "", "3:1", "", ""}));
  EXPECT_EQ(first.CorrectAnswer, 2);
  EXPECT_EQ(first.Topics, 0);
  EXPECT_EQ(first.Picture, "");
  const TMechQuestion &second = *questions[1];
  // The degree sign and en dash are accepted because Windows-1252 can hold both.
  EXPECT_EQ(second.Text, QString::fromUtf8("Turn it 90\u00b0 \u2013 which way?"));
  // "B:   Up  " is trimmed to "Up".
  EXPECT_EQ(second.Answers, QStringList({"", "Up", "", "", ""}));
  EXPECT_EQ(second.CorrectAnswer, 1);
  EXPECT_EQ(second.Topics, 5);
  EXPECT_EQ(second.Picture, "crank.png");
}

TEST(QuestionSource, MistakesNameTheirLine)
{
  struct Case {
    const char *source;
    const char *message;
  } cases[] = {
      {"", "line 1: no questions"},
      {"Q: x\nA: y\n", "line 1: the question has no correct answer (Correct:)"},
      {"A: y\nCorrect: A\n", "line 1: the question has no text (Q:)"},
      {"Q: x\nA: y\nCorrect: B\n", "line 1: the correct answer's text is missing"},
      {"Q: x\nA: y\nCorrect: a\n", "line 3: the correct answer must be a letter A-E"},
      {"Q: x\nF: y\n", "line 2: unknown key \"F\""},
      {"Q: x\nQ: y\n", "line 2: Q given twice in one question"},
      {"Q: x\nno colon\n", "line 2: expected \"Key: value\""},
      {"Q: x\nPicture: ../x.png\n", "line 2: a picture is a bare file name"},
      {"Q: x\nTopics: 65536\n", "line 2: topics must be a number 0-65535"},
      {"Q: ok\nA: y\nCorrect: A\n\nQ: \u03c9\n", "line 5: \"\u03c9\" holds a character that Windows-1252 cannot hold"},
  };
  for (const Case &c : cases) {
    try {
      ParseQuestionSource(QString::fromUtf8(c.source));
      ADD_FAILURE() << c.source << ": accepted";
    } catch (const EQuestionSourceError &error) {
      EXPECT_STREQ(error.what(), c.message) << c.source;
    }
  }
}

}  // namespace
