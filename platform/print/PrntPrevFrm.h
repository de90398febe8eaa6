#pragma once

#include "platform/print/HtmlPrint.h"

#include <QDialog>

#include <memory>

class QAction;
class QLabel;
class QScrollArea;
class QToolBar;
class THtmlPane;
class TCommandRunner;
class TPrompts;

// The size of the preview's page panel: the paper fitted to the scroll box's client width less 20
// (zoomed) or to its client height less 20, at the screen's pixels per inch.
QSize PreviewPanelSize(QSize Client, bool Zoom, QSize Paper, int PrinterDpiX, int PrinterDpiY, double ScreenDpi);

// "Print preview" of an HTML pane's page on the program's printer, a page at a time, with
// printing of a range of its pages.
class TPrntPrevFrm : public QDialog {
  Q_OBJECT

public:
  // Prompts shows the print dialog and what went wrong while printing.
  TPrntPrevFrm(QWidget *Owner, THtmlPane *Pane, TPrompts &Prompts, THtmlPrintOptions Options = {});
  ~TPrntPrevFrm() override;

  int CurrentPage() const { return FCurrentPage; }
  // The preview closes once a print from its print dialog has gone to the printer.
  bool CloseAfterPrint = false;
  const THtmlPaginator &Pages() const { return *FPages; }

  QToolBar *Toolbar = nullptr;
  QAction *PrintBtn = nullptr;
  QAction *PrevPageBtn = nullptr;
  QAction *NextPageBtn = nullptr;
  QAction *ZoomBtn = nullptr;
  QAction *CloseBtn = nullptr;
  QLabel *PageLabel = nullptr;
  QScrollArea *ScrollBox1 = nullptr;
  QWidget *PagePanel = nullptr;
  QWidget *PB = nullptr;

  void PBPaint();
  void ScrollBox1Resize();
  void PrevPageBtnClick();
  void NextPageBtnClick();
  void ZoomBtnClick();
  void PrintBtnClick();
  void CloseBtnClick();

protected:
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  // Runs the toolbar's commands; an escaped exception shows in the error box.
  TCommandRunner Commands();
  void CreateToolbar();
  void ShowPage(int Index);

  std::unique_ptr<THtmlPaginator> FPages;
  int FCurrentPage = 0;
  TPrompts &FPrompts;
};
