/*
 * Replays a QPicture onto a paint device that draws nothing and records, in drawing order, each
 * text item it receives, with its position mapped through the painter's transform and its pen
 * colour. The device hands QPainter its engine, so all drawing reaches that engine's overrides.
 * Here only drawTextItem keeps anything. CaptureText paints the picture at the origin and copies
 * the record once the painter has finished.
 */
#include "platform/print/tests/support/TextCapture.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPicture>
#include <QTextItem>

namespace {

// Takes every feature, so that the painter hands over text as text items.
class TCaptureEngine : public QPaintEngine {
public:
  TCaptureEngine() : QPaintEngine(AllFeatures) {}

  std::vector<TCapturedText> Items;

  bool begin(QPaintDevice *) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState &) override {}
  void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
  void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF &p, const QTextItem &textItem) override
  {
    // The point is mapped by the painter's current transform. The device takes the picture's
    // resolution and the picture is drawn at 0,0, so the result stays in the picture's own
    // coordinates.
    Items.push_back({textItem.text(), painter()->transform().map(p), painter()->pen().color()});
  }
  Type type() const override { return User; }
};

class TCaptureDevice : public QPaintDevice {
public:
  // paintEngine is const but must return a modifiable engine, which is why FEngine is mutable.
  QPaintEngine *paintEngine() const override { return &FEngine; }
  std::vector<TCapturedText> Items() const { return FEngine.Items; }

protected:
  int metric(PaintDeviceMetric metric) const override
  {
    switch (metric) {
    case PdmWidth:
    case PdmHeight:
      return 100000;
    case PdmWidthMM:
    case PdmHeightMM:
      return 1000;
    // The picture's own resolution, so that playing it does not scale it.
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
      return QPicture().logicalDpiY();
    case PdmDepth:
      return 32;
    case PdmDevicePixelRatio:
      return 1;
    case PdmDevicePixelRatioScaled:
      // The scaled pixel ratio is the ratio, 1, in the fixed-point scale QPaintDevice expects.
      return 1 * QPaintDevice::devicePixelRatioFScale();
    default:
      return 1;
    }
  }

private:
  mutable TCaptureEngine FEngine;
};

}  // namespace

std::vector<TCapturedText> CaptureText(const QPicture &picture)
{
  TCaptureDevice device;
  {
    // The painter lives in its own scope, so it ends on the device before the items are read and
    // playback has finished.
    QPainter painter(&device);
    painter.drawPicture(0, 0, picture);
  }
  return device.Items();
}
