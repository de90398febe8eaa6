/*
 * Shows HTML files in a QTextBrowser that handles its own links and history. Pages are decoded
 * here, and names are resolved against the current page's folder, or against the server root for
 * rooted names. Every resource the document asks for goes through loadResource, ResolveName and
 * FileResource, and a picture that fails becomes a shared placeholder. A link click first captures
 * the raw href. HotSpotClick may then take it; otherwise FollowLink shows the file and records it
 * in THtmlHistory. Mouse moves highlight the link under the pointer with an extra selection, and
 * the font and colour setters rebuild the default style sheet and palette.
 */
#include "platform/html/HtmlPane.h"

#include "platform/system/CodePage.h"
#include "platform/system/DataPaths.h"
#include "platform/system/ReadFile.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>

#include <vector>

namespace {

// Far more than any page; a larger file is refused rather than read into memory.
constexpr qint64 MaxPageBytes = 16 * 1024 * 1024;

// "http:", "mailto:" and the like; a single letter before the colon is a drive.
bool HasScheme(const QString &name)
{
  // At least two characters must come before the colon, so "C:\x.htm" is not a scheme while
  // "http:" is.
  static const QRegularExpression scheme("^[A-Za-z][A-Za-z0-9+.-]+:");
  return scheme.match(name).hasMatch();
}

// A 16 by 16 white square with a grey frame and a grey cross.
QImage DrawMissingPicture()
{
  QImage picture(16, 16, QImage::Format_ARGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  painter.setPen(Qt::gray);
  painter.drawRect(0, 0, 15, 15);
  painter.drawLine(3, 3, 12, 12);
  painter.drawLine(12, 3, 3, 12);
  return picture;
}

QString DecodePage(const QByteArray &data)
{
  // The decoder looks for a byte order mark or a meta charset; when it gives no valid decoder, the
  // bytes go through AnsiToUnicode.
  QStringDecoder decoder = QStringDecoder::decoderForHtml(data);
  return decoder.isValid() ? decoder.decode(data) : AnsiToUnicode(data);
}

QImage ToImage(const QVariant &resource)
{
  // The placeholder counts as no picture, so callers get a null image.
  if (IsMissingPicture(resource))
    return {};
  if (resource.userType() == QMetaType::QImage)
    return resource.value<QImage>();
  if (resource.userType() == QMetaType::QPixmap)
    return resource.value<QPixmap>().toImage();
  if (resource.userType() == QMetaType::QByteArray)
    return QImage::fromData(resource.toByteArray());
  return {};
}

// The run of characters around position that belong to the link href, within one block.
QTextCursor LinkExtent(QTextDocument *document, int position, const QString &href)
{
  // Consecutive fragments with the same href form a run. A break resets start unless the run has
  // already passed position. Example: runs [0,5) and [8,12) with href a, a different link at
  // [5,8), and position 9: the first run ends at 5, which is not past 9, so it is dropped, and the
  // result is 8..12.
  const QTextBlock block = document->findBlock(position);
  int start = -1;
  int end = -1;
  for (auto it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    const QTextCharFormat format = fragment.charFormat();
    if (!format.isAnchor() || format.anchorHref() != href) {
      if (end > position)
        break;
      start = -1;
      continue;
    }
    if (start < 0)
      start = fragment.position();
    end = fragment.position() + fragment.length();
  }
  QTextCursor cursor(document);
  // When no run covers position, the cursor has no selection and HighlightHotSpot adds nothing.
  if (start >= 0 && start <= position && position < end) {
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
  }
  return cursor;
}

}  // namespace

QImage MissingPicture()
{
  // One static image, so every copy shares its cacheKey; IsMissingPicture relies on this to
  // recognise the placeholder.
  static const QImage picture = DrawMissingPicture();
  return picture;
}

bool IsMissingPicture(const QVariant &resource)
{
  return resource.userType() == QMetaType::QImage && resource.value<QImage>().cacheKey() == MissingPicture().cacheKey();
}

QVariant FileResource(int Type, const QString &File, QVariant (*Page)(const QByteArray &))
{
  // Pictures have their own size limit; style sheets and pages share MaxPageBytes.
  const qint64 limit = Type == QTextDocument::ImageResource ? MaxPictureBytes : MaxPageBytes;
  // A missing, unreadable or oversized file gives empty data. For a picture, QImage::fromData on
  // empty data is null, so the placeholder is returned.
  const QByteArray data = ReadOptionalFile(File, limit).value_or(QByteArray());
  switch (Type) {
  case QTextDocument::ImageResource: {
    const QImage picture = QImage::fromData(data);
    return picture.isNull() ? MissingPicture() : picture;
  }
  case QTextDocument::StyleSheetResource:
    return QString::fromUtf8(data);
  default:
    // Page decides how a page's bytes become a resource, so each browser can decode them its own
    // way.
    return Page(data);
  }
}

THtmlPane::THtmlPane(QWidget *parent, TErrorReport report) : QTextBrowser(parent), FReport(std::move(report))
{
  setOpenLinks(false);
  setOpenExternalLinks(false);
  // Tracking makes mouseMoveEvent arrive without a button held, which the hover highlight needs.
  setMouseTracking(true);
  // A right click is passed on as RightClick instead of opening the default menu.
  setContextMenuPolicy(Qt::CustomContextMenu);
  connect(this, &QTextBrowser::anchorClicked, this,
          [this](const QUrl &url) { RunGuarded(FReport, [&] { LinkActivated(url); }); });
  connect(this, &QWidget::customContextMenuRequested, this,
          [this](const QPoint &pos) { RunGuarded(FReport, [&] { Q_EMIT RightClick(pos); }); });
  UpdateDocumentStyle();
  UpdatePalette();
}

void THtmlPane::SetServerRoot(const QString &folder)
{
  FServerRoot = folder;
}

bool THtmlPane::LoadFromFile(const QString &fileName)
{
  const QString absolute = QFileInfo(fileName).absoluteFilePath();
  // When the absolute name is not a file, it is looked up again through ResolveDataPath from "/".
  const QString file = QFileInfo(absolute).isFile() ? absolute : ResolveDataPath("/", absolute);
  if (!ShowFile(file, QString()))
    return false;
  // The history changes only after the page has been shown; a failed load leaves it as it was.
  FHistory.Visit(file);
  Q_EMIT HistoryChange();
  return true;
}

void THtmlPane::LoadFromString(const QString &html, const QString &baseFolder)
{
  // With no current file, Reload does nothing, and a link to the page shown before is loaded
  // afresh.
  FCurrentFile.clear();
  FBaseFolder = baseFolder;
  SetHtmlText(html);
  ScrollTo(QString());
}

void THtmlPane::Reload()
{
  if (FCurrentFile.isEmpty())
    return;
  // ShowFile scrolls to the top, so the old position is put back afterwards.
  const int position = verticalScrollBar()->value();
  if (ShowFile(FCurrentFile, QString()))
    verticalScrollBar()->setValue(position);
}

void THtmlPane::SetHistoryIndex(int index)
{
  // An index out of range, or already on show, changes nothing and emits nothing.
  if (!FHistory.SetIndex(index))
    return;
  ShowHistoryEntry();
  Q_EMIT HistoryChange();
}

void THtmlPane::SetHistoryMaxCount(int count)
{
  // HistoryChange is emitted only when trimming actually dropped entries.
  const int before = FHistory.Count();
  FHistory.SetMaxCount(count);
  if (FHistory.Count() != before)
    Q_EMIT HistoryChange();
}

void THtmlPane::ClearHistory()
{
  if (FHistory.Clear())
    Q_EMIT HistoryChange();
}

void THtmlPane::SetDefaultFont(const QString &name, int pointSize)
{
  FDefaultFontName = name;
  FDefaultFontSize = pointSize;
  UpdateDocumentStyle();
}

void THtmlPane::SetPreFontName(const QString &name)
{
  FPreFontName = name;
  UpdateDocumentStyle();
}

void THtmlPane::SetDefaultBackground(const QColor &color)
{
  FDefaultBackground = color;
  UpdatePalette();
}

void THtmlPane::SetHotSpotColor(const QColor &color)
{
  FHotSpotColor = color;
  UpdatePalette();
  UpdateDocumentStyle();
}

void THtmlPane::SetHotSpotHoverColor(const QColor &color)
{
  // Only stored here; the colour is used at the next highlight.
  FHotSpotHoverColor = color;
}

// A picture stands in the text as an object character, which means nothing on the clipboard.
QString THtmlPane::SelectedText() const
{
  return textCursor().selection().toPlainText().remove(QChar::ObjectReplacementCharacter);
}

void THtmlPane::CopySelectionToClipboard()
{
  const QString text = SelectedText();
  if (!text.isEmpty())
    QApplication::clipboard()->setText(text);
}

QImage THtmlPane::ImageAt(const QPoint &pos, QString *name) const
{
  // DocumentPosition is -1 when pos is over no character.
  const int position = DocumentPosition(pos);
  if (position < 0)
    return {};
  QTextCursor cursor(document());
  cursor.setPosition(position);
  // Selecting the single character after position makes charFormat give that character's format; a
  // picture is one object character.
  cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
  const QTextCharFormat format = cursor.charFormat();
  if (!format.isImageFormat())
    return {};
  const QString source = format.toImageFormat().name();
  if (name)
    *name = source;
  // The picture is taken from the document's resource cache, and the placeholder comes back null
  // through ToImage.
  return ToImage(document()->resource(QTextDocument::ImageResource, QUrl(source)));
}

QString THtmlPane::ResolveName(const QString &name) const
{
  const QString trimmed = name.trimmed();
  // A name with a scheme is refused, so neither "http:" nor "file:" addresses are read.
  if (trimmed.isEmpty() || HasScheme(trimmed))
    return {};
  // A rooted name uses the server root when one is set: with a root set, "/img/a.png" is taken
  // from it, while "img/a.png" is taken from the page's folder.
  const bool rooted = trimmed.startsWith('/') || trimmed.startsWith('\\');
  const QString folder = rooted && !FServerRoot.isEmpty() ? FServerRoot : BaseFolder();
  return ResolveDataPath(folder, trimmed);
}

// A refused or missing name still gives a resource: without one the document would go on to load
// the name itself, as a path or a "file:" address anywhere, and so would the layout for a picture
// that is null.
QVariant THtmlPane::loadResource(int type, const QUrl &name)
{
  QVariant resource;
  RunGuarded(FReport, [&] {
    // The name is percent-decoded, so "my%20page.htm" is looked up as "my page.htm".
    resource = FileResource(type, ResolveName(QUrl::fromPercentEncoding(name.toEncoded())),
                            [](const QByteArray &data) { return QVariant(DecodePage(data)); });
  });
  return resource;
}

// The pane's own copy (keys, dragging) carries the same plain text as CopySelectionToClipboard.
QMimeData *THtmlPane::createMimeDataFromSelection() const
{
  auto *data = new QMimeData;
  data->setText(SelectedText());
  return data;
}

// A selection of pictures only leaves the clipboard as it was.
void THtmlPane::keyPressEvent(QKeyEvent *event)
{
  RunGuarded(FReport, [&] {
    if (event == QKeySequence::Copy) {
      CopySelectionToClipboard();
      event->accept();
      return;
    }
    QTextBrowser::keyPressEvent(event);
  });
}

void THtmlPane::mouseMoveEvent(QMouseEvent *event)
{
  RunGuarded(FReport, [&] {
    QTextBrowser::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    // The hover is checked after the base class has handled the move; an empty href clears the
    // highlight.
    HighlightHotSpot(anchorAt(pos), pos);
  });
}

void THtmlPane::mouseReleaseEvent(QMouseEvent *event)
{
  // The browser hands over the link as a URL, which loses how it was written ("$pic.png",
  // "*3", blanks): keep the href under the mouse for LinkActivated.
  FClickedHref = anchorAt(event->position().toPoint());
  RunGuarded(FReport, [&] { QTextBrowser::mouseReleaseEvent(event); });
  // The href is cleared right after the release, so a later keyboard activation does not reuse it.
  FClickedHref.clear();
  RunGuarded(FReport, [this] { Q_EMIT MouseUp(); });
}

void THtmlPane::leaveEvent(QEvent *event)
{
  RunGuarded(FReport, [&] {
    // Leaving the pane clears any highlight.
    HighlightHotSpot(QString(), QPoint());
    QTextBrowser::leaveEvent(event);
  });
}

void THtmlPane::LinkActivated(const QUrl &url)
{
  const QString src = ActivatedHref(url);
  bool handled = false;
  // A handler that sets handled to true keeps FollowLink from running.
  Q_EMIT HotSpotClick(src, handled);
  if (!handled)
    FollowLink(src);
}

// A link activated from the keyboard is the one the text cursor has selected.
QString THtmlPane::ActivatedHref(const QUrl &url) const
{
  if (!FClickedHref.isEmpty())
    return FClickedHref;
  QTextCursor cursor = textCursor();
  if (cursor.hasSelection()) {
    // charFormat reads the character before the cursor, so stepping one past the selection start
    // reads the first selected character.
    cursor.setPosition(cursor.selectionStart());
    cursor.movePosition(QTextCursor::NextCharacter);
    if (cursor.charFormat().isAnchor())
      return cursor.charFormat().anchorHref();
  }
  return url.toString();
}

void THtmlPane::FollowLink(const QString &src)
{
  // "#top" gives an empty path and only scrolls; "a.htm#top" gives the path "a.htm" and the anchor
  // "top".
  const qsizetype hash = src.indexOf('#');
  const QString path = src.left(hash);
  const QString anchor = hash < 0 ? QString() : src.mid(hash + 1);
  if (path.trimmed().isEmpty()) {
    ScrollTo(anchor);
    return;
  }
  const QString file = ResolveName(path);
  if (file.isEmpty())
    return;
  // A link into the page on show only scrolls, with no reload and no new history entry.
  if (file == FCurrentFile) {
    ScrollTo(anchor);
    return;
  }
  if (!ShowFile(file, anchor))
    return;
  FHistory.Visit(file);
  Q_EMIT HistoryChange();
}

bool THtmlPane::ShowFile(const QString &fileName, const QString &anchor)
{
  // A name that is not a file fails silently; only a read error emits ReadError.
  if (!QFileInfo(fileName).isFile())
    return false;
  QByteArray data;
  try {
    data = ReadWholeFile(fileName, MaxPageBytes);
  } catch (const EFileReadError &error) {
    Q_EMIT ReadError(QString::fromLocal8Bit(error.what()));
    return false;
  }
  const QString html = DecodePage(data);
  // FCurrentFile and FBaseFolder are set before the HTML goes in, because the new page's pictures
  // and style sheets are resolved against BaseFolder when the document loads them.
  FCurrentFile = fileName;
  FBaseFolder = QFileInfo(fileName).absolutePath();
  SetHtmlText(html);
  ScrollTo(anchor);
  return true;
}

// The top of the page when anchor is empty.
void THtmlPane::ScrollTo(const QString &anchor)
{
  if (anchor.isEmpty())
    verticalScrollBar()->setValue(0);
  else
    scrollToAnchor(anchor);
}

void THtmlPane::SetHtmlText(const QString &html)
{
  // The old hover and extra selections refer to the document being replaced, so they are cleared
  // first.
  FHoverHref.clear();
  setExtraSelections({});
  setHtml(html);
  // This runs after setHtml, because the table frames exist only once the HTML has been parsed.
  DropFixedTableHeights();
}

// The rich-text layout takes a table's height as its exact height and lets whatever does not fit
// run into the next block (the index header is a table 3 pixels high holding a picture). Pages
// are written for browsers, which grow a table to its content, so tables take their content's
// height here.
void THtmlPane::DropFixedTableHeights()
{
  // An explicit stack visits the root frame and every nested frame, tables included, however deep
  // they are.
  std::vector<QTextFrame *> frames = {document()->rootFrame()};
  while (!frames.empty()) {
    QTextFrame *frame = frames.back();
    frames.pop_back();
    for (QTextFrame *child : frame->childFrames())
      frames.push_back(child);
    QTextFrameFormat format = frame->frameFormat();
    if (format.height().type() == QTextLength::FixedLength) {
      // Clearing the property, rather than setting a height, lets the frame take its content's
      // height.
      format.clearProperty(QTextFormat::FrameHeight);
      frame->setFrameFormat(format);
    }
  }
}

void THtmlPane::ShowHistoryEntry()
{
  // When the entry can no longer be shown, an empty page appears and the base folder is kept.
  if (!ShowFile(FHistory.Current(), QString()))
    LoadFromString(QString(), FBaseFolder);
}

void THtmlPane::UpdateDocumentStyle()
{
  setFont(QFont(FDefaultFontName, FDefaultFontSize));
  // The link colour is set both here and in the palette's Link role, and links are drawn without
  // underline.
  document()->setDefaultStyleSheet(
      QString("a { color: %1; text-decoration: none } pre, tt, code { font-family: \"%2\" }")
          .arg(FHotSpotColor.name(), FPreFontName));
}

void THtmlPane::UpdatePalette()
{
  QPalette colours = palette();
  colours.setColor(QPalette::Base, FDefaultBackground);
  // The text colour is fixed to black, whatever the system palette says.
  colours.setColor(QPalette::Text, Qt::black);
  colours.setColor(QPalette::Link, FHotSpotColor);
  setPalette(colours);
}

void THtmlPane::HighlightHotSpot(const QString &href, const QPoint &pos)
{
  // Moving within the same link does not rebuild the selections.
  if (href == FHoverHref)
    return;
  FHoverHref = href;
  QList<QTextEdit::ExtraSelection> selections;
  if (!href.isEmpty()) {
    QTextEdit::ExtraSelection selection;
    selection.cursor = LinkExtent(document(), DocumentPosition(pos), href);
    selection.format.setForeground(FHotSpotHoverColor);
    if (selection.cursor.hasSelection())
      selections.append(selection);
  }
  setExtraSelections(selections);
}

// The character exactly under pos (viewport coordinates), or -1.
int THtmlPane::DocumentPosition(const QPoint &pos) const
{
  // Adding the scroll offsets turns viewport coordinates into document coordinates; ExactHit gives
  // -1 away from the text.
  const QPointF documentPos = pos + QPointF(horizontalScrollBar()->value(), verticalScrollBar()->value());
  return document()->documentLayout()->hitTest(documentPos, Qt::ExactHit);
}

QString THtmlPane::BaseFolder() const
{
  // When neither a loaded file nor LoadFromString has given a folder, names resolve against the
  // server root.
  return FBaseFolder.isEmpty() ? FServerRoot : FBaseFolder;
}
