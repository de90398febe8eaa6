#pragma once

#include "platform/system/Guard.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Print information": asks for the name to print on a picture. Its handlers hand an escaped
// exception's message to Report.
class TUserFrm : public QDialog {
  Q_OBJECT

public:
  TUserFrm(QWidget *Parent, const TErrorReport &Report);

  QLabel *InfoLabel = nullptr;
  QLineEdit *NameEdit = nullptr;
  QPushButton *OKBtn = nullptr;
  QPushButton *CancelBtn = nullptr;

  void FormCreate();
  void NameEditChange();
  void OKBtnClick();
  void CancelBtnClick();
};
