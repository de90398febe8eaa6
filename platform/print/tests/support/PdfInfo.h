#pragma once

#include <QSizeF>
#include <QString>

#include <vector>

// A PDF file as pdfinfo reads it: its title and each page's size in points; no pages when it
// cannot read the file.
struct TPdfInfo {
  QString Title;
  std::vector<QSizeF> Pages;
};

TPdfInfo PdfInfo(const QString &path);
