/*
 * Underlines, block by block as Qt asks for them, each word from WordsOf that the checker rejects.
 * It only reads the checker, so a word added later loses its underline once its block is
 * highlighted again.
 */
#include "platform/spell/SpellHighlighter.h"

#include "platform/spell/SpellChecker.h"

TSpellHighlighter::TSpellHighlighter(const TSpellChecker &checker, QTextDocument *document)
    : QSyntaxHighlighter(document), FChecker(checker)
{
}

void TSpellHighlighter::highlightBlock(const QString &text)
{
  QTextCharFormat misspelt;
  misspelt.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  misspelt.setUnderlineColor(Qt::red);
  for (const TWordSpan &word : WordsOf(text)) {
    if (!FChecker.IsCorrect(text.mid(word.Start, word.Length)))
      setFormat(static_cast<int>(word.Start), static_cast<int>(word.Length), misspelt);
  }
}
