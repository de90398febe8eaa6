#include "questionpane/QuestionImages.h"

#include "platform/system/DataPaths.h"
#include "platform/system/ProgramFolder.h"

#include <QFileInfo>

QString FindQuestionImage(const QString &serverRoot, const QString &src)
{
  const QString name = SafeFileName(src);
  if (name.isEmpty())
    return {};
  // The editor's folder first: a teacher's "circuit.png" must not give way to a topic page's
  // "Circuit.png", names being matched without regard to letter case.
  for (const QString &folder : {ResolveDataPath(ProgramDir(), QStringLiteral("Questions/Images")),
                                ResolveDataPath(serverRoot, QStringLiteral("Images")),
                                ResolveDataPath(ProgramDir(), QStringLiteral("HTML/Images"))}) {
    const QString file = ResolveDataFile(folder, name);
    if (!file.isEmpty() && QFileInfo(file).isFile())
      return file;
  }
  return {};
}

QString FindProgramImage(const QString &src)
{
  const QString name = SafeFileName(src);
  if (name.isEmpty())
    return {};
  const QString file = ResolveDataFile(ResolveDataPath(ProgramDir(), QStringLiteral("HTML/Images")), name);
  return !file.isEmpty() && QFileInfo(file).isFile() ? file : QString();
}
