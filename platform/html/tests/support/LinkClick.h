#pragma once

#include <QPoint>
#include <QString>

class QTextBrowser;

// Where on Pane's viewport the link written as Href starts; a failure of the test when the page on
// show has no such link.
QPoint LinkPosition(QTextBrowser &Pane, const QString &Href);
// Clicks the link written as Href, as a user's mouse would.
void ClickLink(QTextBrowser &Pane, const QString &Href);
