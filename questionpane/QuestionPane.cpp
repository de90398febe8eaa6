/*
 * Resolves the pane's image requests: a program picture comes only from the shipped folder, any
 * other picture is sought through the question folders, and what is not found there falls to the
 * base pane's loading.
 */
#include "questionpane/QuestionPane.h"
#include "questionpane/QuestionImages.h"

#include "platform/html/PictureFile.h"
#include "platform/system/DataPaths.h"
#include "platform/system/Guard.h"

#include <QImage>
#include <QTextDocument>
#include <QUrl>

void TQuestionPane::AddProgramPictures(const QStringList &names)
{
  FProgramPictures += names;
}

bool TQuestionPane::IsProgramPicture(const QString &src) const
{
  return FProgramPictures.contains(SafeFileName(src), Qt::CaseInsensitive);
}

QVariant TQuestionPane::loadResource(int type, const QUrl &name)
{
  QVariant resource;
  // resource stays an empty QVariant unless the lookup returns normally.
  RunGuarded(Report(), [&] { resource = QuestionResource(type, name); });
  return resource;
}

QVariant TQuestionPane::QuestionResource(int type, const QUrl &name)
{
  if (type == QTextDocument::ImageResource) {
    // Decoded so that a percent-encoded name, as PictureAddress writes it, matches the file on
    // disk.
    const QString src = QUrl::fromPercentEncoding(name.toEncoded());
    // A program picture that is missing is not sought further: the pane's own lookup would
    // reach the editor's images folder.
    if (IsProgramPicture(src))
      return FileResource(type, FindProgramImage(src), nullptr);
    const QString file = FindQuestionImage(ServerRoot(), src);
    // A name not found or not a readable picture gives a null image and falls through to the base
    // pane.
    if (const QImage picture = ReadPictureFile(file); !picture.isNull())
      return picture;
  }
  return THtmlPane::loadResource(type, name);
}
