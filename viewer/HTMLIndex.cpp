/*
 * Builds the topic index page as one HTML string from fixed fragments. LoadFromFile reads the
 * index file into a TIndexFile, TakeIndex copies it into THeading and TChildItem objects, and
 * ShowIndex hands the page from IndexHtml to the pane. ToggleHeading changes one heading's
 * Expanded flag and shows the page again. MarkCurrentPage only sets flags, so the caller must show
 * the page afterwards. Every row writer reads the global UseStyleSheet, which the last
 * LoadFromFile sets.
 */
#include "viewer/HTMLIndex.h"

#include "indexfile/IndexFile.h"
#include "platform/html/HtmlPane.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/ReadFile.h"

#include <QFileInfo>

#include <optional>

// A single global shared by every THTMLIndex, so loading one index changes how all of them write
// their rows.
bool UseStyleSheet = false;

namespace {

// Far beyond any index of ours; a larger file is not one.
constexpr qint64 MaxIndexBytes = 16 * 1024 * 1024;

// H1 to H4 make the styled header (the style sheet link, then the title heading); H5 is the whole
// plain header, with no title.
const char *const H1 = "<html><body ><head><link href=\"html/css/";
const char *const H2 = "\" rel=\"stylesheet\" type=\"text/css\" />  </head>";
const char *const H3 = "<h1><img class=\"hdrpic\" src=\"html/css/hdrtitle.png\">";
const char *const H4 = "</h1>";
const char *const H5 =
    "<html><body ><table border=\"0\" width=\"100%\" cellspacing=\"0\" cellpadding=\"0\" height=\"3\"><tr><td "
    "background=\"/IMAGES/StripeLight.gif\" ><img border=\"0\" src=\"/IMAGES/HdrTitle.png\"></td></tr><tr><td><hr "
    "noshade size=\"3\" color=\"#6295C9\"></td></tr></table>";
const char *const T1 = "<table border=\"0\" width=\"100%\">";
const char *const T2 = "</table></body></html>";
// A heading's href is "*" followed by its number, the form that ClassifyHotSpot reports as
// IndexHeading.
const char *const R1 = "<tr><td><a href=\"*";
const char *const R2Plain = "\"><img src=\"/images/";
const char *const R2Style = "\"><img src=\"html/css/";
const char *const R3OpenBold = " \" align=\"middle\" border=\"0\"> &nbsp;<b>";
const char *const R3ClosedBold = "\" align=\"middle\" border=\"0\"> &nbsp;<b>";
const char *const R3Open = " \" align=\"middle\" border=\"0\"> &nbsp;";
const char *const R3Closed = "\" align=\"middle\" border=\"0\"> &nbsp;";
const char *const R4 = "<font color=";
const char *const R5 = ">";
const char *const R6Bold = "\"> &nbsp;<b> <font color=";
const char *const R6 = "\"> &nbsp; <font color=";
const char *const R7Bold = "</font></a></b></td></tr>";
const char *const R7 = "</font></a></td></tr>";
// L1 shows Select.png for the current link, L2 and L3 wrap the link's own picture, and L4 starts a
// row with no picture.
const char *const L1Plain = "<tr><td><blockquote><p><img src=\"/images/Select.png\" align=\"middle\" ><a href=\"";
const char *const L1Style = "<tr><td><blockquote><p><img src=\"html/css/Select.png\" align=\"middle\" ><a href=\"";
const char *const L2Plain = "<tr><td><blockquote><p><img src=\"/images/";
const char *const L2Style = "<tr><td><blockquote><p><img src=\"html/css/";
const char *const L3 = "\" align=\"middle\" ><a href=\"";
const char *const L4 = "<tr><td><blockquote><p><a href=\"";
const char *const L5 = "\"> &nbsp;";
const char *const L6 = "</a></p></blockquote></td></tr>";

}  // namespace

TChildItem::TChildItem(const TIndexLink &Link) : Caption(Link.Caption), Link(Link.Link), Image(Link.Picture) {}

void TChildItem::WriteRow(QString &Html) const
{
  // The no-picture case is tested first, so a current link without a picture gets no Select.png
  // mark.
  if (Image.isEmpty())
    Html += L4 + Link;
  else if (Current)
    Html += (UseStyleSheet ? L1Style : L1Plain) + Link;
  else
    Html += (UseStyleSheet ? L2Style : L2Plain) + Image + L3 + Link;
  Html += L5 + Caption + L6;
}

