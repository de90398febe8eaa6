#pragma once

#include "platform/html/HtmlHistory.h"
#include "platform/system/Guard.h"

#include <QColor>
#include <QImage>
#include <QTextBrowser>

// What a pane shows in place of a picture that it refuses or cannot read: a small crossed box.
QImage MissingPicture();
bool IsMissingPicture(const QVariant &resource);
// A pane's resource of Type from File (empty when none was allowed): a picture, the crossed box
// when it is none, so that the document never loads the name itself; a style sheet; otherwise
// the page that Page makes of the file's bytes.
QVariant FileResource(int Type, const QString &File, QVariant (*Page)(const QByteArray &));

// An HTML pane for topic and question pages. It follows links itself, after raising HotSpotClick
// with the link exactly as the page writes it, and keeps its own history of the files it shows.
// Links and pictures beginning with "/" are taken from the server root; other relative names
// from the folder of the page on show. Every name is resolved without regard to letter case and
// never leaves its folder. Printing lays out document() and lives with the printing code. Its
// handlers, and the handlers of its signals that they raise, hand an escaped exception's message
// to the report it is made with.
class THtmlPane : public QTextBrowser {
  Q_OBJECT

public:
  THtmlPane(QWidget *parent, TErrorReport report);

  QString ServerRoot() const { return FServerRoot; }
  void SetServerRoot(const QString &folder);

  // Shows a page file, scrolled to the top, and makes it the newest history entry. False, with
  // nothing changed, when the file cannot be read (raising ReadError when it is there).
  bool LoadFromFile(const QString &fileName);
  // Shows html with relative names resolved in baseFolder (the server root when empty). The
  // history stays as it is; CurrentFile() becomes empty.
  void LoadFromString(const QString &html, const QString &baseFolder = QString());
  // Shows the current file again at the same place, e.g. after a font change.
  void Reload();
  // The file on show; empty for a page loaded from a string.
  QString CurrentFile() const { return FCurrentFile; }

  // Index 0 is the newest entry. Setting the index shows that entry's file.
  int HistoryIndex() const { return FHistory.Index(); }
  void SetHistoryIndex(int index);
  int HistoryCount() const { return FHistory.Count(); }
  QString HistoryEntry(int index) const { return FHistory.Entry(index); }
  int HistoryMaxCount() const { return FHistory.MaxCount(); }
  void SetHistoryMaxCount(int count);
  void ClearHistory();

  QString DefaultFontName() const { return FDefaultFontName; }
  int DefaultFontSize() const { return FDefaultFontSize; }
  // Both apply to text without a font of its own at once; pages already on show keep the
  // layout of their own style until reloaded.
  void SetDefaultFont(const QString &name, int pointSize);
  QString PreFontName() const { return FPreFontName; }
  void SetPreFontName(const QString &name);
  QColor DefaultBackground() const { return FDefaultBackground; }
  void SetDefaultBackground(const QColor &color);
  QColor HotSpotColor() const { return FHotSpotColor; }
  void SetHotSpotColor(const QColor &color);
  // The colour of the link under the mouse.
  QColor HotSpotHoverColor() const { return FHotSpotHoverColor; }
  void SetHotSpotHoverColor(const QColor &color);

  // The selection as plain text without pictures, lines separated by "\n"; empty when nothing
  // but pictures is selected.
  QString SelectedText() const;
  void CopySelectionToClipboard();

  // The picture drawn at pos (viewport coordinates) and its src as written; a null image when
  // there is no picture there or it could not be loaded.
  QImage ImageAt(const QPoint &pos, QString *name = nullptr) const;

  // The file a link or picture name stands for, or an empty string when it cannot be one.
  QString ResolveName(const QString &name) const;

Q_SIGNALS:
  // Raised before a link is followed; a handler that sets handled stops the pane following it.
  void HotSpotClick(const QString &src, bool &handled);
  // The history's entries or index changed.
  void HistoryChange();
  // Right button in the pane, at pos in viewport coordinates.
  void RightClick(const QPoint &pos);
  // A mouse button was released in the pane (the selection may have changed).
  void MouseUp();
  // A page file that is there could not be read; message names the file and the reason.
  void ReadError(const QString &message);

protected:
  const TErrorReport &Report() const { return FReport; }
  QVariant loadResource(int type, const QUrl &name) override;
  QMimeData *createMimeDataFromSelection() const override;
  void keyPressEvent(QKeyEvent *event) override;
  void mouseMoveEvent(QMouseEvent *event) override;
  void mouseReleaseEvent(QMouseEvent *event) override;
  void leaveEvent(QEvent *event) override;

private:
  void LinkActivated(const QUrl &url);
  QString ActivatedHref(const QUrl &url) const;
  void FollowLink(const QString &src);
  bool ShowFile(const QString &fileName, const QString &anchor);
  void ScrollTo(const QString &anchor);
  void SetHtmlText(const QString &html);
  void DropFixedTableHeights();
  void ShowHistoryEntry();
  void UpdateDocumentStyle();
  void UpdatePalette();
  void HighlightHotSpot(const QString &href, const QPoint &pos);
  int DocumentPosition(const QPoint &pos) const;
  QString BaseFolder() const;

  TErrorReport FReport;
  THtmlHistory FHistory;
  QString FServerRoot;
  QString FBaseFolder;
  QString FCurrentFile;
  QString FClickedHref;
  QString FHoverHref;
  QString FDefaultFontName = "Times New Roman";
  int FDefaultFontSize = 12;
  QString FPreFontName = "Courier New";
  QColor FDefaultBackground = Qt::white;
  QColor FHotSpotColor = Qt::blue;
  QColor FHotSpotHoverColor = Qt::red;
};
