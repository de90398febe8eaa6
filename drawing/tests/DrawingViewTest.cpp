#include "drawing/Drawing.h"

#include "drawing/DrawErrors.h"
#include "drawing/tests/support/DrawingFixtures.h"
#include "drawing/tests/support/ShapeFixtures.h"
#include "platform/gdi/RecordingCanvas.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

const QRgb kSilver = qRgb(192, 192, 192);
const QRgb kGrey = qRgb(128, 128, 128);
const QRgb kGreen = qRgb(0, 255, 0);

void SaveForLooking(const QImage &image, const QString &name)
{
  if (const QByteArray dir = qgetenv("WHRLN_PICTURE_DIR"); !dir.isEmpty())
    image.save(QString::fromLocal8Bit(dir) + "/" + name);
}

// The columns of a row whose pixel has the colour.
std::vector<int> Columns(const QImage &image, int y, QRgb colour)
{
  std::vector<int> xs;
  for (int x = 0; x < image.width(); ++x)
    if (image.pixel(x, y) == colour)
      xs.push_back(x);
  return xs;
}

TEST(DrawingView, GridFollowsTheZoom)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  d.ClearShapes();
  d.ViewWidth = 250;
  d.ViewHeight = 60;

  d.Scale = 10;  // above x1: a line every millimetre, every tenth grey
  d.Redraw();
  ASSERT_EQ(f.View.size(), QSize(250, 60));
  std::vector<int> silver = Columns(f.View, 5, kSilver), grey = Columns(f.View, 5, kGrey);
  EXPECT_EQ(grey, (std::vector<int>{0, 100, 200}));
  EXPECT_EQ(silver.size(), 22u);
  EXPECT_EQ(silver.front(), 10);
  EXPECT_EQ(silver.back(), 240);

  d.Scale = 4;  // x1: a silver line every centimetre
  d.ScrollX = 20;
  d.Redraw();
  EXPECT_EQ(Columns(f.View, 5, kSilver), (std::vector<int>{20, 60, 100, 140, 180, 220}));
  EXPECT_TRUE(Columns(f.View, 5, kGrey).empty());

  d.ShowGrid = false;
  d.Redraw();
  EXPECT_TRUE(Columns(f.View, 5, kSilver).empty());
}

// The picture's pixels count as 1/96 inch at 25 mm to the inch: 96 pixels at scale 4 are 100.
TEST(DrawingView, BackgroundPictureAndCentreMark)
{
  QTemporaryDir dir;
  QImage picture(96, 48, QImage::Format_RGB32);
  picture.fill(Qt::green);
  ASSERT_TRUE(picture.save(dir.filePath("back.png")));

  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  d.ClearShapes();
  d.ShowGrid = false;
  d.BackPicX = 10;
  d.LoadBackPicture(dir.filePath("back.png"));
  EXPECT_EQ(f.View.pixel(40, 0), kGreen);
  EXPECT_EQ(f.View.pixel(139, 49), kGreen);
  EXPECT_EQ(f.View.pixel(140, 20), kWhite);
  EXPECT_EQ(f.View.pixel(60, 50), kWhite);
  EXPECT_EQ(f.View.pixel(39, 10), kWhite);

  d.ClearBackPicture();
  d.ShowCentre = true;
  d.CentreX = 50;
  d.CentreY = 50;  // at pixel (200, 200)
  d.Redraw();
  EXPECT_EQ(f.View.pixel(200, 190), kRed) << "circle";
  EXPECT_EQ(f.View.pixel(186, 200), kRed) << "cross";
  EXPECT_EQ(f.View.pixel(200, 214), kRed) << "cross";
  EXPECT_EQ(f.View.pixel(200, 216), kWhite);
  EXPECT_EQ(f.View.pixel(195, 195), kWhite);
}

TEST(DrawingView, SelectionMarks)
{
  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  d.ShowGrid = false;
  f.Select({fxRectangle});
  d.Redraw();
  EXPECT_EQ(f.View.pixel(36, 36), kGrey) << "a sizing handle";
  EXPECT_EQ(f.View.pixel(80, 36), kGrey);
  d.NodeMode = 1;
  d.Redraw();
  EXPECT_EQ(f.View.pixel(36, 36), kWhite);
  EXPECT_EQ(f.View.pixel(42, 78), kGrey) << "a node mark";
  d.NodeMode = 2;
  d.Redraw();
  EXPECT_NE(f.View.pixel(42, 78), kGrey) << "no marks";
}

