/*
 * Tests of a single question on its own: its fields as read from the three-answer fixture, bounds
 * on answer access, copying with Assign, a load that fails partway, answer checking, and the exact
 * screen and print HTML. The HTML tests fix which markup in the text and answers passes through
 * and which is escaped. They also check that escaping time grows linearly with the text, and that
 * a picture name is reduced to an encoded file name. Each test builds its own question, either a
 * default one or a copy of the first record of the fixture.
 */
#include "questions/MechQuestions.h"

#include "platform/system/BinaryReader.h"
#include "support/QuestionFixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using ::testing::HasSubstr;

// The shortest of runs renderings of a text of about the given length, mixing allowed markup,
// references and bare markup characters.
std::chrono::nanoseconds RenderTime(qsizetype length, int runs)
{
  // The piece contains an allowed tag, a named reference and a bare '<', so every run goes through
  // both the pass-through path and the escaping path.
  const QString piece = QStringLiteral("A car of the wheel turns 30&deg; a second, <b>slowly</b>, and 3 < 5. ");
  TMechQuestion question;
  // Only whole repeats are used, so the text is at most one piece shorter than the requested
  // length.
  question.Text = piece.repeated(length / piece.size());
  // Starting at the maximum means the first run always becomes the best so far.
  std::chrono::nanoseconds best = std::chrono::nanoseconds::max();
  for (int run = 0; run < runs; ++run) {
    const auto start = std::chrono::steady_clock::now();
    const QString html = question.AsPrintHTML();
    // Only the fastest run counts, so a single run slowed by the scheduler does not skew the
    // result.
    best = std::min(best, std::chrono::steady_clock::now() - start);
    // Escaping and the wrapping paragraph only add characters, so the output is always longer than
    // the text.
    EXPECT_GT(html.size(), question.Text.size());
  }
  return best;
}

TMechQuestion ThreeAnswerQuestion()
{
  TQuestionList questions = QuestionsFromBytes(fixtures::ThreeAnswerFile(), "c.qz", TBadFileWording::Editor);
  // The question is copied out of the list before the list is destroyed; at() throws if the
  // fixture yields no question.
  return *questions.at(0);
}

TEST(MechQuestions, ThreeAnswerRecordKeepsItsAnswerCount)
{
  TMechQuestion question = ThreeAnswerQuestion();
  EXPECT_EQ(question.Topics, 3);
  EXPECT_EQ(question.CorrectAnswer, 2);
  EXPECT_EQ(question.Text, "Which gear turns faster?");
  EXPECT_EQ(question.Picture, "cogs.png");
  EXPECT_EQ(question.Answers, QStringList({"The big one", "Both the same", "The small one"}));
  EXPECT_EQ(question.GetAnswer(2), "The small one");
  // Indexes outside 0..2 read as empty, and SetAnswer at 3 or -1 is ignored, so the list does not
  // grow past its three answers.
  EXPECT_EQ(question.GetAnswer(3), "");
  EXPECT_EQ(question.GetAnswer(-1), "");
  question.SetAnswer(3, "Added");
  question.SetAnswer(-1, "Added");
  EXPECT_EQ(question.Answers.size(), 3);
  question.SetAnswer(1, "Neither");
  EXPECT_EQ(question.GetAnswer(1), "Neither");
}

TEST(MechQuestions, AssignCopiesReservedBytesButNotTheAnswerState)
{
  const TMechQuestion source = ThreeAnswerQuestion();
  TMechQuestion copy;
  copy.AnswerState = TAnswerState::Right;
  // Assign(nullptr) must leave the copy unchanged, and Assign does not carry AnswerState over.
  copy.Assign(&source);
  copy.Assign(nullptr);
  EXPECT_EQ(copy.AnswerState, TAnswerState::Right);
  EXPECT_EQ(copy.Answers, source.Answers);

  TBinaryWriter original, copied;
  source.SaveToStream(original);
  copy.SaveToStream(copied);
  // Equal saved bytes show that the reserved bytes 00..0F were copied along with the visible
  // fields.
  EXPECT_EQ(copied.Data(), original.Data());
}

TEST(MechQuestions, FailedLoadLeavesTheQuestionAsItWas)
{
  // The record is cut inside its last answer.
  TBinaryReader reader(fixtures::ThreeAnswerFile().mid(8).chopped(1));
  TMechQuestion question;
  EXPECT_THROW(question.LoadFromStream(reader), EReadError);
  // These are a fresh question's defaults; the partial read must not have overwritten them.
  EXPECT_EQ(question.Text, "Enter the text for the question");
  EXPECT_EQ(question.Answers.size(), 5);
}

