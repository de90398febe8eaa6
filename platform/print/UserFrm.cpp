/*
 * Dialog that asks for a name and is accepted only through the apply button, which stays disabled
 * while the name is empty. Each signal handler runs under RunGuarded with the given report, and
 * FormCreate runs once, at the end of construction, to give the button its first state.
 */
#include "platform/print/UserFrm.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TUserFrm::TUserFrm(QWidget *Parent, const TErrorReport &Report) : QDialog(Parent)
{
  setWindowTitle("Print information");
  QFont font = this->font();
  font.setPointSize(8);
  setFont(font);
  InfoLabel = new QLabel("Please enter your name.\nThis will be added to the printout.", this);
  NameEdit = new QLineEdit(this);
  OKBtn = new QPushButton("apply", this);
  OKBtn->setDefault(true);
  CancelBtn = new QPushButton("cancel", this);
  auto *layout = new QGridLayout(this);
  layout->addWidget(InfoLabel, 0, 0, 1, 3);
  layout->addWidget(NameEdit, 1, 0, 1, 3);
  layout->addWidget(OKBtn, 2, 1);
  layout->addWidget(CancelBtn, 2, 2);
  layout->setColumnStretch(0, 1);
  // Checked again on every text change, a clear included, so the button follows the field.
  connect(NameEdit, &QLineEdit::textChanged, this,
          [this, Report] { RunGuarded(Report, [this] { NameEditChange(); }); });
  connect(OKBtn, &QPushButton::clicked, this, [this, Report] { RunGuarded(Report, [this] { OKBtnClick(); }); });
  connect(CancelBtn, &QPushButton::clicked, this, [this, Report] { RunGuarded(Report, [this] { CancelBtnClick(); }); });
  FormCreate();
}

void TUserFrm::FormCreate()
{
  NameEditChange();
}

void TUserFrm::NameEditChange()
{
  OKBtn->setEnabled(!NameEdit->text().isEmpty());
}

void TUserFrm::OKBtnClick()
{
  accept();
}

void TUserFrm::CancelBtnClick()
{
  reject();
}
