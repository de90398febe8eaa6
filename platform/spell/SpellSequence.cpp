/*
 * Walks the words of each text, asks about the unknown ones and writes the chosen spellings into a
 * copy. The ignore set, the change-all map and the cancel flag last across calls to Check.
 */
#include "platform/spell/SpellSequence.h"

#include "platform/spell/SpellChecker.h"

QString TSpellSequence::Check(const QString &text)
{
  QString result = text;
  qsizetype shift = 0;
  for (const TWordSpan &span : WordsOf(text)) {
    if (FCancelled)
      break;
    // Spans come from the original text, so shift moves each one by what earlier changes added or
    // removed. In "The wheeel and", changing wheeel to wheel gives a shift of -1, so "and" moves
    // from 11 to 10.
    const qsizetype start = span.Start + shift;
    shift += Decide(result, start, span.Length) - span.Length;
  }
  FChanged = FChanged || result != text;
  return result;
}

bool TSpellSequence::NeedsAsking(const QString &word) const
{
  return !FIgnored.contains(word) && !FChecker.IsCorrect(word);
}

qsizetype TSpellSequence::Decide(QString &text, qsizetype start, qsizetype length)
{
  const QString word = text.mid(start, length);
  // Change All words are replaced without asking again and without another Learn.
  if (FChangeAll.contains(word)) {
    text.replace(start, length, FChangeAll.value(word));
    return FChangeAll.value(word).size();
  }
  if (!NeedsAsking(word))
    return length;
  // The asker sees the text with earlier changes already in it.
  const TSpellDecision decision = FAsker.Ask(text, start, length, FChecker.Suggestions(word));
  switch (decision.Action) {
  case TSpellAction::Ignore:
    return length;
  case TSpellAction::IgnoreAll:
    FIgnored.insert(word);
    return length;
  case TSpellAction::Add:
    if (const QString problem = FChecker.AddWord(word); !problem.isEmpty())
      FReport(problem);
    return length;
  case TSpellAction::Cancel:
    FCancelled = true;
    return length;
  case TSpellAction::ChangeAll:
    FChangeAll.insert(word, decision.Replacement);
    [[fallthrough]];
  case TSpellAction::Change:
    FChecker.Learn(word, decision.Replacement);
    text.replace(start, length, decision.Replacement);
    return decision.Replacement.size();
  }
  return length;
}