THeading::THeading(const TIndexHeading &Heading)
    : Caption(Heading.Caption), Reserved(Heading.Reserved), Children(Heading.Links.begin(), Heading.Links.end()),
      ImageClosed(Heading.ClosedPicture), ImageOpen(Heading.OpenPicture)
{
}

void THeading::WriteRow(int Number, QString &Html) const
{
  const QString &picture = Expanded ? ImageOpen : ImageClosed;
  Html += R1 + QString::number(Number);
  // Without a picture, R6 closes the href and opens the font tag directly; with one, the img tag
  // comes first and R4 opens the font tag.
  if (picture.isEmpty()) {
    Html += Bold ? R6Bold : R6;
  } else {
    Html += (UseStyleSheet ? R2Style : R2Plain) + picture;
    if (Expanded)
      Html += Bold ? R3OpenBold : R3Open;
    else
      Html += Bold ? R3ClosedBold : R3Closed;
    Html += R4;
  }
  // With the default FontColor this gives <font color="#000000">Caption</font>.
  Html += FontColor + R5 + Caption + (Bold ? R7Bold : R7);
}

THTMLIndex::THTMLIndex(THtmlPane *Viewer) : Viewer(Viewer) {}

void THTMLIndex::LoadFromFile(const QString &FileName)
{
  // BaseDir is set before reading, so it points at the file's folder even when the load fails.
  BaseDir = QFileInfo(FileName).absolutePath();
  // What the file does not hold keeps its value.
  TIndexFile file{.Bold = AllBold, .Title = Title, .StyleSheet = StyleSheet};
  // The read error is kept rather than rethrown at once, so the pane still shows the empty index
  // first.
  std::optional<EFileReadError> unreadable;
  try {
    TBinaryReader stream(ReadWholeFile(FileName, MaxIndexBytes));
    ReadIndexFile(stream, file);
  } catch (const EFileReadError &error) {
    // A missing file also raises EFileReadError; here it is dropped and shows as an index with no
    // headings.
    if (QFileInfo::exists(FileName))
      unreadable = error;
  } catch (const EReadError &) {
    // A damaged index shows what was read before the damage.
  }
  // Replaces every heading, so earlier Expanded states and Current marks are lost.
  TakeIndex(file);
  // Set after TakeIndex so that it follows the new file's StyleSheet.
  UseStyleSheet = !StyleSheet.isEmpty();
  ShowIndex();
  if (unreadable)
    throw *unreadable;
}

void THTMLIndex::TakeIndex(const TIndexFile &File)
{
  AllBold = File.Bold;
  // Every heading takes the file-wide AllBold, so no heading keeps a bold setting of its own.
  Headings = std::vector<THeading>(File.Headings.begin(), File.Headings.end());
  for (THeading &heading : Headings)
    heading.Bold = AllBold;
  Title = File.Title;
  StyleSheet = File.StyleSheet;
}

void THTMLIndex::ShowIndex()
{
  if (Viewer)
    Viewer->LoadFromString(IndexHtml(), BaseDir);
}

void THTMLIndex::ToggleHeading(int Index)
{
  // For example "*7" with five headings is ignored.
  if (Index < 0 || Index >= static_cast<int>(Headings.size()))
    return;
  // The other headings are closed first, so clicking the open heading closes it and leaves none
  // open.
  if (SingleOpen)
    for (int i = 0; i < static_cast<int>(Headings.size()); ++i)
      if (i != Index)
        Headings[i].Expanded = false;
  Headings[Index].Expanded = !Headings[Index].Expanded;
  ShowIndex();
}

void THTMLIndex::MarkCurrentPage(const QString &Page)
{
  // Each link is compared, so earlier marks are cleared and only exact matches stay current.
  for (THeading &heading : Headings)
    for (TChildItem &item : heading.Children)
      item.Current = item.Link == Page;
}

QString THTMLIndex::IndexHtml() const
{
  QString html;
  WriteHeader(html);
  html += T1;
  // The number written is the 0-based index into Headings, the same one ToggleHeading takes.
  for (int n = 0; n < static_cast<int>(Headings.size()); ++n) {
    const THeading &heading = Headings[n];
    heading.WriteRow(n, html);
    if (heading.Expanded)
      for (const TChildItem &item : heading.Children)
        item.WriteRow(html);
  }
  return html + T2;
}

void THTMLIndex::WriteHeader(QString &Html) const
{
  if (UseStyleSheet)
    Html += H1 + StyleSheet + H2 + H3 + Title + H4;
  else
    Html += H5;
}
