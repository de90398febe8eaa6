/*
 * Prints the question list by building one HTML document, loading it into the hidden DummyViewer
 * and handing that viewer to the editor's print preview dialog. Print1Click sets which print
 * entries are enabled. PrintAll1Click checks that a printer exists, then prints either every
 * question or only the checked ones. Both paths go through PrintHTML and ShowPrintPreview. The
 * heading PrintHTML writes above each question is the text that QuestionHeading matches for the
 * preview's KeepWithNext option, so changing one wording means changing the other.
 */
#include "editor/QEditMain.h"

#include "editor/QEditMainHelpers.h"
#include "editor/QPrintPreview.h"
#include "platform/print/Printers.h"
#include "platform/ui/Prompts.h"
#include "questionpane/QuestionPane.h"

#include <QGuiApplication>
#include <QMenu>
#include <QRegularExpression>

namespace {

// The heading that PrintHTML puts above each question.
const QRegularExpression &QuestionHeading()
{
  // The ^ and $ anchors make only a whole "Question 7" text match, not a question whose own text
  // begins with those words. Being static, the expression is built on the first call and then
  // reused by every KeepWithNext call.
  static const QRegularExpression heading("^Question \\d+$");
  return heading;
}

}  // namespace

void TEditFrm::Print1Click()
{
  // "Selected questions" needs at least one checked question, and "All questions" needs at least
  // one question in the list.
  SelectedQuestions1->setEnabled(AnyChecked());
  AllQuestions1->setEnabled(QuestionCount() > 0);
}

void TEditFrm::PrintAll1Click(QAction *Sender)
{
  // With no printer installed, only a message is shown and no HTML is built.
  if (!PrinterInstalled()) {
    Prompts().Information("No printer installed");
    return;
  }
  // Only the Selected entry prints the checked questions; any other sender prints them all.
  if (Sender == SelectedQuestions1)
    PrintCheckedQuestions();
  else
    PrintAllQuestions();
}

void TEditFrm::PrintSetup1Click()
{
  PrinterSetup(Prompts(), this);
}

QString TEditFrm::PrintHTML(bool checkedOnly) const
{
  QString html = "<html><body>";
  int number = 0;
  // The number counts printed questions, not list rows: with rows 2 and 5 checked, the headings
  // read "Question 1" and "Question 2".
  for (const TMechQuestion *question : Questions(checkedOnly))
    html += "<p><b>Question " + QString::number(++number) + "</b></p>" + question->AsPrintHTML();
  return html + "</body></html>";
}

QString TEditFrm::PrintAllQuestionsHTML() const
{
  return PrintHTML(false);
}

QString TEditFrm::PrintCheckedQuestionsHTML() const
{
  return PrintHTML(true);
}

void TEditFrm::PrintAllQuestions()
{
  ShowPrintPreview(PrintAllQuestionsHTML());
}

void TEditFrm::PrintCheckedQuestions()
{
  ShowPrintPreview(PrintCheckedQuestionsHTML());
}

// The wait cursor covers the layout of the pages, not the preview the user then reads.
void TEditFrm::ShowPrintPreview(const QString &html)
{
  QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  // The server root is set before the HTML is loaded, so that names in the HTML are looked up from
  // the questions folder.
  DummyViewer->SetServerRoot(FQuestionsDir);
  DummyViewer->LoadFromString(html);
  THtmlPrintOptions options;
  // The margins are 20 on the left, top and right and 30 at the bottom, which leaves extra room at
  // the bottom for the footer.
  options.Margins = QMarginsF(20, 20, 20, 30);
  options.Footer = [](int pageNumber, bool) { return PrintFooterHTML(pageNumber); };
  // An unsaved list is titled "Untitled"; otherwise the title is the file name without its folder.
  options.Title = FFileName.isEmpty() ? QString("Untitled") : WithoutFolder(FFileName);
  options.KeepWithNext = [](const QString &text) { return QuestionHeading().match(text).hasMatch(); };
  TQPrntPrevFrm preview(DummyViewer, Prompts(), options, FDataMod);
  preview.setGeometry(geometry().adjusted(50, 50, -50, -50));
  // The cursor is restored only after the preview has been built and before it is shown modally.
  QGuiApplication::restoreOverrideCursor();
  Prompts().ShowModal(preview);
}

QString TEditFrm::PrintFooterHTML(int pageNumber)
{
  QString footer = "<html><head><style>body</style></head><body marginwidth=\"0\"><table border=\"0\" "
                   "cellspacing=\"2\" cellpadding=\"1\" width=\"100%\"><tr><td>#left</td><td "
                   "align=\"right\">#right</td></tr></table></body></html>";
  // Both placeholders are replaced in the template: page 3 gives "Page 3" in the right-aligned
  // cell, and the program's name goes in the left cell.
  return footer.replace("#left", "Vorlen Question Editor").replace("#right", "Page " + QString::number(pageNumber));
}
