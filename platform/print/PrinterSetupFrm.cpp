/*
 * Lets the user choose the shared printer's device, paper and orientation, and writes them to the
 * printer only on OK. The constructor builds the controls, then shows the printer's current state.
 * A later change of printer refills the paper list, keeping the paper chosen so far where the new
 * printer offers it. Each printer entry carries its name as data, and the PDF entry carries an
 * empty string, which is how PdfChosen recognises it.
 */
#include "platform/print/PrinterSetupFrm.h"

#include "platform/print/Printers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

// The paper sizes a printer offers: those its driver lists, else the common sizes (always for
// a PDF file).
std::vector<QPageSize::PageSizeId> PaperSizesOf(const QString &printerName)
{
  std::vector<QPageSize::PageSizeId> sizes;
  if (!printerName.isEmpty()) {
    for (const QPageSize &size : QPrinterInfo::printerInfo(printerName).supportedPageSizes()) {
      // Each id is kept once, in the driver's order; Custom is skipped because its id alone names
      // no dimensions.
      if (size.id() != QPageSize::Custom && std::find(sizes.begin(), sizes.end(), size.id()) == sizes.end())
        sizes.push_back(size.id());
    }
  }
  if (sizes.empty())
    sizes = {QPageSize::A3, QPageSize::A4, QPageSize::A5, QPageSize::B5, QPageSize::Letter, QPageSize::Legal};
  return sizes;
}

}  // namespace

TPrinterSetupFrm::TPrinterSetupFrm(QPrinter &Printer, QWidget *Parent, TErrorReport Report)
    : QDialog(Parent), FPrinter(Printer), FReport(std::move(Report))
{
  setWindowTitle("Print Setup");
  CreateControls();
  ShowPrinter();
}

QString TPrinterSetupFrm::PdfPrinterText()
{
  return "PDF file";
}

void TPrinterSetupFrm::CreateControls()
{
  PrinterBox = new QComboBox(this);
  for (const QString &name : QPrinterInfo::availablePrinterNames())
    PrinterBox->addItem(name, name);
  // The PDF entry is always last, which ShowPrinter relies on as its fallback.
  PrinterBox->addItem(PdfPrinterText(), QString());
  WhereLabel = new QLabel(this);
  PaperBox = new QComboBox(this);
  auto *orientation = new QGroupBox("Orientation", this);
  PortraitBtn = new QRadioButton("Portrait", orientation);
  LandscapeBtn = new QRadioButton("Landscape", orientation);
  auto *orientationLayout = new QHBoxLayout(orientation);
  orientationLayout->addWidget(PortraitBtn);
  orientationLayout->addWidget(LandscapeBtn);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto *form = new QFormLayout;
  form->addRow("Printer:", PrinterBox);
  form->addRow(QString(), WhereLabel);
  form->addRow("Paper size:", PaperBox);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(orientation);
  layout->addWidget(Buttons);
  // Both handlers run under RunGuarded, so an exception in them goes to FReport instead of
  // escaping into Qt's event loop.
  connect(PrinterBox, &QComboBox::currentIndexChanged, this,
          [this] { RunGuarded(FReport, [this] { PrinterBoxChange(); }); });
  connect(Buttons, &QDialogButtonBox::accepted, this, [this] { RunGuarded(FReport, [this] { accept(); }); });
  connect(Buttons, &QDialogButtonBox::rejected, this, &TPrinterSetupFrm::reject);
}

void TPrinterSetupFrm::ShowPrinter()
{
  const bool pdf = FPrinter.outputFormat() == QPrinter::PdfFormat;
  // A PDF printer matches no entry, so −1 sends it to the PDF entry below.
  const int index = pdf ? -1 : PrinterBox->findData(FPrinter.printerName());
  {
    // Blocking keeps PrinterBoxChange from refilling the papers here; they are filled once below,
    // from the printer's own page size.
    const QSignalBlocker blocker(PrinterBox);
    // A printer that is no longer listed also falls back to the PDF entry.
    PrinterBox->setCurrentIndex(index >= 0 ? index : PrinterBox->count() - 1);
  }
  WhereLabel->setText(PdfChosen() ? PdfOutputFile() : QString());
  FillPapers(FPrinter.pageLayout().pageSize().id());
  const bool landscape = FPrinter.pageLayout().orientation() == QPageLayout::Landscape;
  (landscape ? LandscapeBtn : PortraitBtn)->setChecked(true);
}

void TPrinterSetupFrm::PrinterBoxChange()
{
  WhereLabel->setText(PdfChosen() ? PdfOutputFile() : QString());
  FillPapers(ChosenPaper());
}

// Keeps the paper chosen so far when the printer offers it, else the printer's first size.
void TPrinterSetupFrm::FillPapers(QPageSize::PageSizeId selected)
{
  PaperBox->clear();
  for (const QPageSize::PageSizeId id : PaperSizesOf(PrinterBox->currentData().toString()))
    PaperBox->addItem(QPageSize::name(id), int(id));
  // A size the new printer lacks gives −1, raised to 0, the printer's first size.
  PaperBox->setCurrentIndex(std::max(0, PaperBox->findData(int(selected))));
}

bool TPrinterSetupFrm::PdfChosen() const
{
  return PrinterBox->currentData().toString().isEmpty();
}

QPageSize::PageSizeId TPrinterSetupFrm::ChosenPaper() const
{
  const QVariant data = PaperBox->currentData();
  // With an empty list there is no data, so the printer's current paper is used.
  return data.isValid() ? QPageSize::PageSizeId(data.toInt()) : FPrinter.pageLayout().pageSize().id();
}

void TPrinterSetupFrm::accept()
{
  // The device is set first; paper and orientation are then applied to whichever device it ended
  // on.
  ApplyPrinter();
  FPrinter.setPageSize(QPageSize(ChosenPaper()));
  FPrinter.setPageOrientation(LandscapeBtn->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
  QDialog::accept();
}

// A system printer that has gone since the list was made leaves the printer writing PDF.
void TPrinterSetupFrm::ApplyPrinter()
{
  if (!PdfChosen()) {
    FPrinter.setOutputFormat(QPrinter::NativeFormat);
    FPrinter.setPrinterName(PrinterBox->currentData().toString());
    // An unusable system printer falls through to writing PDF.
    if (FPrinter.isValid())
      return;
  }
  FPrinter.setOutputFormat(QPrinter::PdfFormat);
  FPrinter.setOutputFileName(PdfOutputFile());
}
