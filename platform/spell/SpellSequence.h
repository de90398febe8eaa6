#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class TSpellChecker;

enum class TSpellAction { Ignore, IgnoreAll, Change, ChangeAll, Add, Cancel };

struct TSpellDecision {
  TSpellAction Action = TSpellAction::Cancel;
  // The new spelling for Change and Change All.
  QString Replacement;
};

// What the user decides for one word that the dictionary does not know. The word is
// text.mid(start, length).
class TSpellAsker {
public:
  virtual ~TSpellAsker() = default;
  virtual TSpellDecision Ask(const QString &text, qsizetype start, qsizetype length,
                             const QStringList &suggestions) = 0;
};

// Shows a message about the run, such as an added word that could not be kept.
using TSpellReport = std::function<void(const QString &message)>;

// One checking run over several texts with one asker: words ignored or changed "all" stay so
// for the rest of the run, and a Cancel leaves every later text of the run as it is.
class TSpellSequence {
public:
  TSpellSequence(TSpellChecker &checker, TSpellAsker &asker, TSpellReport report)
      : FChecker(checker), FAsker(asker), FReport(std::move(report))
  {
  }

  // The text with the user's corrections.
  QString Check(const QString &text);
  bool Cancelled() const { return FCancelled; }
  // Whether any text of the run was changed.
  bool Changed() const { return FChanged; }

private:
  // Applies the decision for the word at start; returns the length the word now has.
  qsizetype Decide(QString &text, qsizetype start, qsizetype length);
  bool NeedsAsking(const QString &word) const;

  TSpellChecker &FChecker;
  TSpellAsker &FAsker;
  TSpellReport FReport;
  QSet<QString> FIgnored;
  QHash<QString, QString> FChangeAll;
  bool FCancelled = false;
  bool FChanged = false;
};
