/*
 * The text dialog: a memo shows a text in the chosen face, size and style, beside a face list, a
 * size edit, a size list, style buttons, apply and cancel. Every handler copies FMemoFont, changes
 * one property and passes the copy to SetMemoFont, so the memo's font and the font handed back
 * stay the same. The size edit and the size list keep each other in step through the edit's
 * textChanged signal. LoadTextAndFont fills the controls from a text shape, and MemoText returns
 * that text untouched while the memo is unedited.
 */
#include "drawing/Text.h"

#include "drawing/GridDlg.h"
#include "platform/ui/Commands.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>

#include <array>

namespace {

// Sizes in points, in list order; kStartSizeIndex picks the third, 10.
constexpr std::array<int, 16> kSizes = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};
constexpr int kStartSizeIndex = 2;

// A checkable 24-pixel button whose caption is drawn in the style its tag picks: 0 bold, 1 italic,
// 2 underline.
QToolButton *StyleButton(const QString &Caption, int Tag, QWidget *Parent)
{
  auto *button = new QToolButton(Parent);
  button->setText(Caption);
  button->setCheckable(true);
  button->setProperty("Tag", Tag);
  button->setFixedSize(24, 24);
  QFont font = button->font();
  font.setBold(Tag == 0);
  font.setItalic(Tag == 1);
  font.setUnderline(Tag == 2);
  button->setFont(font);
  return button;
}

QListWidgetItem *FindItem(const QListWidget &List, const QString &Text)
{
  // An exact, case-sensitive match; of equal items the first is taken, and no match gives null.
  const QList<QListWidgetItem *> found = List.findItems(Text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
  return found.isEmpty() ? nullptr : found.front();
}

}  // namespace

int SizeOfListIndex(int Index)
{
  // Row -1, which currentRow gives when nothing is current, and any row past 15 both give 10.
  return Index >= 0 && Index < int(kSizes.size()) ? kSizes[size_t(Index)] : 10;
}

QStringList FamilyNames(const QStringList &Families)
{
  // Strips a bracketed tag at the end and the spaces before it, so "C059 [urw]" and "C059 [UKWN]"
  // both become "C059", and removeDuplicates keeps one.
  static const QRegularExpression foundry(R"(\s*\[[^\]]*\]$)");
  QStringList names;
  for (const QString &family : Families)
    names << QString(family).remove(foundry);
  names.removeDuplicates();
  names.sort();
  return names;
}

TTextFrm::TTextFrm(const TCommandRunner &Commands, QWidget *Parent) : QDialog(Parent)
{
  setWindowTitle("Text properties");
  setFixedSize(367, 313);
  FontListbox = new QListWidget(this);
  FontListbox->setUniformItemSizes(true);
  SizeEdit = new QLineEdit(this);
  // Only digits can be typed, and no more of them than kMaxTextSize has, so the edit never holds a
  // sign or a fraction.
  SizeEdit->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), SizeEdit));
  SizeEdit->setMaxLength(int(QString::number(kMaxTextSize).size()));
  SizeListbox = new QListWidget(this);
  for (int size : kSizes)
    SizeListbox->addItem(QString::number(size));
  BoldBtn = StyleButton("B", 0, this);
  ItalicBtn = StyleButton("I", 1, this);
  UnderLineBtn = StyleButton("U", 2, this);
  Memo = new QPlainTextEdit(this);
  OKBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogApplyButton), "apply", this);
  CancelBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), "cancel", this);
  // Apply stays off until MemoChange finds text; being neither default nor auto-default, it is not
  // pressed by Return.
  OKBtn->setEnabled(false);
  OKBtn->setDefault(false);
  OKBtn->setAutoDefault(false);

  auto *styleRow = new QHBoxLayout;
  styleRow->addWidget(new QLabel("style", this));
  for (QToolButton *button : {BoldBtn, ItalicBtn, UnderLineBtn})
    styleRow->addWidget(button);
  styleRow->addStretch(1);
  auto *buttons = new QHBoxLayout;
  buttons->addLayout(styleRow, 1);
  buttons->addWidget(OKBtn);
  buttons->addWidget(CancelBtn);
  auto *layout = new QGridLayout(this);
  layout->addWidget(FontListbox, 0, 0, 2, 1);
  layout->addWidget(SizeEdit, 0, 1);
  layout->addWidget(SizeListbox, 1, 1);
  layout->addWidget(Memo, 2, 0, 1, 2);
  layout->addLayout(buttons, 3, 0, 1, 2);
  layout->setColumnStretch(0, 3);
  layout->setColumnStretch(1, 1);
  layout->setRowStretch(1, 1);
  layout->setRowStretch(2, 1);

  connect(Memo, &QPlainTextEdit::textChanged, this, Commands.Slot(this, &TTextFrm::MemoChange));
  connect(FontListbox, &QListWidget::itemClicked, this, Commands.Slot(this, &TTextFrm::FontListboxClick));
  connect(SizeListbox, &QListWidget::itemClicked, this, Commands.Slot(this, &TTextFrm::SizeListboxClick));
  connect(SizeEdit, &QLineEdit::textChanged, this, Commands.Slot(this, &TTextFrm::SizeEditChange));
  for (QToolButton *button : {BoldBtn, ItalicBtn, UnderLineBtn})
    connect(button, &QToolButton::toggled, this, Commands.Slot(this, &TTextFrm::DoFontStyle));
  connect(OKBtn, &QPushButton::clicked, this, Commands.Slot(this, &TTextFrm::OKBtnClick));
  connect(CancelBtn, &QPushButton::clicked, this, Commands.Slot(this, &TTextFrm::CancelBtnClick));
  // FormCreate runs after the connections, so the size it writes into SizeEdit already passes
  // through SizeEditChange.
  FormCreate();
}

