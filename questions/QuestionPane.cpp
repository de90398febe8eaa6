/*
 * Resolves image requests as question pictures under the server root; an empty path or an
 * undecodable image falls back to the base pane's lookup.
 */
#include "questions/QuestionPane.h"

#include "questions/MechQuestions.h"

#include <QImage>
#include <QTextDocument>
#include <QUrl>

QVariant TQuestionPane::loadResource(int type, const QUrl &name)
{
  if (type == QTextDocument::ImageResource) {
    const QString file = FindQuestionImage(ServerRoot(), QUrl::fromPercentEncoding(name.toEncoded()));
    if (const QImage picture(file); !file.isEmpty() && !picture.isNull())
      return picture;
  }
  return THtmlPane::loadResource(type, name);
}
