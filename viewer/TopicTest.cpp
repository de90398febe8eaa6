/*
 * Runs a topic test as a modal dialog. RunTopicTest checks that the file exists, then builds
 * TTestFrm. Its constructor loads the questions matching the topic mask, shuffles them, keeps ten
 * and shows the first. Each hot-spot click checks the current question's answer and moves on;
 * after the last question the result page shows, and while wrong answers remain, clicking a wrong
 * box on the answer bar reopens that question. Printing loads every question into a hidden pane
 * and opens the print preview on it.
 */
#include "viewer/TopicTest.h"

#include "platform/html/HtmlPane.h"
#include "platform/print/PaintBox.h"
#include "platform/print/Printers.h"
#include "platform/print/PrntPrevFrm.h"
#include "platform/system/ProgramFolder.h"
#include "platform/ui/Commands.h"
#include "platform/ui/Prompts.h"
#include "questionpane/QuestionPane.h"
#include "viewer/ButtonImages.h"

#include <QAction>
#include <QFileInfo>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>
#include <random>

namespace {

// Ten boxes of BoxWidth 30 span 300 pixels; the extra column holds the bar's right edge.
constexpr int BarWidth = 301;
constexpr int BarHeight = 31;
constexpr int NumberHeight = 13;
// Where a box's tick or cross goes: under its number, towards the box's right.
constexpr int MarkLeft = 10, MarkTop = NumberHeight;
// Room left around the print preview for its frame.
constexpr int PreviewMargin = 50;
constexpr int MarkSize = 16;

const char *const AllRightPage =
    "<html> <table border=\"0\" width=\"100%\"><tr><td width=\"100%\"  align=\"center\"><b>All answers "
    "correct.</b></td> </tr><tr><td width=\"100%\"  align=\"center\"><img border=\"0\" "
    "src=\"/Images/Happy175.png\"></td></tr></table></html>";
const char *const SomeWrongPage =
    "<html> <table border=\"0\" width=\"100%\"><tr><td width=\"100%\"  align=\"center\"><b>Some answers are "
    "wrong.</b></td> </tr><tr><td width=\"100%\"  align=\"center\"><img border=\"0\" "
    "src=\"/Images/Sad175.png\"></td><tr><td width=\"100%\"  align=\"center\"> To try the question again, click on "
    "the questions marked with X.</td></tr></table></html>";
const char *const FooterTemplate =
    "<html><head><style>body  {font: Arial 8pt;}</style></head><body marginwidth=\"0\"><table border=\"0\" "
    "cellspacing=\"2\" cellpadding=\"1\" width=\"100%\"><tr><td>#left</td><td "
    "align=\"right\">#right</td></tr></table></body></html>";
// Used both as the print title and as the footer's left text.
const char *const FooterLine = "Vorlen Whirlane Rides topic test";

// A 16×16 mark on a transparent ground: a green tick when right, otherwise a red cross.
QImage MarkPicture(bool right)
{
  QImage mark(MarkSize, MarkSize, QImage::Format_ARGB32_Premultiplied);
  mark.fill(Qt::transparent);
  QPainter painter(&mark);
  painter.setRenderHint(QPainter::Antialiasing);
  if (right) {
    painter.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({{2.5, 8.5}, {6.5, 12.5}, {13.5, 3.5}}));
  } else {
    painter.setPen(QPen(QColor(210, 0, 0), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
    painter.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
  }
  return mark;
}

const QImage &TickPicture()
{
  // Drawn once on first use and then shared.
  static const QImage picture = MarkPicture(true);
  return picture;
}

const QImage &CrossPicture()
{
  static const QImage picture = MarkPicture(false);
  return picture;
}

// The page without the pictures that are not there; the pane would show a placeholder for each.
QString WithoutMissingPictures(const QString &html, const THtmlPane &pane)
{
  // Group 1 is the src value; tags are matched regardless of case.
  static const QRegularExpression picture("<img\\b[^>]*\\bsrc=\"([^\"]*)\"[^>]*>",
                                          QRegularExpression::CaseInsensitiveOption);
  QString result;
  qsizetype from = 0;
  for (const QRegularExpressionMatch &match : picture.globalMatch(html)) {
    result += html.mid(from, match.capturedStart() - from);
    // A tag is kept only when its resolved name is an existing file; otherwise the tag is dropped
    // and the text around it is kept.
    if (QFileInfo(pane.ResolveName(match.captured(1))).isFile())
      result += match.captured();
    from = match.capturedEnd();
  }
  return result + html.mid(from);
}

}  // namespace

QRect PreviewBounds(const QSize &Size, const QRect &WorkArea)
{
  // Example: a 1200×900 preview in a 1024×768 work area becomes 924×668, placed at (50, 50).
  const QRect room = WorkArea.adjusted(PreviewMargin, PreviewMargin, -PreviewMargin, -PreviewMargin);
  QRect bounds(QPoint(), Size.boundedTo(room.size()));
  bounds.moveCenter(room.center());
  return bounds;
}

QFont AnswerBarFont()
{
  QFont font("Arial");
  font.setPixelSize(NumberHeight);
  const QFontMetricsF metrics(font);
  // The font is measured at 13 px and rescaled so that ascent plus descent come near 13. Example:
  // a sum of 15 gives round(169/15) = 11 px.
  font.setPixelSize(qRound(NumberHeight * NumberHeight / (metrics.ascent() + metrics.descent())));
  return font;
}

QRect TopicTestBounds(const QRect &LeftPanel, int MechType, int ScrollBarHeight, bool ScrollBarAtTop)
{
  // Type 0 has no scroll bar, so the whole panel is covered.
  if (MechType == 0)
    return LeftPanel;
  return ScrollBarAtTop ? LeftPanel.adjusted(0, ScrollBarHeight, 0, 0) : LeftPanel.adjusted(0, 0, 0, -ScrollBarHeight);
}

TRandomSource SeededRandomSource()
{
  // Held by a shared pointer so that every copy of the returned function advances the same
  // generator.
  auto generator = std::make_shared<std::mt19937>(std::random_device{}());
  // Bound must be at least 1.
  return [generator](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(*generator); };
}

void RunTopicTest(QWidget *Owner, TPrompts &Prompts, const QString &FileName, uint16_t Mask, const QRect &Bounds,
                  const QString &FontName, int FontSize, TRandomSource Random)
{
  // A name that is there but no regular file goes on to the reader, which says so.
  if (!QFileInfo::exists(FileName)) {
    Prompts.Information("Unable to find file " + FileName);
    return;
  }
  // The constructor can raise on a bad file; the error is reported and no test opens.
  std::unique_ptr<TTestFrm> test;
  try {
    test = std::make_unique<TTestFrm>(Owner, FontSize, FontName, Bounds, FileName, Mask, Prompts, std::move(Random));
  } catch (const std::exception &error) {
    Prompts.Error(UnexpectedErrorText(QString::fromUtf8(error.what())));
    return;
  }
  // The dialog is freed by the unique_ptr once the modal run returns.
  Prompts.ShowModal(*test);
}

TTestFrm::TTestFrm(QWidget *Owner, int FontSize, const QString &FontName, const QRect &Bounds, const QString &FileName,
                   uint16_t Mask, TPrompts &Prompts, TRandomSource Random)
    : QDialog(Owner), FPrompts(Prompts), FRandom(std::move(Random))
{
  setWindowTitle("Test");
  // The toolbar takes the dialog's 8 pt font, while the panes take FontName and FontSize.
  QFont font = this->font();
  font.setPointSize(8);
  setFont(font);
  // Question panes, so that a picture added in the question editor shows here too.
  auto *questionPane = new TQuestionPane(this, Commands().Report());
  // The result pages' faces are the program's own, whatever lies beside the questions.
  questionPane->AddProgramPictures({"Happy175.png", "Sad175.png"});
  viewer = questionPane;
  // A hidden pane for printing, so that loading the print page leaves the shown page as it is.
  DummyViewer = new TQuestionPane(this, Commands().Report());
  DummyViewer->hide();
  for (THtmlPane *pane : {viewer, DummyViewer}) {
    pane->SetServerRoot(DataDir(TDataFolder::Html));
    pane->SetDefaultFont(FontName, FontSize);
  }
  connect(viewer, &THtmlPane::HotSpotClick, this, Commands().Slot(this, &TTestFrm::viewerHotSpotClick));
  CreateToolbar();
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(TestToolbar);
  layout->addWidget(viewer);
  // The geometry is set before the first question is loaded.
  setGeometry(Bounds);
  StartTest(FileName, Mask);
}

TTestFrm::~TTestFrm() = default;

TCommandRunner TTestFrm::Commands()
{
  return {FPrompts, UnexpectedErrorText};
}

void TTestFrm::CreateToolbar()
{
  TestToolbar = new QToolBar(this);
  TestToolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  TestToolbar->setIconSize(QSize(24, 24));
  AnsPic = new TPaintBox(TestToolbar);
  AnsPic->setFixedSize(302, 30);
  AnsPic->setMouseTracking(true);
  AnsPic->OnPaint = [this] { AnsPicPaint(); };
  AnsPic->OnMouseMove = Commands().Slot(this, &TTestFrm::AnsPicMouseMove);
  AnsPic->OnMouseDown = Commands().Slot(this, &TTestFrm::AnsPicMouseDown);
  TestToolbar->addWidget(AnsPic);
  TestToolbar->addSeparator();
  CloseBtn = TestToolbar->addAction(ButtonIcon(TButtonImage::Stop), "Close");
  connect(CloseBtn, &QAction::triggered, this, Commands().Slot(this, &TTestFrm::CloseBtnClick));
  PrintBtn = TestToolbar->addAction(ButtonIcon(TButtonImage::Print), "Print");
  connect(PrintBtn, &QAction::triggered, this, Commands().Slot(this, &TTestFrm::PrntBtnClick));
}

void TTestFrm::StartTest(const QString &FileName, uint16_t Mask)
{
  ClearQuestions();
  LoadQuestions(FileName, Mask);
  // Shuffling before KeepTenQuestions makes the ten a random pick of all matching questions.
  ShuffleQuestions();
  KeepTenQuestions();
  Current = 0;
  Finished = false;
  ResultShown = false;
  FRetrying = false;
  ShowQuestion(0);
  DrawAnswerBar();
  // With no questions, ShowQuestion(0) loads nothing, so only the message appears.
  if (Questions.empty())
    FPrompts.Information("No questions found");
}

// The questions are read in full before any is kept, so a damaged file leaves the list empty.
void TTestFrm::LoadQuestions(const QString &FileName, uint16_t Mask)
{
  ClearQuestions();
  TQuestionList read = ReadQuestionFile(FileName, TBadFileWording::TopicTest);
  for (auto &question : read) {
    // A question is kept only when its Topics hold every bit of Mask; a Mask of 0 keeps all.
    // Example: Mask 0101 keeps Topics 0111 but drops 0100.
    if ((question->Topics & Mask) == Mask)
      Questions.push_back(std::move(question));
  }
}

void TTestFrm::ClearQuestions()
{
  Questions.clear();
}

// Every order equally likely.
void TTestFrm::ShuffleQuestions()
{
  // Fisher–Yates: each position i swaps with a random j in 0..i.
  for (int i = static_cast<int>(Questions.size()) - 1; i > 0; --i) {
    const int j = FRandom(i + 1);
    if (j != i)
      std::swap(Questions[i], Questions[j]);
  }
}

void TTestFrm::KeepTenQuestions()
{
  if (Questions.size() > MaxQuestions)
    Questions.resize(MaxQuestions);
}

void TTestFrm::ShowQuestion(int Index)
{
  if (Index >= 0 && Index < static_cast<int>(Questions.size()))
    LoadPage(Questions[Index]->AsHTML(Index + 1));
}

void TTestFrm::NextQuestion()
{
  const int last = static_cast<int>(Questions.size()) - 1;
  // The first time, the result page follows the answers. During retries, the result page returns
  // only once all answers are right; otherwise the page stays and only the bar is redrawn.
  if (Current >= last || Finished) {
    Finished = true;
    if (!ResultShown) {
      ResultShown = true;
      ShowResult(AllCorrect());
    } else if (AllCorrect()) {
      ShowResult(true);
    }
    DrawAnswerBar();
    return;
  }
  // Current advances before the redraw so that the bar and the page agree.
  ++Current;
  DrawAnswerBar();
  ShowQuestion(Current);
}

void TTestFrm::ShowResult(bool AllRight)
{
  LoadPage(WithoutMissingPictures(AllRight ? AllRightPage : SomeWrongPage, *viewer));
}

bool TTestFrm::AllCorrect() const
{
  return std::none_of(Questions.begin(), Questions.end(),
                      [](const auto &q) { return q->AnswerState == TAnswerState::Wrong; });
}

void TTestFrm::DrawAnswerBar()
{
  AnsPic->update();
}

QImage TTestFrm::AnswerBarImage() const
{
  QImage bar(BarWidth, BarHeight, QImage::Format_RGB32);
  bar.fill(Qt::white);
  QPainter painter(&bar);
  painter.setFont(AnswerBarFont());
  painter.setPen(Qt::black);
  painter.drawRect(0, 0, BarWidth - 1, BarHeight - 2);
  for (int i = 0; i < static_cast<int>(Questions.size()); ++i) {
    // Example: box 3 spans x 90..120, its number is drawn at x 92 and its mark at (100, 13).
    const int left = i * BoxWidth;
    painter.drawLine(left + BoxWidth, 0, left + BoxWidth, BarHeight - 2);
    painter.drawText(QRect(left + 2, 1, BoxWidth - 3, NumberHeight), Qt::AlignLeft | Qt::AlignTop,
                     QString::number(i + 1));
    if (Questions[i]->AnswerState == TAnswerState::Right)
      painter.drawImage(left + MarkLeft, MarkTop, TickPicture());
    else if (Questions[i]->AnswerState == TAnswerState::Wrong)
      painter.drawImage(left + MarkLeft, MarkTop, CrossPicture());
  }
  if (const int framed = FramedBox(); framed >= 0) {
    painter.setPen(Qt::red);
    painter.drawRect(framed * BoxWidth + 1, 1, BoxWidth - 2, BarHeight - 4);
  }
  return bar;
}

// Until a box is chosen for a retry, Current is still the last question, which may well have
// been right: the frame then points at the first question to try again.
int TTestFrm::FramedBox() const
{
  // There is no frame before the result or when all answers are right.
  if (!ResultShown || AllCorrect())
    return -1;
  if (FRetrying)
    return Current;
  // ResultShown with some wrong answer guarantees a match, so the search never returns end.
  const auto wrong = std::find_if(Questions.begin(), Questions.end(),
                                  [](const auto &q) { return q->AnswerState == TAnswerState::Wrong; });
  return static_cast<int>(wrong - Questions.begin());
}

QString TTestFrm::PrintPage() const
{
  QString html = "<html><body>";
  for (size_t i = 0; i < Questions.size(); ++i)
    html += QString("<p><b>Question %1</b></p>").arg(i + 1) + Questions[i]->AsPrintHTML();
  return html + "</body></html>";
}

void TTestFrm::viewerHotSpotClick(const QString &SRC, bool &Handled)
{
  Handled = true;
  // The answer is checked only for a valid Current; NextQuestion runs either way.
  if (Current >= 0 && Current < static_cast<int>(Questions.size()))
    Questions[Current]->CheckAnswer(SRC);
  NextQuestion();
}

void TTestFrm::AnsPicPaint()
{
  QPainter painter(AnsPic);
  painter.drawImage(0, 0, AnswerBarImage());
}

void TTestFrm::AnsPicMouseMove(QPoint Position)
{
  AnsPic->setCursor(RetryBoxAt(Position) >= 0 ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TTestFrm::AnsPicMouseDown(QPoint Position)
{
  const int box = RetryBoxAt(Position);
  if (box < 0)
    return;
  ShowQuestion(box);
  Current = box;
  FRetrying = true;
  DrawAnswerBar();
}

int TTestFrm::RetryBoxAt(QPoint Position) const
{
  // Integer division truncates towards zero, so x from -29 to -1 would give box 0; hence the x >=
  // 0 check below.
  const int box = Position.x() / BoxWidth;
  const bool wrong = Position.x() >= 0 && box < static_cast<int>(Questions.size()) &&
                     Questions[box]->AnswerState == TAnswerState::Wrong;
  // Boxes can be retried only after the first pass has finished.
  return Finished && wrong ? box : -1;
}

void TTestFrm::CloseBtnClick()
{
  close();
}

// An empty test has nothing to preview or print.
void TTestFrm::PrntBtnClick()
{
  if (Questions.empty()) {
    FPrompts.Information("No questions found");
    return;
  }
  // The preview prints from the hidden pane, leaving the visible page untouched.
  DummyViewer->LoadFromString(PrintPage());
  THtmlPrintOptions options;
  options.Title = FooterLine;
  // The footer depends only on the page number; the second argument is ignored.
  options.Footer = [this](int page, bool) { return DummyViewerPrintHTMLFooter(page); };
  TPrntPrevFrm preview(this, DummyViewer, FPrompts, options);
  if (const QScreen *where = screen())
    preview.setGeometry(PreviewBounds(preview.size(), where->availableGeometry()));
  FPrompts.ShowModal(preview);
}

QString TTestFrm::DummyViewerPrintHTMLFooter(int PageNumber) const
{
  // Example: page 2 puts the footer line on the left and "Page 2" on the right.
  return QString(FooterTemplate).replace("#left", FooterLine).replace("#right", "Page " + QString::number(PageNumber));
}

void TTestFrm::LoadPage(const QString &Html)
{
  // Kept so that ShownPage can return what the pane was given.
  FShownPage = Html;
  viewer->LoadFromString(Html);
}