void TTextFrm::FormCreate()
{
  SetDialogFont(*this);
  TFont font;
  font.SetName("Arial");
  font.SetColor(0);
  font.SetSize(SizeOfListIndex(kStartSizeIndex));
  SetMemoFont(font);
  // The list must be filled before SelectFace can find Arial; when Arial is not listed, no face is
  // selected.
  ListFonts();
  SelectFace(font.Name());
  SizeListbox->setCurrentRow(kStartSizeIndex);
  SizeEdit->setText(QString::number(font.Size()));
}

void TTextFrm::ListFonts()
{
  QStringList faces;
  for (const QString &family : QFontDatabase::families())
    if (QFontDatabase::isSmoothlyScalable(family))
      faces << family;
  FontListbox->clear();
  FontListbox->addItems(FamilyNames(faces));
}

QString TTextFrm::MemoText() const
{
  const QString shown = Memo->toPlainText();
  // While the memo still shows what loading made of the text, the loaded text itself comes back,
  // so a bare carriage return between two lines survives; once the user edits the memo, each line
  // break comes back as a CR LF pair.
  if (shown == FLoadedShown)
    return FLoadedText;
  return QString(shown).replace('\n', "\r\n");
}

void TTextFrm::SetMemoFont(const TFont &Font)
{
  // The only place FMemoFont changes, so the memo always shows the font the dialog hands back.
  FMemoFont = Font;
  Memo->setFont(FMemoFont.ToQFont());
}

void TTextFrm::SelectFace(const QString &Face)
{
  // A face missing from the list leaves the current selection as it was.
  if (QListWidgetItem *item = FindItem(*FontListbox, Face))
    FontListbox->setCurrentItem(item);
}

void TTextFrm::showEvent(QShowEvent *event)
{
  QDialog::showEvent(event);
  FormShow();
}

void TTextFrm::FormShow()
{
  Memo->setFocus();
}

void TTextFrm::MemoChange()
{
  OKBtn->setEnabled(!Memo->toPlainText().isEmpty());
}

void TTextFrm::FontListboxClick()
{
  if (const QListWidgetItem *item = FontListbox->currentItem()) {
    TFont font = FMemoFont;
    font.SetName(item->text());
    SetMemoFont(font);
  }
}

void TTextFrm::SizeListboxClick()
{
  // Setting the edit's text also runs SizeEditChange, which applies the same size and selects the
  // same item.
  const int size = SizeOfListIndex(SizeListbox->currentRow());
  SizeEdit->setText(QString::number(size));
  TFont font = FMemoFont;
  font.SetSize(size);
  SetMemoFont(font);
}

void TTextFrm::SizeEditChange()
{
  bool ok = false;
  const int size = SizeEdit->text().toInt(&ok);
  // An empty edit or a zero leaves the memo's size as it was.
  if (!ok || size < 1)
    return;
  // A larger size is replaced by the maximum; that setText runs this handler again, which then
  // applies the maximum.
  if (size > kMaxTextSize) {
    SizeEdit->setText(QString::number(kMaxTextSize));
    return;
  }
  // A size the list does not hold, such as 13, leaves the list's selection where it was.
  if (QListWidgetItem *item = FindItem(*SizeListbox, SizeEdit->text()))
    SizeListbox->setCurrentItem(item);
  TFont font = FMemoFont;
  font.SetSize(size);
  SetMemoFont(font);
}

void TTextFrm::DoFontStyle()
{
  TFont font = FMemoFont;
  font.SetStyle(TFontStyle::fsBold, BoldBtn->isChecked());
  font.SetStyle(TFontStyle::fsItalic, ItalicBtn->isChecked());
  font.SetStyle(TFontStyle::fsUnderline, UnderLineBtn->isChecked());
  SetMemoFont(font);
}

void TTextFrm::OKBtnClick()
{
  accept();
}

void TTextFrm::CancelBtnClick()
{
  reject();
}

void TTextFrm::LoadTextAndFont(const TFont &Font, const QString &Text)
{
  // The memo breaks lines at a carriage return, a line feed or both.
  Memo->setPlainText(QString(Text).replace("\r\n", "\n").replace('\r', '\n'));
  FLoadedText = Text;
  // Read back from the memo after setPlainText, so it matches what toPlainText returns later;
  // setPlainText has also run MemoChange.
  FLoadedShown = Memo->toPlainText();
  TFont font = Font;
  // A 12-point shape shows at 10 points; the copy keeps Font's face and styles.
  font.SetSize(Font.Size() - 2);
  SetMemoFont(font);
  // Blocked so that setting each button does not run DoFontStyle, which would rebuild the styles
  // from buttons not all set yet.
  const QSignalBlocker blockBold(BoldBtn), blockItalic(ItalicBtn), blockUnderline(UnderLineBtn);
  BoldBtn->setChecked(Font.HasStyle(TFontStyle::fsBold));
  ItalicBtn->setChecked(Font.HasStyle(TFontStyle::fsItalic));
  UnderLineBtn->setChecked(Font.HasStyle(TFontStyle::fsUnderline));
  SelectFace(Font.Name());
  // This setText runs SizeEditChange, which selects the matching size item: 10 for a 12-point
  // shape.
  SizeEdit->setText(QString::number(FMemoFont.Size()));
}
