/*
 * Serves a program's help from a folder of HTML pages. THelpRouter reads the keyword map, decides
 * whether help is available, and makes one THelpFrm the first time a request needs it, handing it
 * the folder and the parsed keywords. The frame fills its contents list from the links of the
 * contents page and its index from the listed keywords. Clicks and keywords become a page path
 * that ShowPage turns into a "file:" address for THelpPane. The pane loads pages, pictures and
 * style sheets, and follows links, only when InsideFile finds the file under its folder. Every
 * handler runs through Guarded, so an escaped exception's message goes to the report function.
 */
#include "platform/html/HelpRouter.h"

#include "platform/html/HtmlPane.h"
#include "platform/system/DataPaths.h"
#include "platform/system/Guard.h"
#include "platform/system/ReadFile.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Relative to the help folder; it is both the first entry of the contents list and the page that
// ShowContents opens.
const char *const ContentsPage = "contents.htm";
const char *const KeywordFile = "keywords.txt";
// The item data role that holds an entry's page, relative to the folder; ShowPage reads it back
// for both lists.
constexpr int PageRole = Qt::UserRole;
// Larger files are not help of ours.
constexpr qint64 MaxHelpFileBytes = 16 * 1024 * 1024;

// The links of a page in their order, as (text, href).
QList<THelpKeyword> PageLinks(const QString &file)
{
  // When ReadOptionalFile yields nothing, the contents list gets no links beyond its own
  // "Contents" entry.
  const std::optional<QByteArray> page = ReadOptionalFile(file, MaxHelpFileBytes);
  if (!page)
    return {};
  QTextDocument document;
  // The document has no base address, so anchorHref gives each href as written, relative to the
  // help folder as ShowPage expects.
  document.setHtml(QString::fromUtf8(*page));
  QList<THelpKeyword> links;
  // Each anchored fragment is taken on its own, so a link whose text changes format part way
  // yields one entry per part. For example, <a href="x.htm">A <b>B</b></a> yields "A" and "B",
  // both pointing to x.htm. Named anchors without an href are skipped.
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor() && !format.anchorHref().isEmpty())
        links.append({it.fragment().text().trimmed(), format.anchorHref()});
    }
  }
  return links;
}

// The item is made with the list as its parent, so the list owns it and clear() deletes it.
QListWidgetItem *NewEntry(QListWidget *list, const THelpKeyword &entry)
{
  auto *item = new QListWidgetItem(entry.Name, list);
  item->setData(PageRole, entry.Page);
  return item;
}

// A functor for connect that runs handler with the signal's arguments it takes (Args), an
// escaped exception's message going to report.
template <class... Args, class F> auto Guarded(const THelpErrorReport &report, F handler)
{
  // Args is given explicitly so that connect sees a callable with exactly those parameters. With
  // none given, the functor takes no arguments, which connect accepts for signals such as
  // triggered or returnPressed. The arguments are used inside RunGuarded's call, while the signal
  // is still being delivered.
  return [report, handler = std::move(handler)](Args... args) { RunGuarded(report, [&] { handler(args...); }); };
}

// The suffix is lowered first, so "Index.HTM" counts as a page; a name without a suffix does not.
bool IsHelpPage(const QString &file)
{
  const QString suffix = QFileInfo(file).suffix().toLower();
  return suffix == "htm" || suffix == "html";
}

}  // namespace

// OpenUrl is public and defaults to the desktop browser; it can be replaced before any link is
// clicked.
THelpPane::THelpPane(QWidget *parent, THelpErrorReport report)
    : QTextBrowser(parent), OpenUrl([](const QUrl &url) { QDesktopServices::openUrl(url); }), FReport(std::move(report))
{
  // With the browser's own navigation off, every click reaches FollowLink and so passes the folder
  // test in InsideFile.
  setOpenLinks(false);
  setOpenExternalLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this,
          Guarded<const QUrl &>(FReport, [this](const QUrl &link) { FollowLink(link); }));
}

QString THelpPane::InsideFile(const QUrl &name) const
{
  if (FFolder.isEmpty() || !name.isLocalFile() || !name.host().isEmpty())
    return {};
  // Both paths are cleaned first, so ".." segments collapse before the prefix test: with root
  // "/help", "/help/../etc/x" becomes "/etc/x" and fails. The added '/' keeps "/helpx/a.htm" from
  // passing as well.
  const QString root = QDir::cleanPath(QFileInfo(FFolder).absoluteFilePath());
  const QString path = QDir::cleanPath(name.toLocalFile());
  if (!path.startsWith(root + '/'))
    return {};
  // Only the part below the root goes to ResolveDataPath, and the result counts only if it is an
  // existing regular file.
  const QString file = ResolveDataPath(root, path.mid(root.size() + 1));
  return QFileInfo(file).isFile() ? file : QString();
}

