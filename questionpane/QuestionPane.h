#pragma once

#include "platform/html/HtmlPane.h"
#include "questions/MechQuestions.h"

#include <QStringList>

// The HTML pane that shows questions: a question's own picture is also found in the other
// folders where question pictures live (FindQuestionImage); the pictures the program ships for
// its pages come from its own folder only (FindProgramImage).
class TQuestionPane : public THtmlPane {
  Q_OBJECT

public:
  using THtmlPane::THtmlPane;

  // File names, in any letter case, of the pictures the pages of this pane take from the
  // program: the answer buttons and whatever is added here.
  QStringList ProgramPictures() const { return FProgramPictures; }
  void AddProgramPictures(const QStringList &names);

protected:
  QVariant loadResource(int type, const QUrl &name) override;

private:
  bool IsProgramPicture(const QString &src) const;
  QVariant QuestionResource(int type, const QUrl &name);

  QStringList FProgramPictures{AnswerButtonPicture};
};
