#pragma once

#include <QByteArray>

// The byte fixtures of the question file format, as whole files.
namespace fixtures {

// An empty list.
inline QByteArray EmptyFile()
{
  return QByteArray::fromHex("672F010000000000");
}

// One freshly created question: Topics 0, no correct answer, zero reserved bytes, the default
// text, no picture, five empty answers.
inline QByteArray DefaultQuestionFile()
{
  return QByteArray::fromHex("672F010001000000"
                             "0000FFFFFFFF00000000000000000000000000000000"
                             "1F000000456E74657220746865207465787420666F7220746865207175657374696F6E"
                             "00000000"
                             "05000000"
                             "00000000"
                             "00000000"
                             "00000000"
                             "00000000"
                             "00000000");
}

// One question with three answers: Topics 3, answer C correct, reserved bytes 00..0F,
// "Which gear turns faster?", picture "cogs.png", answers "The big one", "Both the same",
// "The small one".
inline QByteArray ThreeAnswerFile()
{
  return QByteArray::fromHex("672F010001000000"
                             "0300"
                             "02000000"
                             "000102030405060708090A0B0C0D0E0F"
                             "18000000"
                             "57686963682067656172207475726E73206661737465723F"
                             "08000000"
                             "636F67732E706E67"
                             "03000000"
                             "0B000000"
                             "54686520626967206F6E65"
                             "0D000000"
                             "426F7468207468652073616D65"
                             "0D000000"
                             "54686520736D616C6C206F6E65");
}

}  // namespace fixtures
