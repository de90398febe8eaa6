/*
 * Builds a program folder with pictures spread over the editor's folder, the topic pages' folder
 * and another root, then checks which file FindQuestionImage picks for each root and address,
 * including another letter case, a leading space, a missing name and "..".
 */
#include "questionpane/QuestionImages.h"

#include "platform/system/ProgramFolder.h"
#include "platform/system/SafeSave.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The editor's folder comes first in every pane, so a teacher's picture is never shadowed by a
// topic page's picture of the same name in another letter case.
TEST(QuestionImages, AreFoundInTheEditorsFolderThenUnderTheRootThenInTheTopicPages)
{
  QTemporaryDir program;
  SetProgramDir(program.path());
  // The rows expect this lowercase "questions/images" to be found as the editor's folder.
  for (const char *folder : {"questions/images", "HTML/Images", "Other/Images"})
    QDir(program.path()).mkpath(folder);
  WriteFileAtomically(program.filePath("questions/images/circuit.png"), "teacher");
  WriteFileAtomically(program.filePath("HTML/Images/Circuit.png"), "shipped");
  WriteFileAtomically(program.filePath("HTML/Images/button.gif"), "gif");
  WriteFileAtomically(program.filePath("HTML/Images/belt.png"), "shipped");
  // belt.png is in both Other/Images and HTML/Images; with root Other the root's copy must win
  // over the topic pages'.
  WriteFileAtomically(program.filePath("Other/Images/belt.png"), "other");
  const QString html = program.filePath("HTML");
  const QString questions = program.filePath("questions");
  const QString other = program.filePath("Other");
  const struct {
    QString Root;
    const char *Src;
    QString Want;
  } rows[] = {
      {html, " /Images/circuit.png", program.filePath("questions/images/circuit.png")},
      {html, "/Images/CIRCUIT.PNG", program.filePath("questions/images/circuit.png")},
      {questions, "/Images/button.gif", program.filePath("HTML/Images/button.gif")},
      {other, "/Images/belt.png", program.filePath("Other/Images/belt.png")},
      {html, "/Images/none.png", ""},
      {html, "/Images/..", ""},
  };
  for (const auto &row : rows)
    EXPECT_EQ(FindQuestionImage(row.Root, row.Src), row.Want) << row.Src << " under " << row.Root.toStdString();
  // Reset so later tests do not resolve against the removed temporary folder.
  SetProgramDir({});
}

}  // namespace