TEST(MechQuestions, CheckAnswer)
{
  // A correct index of 0..4 maps to the letters A..E. The match is exact: "a" and "A " fail, and
  // an index outside 0..4 (-1, 5 or 7) is never right.
  struct Case {
    int32_t correct;
    const char *letter;
    TAnswerState state;
  } cases[] = {
      {0, "A", TAnswerState::Right},  {4, "E", TAnswerState::Right},  {2, "B", TAnswerState::Wrong},
      {0, "a", TAnswerState::Wrong},  {0, "A ", TAnswerState::Wrong}, {0, "", TAnswerState::Wrong},
      {-1, "A", TAnswerState::Wrong}, {7, "H", TAnswerState::Wrong},  {5, "F", TAnswerState::Wrong},
  };
  for (const Case &c : cases) {
    TMechQuestion question;
    question.CorrectAnswer = c.correct;
    question.CheckAnswer(c.letter);
    // The message names the failing row, because the loop runs every case under the same test.
    EXPECT_EQ(question.AnswerState, c.state) << "correct " << c.correct << ", letter \"" << c.letter << '"';
  }
}

TEST(MechQuestions, HtmlWithPictureSkipsEmptyAnswers)
{
  TMechQuestion question = ThreeAnswerQuestion();
  // Empty answers are dropped, but the ones kept still have their own letters, A and C: each
  // letter comes from the answer's index, not from its position in the output.
  question.Answers = QStringList({"The big one", "", "The small one", "", ""});
  // The screen form puts the number given in its header and has a leading space in the picture's
  // src; the print form has neither.
  EXPECT_EQ(question.AsHTML(3),
            "<html><body ><table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
            "width=\"100%\" bgcolor=\"#E0E8F4\"><font color=\"#000000\"><strong>&nbsp; Question "
            "3</strong></font></td></tr></table><p><img src=\" /Images/cogs.png\"></p><p>Which gear turns "
            "faster?</p><table border=\"0\" width=\"100%\"><tr><td width=\"20\" valign=\"middle\"><a "
            "href=\"A\"><img border=\"0\" src=\"/Images/button.gif\"></a></td><td>The big one</td></tr><tr><td "
            "width=\"20\" valign=\"middle\"><a href=\"C\"><img border=\"0\" "
            "src=\"/Images/button.gif\"></a></td><td>The small one</td></tr></table><p><font "
            "color=\"#FF0000\">Click on one of the buttons to select an answer.</font></p></body></html>");
  EXPECT_EQ(question.AsPrintHTML(),
            "<table border=\"0\" width=\"100%\"><tr> <td width=\"25%\" valign=\"top\" align=\"left\"><img "
            "src=\"/Images/cogs.png\"></td><td width=\"75%\" valign=\"top\" align=\"left\">Which gear turns "
            "faster?  </tr></table><table border=\"0\" cellpadding=\"2\"><tr><td width=\"24\" "
            "valign=\"top\" style=\"white-space:nowrap\">A.</td><td>The big one</td></tr><tr><td width=\"24\" "
            "valign=\"top\" style=\"white-space:nowrap\">C.</td><td>The "
            "small one</td></tr></table>");
}

TEST(MechQuestions, HtmlWithoutPicture)
{
  TMechQuestion question;
  question.Text = "Which way?";
  // A fresh question already has five empty answers, so index 4 is valid and shows as E.
  question.SetAnswer(4, "Left");
  EXPECT_EQ(question.AsHTML(12),
            "<html><body ><table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr><td "
            "width=\"100%\" bgcolor=\"#E0E8F4\"><font color=\"#000000\"><strong>&nbsp; Question "
            "12</strong></font></td></tr></table><p>Which way?</p><table border=\"0\" width=\"100%\"><tr><td "
            "width=\"20\" valign=\"middle\"><a href=\"E\"><img border=\"0\" "
            "src=\"/Images/button.gif\"></a></td><td>Left</td></tr></table><p><font color=\"#FF0000\">Click "
            "on one of the buttons to select an answer.</font></p></body></html>");
  EXPECT_EQ(question.AsPrintHTML(),
            "<p>Which way?</p><table border=\"0\" cellpadding=\"2\"><tr><td "
            "width=\"24\" valign=\"top\" style=\"white-space:nowrap\">E.</td><td>Left</td></tr></table>");
}

