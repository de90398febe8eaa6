/*
 * Shows one unknown word at a time for a spelling run and turns the user's button press into a
 * TSpellDecision. Ask fills the context, the suggestion list and the "Change to" box, then runs
 * the dialog modally. A button, or a double-clicked suggestion, calls Decide, which records the
 * action and closes the dialog. Ask then returns that action with whatever the box holds. Ask and
 * Decide share FAction, so Ask has to reset it before each exec.
 */
#include "platform/spell/SpellDialog.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {

// One button of the column: its caption, translated when the button is made, and the action it
// decides.
struct TButton {
  const char *Caption;
  TSpellAction Action;
};

constexpr TButton Buttons[] = {
    {"&Ignore", TSpellAction::Ignore}, {"I&gnore All", TSpellAction::IgnoreAll}, {"&Add", TSpellAction::Add},
    {"&Change", TSpellAction::Change}, {"Change A&ll", TSpellAction::ChangeAll}, {"Cancel", TSpellAction::Cancel},
};

}  // namespace

TSpellDialog::TSpellDialog(QWidget *parent, TErrorReport report)
    : QDialog(parent), FReport(std::move(report)), FContext(new QTextEdit(this)), FChangeTo(new QLineEdit(this)),
      FSuggestions(new QListWidget(this))
{
  setWindowTitle(tr("Spelling"));
  FContext->setReadOnly(true);
  FContext->setAcceptRichText(false);
  auto *grid = new QGridLayout(this);
  grid->addWidget(new QLabel(tr("Not in dictionary:"), this), 0, 0);
  grid->addWidget(FContext, 1, 0);
  grid->addWidget(new QLabel(tr("Change to:"), this), 2, 0);
  grid->addWidget(FChangeTo, 3, 0);
  grid->addWidget(new QLabel(tr("Suggestions:"), this), 4, 0);
  grid->addWidget(FSuggestions, 5, 0);
  grid->addWidget(ButtonColumn(), 1, 1, 5, 1);
  // Picking a suggestion copies it into the box, so the replacement Ask returns is what the box
  // shows, edited or not.
  connect(FSuggestions, &QListWidget::currentTextChanged, FChangeTo, &QLineEdit::setText);
  connect(FSuggestions, &QListWidget::itemDoubleClicked, this,
          [this] { RunGuarded(FReport, [this] { Decide(TSpellAction::Change); }); });
  resize(520, 380);
}

QWidget *TSpellDialog::ButtonColumn()
{
  auto *column = new QWidget(this);
  auto *layout = new QVBoxLayout(column);
  layout->setContentsMargins(0, 0, 0, 0);
  for (const TButton &button : Buttons) {
    auto *push = new QPushButton(tr(button.Caption), column);
    const TSpellAction action = button.Action;
    // Decide runs inside RunGuarded, so an exception raised while the dialog closes goes to
    // FReport and not to Qt's signal dispatch.
    connect(push, &QPushButton::clicked, this, [this, action] { RunGuarded(FReport, [&] { Decide(action); }); });
    layout->addWidget(push);
    // The default button answers Enter, so Enter changes the word to the box's text.
    if (action == TSpellAction::Change)
      push->setDefault(true);
  }
  layout->addStretch();
  return column;
}

TSpellDecision TSpellDialog::Ask(const QString &text, qsizetype start, qsizetype length, const QStringList &suggestions)
{
  ShowContext(text, start, length);
  FSuggestions->clear();
  FSuggestions->addItems(suggestions);
  // With no suggestions the box holds the unknown word itself, so Change without editing puts back
  // the same word.
  FChangeTo->setText(suggestions.isEmpty() ? text.mid(start, length) : suggestions.first());
  if (!suggestions.isEmpty())
    FSuggestions->setCurrentRow(0);
  // Escape or closing the window rejects without going through Decide, so this default makes both
  // count as Cancel.
  FAction = TSpellAction::Cancel;
  exec();
  return {FAction, FChangeTo->text()};
}

void TSpellDialog::Decide(TSpellAction action)
{
  FAction = action;
  if (action == TSpellAction::Cancel)
    reject();
  else
    accept();
}

void TSpellDialog::ShowContext(const QString &text, qsizetype start, qsizetype length)
{
  FContext->setPlainText(text);
  QTextEdit::ExtraSelection marked;
  marked.cursor = QTextCursor(FContext->document());
  marked.cursor.setPosition(static_cast<int>(start));
  // The anchor at start and the position at start + length select exactly the word; the extra
  // selection paints it red and bold without changing the text.
  marked.cursor.setPosition(static_cast<int>(start + length), QTextCursor::KeepAnchor);
  marked.format.setForeground(Qt::red);
  marked.format.setFontWeight(QFont::Bold);
  FContext->setExtraSelections({marked});
  QTextCursor at(FContext->document());
  at.setPosition(static_cast<int>(start));
  // The caret goes to the word's start so that ensureCursorVisible scrolls a long text until the
  // word is in view.
  FContext->setTextCursor(at);
  FContext->ensureCursorVisible();
}
