#pragma once

#include "platform/html/HtmlPane.h"

// The HTML pane that shows questions: pictures are also found in the other folders where
// question pictures live (FindQuestionImage).
class TQuestionPane : public THtmlPane {
  Q_OBJECT

public:
  using THtmlPane::THtmlPane;

protected:
  QVariant loadResource(int type, const QUrl &name) override;
};