TEST(MechQuestions, SimpleMarkupPassesAndOtherMarkupIsEscaped)
{
  TMechQuestion question;
  // Passes through: sub, B and br/ tags, and named, decimal and hex references. Escaped: a and img
  // tags, bare < > &, and "&nope", which is not a complete reference.
  question.Text = "H<sub>2</sub>O boils at 100&deg;C &amp; <B>fast</B><br/>3 < 5 & 6 > 2 "
                  "<a href=\"x\">link</a> <img src=x> &#8364; &#x20AC; &nope";
  // The i tag passes; quotes become &quot;; script and the unknown tag bold are escaped.
  question.Answers = QStringList({"<i>one</i>", "\"two\" <script>", "<bold>three</bold>"});
  EXPECT_EQ(question.AsPrintHTML(),
            "<p>H<sub>2</sub>O boils at 100&deg;C &amp; <B>fast</B><br/>3 &lt; 5 &amp; 6 &gt; 2 "
            "&lt;a href=&quot;x&quot;&gt;link&lt;/a&gt; &lt;img src=x&gt; &#8364; &#x20AC; &amp;nope</p>"
            "<table border=\"0\" cellpadding=\"2\"><tr><td width=\"24\" valign=\"top\" "
            "style=\"white-space:nowrap\">A.</td><td><i>one</i>"
            "</td></tr><tr><td width=\"24\" valign=\"top\" style=\"white-space:nowrap\">B.</td><td>&quot;two&quot; "
            "&lt;script&gt;</td></tr>"
            "<tr><td width=\"24\" valign=\"top\" "
            "style=\"white-space:nowrap\">C.</td><td>&lt;bold&gt;three&lt;/bold&gt;</td></tr></table>");
  // The screen form applies the same escaping as the print form.
  EXPECT_THAT(question.AsHTML(1).toStdString(),
              HasSubstr("<p>H<sub>2</sub>O boils at 100&deg;C &amp; <B>fast</B><br/>3 &lt; 5"));
  EXPECT_THAT(question.AsHTML(1).toStdString(), HasSubstr("<td>&quot;two&quot; &lt;script&gt;</td>"));
}

TEST(MechQuestions, TextWithBrokenUtf16KeepsNoMarkup)
{
  TMechQuestion question;
  // A lone high surrogate makes the text invalid UTF-16, so the whole text is escaped and even the
  // allowed b tag and &deg; lose their markup.
  question.Text = QStringLiteral("<b>x</b>&deg;") + QChar(0xD800);
  EXPECT_THAT(question.AsPrintHTML().toStdString(), HasSubstr("<p>&lt;b&gt;x&lt;/b&gt;&amp;deg;"));
}

TEST(MechQuestions, MarkupTimeGrowsLinearlyWithTheText)
{
  // Ten times the text should take about ten times as long; quadratic work would come close to a
  // factor of a hundred.
  constexpr double LinearFactorLimit = 30;  // ten times the text, generously
  // The small text's best of a few runs, so that a slow start does not make it look long.
  const auto small = RenderTime(100 * 1024, 3);
  // A single run is used for the large text, since only a slow large text can fail the test.
  const auto large = RenderTime(1024 * 1024, 1);
  EXPECT_LT(static_cast<double>(large.count()), LinearFactorLimit * static_cast<double>(small.count()));
}

TEST(MechQuestions, PictureNameIsReducedToAnEncodedFileName)
{
  TMechQuestion question;
  question.Text = "T";
  // Everything up to the last backslash or slash is dropped, and the space, the quotes and the '#'
  // in the remaining name are percent-encoded.
  question.Picture = "..\\..\\secret/my \"cogs\"#1.png";
  EXPECT_THAT(question.AsHTML(1).toStdString(), HasSubstr("<img src=\" /Images/my%20%22cogs%22%231.png\">"));
  EXPECT_THAT(question.AsPrintHTML().toStdString(), HasSubstr("<img src=\"/Images/my%20%22cogs%22%231.png\">"));

  // Nothing usable is left of this name: the question shows without a picture.
  question.Picture = "..";
  // With no picture left, no img is written, and the empty answer table is still emitted.
  EXPECT_EQ(question.AsPrintHTML(), "<p>T</p><table border=\"0\" cellpadding=\"2\"></table>");
}

}  // namespace
