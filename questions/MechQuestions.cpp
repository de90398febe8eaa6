#include "questions/MechQuestions.h"

#include "platform/system/BinaryReader.h"
#include "platform/system/CodePage.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ReadFile.h"
#include "platform/system/SafeSave.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace {

// Smallest possible record and answer: the fixed fields with empty strings, and a bare count.
constexpr qsizetype MinRecordSize = 2 + 4 + 16 + 4 + 4 + 4;
constexpr qsizetype MinStringSize = 4;
// Far beyond any question file of ours; a larger file is not one.
constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;

bool IsLetterIndex(int32_t index)
{
  return index >= 0 && index < TMechQuestion::DefaultAnswerCount;
}

QString AnswerLetter(qsizetype index)
{
  return QString(QChar(u'A' + static_cast<char16_t>(index)));
}

// The simple markup and character references that question texts may rely on pass as they
// stand; every other markup character is escaped, so a file's text cannot add links, images or
// broken tags to the page. The caller checks the text's UTF-16 once: a match checking it again
// would re-read the rest of the text at every markup character.
qsizetype AllowedMarkupLength(const QString &text, qsizetype at)
{
  static const QRegularExpression allowed(QStringLiteral("</?(b|i|u|em|strong|sub|sup|br)\\s*/?>"
                                                         "|&([A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = allowed.match(text, at, QRegularExpression::NormalMatch,
                                                      QRegularExpression::AnchorAtOffsetMatchOption |
                                                          QRegularExpression::DontCheckSubjectStringMatchOption);
  return match.hasMatch() ? match.capturedLength() : 0;
}

QString EscapeHtml(const QString &text)
{
  // Broken UTF-16 cannot be matched, so such a text keeps no markup.
  const bool markupAllowed = text.isValidUtf16();
  QString result;
  result.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar ch = text[i];
    if (markupAllowed && (ch == u'<' || ch == u'&')) {
      if (const qsizetype length = AllowedMarkupLength(text, i)) {
        result += QStringView(text).mid(i, length);
        i += length - 1;
        continue;
      }
    }
    switch (ch.unicode()) {
    case u'<':
      result += QStringLiteral("&lt;");
      break;
    case u'>':
      result += QStringLiteral("&gt;");
      break;
    case u'&':
      result += QStringLiteral("&amp;");
      break;
    case u'"':
      result += QStringLiteral("&quot;");
      break;
    default:
      result += ch;
    }
  }
  return result;
}

// The picture as it goes into a src attribute: a bare file name, percent-encoded; empty when
// the name holds no usable file name.
QString PictureAddress(const QString &picture)
{
  return QString::fromLatin1(QUrl::toPercentEncoding(SafeFileName(picture)));
}

// The answers under the letters the screen shows, so that a paper copy and an answer key agree
// also when an earlier answer is not offered. A letter never wraps away from its full stop in a
// large font.
QString PrintedAnswers(const QStringList &answers)
{
  QString html = QStringLiteral("<table border=\"0\" cellpadding=\"2\">");
  for (qsizetype i = 0; i < answers.size(); ++i) {
    if (!answers[i].isEmpty())
      html += QStringLiteral("<tr><td width=\"24\" valign=\"top\" style=\"white-space:nowrap\">") + AnswerLetter(i) +
              QStringLiteral(".</td><td>") + EscapeHtml(answers[i]) + QStringLiteral("</td></tr>");
  }
  return html + QStringLiteral("</table>");
}

bool FitsCodePage(char32_t ch)
{
  if (ch < 0x80)
    return true;
  const QString text = QString::fromUcs4(&ch, 1);
  return UnicodeToAnsi(text) != "?";
}

// What a text field holds in a file: line breaks as CR LF, and each character that the code
// page cannot hold as a numeric character reference, which both programs render, since the
// texts are shown as HTML.
QString StoredText(const QString &text)
{
  QString result;
  result.reserve(text.size());
  char32_t previous = 0;
  for (char32_t ch : text.toUcs4()) {
    if (ch == U'\n' && previous != U'\r')
      result += QStringLiteral("\r\n");
    else if (FitsCodePage(ch))
      result += QString::fromUcs4(&ch, 1);
    else
      result += QStringLiteral("&#%1;").arg(static_cast<uint32_t>(ch));
    previous = ch;
  }
  return result;
}

QString BadFileMessage(const QString &fileName, TBadFileWording wording)
{
  const char *sentence =
      wording == TBadFileWording::Editor ? "This is not a valid question file" : "This is not a valid question file.";
  return QFileInfo(fileName).fileName() + QStringLiteral("\r\n") + QLatin1String(sentence);
}

}  // namespace

EBadFile::EBadFile(const QString &fileName, TBadFileWording wording)
    : std::runtime_error(BadFileMessage(fileName, wording).toStdString())
{
}

QString TMechQuestion::GetAnswer(int32_t Index) const
{
  return Index >= 0 && Index < Answers.size() ? Answers[Index] : QString();
}

void TMechQuestion::SetAnswer(int32_t Index, const QString &Value)
{
  if (Index >= 0 && Index < Answers.size())
    Answers[Index] = Value;
}

void TMechQuestion::Assign(const TMechQuestion *Source)
{
  if (!Source)
    return;
  Topics = Source->Topics;
  CorrectAnswer = Source->CorrectAnswer;
  Picture = Source->Picture;
  Text = Source->Text;
  Answers = Source->Answers;
  Reserved = Source->Reserved;
}

