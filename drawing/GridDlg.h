#pragma once

#include <QDialog>
#include <QGroupBox>

#include <vector>

class QButtonGroup;
class TCommandRunner;
class QPushButton;
class QRadioButton;

// A framed column of radio buttons of which one is chosen, by its index.
class TRadioGroup : public QGroupBox {
  Q_OBJECT

public:
  TRadioGroup(const QString &Caption, const QStringList &Items, QWidget *Parent);

  // -1 when none is chosen.
  int ItemIndex() const;
  void SetItemIndex(int Index);
  QRadioButton *Item(int Index) const { return FItems.at(size_t(Index)); }

private:
  QButtonGroup *FGroup;
  std::vector<QRadioButton *> FItems;
};

// The graph-paper dialog: the spacing of a graph paper's lines and how often a major line comes.
class TGridFrm : public QDialog {
  Q_OBJECT

public:
  // The buttons' handlers run through Commands.
  explicit TGridFrm(const TCommandRunner &Commands, QWidget *Parent = nullptr);

  QPushButton *SpeedButton1;  // "apply"
  QPushButton *SpeedButton2;  // "cancel"
  TRadioGroup *GridSqRG;
  TRadioGroup *MajorLineRG;

  void FormCreate();
  // Millimetres: 1, 2, 5 or 10.
  int FGetSquareSize() const;
  void FSetSquareSize(int Value);
  // 0 none, 1 every fifth line, 2 every tenth.
  int FGetMajorLines() const;
  void FSetMajorLines(int Value);
  void SpeedButton1Click();
  void SpeedButton2Click();
};

// The dialogs' font: 8 points at the screen's resolution.
void SetDialogFont(QWidget &Form);
