/*
 * Find a link by its href in the pane's document and click it, for GUI tests of the panes.
 * LinkPosition walks blocks and fragments to the first fragment whose anchor href matches and maps
 * its start to viewport coordinates. ClickLink sends a left click there.
 */
#include "platform/html/tests/support/LinkClick.h"

#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>

#include <gtest/gtest.h>

QPoint LinkPosition(QTextBrowser &Pane, const QString &Href)
{
  for (QTextBlock block = Pane.document()->begin(); block.isValid(); block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().anchorHref() == Href) {
        QTextCursor cursor(Pane.document());
        cursor.setPosition(it.fragment().position());
        const QRect rect = Pane.cursorRect(cursor);
        // Three pixels into the fragment at mid height keeps the click on the link's text, not its
        // left edge.
        return QPoint(rect.left() + 3, rect.center().y());
      }
  // ADD_FAILURE does not stop the test; the caller then clicks at a null point.
  ADD_FAILURE() << "no link " << Href.toStdString();
  return {};
}

void ClickLink(QTextBrowser &Pane, const QString &Href)
{
  QTest::mouseClick(Pane.viewport(), Qt::LeftButton, {}, LinkPosition(Pane, Href));
}