// Names reach here resolved against the page on show, as absolute "file:" addresses. A refused
// picture still gets one: for a null picture the layout would load the name as written itself.
QVariant THelpPane::loadResource(int type, const QUrl &name)
{
  QVariant resource;
  RunGuarded(FReport, [&] {
    const QString file = InsideFile(name);
    // Every type other than a picture or a style sheet is treated as a page. A page that is not
    // ".htm" or ".html" is given an empty name instead of its file.
    const bool page = type != QTextDocument::ImageResource && type != QTextDocument::StyleSheetResource;
    // Pages go back as raw bytes; unlike THtmlPane, no decoding is done here.
    resource = FileResource(type, page && !IsHelpPage(file) ? QString() : file,
                            [](const QByteArray &data) { return QVariant(data); });
  });
  return resource;
}

// The browser hands over link resolved against the page on show: a relative name, "../x.htm"
// or an anchor of this page all arrive as "file:" addresses, which must name a page inside.
void THelpPane::FollowLink(const QUrl &link)
{
  // The scheme is lowered, so "HTTPS:" links go to OpenUrl as well.
  const QString scheme = link.scheme().toLower();
  if (scheme == "http" || scheme == "https") {
    OpenUrl(link);
    return;
  }
  const QString file = InsideFile(link);
  if (file.isEmpty() || !IsHelpPage(file))
    return;
  QUrl target = QUrl::fromLocalFile(file);
  // The fragment is taken fully decoded, so an anchor written with "%20" reaches setSource with a
  // blank in it.
  if (link.hasFragment())
    target.setFragment(link.fragment(QUrl::FullyDecoded));
  // setSource loads the page through loadResource, adds it to the pane's back history and emits
  // sourceChanged, which THelpFrm uses to track the current page.
  setSource(target);
}

THelpKeywords ParseHelpKeywords(const QString &text)
{
  THelpKeywords keywords;
  // Trimming each line also drops the '\r' of CRLF files, and it makes indented "#" lines count as
  // comments.
  for (const QString &line : text.split('\n')) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith('#'))
      continue;
    const qsizetype bar = trimmed.indexOf('|');
    if (bar < 0)
      continue;
    // The split is at the first bar only: "Open file | files.htm#open" gives Name "Open file" and
    // Page "files.htm#open".
    THelpKeyword keyword{trimmed.left(bar).trimmed(), trimmed.mid(bar + 1).trimmed()};
    // "@ startup | intro.htm" yields the unlisted keyword "startup": the '@' is removed and the
    // rest trimmed again.
    keyword.Listed = !keyword.Name.startsWith('@');
    if (!keyword.Listed)
      keyword.Name = keyword.Name.mid(1).trimmed();
    // Lines with an empty side are dropped. On a duplicate, in any letter case, the first line
    // wins; each check is a linear scan of what has been kept so far.
    if (!keyword.Name.isEmpty() && !keyword.Page.isEmpty() && FindHelpKeyword(keywords, keyword.Name).isEmpty())
      keywords.append(keyword);
  }
  // This order is the order in which the keyword index shows its entries.
  std::stable_sort(keywords.begin(), keywords.end(), [](const THelpKeyword &a, const THelpKeyword &b) {
    return a.Name.compare(b.Name, Qt::CaseInsensitive) < 0;
  });
  return keywords;
}

QString FindHelpKeyword(const THelpKeywords &keywords, const QString &keyword)
{
  // The scan returns the first match. Keywords from ParseHelpKeywords hold no duplicates in any
  // case, so the first match is the only one.
  for (const THelpKeyword &entry : keywords) {
    if (entry.Name.compare(keyword, Qt::CaseInsensitive) == 0)
      return entry.Page;
  }
  return {};
}

