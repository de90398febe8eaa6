/*
 * Drives the topic test window. Questions are written to questions/test.qz under a temporary
 * program folder and opened as a TTestFrm with scripted prompts and a fixed random source. They
 * are then answered through hot-spot clicks, link clicks and clicks on the answer bar. The tests
 * check which questions are kept and in what order, the result pages, the red frame and marks on
 * the bar, what is told for unreadable files, printing with its footer and preview, and which
 * folder pictures come from. TopicTestBounds and PreviewBounds are checked as plain functions,
 * without the fixture.
 */
#include "viewer/TopicTest.h"

#include "platform/html/HtmlPane.h"
#include "platform/html/tests/support/LinkClick.h"
#include "platform/print/PaintBox.h"
#include "platform/print/Printers.h"
#include "platform/print/PrntPrevFrm.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Commands.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"
#include "questions/MechQuestions.h"
#include "questions/tests/support/QuestionFixtures.h"
#include "viewer/ViewerSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolBar>

#include <gtest/gtest.h>

#include <unistd.h>

#include <set>

namespace {

// Counts exact matches of one colour over the whole image. The picture tests use it to tell which
// of two solid-coloured files was drawn: a count in the thousands, or zero.
int ColourCount(const QImage &image, const QColor &colour)
{
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      count += image.pixelColor(x, y) == colour ? 1 : 0;
  return count;
}

// A program folder with a question file of Count questions "Q1".."Qn", each with the answers
// "right" (A, correct) and "wrong" (B); question i has the topic bits i.
class TopicTestTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The program folder is the temporary one, so the pictures these tests write under it are the
    // ones the window can find.
    SetProgramDir(Dir.path());
    QDir(Dir.path()).mkpath("questions");
    // Every modal dialog is rejected at once instead of running. A test window among them is kept
    // in Shown, so a test can tell whether RunTopicTest opened one.
    Prompts.Modal = [this](QDialog &dialog) {
      Shown = qobject_cast<TTestFrm *>(&dialog);
      return int(QDialog::Rejected);
    };
  }
  // Clears the program folder so later tests do not see this one's temporary folder.
  void TearDown() override { SetProgramDir(QString()); }

  // The editor's three-answer file as test.qz, with its blue picture cogs.png in the teacher's
  // images folder; HTML/Images made empty beside it.
  QString WriteEditorsFileWithItsPicture()
  {
    QFile file(Dir.filePath("questions/test.qz"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(fixtures::ThreeAnswerFile());
    file.close();
    QDir(Dir.path()).mkpath("questions/Images");
    // HTML/Images is made empty so that a test can put a picture of the same name there and see
    // which folder is used.
    QDir(Dir.path()).mkpath("HTML/Images");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    picture.save(Dir.filePath("questions/Images/cogs.png"));
    return file.fileName();
  }

  QString WriteQuestions(int count)
  {
    TQuestionList questions;
    for (int i = 1; i <= count; ++i) {
      auto question = std::make_unique<TMechQuestion>();
      // Topics equal to the question's number makes its bits the number's binary digits. For
      // example, question 6 has the bits 4 and 2.
      question->Topics = static_cast<uint16_t>(i);
      question->Text = QString("Q%1").arg(i);
      question->Answers = QStringList{"right", "wrong"};
      // Answer A is the correct one of every question, so clicking "A" always answers right and
      // "B" always wrong.
      question->CorrectAnswer = 0;
      questions.push_back(std::move(question));
    }
    std::vector<const TMechQuestion *> pointers;
    for (const auto &q : questions)
      pointers.push_back(q.get());
    const QString file = Dir.filePath("questions/test.qz");
    WriteQuestionFile(file, pointers);
    return file;
  }

  std::unique_ptr<TTestFrm> Open(int count, uint16_t mask = 0)
  {
    // A mask of 0 filters nothing out; the first test shows all 25 questions reaching the cut to
    // ten.
    return std::make_unique<TTestFrm>(nullptr, 10, "Arial", QRect(10, 10, 500, 400), WriteQuestions(count), mask,
                                      Prompts, Random);
  }

  static QStringList Texts(const TTestFrm &test)
  {
    QStringList texts;
    for (const auto &q : test.Questions)
      texts << q->Text;
    return texts;
  }

  QTemporaryDir Dir;
  TScriptedPrompts Prompts;
  // The messages told to the user through the prompts, in the order they came.
  QStringList &Told = Prompts.Shown;
  // Never swaps: the file's order stays.
  TRandomSource Random = [](int bound) { return bound - 1; };
  // Set by the Modal hook. It stays null while no test window has reached a modal run.
  TTestFrm *Shown = nullptr;
};

TEST_F(TopicTestTest, KeepsTenOfTheFileInTheRandomSourcesOrder)
{
  // With the order-keeping source, 25 questions are cut to the first ten, and 3 are all kept.
  EXPECT_EQ(Texts(*Open(25)), QStringList({"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "Q10"}));
  EXPECT_EQ(Texts(*Open(3)), QStringList({"Q1", "Q2", "Q3"}));

  std::vector<int> bounds;
  Random = [&bounds](int bound) {
    bounds.push_back(bound);
    return 0;
  };
  // The counting source sees 24 draws, the first over 25 and the last over 2. This shows the whole
  // file is shuffled before ten are kept. Always returning 0 still changes the order, and the ten
  // stay distinct and within Q1..Q25.
  const QStringList shuffled = Texts(*Open(25));
  EXPECT_EQ(bounds.front(), 25);
  EXPECT_EQ(bounds.back(), 2);
  EXPECT_EQ(bounds.size(), 24u);
  EXPECT_EQ(shuffled.size(), 10);
  EXPECT_EQ(std::set<QString>(shuffled.begin(), shuffled.end()).size(), 10u) << "ten distinct questions";
  EXPECT_NE(shuffled, QStringList({"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "Q8", "Q9", "Q10"}));
  for (const QString &text : shuffled)
    EXPECT_TRUE(text.mid(1).toInt() >= 1 && text.mid(1).toInt() <= 25) << text.toStdString();
}

TEST_F(TopicTestTest, MaskTakesQuestionsWithEveryBitOfIt)
{
  // The mask 3 is binary 11. Of topics 1..7, only 3 (011) and 7 (111) hold both bits; 1, 2, 5 and
  // 6 each lack one.
  EXPECT_EQ(Texts(*Open(7, 3)), QStringList({"Q3", "Q7"}));
}

TEST_F(TopicTestTest, AllRightGivesTheHappyPageAtOnce)
{
  QDir(Dir.path()).mkpath("HTML/IMAGES");
  QImage(8, 8, QImage::Format_RGB32).save(Dir.filePath("HTML/IMAGES/Happy175.png"));
  auto test = Open(3);
  // The window opens on question 1's page, numbered 1.
  EXPECT_EQ(test->ShownPage(), test->Questions[0]->AsHTML(1));
  bool handled = false;
  // Three right answers finish the test straight away with the result page, whose picture names
  // /Images/Happy175.png. handled tells the viewer the hot spot was taken.
  for (int i = 0; i < 3; ++i)
    test->viewerHotSpotClick("A", handled);
  EXPECT_TRUE(handled);
  EXPECT_TRUE(test->Finished);
  EXPECT_TRUE(test->AllCorrect());
  EXPECT_TRUE(test->ShownPage().contains("All answers correct.")) << test->ShownPage().toStdString();
  EXPECT_TRUE(test->ShownPage().contains("/Images/Happy175.png"));
}

TEST_F(TopicTestTest, WrongAnswerCanBeTriedAgainFromTheBar)
{
  auto test = Open(3);
  bool handled = false;
  test->viewerHotSpotClick("A", handled);
  test->viewerHotSpotClick("$picture.png", handled);  // not a letter: wrong
  // The bad answer still moves the test on, here to question 3.
  EXPECT_EQ(test->ShownPage(), test->Questions[2]->AsHTML(3));
  test->viewerHotSpotClick("A", handled);
  EXPECT_TRUE(test->ShownPage().contains("Some answers are wrong."));
  EXPECT_FALSE(test->ShownPage().contains("<img")) << "a picture that is not there is left out";
  EXPECT_TRUE(test->ShownPage().contains("To try the question again, click on the questions marked with X."));
  EXPECT_EQ(test->Questions[1]->AnswerState, TAnswerState::Wrong);
  EXPECT_EQ(std::count_if(test->Questions.begin(), test->Questions.end(),
                          [](auto &q) { return q->AnswerState == TAnswerState::Right; }),
            2);

  const QString resultPage = test->ShownPage();
  // The bar's boxes are 30 pixels wide from x 0, so x 5 is box 1, x 45 box 2 and x 75 box 3.
  // Pressing on a right answer's box changes nothing.
  test->AnsPicMouseDown(QPoint(5, 10));  // box 1 was right: nothing
  EXPECT_EQ(test->ShownPage(), resultPage);
  test->AnsPicMouseMove(QPoint(45, 10));
  // Only a wrong box shows the pointing hand; a right one keeps the arrow.
  EXPECT_EQ(test->AnsPic->cursor().shape(), Qt::PointingHandCursor);
  test->AnsPicMouseMove(QPoint(75, 10));
  EXPECT_EQ(test->AnsPic->cursor().shape(), Qt::ArrowCursor);

  // Box 2 makes question index 1 current again and frames that box, whose left border is at x 31.
  // The other boxes' borders at x 1 and 61 stay unframed.
  test->AnsPicMouseDown(QPoint(45, 10));
  EXPECT_EQ(test->Current, 1);
  EXPECT_EQ(test->ShownPage(), test->Questions[1]->AsHTML(2));
  const QImage bar = test->AnswerBarImage();
  EXPECT_EQ(bar.pixel(31, 15), qRgb(255, 0, 0)) << "the retried box is framed";
  EXPECT_NE(bar.pixel(61, 15), qRgb(255, 0, 0));
  EXPECT_NE(bar.pixel(1, 15), qRgb(255, 0, 0));

  test->viewerHotSpotClick("B", handled);  // still wrong: the question stays
  EXPECT_EQ(test->ShownPage(), test->Questions[1]->AsHTML(2));
  test->viewerHotSpotClick("A", handled);
  // With no wrong answer left, the right answer goes straight to the result page.
  EXPECT_TRUE(test->ShownPage().contains("All answers correct."));
}

// Once the result is out with some answers wrong, a red frame stands on the first wrong box,
// then on the box chosen for another try, whatever its answer turns out to be.
TEST_F(TopicTestTest, RedFrameWhileSomeAnswersAreWrong)
{
  const auto framedAt = [](const TTestFrm &test) {
    // A box's left border pixel, at x = box*30+1 and mid-height y 15, is pure red only while the
    // box is framed.
    const QImage bar = test.AnswerBarImage();
    QList<int> boxes;
    for (int box = 0; box < 3; ++box)
      if (bar.pixel(box * 30 + 1, 15) == qRgb(255, 0, 0))
        boxes << box;
    return boxes;
  };
  const struct {
    const char *Answers;
    QList<int> Framed;
  } rows[] = {{"AAA", {}}, {"ABA", {1}}, {"AAB", {2}}, {"BBA", {0}}};
  for (const auto &row : rows) {
    SCOPED_TRACE(row.Answers);
    auto test = Open(3);
    test->show();
    for (int i = 0; i < 3; ++i) {
      EXPECT_TRUE(framedAt(*test).isEmpty()) << "none before the result";
      ClickLink(*test->viewer, QString(QLatin1Char(row.Answers[i])));
    }
    EXPECT_EQ(framedAt(*test), row.Framed);
  }

  // Boxes 0 and 1 wrong. Choosing box 1 moves the frame there. A right answer keeps the frame and
  // the question while box 0 is still wrong. Only after box 0 is retried and answered right does
  // the frame go.
  auto test = Open(3);
  test->show();
  for (const char *letter : {"B", "B", "A"})
    ClickLink(*test->viewer, letter);
  QTest::mouseClick(test->AnsPic, Qt::LeftButton, {}, QPoint(45, 10));
  EXPECT_EQ(framedAt(*test), QList<int>{1});
  ClickLink(*test->viewer, "A");
  EXPECT_EQ(test->ShownPage(), test->Questions[1]->AsHTML(2)) << "box 0 is still wrong: the question stays";
  EXPECT_EQ(framedAt(*test), QList<int>{1});
  QTest::mouseClick(test->AnsPic, Qt::LeftButton, {}, QPoint(15, 10));
  ClickLink(*test->viewer, "A");
  EXPECT_TRUE(test->ShownPage().contains("All answers correct."));
  EXPECT_TRUE(framedAt(*test).isEmpty());
}

TEST_F(TopicTestTest, AnswerBarHasABoxPerQuestionWithItsMark)
{
  auto test = Open(3);
  bool handled = false;
  test->viewerHotSpotClick("A", handled);
  test->viewerHotSpotClick("B", handled);
  const QImage bar = test->AnswerBarImage();
  // The bar keeps a 301 x 31 size. With three questions its lines stand at x 0, 30, 60 and 90, and
  // the rest stays white.
  ASSERT_EQ(bar.size(), QSize(301, 31));
  for (int x : {0, 30, 60, 90})
    EXPECT_EQ(bar.pixel(x, 5), qRgb(0, 0, 0)) << "line at " << x;
  EXPECT_EQ(bar.pixel(120, 5), qRgb(255, 255, 255)) << "no fourth box";
  const QFontMetricsF numbers(AnswerBarFont());
  // The numbers' font has a character cell of about 13 pixels.
  EXPECT_NEAR(numbers.ascent() + numbers.descent(), 13, 0.75) << "the numbers' character cell";
  // Counts pixels that pass the colour test in the 16 x 16 square at x left+10..left+25, y 13..28
  // of a box, where its mark is drawn.
  const auto inkIn = [&bar](int left, auto colourTest) {
    int count = 0;
    for (int y = 13; y < 29; ++y)
      for (int x = left + 10; x < left + 26; ++x)
        count += colourTest(QColor(bar.pixel(x, y)));
    return count;
  };
  const auto green = [](QColor c) { return c.green() > 100 && c.red() < 100; };
  const auto red = [](QColor c) { return c.red() > 150 && c.green() < 100; };
  EXPECT_GT(inkIn(0, green), 10) << "tick on box 1";
  EXPECT_GT(inkIn(30, red), 10) << "cross on box 2";
  EXPECT_EQ(inkIn(60, green) + inkIn(60, red), 0) << "box 3 unanswered";
}

TEST_F(TopicTestTest, FileProblemsAreToldAndOpenNoTest)
{
  const QString file = Dir.filePath("questions/test.qz");
  // Each problem is told once through the prompts and opens no test window. First comes a file
  // that is not there.
  RunTopicTest(nullptr, Prompts, file, 0, QRect(), "Arial", 10, Random);
  EXPECT_EQ(Told.takeLast(), "Unable to find file " + file);

  const auto writeBytes = [&file](const QByteArray &bytes) {
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
  };
  writeBytes("GIF89a not questions");
  RunTopicTest(nullptr, Prompts, file, 0, QRect(), "Arial", 10, Random);
  EXPECT_EQ(Told.takeLast(), UnexpectedErrorText("test.qz\r\nThis is not a valid question file."));
  // A header announcing more questions than follow is told the same way as bytes that are no
  // question file at all.
  writeBytes(QByteArray::fromHex("672F0100050000000000"));  // five questions announced, none there
  RunTopicTest(nullptr, Prompts, file, 0, QRect(), "Arial", 10, Random);
  EXPECT_EQ(Told.takeLast(), UnexpectedErrorText("test.qz\r\nThis is not a valid question file."));
  EXPECT_EQ(Shown, nullptr);

  // Files that cannot be read at all name themselves and what went wrong.
  ASSERT_TRUE(QFile::resize(file, 17 * 1024 * 1024));
  // Growing the file to 17 MiB puts it above the 16777216-byte (16 MiB) limit that the message
  // names.
  RunTopicTest(nullptr, Prompts, file, 0, QRect(), "Arial", 10, Random);
  EXPECT_EQ(Told.takeLast(),
            UnexpectedErrorText("Cannot read file \"" + file + "\". The file is larger than 16777216 bytes."));
  // Root can read a file whatever its permissions, so the permission case runs only for another
  // user.
  if (::geteuid() != 0) {
    writeBytes(QByteArray::fromHex("672F010000000000"));
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::WriteOwner));
    RunTopicTest(nullptr, Prompts, file, 0, QRect(), "Arial", 10, Random);
    EXPECT_EQ(Told.takeLast(), UnexpectedErrorText("Cannot open file \"" + file + "\". Permission denied"));
    // Gives read permission back so the next RunTopicTest can read the file.
    ASSERT_TRUE(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
  }
  EXPECT_EQ(Shown, nullptr);

  writeBytes(QByteArray::fromHex("672F010000000000"));
  RunTopicTest(nullptr, Prompts, file, 0, QRect(20, 30, 400, 300), "Arial", 10, Random);
  EXPECT_EQ(Told.takeLast(), "No questions found");
  // Each failure above was told exactly one message, since each was taken off as it came.
  EXPECT_TRUE(Told.isEmpty());
}

TEST_F(TopicTestTest, OpensOverTheGivenBoundsInThePanesFont)
{
  WriteQuestions(4);
  // The checks run inside the modal hook, while the window exists. RunTopicTest must open it over
  // the given rectangle in the given font name and size.
  Prompts.Modal = [this](QDialog &dialog) {
    auto *test = qobject_cast<TTestFrm *>(&dialog);
    if (!test)
      return int(QDialog::Rejected);
    EXPECT_EQ(test->windowTitle(), "Test");
    EXPECT_EQ(test->geometry(), QRect(20, 30, 400, 300));
    EXPECT_EQ(test->viewer->DefaultFontName(), "Comic Sans MS");
    EXPECT_EQ(test->viewer->DefaultFontSize(), 14);
    EXPECT_EQ(test->Questions.size(), 4u);
    Shown = test;
    return int(QDialog::Rejected);
  };
  // The file named in the viewer's settings must lead to questions/test.qz under the program
  // folder, since the window finds the four questions written there.
  RunTopicTest(nullptr, Prompts, ReadViewerIni().TestFileName, 0, QRect(20, 30, 400, 300), "Comic Sans MS", 14, Random);
  EXPECT_NE(Shown, nullptr);
  EXPECT_TRUE(Told.isEmpty());
}

// The preview keeps its own size where the screen has room for it and its frame.
TEST(TopicTestPreview, FitsTheWorkArea)
{
  // The bounds leave a 50-pixel margin on each side. On 1600 x 1200 the preview is centred: x
  // (1600-700)/2 = 450, y (1200-800)/2 = 200. On 1280 x 800 its height is cut to 800-100 = 700. On
  // 640 x 480 at (100, 20), both sides are cut, to 540 x 380.
  const struct {
    QRect Area;
    QRect Bounds;
  } rows[] = {{QRect(0, 0, 1600, 1200), QRect(450, 200, 700, 800)},
              {QRect(0, 0, 1280, 800), QRect(290, 50, 700, 700)},
              {QRect(100, 20, 640, 480), QRect(150, 70, 540, 380)}};
  for (const auto &row : rows)
    EXPECT_EQ(PreviewBounds(QSize(700, 800), row.Area), row.Bounds) << row.Area.width() << "x" << row.Area.height();
}

TEST_F(TopicTestTest, PrintsTheQuestionsWithAFooterOnEachPage)
{
  auto test = Open(12);
  // The footer for page 2 carries the page number in its right cell.
  EXPECT_EQ(test->DummyViewerPrintHTMLFooter(2),
            "<html><head><style>body  {font: Arial 8pt;}</style></head><body marginwidth=\"0\"><table border=\"0\" "
            "cellspacing=\"2\" cellpadding=\"1\" width=\"100%\"><tr><td>Vorlen Whirlane Rides topic test</td><td "
            "align=\"right\">Page 2</td></tr></table></body></html>");
  EXPECT_TRUE(test->PrintPage().startsWith("<html><body><p><b>Question 1</b></p>" + test->Questions[0]->AsPrintHTML()));
  Printer().setOutputFormat(QPrinter::PdfFormat);
  Printer().setOutputFileName(Dir.filePath("test.pdf"));
  // The document name is set beforehand, so the check below shows that printing sets its own.
  Printer().setDocName("Pat Pupil");  // as an earlier picture print leaves it
  int pages = 0;
  // The print dialog is accepted and other dialogs rejected. The preview records its page count,
  // must fit the screen's available area, and prints.
  Prompts.Modal = [&pages](QDialog &dialog) {
    auto *preview = qobject_cast<TPrntPrevFrm *>(&dialog);
    if (!preview)
      return int(qobject_cast<QPrintDialog *>(&dialog) ? QDialog::Accepted : QDialog::Rejected);
    pages = preview->Pages().PageCount();
    const QRect area = preview->screen()->availableGeometry();
    EXPECT_TRUE(area.contains(preview->geometry())) << area.height() << " pixels high";
    preview->PrintBtn->trigger();
    return int(QDialog::Rejected);
  };
  test->PrintBtn->trigger();
  EXPECT_GE(pages, 1);
  // The printed text reaches "Question 10", the last of the ten kept from twelve.
  EXPECT_TRUE(test->DummyViewer->toPlainText().contains("Question 10"));
  EXPECT_EQ(Printer().docName(), "Vorlen Whirlane Rides topic test");
  EXPECT_GT(QFile(Dir.filePath("test.pdf")).size(), 0);
}

TEST_F(TopicTestTest, AnEmptyTestSaysSoInsteadOfPrinting)
{
  auto test = Open(0);
  // Opening with no questions tells so once; Print then tells it again and shows no dialog.
  EXPECT_EQ(Told, QStringList{"No questions found"});
  bool previewed = false;
  Prompts.Modal = [&previewed](QDialog &) {
    previewed = true;
    return int(QDialog::Rejected);
  };
  test->PrintBtn->trigger();
  EXPECT_FALSE(previewed);
  EXPECT_EQ(Told, QStringList({"No questions found", "No questions found"}));
}

// The question editor writes this fixture back byte for byte (its own tests show it); the test
// opens it, and the picture the editor copied into its images folder shows, on screen and in
// print, also where a topic page's picture has the same name in another letter case.
TEST_F(TopicTestTest, OpensTheEditorsFileAndShowsTheEditorsPicture)
{
  const QString file = WriteEditorsFileWithItsPicture();
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::magenta);
  // A magenta picture is put where the topic pages' images are, named Cogs.png against the
  // question's cogs.png.
  picture.save(Dir.filePath("HTML/Images/Cogs.png"));

  TTestFrm test(nullptr, 10, "Arial", QRect(10, 10, 500, 400), file, 0, Prompts);
  ASSERT_EQ(test.Questions.size(), 1u);
  EXPECT_EQ(test.Questions[0]->Text, "Which gear turns faster?");
  test.show();
  const QImage screen = test.viewer->grab().toImage();
  // The blue picture is 40*30 = 1200 pixels, so a count above 1000 means nearly all of it shows.
  EXPECT_GT(ColourCount(screen, Qt::blue), 1000) << "the teacher's picture";
  EXPECT_EQ(ColourCount(screen, Qt::magenta), 0) << "not the topic pages' picture";

  // The print page is loaded into the hidden viewer. Its image resource for /Images/cogs.png must
  // also be the blue one.
  test.DummyViewer->LoadFromString(test.PrintPage());
  const QImage printed =
      test.DummyViewer->document()->resource(QTextDocument::ImageResource, QUrl("/Images/cogs.png")).value<QImage>();
  EXPECT_EQ(printed.pixelColor(0, 0), QColor(Qt::blue));
}

// Only a question's own picture is sought beside the questions first: a teacher's files named as
// the program's answer button and result face leave both as shipped.
TEST_F(TopicTestTest, TheProgramsOwnPicturesAreNeverATeachersFiles)
{
  const QString file = WriteEditorsFileWithItsPicture();
  QImage picture(40, 30, QImage::Format_RGB32);
  picture.fill(Qt::magenta);
  // Magenta copies in the teacher's images folder, saved as PNG whatever the suffix, with green
  // ones of the same names where the program's pictures are.
  for (const char *name : {"button.gif", "Happy175.png"})
    picture.save(Dir.filePath(QString("questions/Images/") + name), "PNG");
  picture.fill(Qt::green);
  for (const char *name : {"button.gif", "Happy175.png"})
    picture.save(Dir.filePath(QString("HTML/Images/") + name), "PNG");

  TTestFrm test(nullptr, 10, "Arial", QRect(10, 10, 500, 400), file, 0, Prompts);
  ASSERT_EQ(test.Questions.size(), 1u);
  test.show();
  QImage screen = test.viewer->grab().toImage();
  EXPECT_GT(ColourCount(screen, Qt::blue), 1000) << "the question's own picture from the teacher's folder";
  EXPECT_GT(ColourCount(screen, Qt::green), 1000) << "the shipped answer buttons";
  EXPECT_EQ(ColourCount(screen, Qt::magenta), 0);

  bool handled = false;
  // The letter of the correct answer reaches the result page with its face picture.
  Q_EMIT test.viewer->HotSpotClick(QString(QChar('A' + test.Questions[0]->CorrectAnswer)), handled);
  ASSERT_TRUE(test.ShownPage().contains("/Images/Happy175.png")) << test.ShownPage().toStdString();
  screen = test.viewer->grab().toImage();
  EXPECT_GT(ColourCount(screen, Qt::green), 1000) << "the shipped result picture";
  EXPECT_EQ(ColourCount(screen, Qt::magenta), 0);
}

TEST_F(TopicTestTest, CloseAndPrintShowTheirPictures)
{
  auto test = Open(1);
  for (QAction *action : {test->CloseBtn, test->PrintBtn})
    EXPECT_FALSE(action->icon().isNull()) << action->text().toStdString();
  // The toolbar must show the buttons' icons, not text alone.
  EXPECT_NE(test->TestToolbar->toolButtonStyle(), Qt::ToolButtonTextOnly);
}

// However large the pane's font, each printed answer letter keeps its full stop on its line.
TEST_F(TopicTestTest, PrintedLettersStayWholeInALargeFont)
{
  auto test = Open(3);
  QTextDocument page;
  page.setDefaultFont(QFont("Arial", 30));
  page.setHtml(test->PrintPage());
  page.setTextWidth(900);
  ASSERT_GT(page.size().height(), 0);
  int letters = 0;
  for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
    // Three questions with two answers each give six letter blocks, "A." or "B.", and each must
    // lay out on one line at 30 points in a 900-wide page.
    if (QRegularExpression("^[A-E]\\.$").match(block.text()).hasMatch()) {
      ++letters;
      EXPECT_EQ(block.layout()->lineCount(), 1) << block.text().toStdString();
    }
  }
  EXPECT_EQ(letters, 6);
}

TEST(TopicTestBounds, CoversTheViewAboveOrBelowTheScrollBar)
{
  const QRect panel(100, 50, 600, 400);
  // With a first value of 0 the panel comes back whole.
  EXPECT_EQ(TopicTestBounds(panel, 0, 20, false), panel);
  // With 19, the height loses 20, the third value. The flag picks whether the lost strip is at the
  // bottom, or at the top, where y moves from 50 to 70.
  EXPECT_EQ(TopicTestBounds(panel, 19, 20, false), QRect(100, 50, 600, 380));
  EXPECT_EQ(TopicTestBounds(panel, 19, 20, true), QRect(100, 70, 600, 380));
}

}  // namespace
