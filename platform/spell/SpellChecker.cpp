/*
 * Finds the words of a text, skipping tags and character references, and checks them with a
 * Hunspell dictionary plus a custom word list and a map of learned corrections. LoadDictionary
 * searches the given folders, then the system folder, and replays the custom words into the new
 * dictionary, so lists may be set before or after it. AddWord and Learn change memory first and
 * then append a line to their files. Those files are opened without blocking and only when they
 * are regular files. Encode and Decode convert between QString and the dictionary's declared
 * encoding.
 */
#include "platform/spell/SpellChecker.h"

#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell/hunspell.hxx>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString SystemDictionaryFolder = QStringLiteral("/usr/share/hunspell");

bool IsWordChar(QChar ch)
{
  // Straight and typographic apostrophes count as word characters, so "don't" stays one word;
  // AddWord trims them at the ends.
  return ch.isLetter() || ch.isDigit() || ch == u'\'' || ch == u'\u2019';
}

bool IsApostrophe(QChar ch)
{
  return ch == u'\'' || ch == u'\u2019';
}

// Length of a tag or character reference starting at i, 0 when there is none.
qsizetype MarkupLength(const QString &text, qsizetype i)
{
  // A '<' with no later '>' gives 0, so WordsOf skips it as one non-word character.
  if (text[i] == u'<') {
    const qsizetype end = text.indexOf(u'>', i);
    return end < 0 ? 0 : end - i + 1;
  }
  if (text[i] == u'&') {
    qsizetype j = i + 1;
    while (j < text.size() && (text[j].isLetterOrNumber() || text[j] == u'#'))
      ++j;
    // For "&amp;" at i, j stops at the ';' four places on and the length is 5. A bare "&;" or a
    // missing ';' gives 0.
    return j < text.size() && text[j] == u';' && j > i + 1 ? j - i + 1 : 0;
  }
  return 0;
}

// A run of word characters without its leading and trailing apostrophes; none with digits.
void AddWord(const QString &text, qsizetype start, qsizetype end, std::vector<TWordSpan> &words)
{
  // For example, "'tis'" becomes "tis".
  while (start < end && IsApostrophe(text[start]))
    ++start;
  while (end > start && IsApostrophe(text[end - 1]))
    --end;
  // Any digit drops the whole run, so "abc1" yields no word.
  for (qsizetype i = start; i < end; ++i) {
    if (text[i].isDigit())
      return;
  }
  // A run made only of apostrophes trims to nothing and is dropped.
  if (end > start)
    words.push_back({start, end - start});
}

// Larger files are no word lists of ours.
constexpr qint64 MaxListBytes = 16 * 1024 * 1024;

// Larger files are no dictionaries; Hunspell's reader would wait on a pipe for ever.
constexpr qint64 MaxDictionaryBytes = 64 * 1024 * 1024;

bool IsDictionaryFile(const QString &fileName)
{
  const QFileInfo info(fileName);
  return info.isFile() && info.size() <= MaxDictionaryBytes;
}

// A pipe or a device in the list's place is no list: reading it would not end.
QStringList ReadLines(const QString &fileName)
{
  const std::optional<QByteArray> list = ReadOptionalFile(fileName, MaxListBytes);
  return list ? QString::fromUtf8(*list).split(u'\n', Qt::SkipEmptyParts) : QStringList();
}

// Opens fileName for appending, making it and its folders when missing, without waiting for the
// reader of a pipe. Raises EWriteError with the reason.
int OpenForAppending(const QString &fileName)
{
  // Folders are made first so that O_CREAT can succeed on a new path.
  MakeFolders(QFileInfo(fileName).absolutePath());
  const QByteArray name = QFile::encodeName(fileName);
  struct stat status {};
  // Rejects an existing non-regular file before opening it. O_NONBLOCK keeps open from waiting on
  // a FIFO that has no reader. The fstat after open checks the file actually opened, which may
  // differ from the one stat saw.
  if (::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode))
    throw EWriteError("It is not a regular file.");
  const int descriptor = ::open(name.constData(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
  if (descriptor < 0)
    throw EWriteError(std::strerror(errno));
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    throw EWriteError("It is not a regular file.");
  }
  return descriptor;
}

// Empty when the line was appended, else the reason.
QString AppendLine(const QString &fileName, const QString &line)
{
  QFile file;
  try {
    // AutoCloseHandle hands the descriptor to QFile, which closes it. Unbuffered means write
    // reaches the file at once.
    if (!file.open(OpenForAppending(fileName), QIODevice::Append | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle))
      return file.errorString();
  } catch (const EWriteError &error) {
    return QString::fromLocal8Bit(error.what());
  }
  const QByteArray bytes = (line + u'\n').toUtf8();
  // A short write reports QFile's error string.
  return file.write(bytes) == bytes.size() ? QString() : file.errorString();
}

}  // namespace

