/*
 * Adds generated shapes to the drawing and keeps the controls that set them up. The shapes are a
 * regular or tabbed polygon and a roundabout top, each placed at the same fixed centre.
 * ConnectGenerators wires the buttons, the side-length spin box, the radius field and every swatch
 * in the two colour menus to handlers run through Commands(). The radius text is checked when
 * editing finishes, and the last accepted text is kept in FPolyRadiusText, which
 * CreatePolyBtnClick turns into the radius. A swatch pick writes ColorPal1 or ColorPal2 through
 * PaletteColourOf and repaints that button's icon.
 */
#include "drawing/MainLite.h"

#include "platform/ui/Commands.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSpinBox>
#include <QToolButton>

namespace {

// Both generators get this value for X and for Y, so every generated shape starts at the same
// spot.
constexpr float kPatternCentre = 100;  // millimetres, across and down
// PolyRadiusAcceptText checks these bounds inclusively: 10 and 200 pass, while 9.9 and 200.5 are
// refused.
constexpr float kMinPolyRadius = 10;
constexpr float kMaxPolyRadius = 200;

// What the two colour drop-downs of the roundabout tops offer.
constexpr std::array<TColor, 16> kTopColours = {clBlack, clMaroon,  clGreen,  clOlive, clNavy, clPurple,
                                                clTeal,  clGray,    clSilver, clRed,   clLime, clYellow,
                                                clBlue,  clFuchsia, clAqua,   clWhite};

// A 16-pixel square of the colour, 4 pixels from the left and centred on a 24-pixel picture.
QIcon SwatchIcon(TColor Colour)
{
  // The picture is cleared to transparent first, so the 4-pixel margin around the square shows
  // what lies behind the button.
  QPixmap picture(24, 24);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.fillRect(QRect(4, 4, 16, 16), ColorToQColor(Colour));
  painter.setPen(Qt::black);
  // The outline is 15 wide because a 1-pixel drawRect also covers one pixel past its width, so it
  // lands on the 16-pixel fill's edge.
  painter.drawRect(QRect(4, 4, 15, 15));
  return QIcon(picture);
}

}  // namespace

void TMainDrawFrm::TentSidesCBChange()
{
  // Called through SideLengthClick whenever the side length changes, so the label follows both the
  // face count and the side length.
  RadiusLabel->setText(QString::asprintf("Base radius %f mm", RoundaboutBaseRadius(TentSides(), SideLength->value())));
}

// The roof's faces, from the sides chosen.
int TMainDrawFrm::TentSides() const
{
  // The choices step by two faces from six: index 0 gives 6 faces, index 1 gives 8 and index 3
  // gives 12.
  return TentSidesCB->currentIndex() * 2 + 6;
}

void TMainDrawFrm::ConnectGenerators()
{
  connect(CreatePolyBtn, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::CreatePolyBtnClick));
  connect(TentBtn, &QAction::triggered, this, Commands().Slot(this, &TMainDrawFrm::TentBtnClick));
  connect(SideLength, &QSpinBox::valueChanged, this, Commands().Slot(this, &TMainDrawFrm::SideLengthClick));
  connect(PolyRadius, &QLineEdit::editingFinished, this, Commands().Slot(this, &TMainDrawFrm::TakePolyRadius));
  // The key filter is installed on the radius field once, while wiring.
  PolyRadiusBeginEdit();
  // Each button gets its own menu of all 16 swatches. Each entry's lambda captures its button and
  // colour, so a pick writes to the palette slot of the menu it came from.
  for (QToolButton *button : {Color1, Color2}) {
    for (const TColor colour : kTopColours)
      connect(button->menu()->addAction(SwatchIcon(colour), ""), &QAction::triggered, this,
              Commands().Call([this, button, colour] {
                PaletteColourOf(button) = colour;
                Color1DrawItem(button);
              }));
    // The icon is painted from the slot's current colour before any pick is made.
    Color1DrawItem(button);
  }
}

TColor &TMainDrawFrm::PaletteColourOf(const QToolButton *Button)
{
  // Any button other than Color1 maps to ColorPal2. Because a reference is returned, callers can
  // assign to the slot directly.
  return Button == Color1 ? ColorPal1 : ColorPal2;
}

void TMainDrawFrm::PolyRadiusBeginEdit()
{
  FilterTempEditKeys(*PolyRadius);
}

bool TMainDrawFrm::TakePolyRadius()
{
  // A refused text is replaced by the last accepted one, so the field goes back to a value the
  // generators can use.
  if (!PolyRadiusAcceptText(PolyRadius->text())) {
    PolyRadius->setText(FPolyRadiusText);
    return false;
  }
  FPolyRadiusText = PolyRadius->text();
  return true;
}

// The button takes no focus, so the radius being typed is checked here too.
void TMainDrawFrm::CreatePolyBtnClick()
{
  // Nothing is added when the typed radius is not a number or is out of range; by then the field
  // has already been reset.
  if (!TakePolyRadius())
    return;
  // FPolyRadiusText has just passed PolyRadiusAcceptText, so this conversion yields a radius from
  // 10 to 200.
  const float radius = FPolyRadiusText.toFloat();
  if (AddPolygonTabs->isChecked())
    Drawing->AddTabbedPolygon(PolySides->value(), kPatternCentre, kPatternCentre, radius,
                              float(PolyTabLength->value()));
  else
    Drawing->AddRegularPolygon(PolySides->value(), kPatternCentre, kPatternCentre, radius);
  Redraw();
}

void TMainDrawFrm::TentBtnClick()
{
  // The colours are the two palette slots last picked in the swatch menus. The ColorTabs check
  // state is passed as the last argument.
  Drawing->AddRoundaboutTop(TentSides(), ColorPal1, kPatternCentre, kPatternCentre, float(SideLength->value()),
                            float(TabLength->value()), ColorPal2, ColorTabs->isChecked());
  Redraw();
}

void TMainDrawFrm::SideLengthClick()
{
  TentSidesCBChange();
}

void TMainDrawFrm::Color1DrawItem(QToolButton *Sender)
{
  Sender->setIcon(SwatchIcon(PaletteColourOf(Sender)));
}

bool TMainDrawFrm::PolyRadiusAcceptText(const QString &Text) const
{
  bool converted = false;
  // The conversion flag is false for text that is not a number, such as empty text or "12mm", so
  // that text fails before the range test.
  const float radius = Text.toFloat(&converted);
  return converted && radius >= kMinPolyRadius && radius <= kMaxPolyRadius;
}
