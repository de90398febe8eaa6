/*
 * Runs the pdfinfo tool on a file and parses its text output into the title and the size of each
 * page.
 */
#include "platform/print/tests/support/PdfInfo.h"

#include <QProcess>
#include <QRegularExpression>

TPdfInfo PdfInfo(const QString &path)
{
  QProcess pdfinfo;
  // Without -f and -l, pdfinfo prints only one page's size; asking for pages 1 to 9999 lists each
  // page present.
  pdfinfo.start("pdfinfo", {"-f", "1", "-l", "9999", path});
  // If the tool fails to run, times out or exits non-zero, the result is empty, with no pages.
  if (!pdfinfo.waitForFinished() || pdfinfo.exitCode() != 0)
    return {};
  const QString text = QString::fromUtf8(pdfinfo.readAllStandardOutput());
  TPdfInfo info;
  static const QRegularExpression title(R"(^Title:\s*(.*)$)", QRegularExpression::MultilineOption);
  info.Title = title.match(text).captured(1).trimmed();
  static const QRegularExpression page(R"(^Page\s+\d+ size:\s+([\d.]+) x ([\d.]+) pts)",
                                       QRegularExpression::MultilineOption);
  for (auto match = page.globalMatch(text); match.hasNext();) {
    const auto found = match.next();
    info.Pages.emplace_back(found.captured(1).toDouble(), found.captured(2).toDouble());
  }
  return info;
}
