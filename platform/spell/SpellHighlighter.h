#pragma once

#include <QSyntaxHighlighter>

class TSpellChecker;

// Marks the words of a text document that the checker does not know with a red wavy line as
// they are typed.
class TSpellHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

public:
  TSpellHighlighter(const TSpellChecker &checker, QTextDocument *document);

protected:
  void highlightBlock(const QString &text) override;

private:
  const TSpellChecker &FChecker;
};
