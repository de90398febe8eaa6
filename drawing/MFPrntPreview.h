#pragma once

#include <QDialog>
#include <QPageLayout>
#include <QSize>

class QAction;
class QLabel;
class QPrinter;
class QScrollArea;
class QToolBar;
class TCanvas;
class TDrawing;
class TCommandRunner;
class TPrompts;
class TZqPaintPanel;
struct TPageRects;
enum class TDrawImage;

// The size on the screen of the page R when it fills ClientHeight less 20 pixels of a screen of
// ScreenDpi pixels per inch, in the page's proportions.
QSize PreviewPageSize(int ClientHeight, double ScreenDpi, const TPageRects &R);

// "Print preview" of a drawing, or of its selected shapes, on the program's printer at true
// scale: the page with its print area, the drawing as placed, centred or fitted to the page, in
// portrait or landscape, and printing. The drawing is only read.
class TMFPrntPrevFrm : public QDialog {
  Q_OBJECT

public:
  // An A3 drawing on a printer without A3 paper shows the fixed A3 sheet and a warning. Prompts
  // shows the print dialog and print errors; UserName is printed with the drawing.
  TMFPrntPrevFrm(QWidget *Owner, bool ASelectedOnly, const TDrawing &ADrawing, TPrompts &Prompts,
                 const QString &UserName);

  QToolBar *Toolbar = nullptr;
  QAction *CloseBtn = nullptr;
  QAction *PrintBtn = nullptr;
  QAction *PortraitBtn = nullptr;
  QAction *LandscapeBtn = nullptr;
  QAction *DefBtn = nullptr;
  QAction *CenterBtn = nullptr;
  QAction *PageBtn = nullptr;
  QLabel *A3Label = nullptr;
  QScrollArea *Scrollbox = nullptr;
  TZqPaintPanel *PB = nullptr;

  // plAsPlaced, plCentred or plFitted, from the layout buttons.
  int GetLayout() const;
  // The title the print job goes by, which the print system names its output after.
  const QString &JobTitle() const { return FJobTitle; }
  void SetJobTitle(const QString &Title) { FJobTitle = Title; }

  void FormShow();
  void ScrollboxResize();
  void PBPaint();
  void SpeedButton1Click();
  // Prints on the printer's paper in the orientation of the buttons, then gives the printer its
  // orientation back; an error aborts the job and is shown.
  void PrintBtnClick();
  void PortraitBtnClick(QAction *Sender);
  void DefBtnClick(QAction *Sender);

protected:
  void showEvent(QShowEvent *Event) override;
  bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
  // Runs the toolbar's commands; an escaped exception shows in the error box.
  TCommandRunner Commands();
  void CreateToolbar();
  QAction *AddCheckButton(TDrawImage Image, const QString &Caption, const QString &Hint,
                          void (TMFPrntPrevFrm::*Click)(QAction *));
  bool Landscape() const;
  bool PreviewPage(TPageRects &R) const;
  void Render(TCanvas &Canvas, const TPageRects &R) const;
  void PrintPage(QPrinter &Printer) const;
  // The job itself, the printer's orientation given back afterwards.
  void PrintJob(QPrinter &Printer, QPageLayout::Orientation Remembered);

  const TDrawing &Drawing;
  bool SelectedOnly;
  TPrompts &FPrompts;
  QString FUserName;
  bool A3Supported = true;
  QString FJobTitle;
};
