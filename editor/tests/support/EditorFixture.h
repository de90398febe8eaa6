#pragma once

#include "editor/QEditMain.h"
#include "platform/spell/SpellSequence.h"
#include "platform/ui/tests/support/ScriptedPrompts.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// A program folder of its own with Questions/Images, scripted prompts and the window on show.
class EditorTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;

  // A new window (the old one is destroyed first, saving its settings).
  void Restart(const QString &startFile = QString());
  QString ProgramPath(const QString &relative) const { return Dir.filePath(relative); }
  void WriteFile(const QString &relative, const QByteArray &data) const;
  QByteArray ReadFile(const QString &path) const;
  // A file of count questions "Text n" with answer n % 5 correct, in the questions folder.
  QString WriteQuestions(const QString &name, int count) const;

  void Click(QAction *button);
  void TypeIntoEdit(const QString &text);
  void ChooseAnswer(int index);
  // New, type, choose a letter, Update.
  void AddQuestion(const QString &text, int answer);

  QTemporaryDir Dir;
  TScriptedPrompts Prompts;
  std::unique_ptr<TEditFrm> Form;
};

// Spelling decisions from a script; the words asked about are recorded.
class TScriptedSpellAsker : public TSpellAsker {
public:
  std::deque<TSpellDecision> Decisions;
  QStringList Asked;
  QList<QStringList> Suggested;

  TSpellDecision Ask(const QString &text, qsizetype start, qsizetype length, const QStringList &suggestions) override;
};