void TMechQuestion::SaveToStream(TBinaryWriter &Stream) const
{
  Stream.WriteUInt16(Topics);
  Stream.WriteInt32(CorrectAnswer);
  Stream.WriteBytes(QByteArray(reinterpret_cast<const char *>(Reserved.data()), Reserved.size()));
  Stream.WriteString(StoredText(Text));
  Stream.WriteString(Picture);
  Stream.WriteInt32(static_cast<int32_t>(Answers.size()));
  for (const QString &answer : Answers)
    Stream.WriteString(StoredText(answer));
}

void TMechQuestion::LoadFromStream(TBinaryReader &Stream)
{
  const uint16_t topics = Stream.ReadUInt16();
  const int32_t correctAnswer = Stream.ReadInt32();
  const QByteArray reserved = Stream.ReadBytes(static_cast<qsizetype>(Reserved.size()));
  QString text = Stream.ReadString();
  QString picture = Stream.ReadString();
  const int32_t count = Stream.ReadCount(MinStringSize);
  QStringList answers;
  answers.reserve(count);
  for (int32_t i = 0; i < count; ++i)
    answers.append(Stream.ReadString());

  Topics = topics;
  CorrectAnswer = correctAnswer;
  std::copy(reserved.cbegin(), reserved.cend(), Reserved.begin());
  Text = std::move(text);
  Picture = std::move(picture);
  Answers = std::move(answers);
}

QString TMechQuestion::AsHTML(int32_t Number) const
{
  QString html =
      QStringLiteral("<html><body ><table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                     "<td width=\"100%\" bgcolor=\"#E0E8F4\"><font color=\"#000000\"><strong>&nbsp; Question ");
  html += QString::number(Number) + QStringLiteral("</strong></font></td></tr></table>");
  const QString picture = PictureAddress(Picture);
  if (picture.isEmpty())
    html += QStringLiteral("<p>");
  else
    html += QStringLiteral("<p><img src=\" /Images/") + picture + QStringLiteral("\"></p><p>");
  html += EscapeHtml(Text) + QStringLiteral("</p><table border=\"0\" width=\"100%\">");
  for (qsizetype i = 0; i < Answers.size(); ++i) {
    if (Answers[i].isEmpty())
      continue;
    html += QStringLiteral("<tr><td width=\"20\" valign=\"middle\"><a href=\"") + AnswerLetter(i) +
            QStringLiteral("\"><img border=\"0\" src=\"/Images/") + AnswerButtonPicture +
            QStringLiteral("\"></a></td><td>") + EscapeHtml(Answers[i]) + QStringLiteral("</td></tr>");
  }
  html += QStringLiteral("</table><p><font color=\"#FF0000\">Click on one of the buttons to select an "
                         "answer.</font></p></body></html>");
  return html;
}

QString TMechQuestion::AsPrintHTML() const
{
  QString html;
  const QString picture = PictureAddress(Picture);
  if (picture.isEmpty()) {
    html = QStringLiteral("<p>") + EscapeHtml(Text) + QStringLiteral("</p>");
  } else {
    html = QStringLiteral("<table border=\"0\" width=\"100%\"><tr> <td width=\"25%\" valign=\"top\" "
                          "align=\"left\"><img src=\"/Images/") +
           picture + QStringLiteral("\"></td><td width=\"75%\" valign=\"top\" align=\"left\">") + EscapeHtml(Text) +
           QStringLiteral("  </tr></table>");
  }
  return html + PrintedAnswers(Answers);
}

void TMechQuestion::CheckAnswer(const QString &Letter)
{
  AnswerState =
      IsLetterIndex(CorrectAnswer) && Letter == AnswerLetter(CorrectAnswer) ? TAnswerState::Right : TAnswerState::Wrong;
}

TQuestionList QuestionsFromBytes(const QByteArray &data, const QString &fileName, TBadFileWording wording)
{
  TBinaryReader reader(data);
  TQuestionList questions;
  try {
    if (reader.ReadInt32() != QuestionFileMagic)
      throw EBadFile(fileName, wording);
    const int32_t count = reader.ReadCount(MinRecordSize);
    questions.reserve(count);
    for (int32_t i = 0; i < count; ++i) {
      auto question = std::make_unique<TMechQuestion>();
      question->LoadFromStream(reader);
      questions.push_back(std::move(question));
    }
  } catch (const EReadError &) {
    throw EBadFile(fileName, wording);
  }
  return questions;
}

TQuestionList ReadQuestionFile(const QString &fileName, TBadFileWording wording)
{
  return QuestionsFromBytes(ReadWholeFile(fileName, MaxFileBytes), fileName, wording);
}

QByteArray QuestionsToBytes(std::span<const TMechQuestion *const> questions)
{
  TBinaryWriter writer;
  writer.WriteInt32(QuestionFileMagic);
  writer.WriteInt32(static_cast<int32_t>(questions.size()));
  for (const TMechQuestion *question : questions)
    question->SaveToStream(writer);
  return writer.Data();
}

void WriteQuestionFile(const QString &fileName, std::span<const TMechQuestion *const> questions)
{
  WriteFileAtomically(fileName, QuestionsToBytes(questions));
}

const QString AnswerButtonPicture = QStringLiteral("button.gif");
