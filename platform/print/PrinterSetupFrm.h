#pragma once

#include "platform/system/Guard.h"

#include <QDialog>
#include <QPageSize>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPrinter;
class QRadioButton;

// The printer set-up dialog: the printer (the system's printers, and the PDF file the program
// prints to when there is none), its paper and the orientation. OK applies the choice to the
// printer it was made for, which every print and preview then uses; Cancel leaves it as it was.
// Its handlers hand an escaped exception's message to Report.
class TPrinterSetupFrm : public QDialog {
  Q_OBJECT

public:
  TPrinterSetupFrm(QPrinter &Printer, QWidget *Parent, TErrorReport Report);

  QComboBox *PrinterBox = nullptr;
  QLabel *WhereLabel = nullptr;
  QComboBox *PaperBox = nullptr;
  QRadioButton *PortraitBtn = nullptr;
  QRadioButton *LandscapeBtn = nullptr;
  QDialogButtonBox *Buttons = nullptr;

  // The list's entry for printing to a PDF file.
  static QString PdfPrinterText();

  void accept() override;

private:
  void CreateControls();
  void ShowPrinter();
  void PrinterBoxChange();
  void FillPapers(QPageSize::PageSizeId selected);
  bool PdfChosen() const;
  void ApplyPrinter();
  QPageSize::PageSizeId ChosenPaper() const;

  QPrinter &FPrinter;
  TErrorReport FReport;
};