THelpFrm::THelpFrm(QWidget *parent, const THelpErrorReport &report)
    : QWidget(parent, Qt::Window), Tabs(new QTabWidget(this)), ContentsList(new QListWidget(this)),
      SearchEdit(new QLineEdit(this)), KeywordList(new QListWidget(this)), Pane(new THelpPane(this, report))
{
  setWindowTitle("Help");
  resize(900, 640);
  connect(Pane, &QTextBrowser::sourceChanged, this, Guarded<const QUrl &>(report, [this](const QUrl &source) {
            // This runs on every source change, including Back, Forward and links inside the pane,
            // so CurrentPage follows the pane and not only ShowPage.
            FCurrentPage = source.toLocalFile() + (source.hasFragment() ? "#" + source.fragment() : QString());
          }));
  // The title is read again on each document change, with "Help" used when the page has no title.
  connect(Pane->document(), &QTextDocument::contentsChanged, this, Guarded(report, [this] {
            const QString title = Pane->documentTitle();
            setWindowTitle(title.isEmpty() ? QString("Help") : title);
          }));

  Tabs->addTab(ContentsList, "Contents");
  connect(
      ContentsList, &QListWidget::itemClicked, this,
      Guarded<QListWidgetItem *>(report, [this](QListWidgetItem *item) { ShowPage(item->data(PageRole).toString()); }));
  auto *index = new QWidget(this);
  auto *indexLayout = new QVBoxLayout(index);
  SearchEdit->setPlaceholderText("Type a word to look for");
  SearchEdit->setClearButtonEnabled(true);
  indexLayout->addWidget(SearchEdit);
  indexLayout->addWidget(KeywordList, 1);
  Tabs->addTab(index, "Index");
  // Every keystroke filters the list and makes the first match current, so pressing Enter opens
  // it.
  connect(SearchEdit, &QLineEdit::textChanged, this,
          Guarded<const QString &>(report, [this](const QString &text) { FilterKeywords(text); }));
  connect(SearchEdit, &QLineEdit::returnPressed, this, Guarded(report, [this] { KeywordActivated(); }));
  // A click first makes the clicked item current, so KeywordActivated reads it through
  // currentItem.
  connect(KeywordList, &QListWidget::itemClicked, this, Guarded(report, [this] { KeywordActivated(); }));

  auto *toolbar = new QToolBar(this);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // Back and Forward use the pane's own history; they stay disabled until the pane reports that
  // there is somewhere to go.
  QAction *back = toolbar->addAction("Back", Pane, &QTextBrowser::backward);
  QAction *forward = toolbar->addAction("Forward", Pane, &QTextBrowser::forward);
  connect(toolbar->addAction("Contents"), &QAction::triggered, this, Guarded(report, [this] { ShowContents(); }));
  CloseAction = toolbar->addAction("Close", this, &QWidget::close);
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(Pane, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(Pane, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

  auto *splitter = new QSplitter(this);
  splitter->addWidget(Tabs);
  splitter->addWidget(Pane);
  splitter->setStretchFactor(1, 1);
  // Together the two widths fill the 900-pixel window width set above.
  splitter->setSizes({240, 660});
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar);
  layout->addWidget(splitter, 1);
}

// Escape closes the window as it closes a dialog: without a window manager there is no other
// way to put it away.
void THelpFrm::keyPressEvent(QKeyEvent *event)
{
  // Only a bare Escape closes the window; with a modifier held, the key goes on to the base class.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
    close();
  else
    QWidget::keyPressEvent(event);
}

void THelpFrm::SetHelpFolder(const QString &folder, const THelpKeywords &keywords)
{
  FFolder = folder;
  FKeywords = keywords;
  Pane->SetFolder(folder);
  ContentsList->clear();
  // The first entry is always the contents page itself, followed by each link read from it.
  NewEntry(ContentsList, {"Contents", ContentsPage});
  for (const THelpKeyword &link : PageLinks(ResolveDataPath(folder, ContentsPage)))
    NewEntry(ContentsList, link);
  KeywordList->clear();
  for (const THelpKeyword &keyword : FKeywords)
    if (keyword.Listed)
      NewEntry(KeywordList, keyword);
  // The current search text is applied again, so a search survives a change of folder.
  FilterKeywords(SearchEdit->text());
}

void THelpFrm::ShowContents()
{
  // Tab 0 is Contents and tab 1 is Index, in the order the constructor added them.
  Tabs->setCurrentIndex(0);
  ShowPage(ContentsPage);
}

void THelpFrm::ShowIndex()
{
  Tabs->setCurrentIndex(1);
  SearchEdit->setFocus();
  SearchEdit->selectAll();
  // Opened on the index, the window would otherwise show a blank page beside it.
  if (Pane->document()->isEmpty())
    ShowPage(ContentsPage);
}

void THelpFrm::ShowKeyword(const QString &keyword)
{
  const QString page = FindHelpKeyword(FKeywords, keyword);
  if (page.isEmpty())
    ShowNotFound(keyword);
  else
    ShowPage(page);
}

// page is relative to the help folder and may end in "#anchor".
void THelpFrm::ShowPage(const QString &page)
{
  // Without a '#', indexOf gives -1 and left(-1) gives the whole string. For "files.htm#open",
  // hash is 9, so the file is "files.htm" and the fragment is "open".
  const qsizetype hash = page.indexOf('#');
  const QString file = ResolveDataPath(FFolder, page.left(hash));
  if (file.isEmpty() || !QFileInfo(file).isFile()) {
    ShowNotFound(page.left(hash));
    return;
  }
  QUrl url = QUrl::fromLocalFile(file);
  if (hash >= 0)
    url.setFragment(page.mid(hash + 1));
  Pane->setSource(url);
  // The anchor keeps its '#': "files.htm#open" gives the full path followed by "#open".
  FCurrentPage = file + (hash >= 0 ? page.mid(hash) : QString());
}

void THelpFrm::ShowNotFound(const QString &keyword)
{
  // The keyword is escaped, so a keyword holding markup shows as plain text.
  Pane->setHtml("<h2>Topic not found</h2><p>There is no help on \"" + keyword.toHtmlEscaped() + "\".</p>");
  // An empty CurrentPage is what marks the "not found" page.
  FCurrentPage.clear();
}

void THelpFrm::FilterKeywords(const QString &text)
{
  QListWidgetItem *first = nullptr;
  for (int i = 0; i < KeywordList->count(); ++i) {
    QListWidgetItem *item = KeywordList->item(i);
    // The match is a case-insensitive prefix of the trimmed text; empty text shows every item.
    const bool shown = item->text().startsWith(text.trimmed(), Qt::CaseInsensitive);
    item->setHidden(!shown);
    if (shown && !first)
      first = item;
  }
  // When nothing matches, first is null and no item is current, so Enter does nothing.
  KeywordList->setCurrentItem(first);
}

void THelpFrm::KeywordActivated()
{
  if (QListWidgetItem *item = KeywordList->currentItem())
    ShowPage(item->data(PageRole).toString());
}

// As a child of owner, the router is destroyed with it.
THelpRouter::THelpRouter(QWidget *owner, THelpErrorReport report)
    : QObject(owner), FOwner(owner), FReport(std::move(report))
{
}

THelpRouter::~THelpRouter()
{
  // The window is a separate top-level child of FOwner. If the owner has already deleted it, the
  // QPointer is null, and deleting null does nothing.
  delete FWindow;
}

void THelpRouter::SetHelpFolder(const QString &folder)
{
  FFolder = folder;
  FKeywords.clear();
  const std::optional<QByteArray> map = ReadOptionalFile(ResolveDataPath(folder, KeywordFile), MaxHelpFileBytes);
  // Help needs both an existing contents page and a readable keyword map; otherwise the keyword
  // list stays empty and every request does nothing.
  FAvailable = QFileInfo(ResolveDataPath(folder, ContentsPage)).isFile() && map;
  if (FAvailable)
    FKeywords = ParseHelpKeywords(QString::fromUtf8(*map));
  // An open window is refilled at once; a window made later gets the same values in OpenWindow.
  if (FWindow)
    FWindow->SetHelpFolder(FFolder, FKeywords);
}

void THelpRouter::ShowContents()
{
  if (THelpFrm *window = OpenWindow())
    window->ShowContents();
}

void THelpRouter::ShowSearch()
{
  if (THelpFrm *window = OpenWindow())
    window->ShowIndex();
}

void THelpRouter::ShowKeyword(const QString &keyword)
{
  if (THelpFrm *window = OpenWindow())
    window->ShowKeyword(keyword);
}

THelpFrm *THelpRouter::OpenWindow()
{
  if (!FAvailable)
    return nullptr;
  if (!FWindow) {
    // Made once, parented to the owner, and filled before its first use.
    FWindow = new THelpFrm(FOwner, FReport);
    FWindow->SetHelpFolder(FFolder, FKeywords);
  }
  // An existing window is shown again, brought to the front and given focus on every request.
  FWindow->show();
  FWindow->raise();
  FWindow->activateWindow();
  return FWindow;
}