std::vector<TWordSpan> WordsOf(const QString &text)
{
  std::vector<TWordSpan> words;
  qsizetype i = 0;
  while (i < text.size()) {
    // Markup is skipped whole, so text inside a tag, such as an attribute value, is never taken as
    // words.
    if (const qsizetype markup = MarkupLength(text, i)) {
      i += markup;
      continue;
    }
    if (!IsWordChar(text[i])) {
      ++i;
      continue;
    }
    const qsizetype start = i;
    while (i < text.size() && IsWordChar(text[i]))
      ++i;
    AddWord(text, start, i, words);
  }
  return words;
}

TSpellChecker::TSpellChecker() = default;
TSpellChecker::~TSpellChecker() = default;

bool TSpellChecker::LoadDictionary(const QStringList &folders, const QString &name)
{
  // Cleared first so a failed search leaves no dictionary, after which IsCorrect accepts every
  // word.
  FHunspell.reset();
  FDictionaryFile.clear();
  // The caller's folders are searched in order, then the system folder; the first one holding both
  // the .aff and .dic files wins.
  for (const QString &folder : folders + QStringList{SystemDictionaryFolder}) {
    const QString base = QDir(folder).filePath(name);
    if (!IsDictionaryFile(base + ".aff") || !IsDictionaryFile(base + ".dic"))
      continue;
    FHunspell = std::make_unique<Hunspell>(QFile::encodeName(base + ".aff").constData(),
                                           QFile::encodeName(base + ".dic").constData());
    FDictionaryFile = base + ".dic";
    // The new Hunspell instance knows none of the custom words, so they are added again here.
    for (const QString &word : std::as_const(FCustomWords))
      AddToHunspell(word);
    return true;
  }
  return false;
}

void TSpellChecker::SetCustomDictionary(const QString &fileName)
{
  FCustomFile = fileName;
  for (const QString &line : ReadLines(fileName)) {
    const QString word = line.trimmed();
    // Skips blank and duplicate lines. Words merge into the existing set rather than replacing it.
    if (!word.isEmpty() && !FCustomWords.contains(word)) {
      FCustomWords.insert(word);
      AddToHunspell(word);
    }
  }
}

void TSpellChecker::SetLearningFile(const QString &fileName)
{
  FLearningFile = fileName;
  for (const QString &line : ReadLines(fileName)) {
    // Each line is word, tab, correction; lines with any other number of tab-separated fields, or
    // an empty field, are ignored.
    const QStringList pair = line.trimmed().split(u'\t');
    if (pair.size() == 2 && !pair[0].isEmpty() && !pair[1].isEmpty())
      FLearned.insert(pair[0], pair[1]);
  }
}

bool TSpellChecker::IsCorrect(const QString &word) const
{
  // Custom words are checked here as well, so they pass even when they were never handed to
  // Hunspell.
  if (!FHunspell || FCustomWords.contains(word))
    return true;
  return FHunspell->spell(Encode(word));
}

QStringList TSpellChecker::Suggestions(const QString &word) const
{
  QStringList result;
  // The learned correction comes first, then Hunspell's suggestions with duplicates left out.
  if (FLearned.contains(word))
    result << FLearned.value(word);
  if (FHunspell) {
    for (const std::string &suggestion : FHunspell->suggest(Encode(word))) {
      const QString text = Decode(suggestion);
      if (!result.contains(text))
        result << text;
    }
  }
  return result;
}

QString TSpellChecker::AddWord(const QString &word)
{
  // Empty or known words return empty, as success does. The only non-empty result is an append
  // failure, and the word stays in memory even then.
  if (word.isEmpty() || FCustomWords.contains(word))
    return {};
  FCustomWords.insert(word);
  AddToHunspell(word);
  if (FCustomFile.isEmpty())
    return {};
  const QString reason = AppendLine(FCustomFile, word);
  if (reason.isEmpty())
    return {};
  return "The word \"" + word + "\" could not be kept in the word list \"" + FCustomFile + "\". " + reason;
}

void TSpellChecker::Learn(const QString &word, const QString &correction)
{
  // Nothing is done when the correction is unchanged. A failure to append to the learning file is
  // not reported.
  if (word.isEmpty() || correction.isEmpty() || FLearned.value(word) == correction)
    return;
  FLearned.insert(word, correction);
  if (!FLearningFile.isEmpty())
    AppendLine(FLearningFile, word + u'\t' + correction);
}

std::string TSpellChecker::Encode(const QString &text) const
{
  // If Qt does not know the dictionary's encoding name, the text falls back to UTF-8.
  QStringEncoder encoder(FHunspell ? FHunspell->get_dict_encoding().c_str() : "UTF-8");
  const QByteArray bytes = encoder.isValid() ? QByteArray(encoder.encode(text)) : text.toUtf8();
  return bytes.toStdString();
}

QString TSpellChecker::Decode(const std::string &text) const
{
  QStringDecoder decoder(FHunspell ? FHunspell->get_dict_encoding().c_str() : "UTF-8");
  const QByteArray bytes = QByteArray::fromStdString(text);
  return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromUtf8(bytes);
}

void TSpellChecker::AddToHunspell(const QString &word)
{
  // Without a dictionary the word lives only in FCustomWords, and LoadDictionary adds it later.
  if (FHunspell)
    FHunspell->add(Encode(word));
}
