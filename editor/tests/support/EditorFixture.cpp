/*
 * Test support for the question editor window. Each test gets its own temporary program folder, a
 * fresh TEditFrm driven by real mouse and key events, and helpers that put question files there.
 * SetUp points the program folder at the temporary directory before the window is built. TearDown
 * destroys the window before pointing the folder away again. TScriptedSpellAsker answers spelling
 * prompts from a queue and logs what it was asked.
 */
#include "editor/tests/support/EditorFixture.h"

#include "platform/system/ProgramFolder.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

#include "questions/MechQuestions.h"

void EditorTest::SetUp()
{
  SetProgramDir(Dir.path());
  // Made before the window is created, so the window starts with the questions and images folders
  // already present.
  QDir(Dir.path()).mkpath("Questions/Images");
  Restart();
}

void EditorTest::TearDown()
{
  // The window goes first, while the program folder still names the temporary directory.
  Form.reset();
  SetProgramDir({});
}

void EditorTest::Restart(const QString &startFile)
{
  // The old window is destroyed before the new one is built, so the new one sees whatever the old
  // one saved on destruction.
  Form.reset();
  Form = std::make_unique<TEditFrm>(&Prompts, startFile);
  Form->show();
}

void EditorTest::WriteFile(const QString &relative, const QByteArray &data) const
{
  QFile file(ProgramPath(relative));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(data);
}

QByteArray EditorTest::ReadFile(const QString &path) const
{
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString EditorTest::WriteQuestions(const QString &name, int count) const
{
  // Sized up front so the pointers taken below stay valid. With count 7 the last question is "Text
  // 7", with answer 6 % 5 = 1.
  std::vector<TMechQuestion> questions(count);
  std::vector<const TMechQuestion *> pointers;
  for (int i = 0; i < count; ++i) {
    questions[i].Text = "Text " + QString::number(i + 1);
    questions[i].Answers = QStringList({"a", "b", "c", "d", "e"});
    questions[i].CorrectAnswer = i % 5;
    pointers.push_back(&questions[i]);
  }
  const QString path = ProgramPath("Questions/" + name);
  WriteQuestionFile(path, pointers);
  return path;
}

void EditorTest::Click(QAction *button)
{
  // Looks in the main, list and picture toolbars in that order; the failure message names the
  // action.
  QWidget *widget = Form->MainToolbar->widgetForAction(button);
  if (!widget)
    widget = Form->ListToolbar->widgetForAction(button);
  if (!widget)
    widget = Form->PicToolbar->widgetForAction(button);
  ASSERT_NE(widget, nullptr) << qPrintable(button->text());
  QTest::mouseClick(widget, Qt::LeftButton);
}

void EditorTest::TypeIntoEdit(const QString &text)
{
  QTest::keyClicks(Form->QEdit, text);
}

void EditorTest::ChooseAnswer(int index)
{
  Form->AnswerGroup->button(index)->click();
}

void EditorTest::AddQuestion(const QString &text, int answer)
{
  Click(Form->NewBtn);
  TypeIntoEdit(text);
  ChooseAnswer(answer);
  Click(Form->UpdateBtn);
}

TSpellDecision TScriptedSpellAsker::Ask(const QString &text, qsizetype start, qsizetype length,
                                        const QStringList &suggestions)
{
  Asked << text.mid(start, length);
  Suggested << suggestions;
  // An exhausted script answers Cancel with no replacement.
  if (Decisions.empty())
    return {TSpellAction::Cancel, {}};
  TSpellDecision decision = Decisions.front();
  Decisions.pop_front();
  return decision;
}
