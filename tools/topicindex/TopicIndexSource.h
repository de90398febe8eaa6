#pragma once

#include "indexfile/IndexFile.h"

#include <QString>

#include <stdexcept>

// A mistake in a topic index source; what() names the line.
class ETopicIndexSourceError : public std::runtime_error {
public:
  ETopicIndexSourceError(int line, const QString &message);
};

// The index a source text describes. One "key: value" line each, "#" lines and blank lines
// ignored, the fields of a value separated by "|" (blanks around them dropped):
//   title: text                                    (optional, default "Index")
//   style-sheet: file name in html/css/            (optional; none gives the plain page)
//   bold: yes | no                                 (optional, default no: every heading bold)
//   heading: caption | closed picture | open picture      (pictures optional)
//   link: caption | page | picture                 (picture optional; belongs to the heading above)
// Links are written as they stand, so a page is marked current only when written "/" + its file
// name. Every text must be representable in the index file's code page.
// The index is of the newest version, which holds the bold flag, title and style sheet.
TIndexFile ParseTopicIndexSource(const QString &source);
