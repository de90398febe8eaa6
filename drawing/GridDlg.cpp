/*
 * Shows a dialog for graph-paper settings made of two radio groups: one picks the square size in
 * millimetres, the other how often a major line comes. TRadioGroup gives each button an id equal
 * to its position, so the chosen index and the button id are the same number. TGridFrm's getters
 * and setters convert between those indexes and the values 1, 2, 5 or 10 and 0 to 2. Apply and
 * cancel close the dialog through accept and reject.
 */
#include "drawing/GridDlg.h"

#include "platform/gdi/GdiGeometry.h"
#include "platform/ui/Commands.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 3> kSquareSizes = {1, 2, 5};  // item 3 is every other size: 10

}  // namespace

TRadioGroup::TRadioGroup(const QString &Caption, const QStringList &Items, QWidget *Parent)
    : QGroupBox(Caption, Parent), FGroup(new QButtonGroup(this))
{
  auto *layout = new QVBoxLayout(this);
  for (const QString &caption : Items) {
    auto *item = new QRadioButton(caption, this);
    // The id is the button's position in FItems, so ItemIndex can return checkedId as it is.
    FGroup->addButton(item, int(FItems.size()));
    FItems.push_back(item);
    layout->addWidget(item);
  }
}

int TRadioGroup::ItemIndex() const
{
  return FGroup->checkedId();
}

void TRadioGroup::SetItemIndex(int Index)
{
  // An index out of range leaves the current choice unchanged.
  if (Index >= 0 && Index < int(FItems.size()))
    FItems[size_t(Index)]->setChecked(true);
}

void SetDialogFont(QWidget &Form)
{
  QFont font = Form.font();
  // 8 points at the widget's vertical dpi: at 96 dpi this is 8*96/72, about 10.7 pixels before
  // MulDiv rounds it.
  font.setPixelSize(MulDiv(8, Form.logicalDpiY(), 72));
  Form.setFont(font);
}

TGridFrm::TGridFrm(const TCommandRunner &Commands, QWidget *Parent) : QDialog(Parent)
{
  setWindowTitle("Graph paper settings");
  setFixedSize(294, 227);
  GridSqRG =
      new TRadioGroup(" Grid spacing  ", {"1 mm squares", "2 mm squares", "5 mm squares", "10 mm squares"}, this);
  MajorLineRG = new TRadioGroup(" Major lines ", {"none", "every  5", "every 10"}, this);
  GridSqRG->SetItemIndex(1);
  MajorLineRG->SetItemIndex(0);
  SpeedButton1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "apply", this);
  SpeedButton2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "cancel", this);
  auto *groups = new QHBoxLayout;
  groups->addWidget(GridSqRG);
  groups->addWidget(MajorLineRG, 0, Qt::AlignTop);
  auto *buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(SpeedButton1);
  buttons->addWidget(SpeedButton2);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(groups);
  layout->addStretch(1);
  layout->addLayout(buttons);
  connect(SpeedButton1, &QPushButton::clicked, this, Commands.Slot(this, &TGridFrm::SpeedButton1Click));
  connect(SpeedButton2, &QPushButton::clicked, this, Commands.Slot(this, &TGridFrm::SpeedButton2Click));
  FormCreate();
}

void TGridFrm::FormCreate()
{
  SetDialogFont(*this);
}

int TGridFrm::FGetSquareSize() const
{
  const int index = GridSqRG->ItemIndex();
  // Index 3 gives 10 mm, and so does -1, when no button is chosen.
  return index >= 0 && index < int(kSquareSizes.size()) ? kSquareSizes[size_t(index)] : 10;
}

void TGridFrm::FSetSquareSize(int Value)
{
  const auto found = std::find(kSquareSizes.begin(), kSquareSizes.end(), Value);
  // A value not in the table leaves find at the end, which is index 3, so any other value such as
  // 7 selects the 10 mm button.
  GridSqRG->SetItemIndex(int(found - kSquareSizes.begin()));
}

int TGridFrm::FGetMajorLines() const
{
  const int index = MajorLineRG->ItemIndex();
  // Only indexes 1 and 2 pass through; -1, for no choice, gives 0.
  return index == 1 || index == 2 ? index : 0;
}

void TGridFrm::FSetMajorLines(int Value)
{
  // Values other than 1 and 2 select "none".
  MajorLineRG->SetItemIndex(Value == 1 || Value == 2 ? Value : 0);
}

void TGridFrm::SpeedButton1Click()
{
  accept();
}

void TGridFrm::SpeedButton2Click()
{
  reject();
}
