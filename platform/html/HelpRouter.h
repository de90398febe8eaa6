#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QWidget>

#include <functional>

class QAction;
class QKeyEvent;
class QLineEdit;
class QListWidget;
class QTabWidget;

struct THelpKeyword {
  QString Name;
  QString Page;  // relative to the help folder, with its "#anchor" if any
  // False for a topic name that the program opens by itself: it is found, but not listed.
  bool Listed = true;
};
using THelpKeywords = QList<THelpKeyword>;

// Where the help window's handlers hand the message of an exception that escapes them.
using THelpErrorReport = std::function<void(const QString &Message)>;

// The page pane of the help window. It shows only pages (".htm", ".html") and takes pictures and
// style sheets only from inside its folder; "http:" and "https:" links go to OpenUrl (the
// desktop's browser); every other link, scheme or name does nothing.
class THelpPane : public QTextBrowser {
  Q_OBJECT

public:
  THelpPane(QWidget *parent, THelpErrorReport report);

  void SetFolder(const QString &folder) { FFolder = folder; }
  // The help file that name stands for, read from inside the folder; empty when it is none.
  QString InsideFile(const QUrl &name) const;

  std::function<void(const QUrl &)> OpenUrl;

protected:
  QVariant loadResource(int type, const QUrl &name) override;

private:
  void FollowLink(const QUrl &link);

  THelpErrorReport FReport;
  QString FFolder;
};

// The help of a program: a folder of HTML pages with a contents page "contents.htm" and a
// keyword map "keywords.txt", one "keyword | page" line each (the page may carry "#anchor";
// "#" lines are comments; "@keyword" names a topic that the program opens, left out of the
// keyword index). Topics are found by keyword, without regard to letter case.
class THelpFrm : public QWidget {
  Q_OBJECT

public:
  THelpFrm(QWidget *parent, const THelpErrorReport &report);

  // Fills the contents list and the keyword index from folder.
  void SetHelpFolder(const QString &folder, const THelpKeywords &keywords);
  void ShowContents();
  // The keyword index with the cursor in its search field.
  void ShowIndex();
  // The topic of keyword, or a page saying there is none.
  void ShowKeyword(const QString &keyword);

  // The page on show, as a file path with its anchor; empty for the "not found" page.
  QString CurrentPage() const { return FCurrentPage; }

  QTabWidget *Tabs;
  // The links of the contents page.
  QListWidget *ContentsList;
  QLineEdit *SearchEdit;
  QListWidget *KeywordList;
  THelpPane *Pane;
  QAction *CloseAction;

protected:
  void keyPressEvent(QKeyEvent *event) override;

private:
  void ShowPage(const QString &page);
  void ShowNotFound(const QString &keyword);
  void FilterKeywords(const QString &text);
  void KeywordActivated();

  QString FFolder;
  THelpKeywords FKeywords;
  QString FCurrentPage;
};

// Routes help requests to the help window of one help folder, made when first needed. When the
// folder has no contents page or no keyword map, help is unavailable and requests do nothing.
// The window's handlers hand an escaped exception's message to report.
class THelpRouter : public QObject {
  Q_OBJECT

public:
  THelpRouter(QWidget *owner, THelpErrorReport report);
  ~THelpRouter() override;

  // Reads the keyword map of folder; a missing or unreadable map leaves help unavailable.
  void SetHelpFolder(const QString &folder);
  bool Available() const { return FAvailable; }

  void ShowContents();
  void ShowSearch();
  void ShowKeyword(const QString &keyword);

  // The window, once a request has made it.
  THelpFrm *Window() const { return FWindow; }

private:
  THelpFrm *OpenWindow();

  QWidget *FOwner;
  THelpErrorReport FReport;
  QString FFolder;
  THelpKeywords FKeywords;
  bool FAvailable = false;
  QPointer<THelpFrm> FWindow;
};

// The keyword map's lines, sorted by keyword without regard to letter case; lines without a
// keyword and a page are left out.
THelpKeywords ParseHelpKeywords(const QString &text);
// The page of keyword, letter case aside; empty when there is none.
QString FindHelpKeyword(const THelpKeywords &keywords, const QString &keyword);
