#pragma once

#include "questions/MechQuestions.h"

#include <QString>

#include <stdexcept>

// A mistake in a question source; what() names the line.
class EQuestionSourceError : public std::runtime_error {
public:
  EQuestionSourceError(int line, const QString &message);
};

// The questions of a source text. A question is a block of "Key: value" lines, blocks separated by
// blank lines, "#" lines comments:
//   Q: text    A: .. E: answers (a letter left out is not offered)    Correct: letter
//   Picture: file name (optional)    Topics: number 0-65535 (optional, default 0)
// Every question needs a text and a correct letter whose answer is given; every text must be
// representable in the question file's code page. Five answers are written, as the editor does.
TQuestionList ParseQuestionSource(const QString &source);
