#pragma once

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class Hunspell;

// Where a word stands in a text, in UTF-16 units.
struct TWordSpan {
  qsizetype Start;
  qsizetype Length;
};

// The words a checker looks at: runs of letters with inner apostrophes. Markup tags and
// character references (question texts may hold "<b>" or "&deg;") and words with digits are
// left out.
std::vector<TWordSpan> WordsOf(const QString &text);

// Hunspell with a main dictionary and the user's own word list. Without a dictionary every word
// counts as correct.
class TSpellChecker {
public:
  TSpellChecker();
  ~TSpellChecker();
  TSpellChecker(const TSpellChecker &) = delete;
  TSpellChecker &operator=(const TSpellChecker &) = delete;

  // Loads name.aff and name.dic from the first of folders that holds both, then from the
  // system's Hunspell folder. False, with no dictionary, when none holds them.
  bool LoadDictionary(const QStringList &folders, const QString &name);
  bool HasDictionary() const { return FHunspell != nullptr; }
  QString DictionaryFile() const { return FDictionaryFile; }

  // The user's words, one a line (UTF-8); a missing file is an empty list. Added words are
  // appended to it.
  void SetCustomDictionary(const QString &fileName);
  QString CustomDictionary() const { return FCustomFile; }
  // Corrections the user chose before, one "word<TAB>correction" a line; they are offered first.
  void SetLearningFile(const QString &fileName);

  bool IsCorrect(const QString &word) const;
  QStringList Suggestions(const QString &word) const;
  // Adds to the custom word list and its file. Empty when the word is kept; otherwise the message
  // that says it could not be, with the file's name and the system's reason (the word still counts
  // as correct until the checker goes).
  QString AddWord(const QString &word);
  void Learn(const QString &word, const QString &correction);

private:
  std::string Encode(const QString &text) const;
  QString Decode(const std::string &text) const;
  void AddToHunspell(const QString &word);

  std::unique_ptr<Hunspell> FHunspell;
  QString FDictionaryFile;
  QString FCustomFile;
  QSet<QString> FCustomWords;
  QString FLearningFile;
  QHash<QString, QString> FLearned;
};
