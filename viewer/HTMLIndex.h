#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class THtmlPane;
struct TIndexFile;
struct TIndexHeading;
struct TIndexLink;

// True when the last index loaded names a style sheet: the rows then take their pictures from
// "html/css/" instead of "/images/".
extern bool UseStyleSheet;

// One topic link of a heading.
class TChildItem {
public:
  QString Caption;
  // The page, written into href as it stands; "/" + the page's file name to be marked current.
  QString Link;
  // Picture file name shown before the link; empty for none.
  QString Image;
  bool Current = false;

  TChildItem() = default;
  explicit TChildItem(const TIndexLink &Link);
  void WriteRow(QString &Html) const;
};

class THeading {
public:
  QString Caption;
  // Kept from the file; nothing uses it.
  int32_t Reserved = 0;
  std::vector<TChildItem> Children;
  bool Expanded = false;
  QString ImageClosed;
  QString ImageOpen;
  // Written into the font tag as it stands, quotation marks included.
  QString FontColor = "\"#000000\"";
  bool Bold = false;

  THeading() = default;
  explicit THeading(const TIndexHeading &Heading);
  // The heading's row; its link "*" + Number opens or closes it.
  void WriteRow(int Number, QString &Html) const;
};

// The topic index: headings read from the index file, shown as one HTML page in a pane, each
// heading opening to show its topic links.
class THTMLIndex {
public:
  explicit THTMLIndex(THtmlPane *Viewer);

  std::vector<THeading> Headings;
  // Where the index is shown; not owned, may be null.
  THtmlPane *Viewer;
  // Opening a heading closes the others.
  bool SingleOpen = true;
  bool AllBold = false;
  // Folder of the index file; the page's relative names are resolved in it.
  QString BaseDir;
  QString Title = "Index";
  // A style sheet in "html/css/"; empty for the plain page.
  QString StyleSheet;

  // Reads the index file and shows the index. A missing file or one of an unknown version gives
  // no headings; a damaged one the headings read before the damage. A file that is there but
  // cannot be read gives no headings and then raises EFileReadError, naming it and the reason.
  void LoadFromFile(const QString &FileName);
  void ShowIndex();
  // Opens or closes heading Index and shows the index again; ignored outside the headings.
  void ToggleHeading(int Index);
  // Marks the links whose Link equals Page exactly; does not show the index again.
  void MarkCurrentPage(const QString &Page);

  // The whole index page as ShowIndex hands it to the pane.
  QString IndexHtml() const;
  void WriteHeader(QString &Html) const;

private:
  void TakeIndex(const TIndexFile &File);
};
