#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// "Print information": asks for the name to print on a picture.
class TUserFrm : public QDialog {
  Q_OBJECT

public:
  explicit TUserFrm(QWidget *Parent = nullptr);

  QLabel *InfoLabel = nullptr;
  QLineEdit *NameEdit = nullptr;
  QPushButton *OKBtn = nullptr;
  QPushButton *CancelBtn = nullptr;

  void FormCreate();
  void NameEditChange();
  void OKBtnClick();
  void CancelBtnClick();
};
