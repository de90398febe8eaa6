#pragma once

// What the source files of the question editor's window share.

#include "questions/MechQuestions.h"

#include <QString>

const char *const NoCorrectAnswerText = "You have not set the correct answer";
constexpr int TabCount = 6;
constexpr int EditPane = 0;
constexpr int PreviewPane = 1;

QString ListName(int number);
QString LetterOf(int index);
// The text a tab stands for: Text on tab 0, answer tab - 1 on the others.
QString TabText(const TMechQuestion &question, int tab);
// Writing a tab's text back. Answers typed into tabs that a short record lacks are kept: the
// answer list grows to the editor's five, whose extra entries, being empty, are not offered.
void SetTabText(TMechQuestion &question, int tab, const QString &text);
QString WithoutFolder(const QString &path);
