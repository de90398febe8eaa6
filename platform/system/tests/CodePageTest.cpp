/*
 * Tests the Windows-1252 conversions: given bytes map both ways to their characters, all 256 byte
 * values survive a round trip, and characters outside the code page become '?'.
 */
#include "platform/system/CodePage.h"

#include <gtest/gtest.h>

namespace {

TEST(CodePageTest, Windows1252BothWays)
{
  const QByteArray bytes("\x93\x47\x65\x61\x72\x94\x20\x80", 8);
  const QString text = QString::fromUtf8("\u201cGear\u201d \u20ac");
  EXPECT_EQ(AnsiToUnicode(bytes), text);
  EXPECT_EQ(UnicodeToAnsi(text), bytes);
}

TEST(CodePageTest, EveryByteRoundTrips)
{
  QByteArray all;
  for (int b = 0; b < 256; ++b)
    all.append(static_cast<char>(b));
  EXPECT_EQ(UnicodeToAnsi(AnsiToUnicode(all)), all);
}

TEST(CodePageTest, CharactersOutsideTheCodePageBecomeQuestionMarks)
{
  // A code point below 256 is not always written as its own byte value: U+0080 becomes '?' while
  // U+00E9 stays one byte.
  EXPECT_EQ(UnicodeToAnsi(QString::fromUtf8("a\u4e2db\U0001F600c\u0080")), QByteArray("a?b?c?"));
  EXPECT_EQ(UnicodeToAnsi(QString::fromUtf8("\u00e9")), QByteArray("\xe9"));
}

}  // namespace
