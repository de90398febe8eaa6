#pragma once

#include "drawing/DrawingGlobals.h"
#include "platform/gdi/GdiObjects.h"

#include <QDialog>
#include <QStringList>

class QLineEdit;
class TCommandRunner;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Points of the size list's items; any other index gives 10.
int SizeOfListIndex(int Index);

// The names a user knows of font families as Qt lists them: a foundry's tag, as in "C059 [urw]",
// left off, one name a family, sorted.
QStringList FamilyNames(const QStringList &Families);

// The text dialog: a text with its face, size and style. The one instance keeps what it shows
// from one use to the next. The size it shows is two points below the size a text shape keeps.
class TTextFrm : public QDialog {
  Q_OBJECT

public:
  // The controls' handlers run through Commands.
  explicit TTextFrm(const TCommandRunner &Commands, QWidget *Parent = nullptr);

  QListWidget *FontListbox;
  QLineEdit *SizeEdit;
  QListWidget *SizeListbox;
  QToolButton *BoldBtn;
  QToolButton *ItalicBtn;
  QToolButton *UnderLineBtn;
  QPlainTextEdit *Memo;
  QPushButton *OKBtn;
  QPushButton *CancelBtn;

  // The memo's font: what the dialog hands back.
  const TFont &MemoFont() const { return FMemoFont; }
  // The memo's lines joined by carriage return and line feed, as text shapes keep them; the text
  // last loaded, byte for byte, while the memo still shows it unchanged.
  QString MemoText() const;

  void FormCreate();
  void FormShow();
  void MemoChange();
  void FontListboxClick();
  void SizeListboxClick();
  void SizeEditChange();
  void DoFontStyle();
  void OKBtnClick();
  void CancelBtnClick();
  // A text shape's text and font, shown two points smaller.
  void LoadTextAndFont(const TFont &Font, const QString &Text);
  // The scalable faces of the screen, sorted, into FontListbox.
  void ListFonts();

protected:
  void showEvent(QShowEvent *event) override;

private:
  void SetMemoFont(const TFont &Font);
  void SelectFace(const QString &Face);

  TFont FMemoFont;
  QString FLoadedText;   // what LoadTextAndFont was given
  QString FLoadedShown;  // and what the memo made of it
};
