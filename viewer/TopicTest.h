#pragma once

#include "questions/MechQuestions.h"

#include <QDialog>
#include <QFont>
#include <QImage>

#include <cstdint>
#include <functional>

class QAction;
class QToolBar;
class TPaintBox;
class THtmlPane;
class TCommandRunner;
class TPrompts;

// The screen rectangle the test covers: the left panel, less the animation scroll bar at its
// top or bottom while a scene is shown (MechType not 0), so that the test covers the 3D view.
QRect TopicTestBounds(const QRect &LeftPanel, int MechType, int ScrollBarHeight, bool ScrollBarAtTop);

// Picks a whole number from 0 to Bound - 1.
using TRandomSource = std::function<int(int Bound)>;

// A random source seeded afresh.
TRandomSource SeededRandomSource();

// The answer bar's numbers: "Arial" with a character cell (ascent and descent) 13 pixels high.
QFont AnswerBarFont();
// The print preview's bounds: its own size where the work area has room for it with its frame,
// centred on the work area.
QRect PreviewBounds(const QSize &Size, const QRect &WorkArea);

// Opens the topic test of FileName over Bounds (screen coordinates), in the viewer pane's font,
// modally through Prompts, and frees it when it is closed. A missing file is told and nothing
// else happens; a file that cannot be read, or is no question file, is told in the error box
// of an unexpected error with the file's error, and no test opens. Random orders the questions.
void RunTopicTest(QWidget *Owner, TPrompts &Prompts, const QString &FileName, uint16_t Mask, const QRect &Bounds,
                  const QString &FontName, int FontSize, TRandomSource Random = SeededRandomSource());

// "Test": up to ten questions of a question file in random order, one at a time, each marked
// right or wrong on the answer bar, then the result; wrongly answered questions can be tried
// again from the bar, and the questions printed.
class TTestFrm : public QDialog {
  Q_OBJECT

public:
  static constexpr int MaxQuestions = 10;
  static constexpr int BoxWidth = 30;

  // Raises EBadFile or EReadError when FileName cannot be read as a question file. The test's
  // messages and its print preview go through Prompts; Random orders the questions.
  TTestFrm(QWidget *Owner, int FontSize, const QString &FontName, const QRect &Bounds, const QString &FileName,
           uint16_t Mask, TPrompts &Prompts, TRandomSource Random = SeededRandomSource());
  ~TTestFrm() override;

  TQuestionList Questions;
  int Current = 0;
  bool Finished = false;
  bool ResultShown = false;

  THtmlPane *viewer = nullptr;
  THtmlPane *DummyViewer = nullptr;
  QToolBar *TestToolbar = nullptr;
  TPaintBox *AnsPic = nullptr;
  QAction *CloseBtn = nullptr;
  QAction *PrintBtn = nullptr;

  void StartTest(const QString &FileName, uint16_t Mask);
  void LoadQuestions(const QString &FileName, uint16_t Mask);
  void ClearQuestions();
  void ShuffleQuestions();
  void KeepTenQuestions();
  void ShowQuestion(int Index);
  void NextQuestion();
  void ShowResult(bool AllRight);
  bool AllCorrect() const;
  void DrawAnswerBar();
  // The answer bar's picture as DrawAnswerBar puts it on the paint box.
  QImage AnswerBarImage() const;
  // The box framed in red while the result is out and some answers are wrong: the question
  // being tried again (Current), or before any is chosen the first wrong one; -1 for none.
  int FramedBox() const;
  // The page the pane shows, as loaded.
  QString ShownPage() const { return FShownPage; }
  // The page printed for the questions in their order.
  QString PrintPage() const;

  void viewerHotSpotClick(const QString &SRC, bool &Handled);
  void AnsPicPaint();
  void AnsPicMouseMove(QPoint Position);
  void AnsPicMouseDown(QPoint Position);
  void CloseBtnClick();
  void PrntBtnClick();
  QString DummyViewerPrintHTMLFooter(int PageNumber) const;

private:
  // Runs the user's clicks; an escaped exception shows in the error box.
  TCommandRunner Commands();
  void CreateToolbar();
  void LoadPage(const QString &Html);
  // The question whose box is under Position when it may be tried again; -1 otherwise.
  int RetryBoxAt(QPoint Position) const;

  TPrompts &FPrompts;
  TRandomSource FRandom;
  QString FShownPage;
  bool FRetrying = false;
};
