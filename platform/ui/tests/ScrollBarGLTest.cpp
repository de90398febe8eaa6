#include "platform/ui/ScrollBar.h"

#include <QPaintEvent>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The rectangles of the paint events a widget gets.
class TPaintLog : public QObject {
public:
  bool eventFilter(QObject *, QEvent *event) override
  {
    if (event->type() == QEvent::Paint)
      Rects.push_back(static_cast<QPaintEvent *>(event)->rect());
    return false;
  }
  std::vector<QRect> Rects;
};

// Moving along the range repaints only the handle's old and new places, so what the screen shows
// after each move must still be the whole bar as a full paint draws it, at the ends of the range
// as well. It reads the screen, so it runs on the X display with the GL tests.
TEST(ScrollBar, RepaintsOnlyWhatAMoveChangesAndShowsTheWholeBar)
{
  // The style the programs use.
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create("Fusion"));
  TScrollBar bar(Qt::Horizontal);
  bar.setStyle(fusion.get());
  bar.resize(400, 20);
  bar.setRange(0, 1440);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  TPaintLog log;
  bar.installEventFilter(&log);
  enum TPaint { None, Part, Whole };
  struct TMove {
    int Value;
    TPaint Paint;
  };
  // A move of a quarter of a pixel leaves the handle where it was.
  const TMove moves[] = {{3, Whole},    {200, Part},   {203, Part}, {204, None}, {1300, Part},
                         {1440, Whole}, {1437, Whole}, {700, Part}, {0, Whole}};
  for (const TMove &move : moves) {
    SCOPED_TRACE(move.Value);
    log.Rects.clear();
    bar.setValue(move.Value);
    QCoreApplication::processEvents();
    const TPaint paint = log.Rects.empty() ? None : log.Rects.front() == bar.rect() ? Whole : Part;
    EXPECT_EQ(paint, move.Paint);
    const QImage shown = bar.screen()->grabWindow(bar.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, bar.grab().toImage().convertToFormat(QImage::Format_RGB32));
  }
}

}  // namespace