// A recording of what a view of 800 x 600 pixels is given to draw.
class TViewRecording : public TRecordingCanvas {
public:
  TViewRecording() : TRecordingCanvas(800, 600, 96, 96) {}
  std::optional<TRect> ClipBox() const override { return TRect{0, 0, Width(), Height()}; }
};

size_t LinesDrawn(TPolygon &shape)
{
  TViewRecording view;
  shape.Draw(view, 4, 0, 0);
  return size_t(std::count_if(view.Records().begin(), view.Records().end(),
                              [](const TCanvasRecord &record) { return record.Op == TCanvasOp::LineTo; }));
}

// A damaged file's graph paper with its far corner at 1e12 mm is given no more lines to draw than
// a page of graph paper, and the view still shows the lines it reaches. It once drew ten thousand
// lines a side, each from the view to the end of the device's range, on every redraw.
TEST(DrawingView, GraphPaperReachingFarBeyondTheViewDrawsOnlyWhatTheViewShows)
{
  for (const int32_t penWidth : {1, 3}) {
    SCOPED_TRACE(testing::Message() << "pen width " << penWidth);
    const auto paper = [penWidth](float far) {
      std::unique_ptr<TPolygon> shape = MakeShape(skGraphPaper, {10, 10, far, far});
      shape->Font.SetSize(1);
      shape->Pen.Width = penWidth;
      return shape;
    };
    const std::unique_ptr<TPolygon> page = paper(280), damaged = paper(1e12f);
    EXPECT_GT(LinesDrawn(*page), 300u) << "every millimetre of the view";
    EXPECT_LE(LinesDrawn(*damaged), LinesDrawn(*page));

    TFixtureDrawing f;
    TDrawing &d = f.Drawing;
    d.ShowGrid = false;
    d.ViewWidth = 800;
    d.ViewHeight = 600;
    d.ClearShapes();
    d.Shapes.push_back(paper(1e12f));
    d.Redraw();
    EXPECT_TRUE(InkNear(f.View, 400, 40, kRed)) << "its first line across";
    EXPECT_TRUE(InkNear(f.View, 40, 300, kRed)) << "its first line down";
  }
}

TEST(DrawingView, AnEmptyViewKeepsThePicture)
{
  TFixtureDrawing f;
  f.View = QImage(3, 3, QImage::Format_RGB32);
  f.Drawing.ViewWidth = 0;
  TDrawErrorCollector errors;
  f.Drawing.Redraw();
  EXPECT_EQ(f.View.size(), QSize(3, 3));
  EXPECT_TRUE(errors.Messages().isEmpty());
}

// The whole view as the editor shows it, saved to be looked at when WHRLN_PICTURE_DIR is set: a
// background picture under the grid, every fixture shape, the sizing handles of a selection, the
// rotation centre; then node marks of a curve.
TEST(DrawingView, WholeViewForLooking)
{
  QTemporaryDir dir;
  QImage picture(300, 200, QImage::Format_RGB32);
  picture.fill(qRgb(255, 244, 214));
  {
    QPainter painter(&picture);
    painter.setPen(QPen(QColor(200, 150, 90), 6));
    painter.drawEllipse(QRect(40, 30, 220, 140));
    painter.drawLine(40, 100, 260, 100);
  }
  ASSERT_TRUE(picture.save(dir.filePath("plan.png")));

  TFixtureDrawing f;
  TDrawing &d = f.Drawing;
  d.Scale = 5;
  d.ViewWidth = 640;
  d.ViewHeight = 480;
  d.Rescale();
  d.BackPicX = 20;
  d.BackPicY = 20;
  d.ShowCentre = true;
  d.CentreX = 80;
  d.CentreY = 80;
  f.Select({fxEllipse, fxGroup, fxLine});
  d.LoadBackPicture(dir.filePath("plan.png"));
  SaveForLooking(f.View, "drawing-view.png");
  const TPoint plain = d.MMToPixel(25.5f, 60.5f);  // between grid lines, off the picture's figure
  EXPECT_EQ(f.View.pixel(plain.X, plain.Y), picture.pixel(0, 0)) << "the picture";
  const TRect handle = f.Shape(fxEllipse).Handles[hTopLeft];
  EXPECT_EQ(f.View.pixel(handle.Left + 4, handle.Top + 4), kGrey);

  d.NodeMode = 1;
  f.Select({fxSine, fxEllipse});
  d.SetSelectedNode(fxSine, 3);
  d.ShowCentre = false;
  d.Redraw();
  SaveForLooking(f.View, "drawing-view-nodes.png");
  const TPoint node = d.GetShapePixels(fxSine)[3];
  EXPECT_EQ(f.View.pixel(node.X, node.Y), kRed) << "the selected anchor";
}

}  // namespace
