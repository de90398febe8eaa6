/*
 * Keeps a fixed table of skins and turns a skin's four colours into a full palette, which is
 * applied together with the Fusion style. The name of the skin applied last is kept in file-level
 * state that CurrentSkin reads.
 */
#include "platform/ui/Skins.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>

#include <array>

namespace {

struct TSkin {
  const char *Name;
  QRgb Window;  // frames, toolbars, menus
  // Button faces; this colour is also used as the alternate row colour of lists.
  QRgb Button;
  QRgb Highlight;  // selection, hot items
  QRgb Text;       // text on window and buttons
};

// One row per skin: its name and the four colours its palette is derived from.
constexpr std::array<TSkin, 5> Skins{{
    {"Office 2007 blue", 0xFFD5E4F2, 0xFFE3EDF8, 0xFF3D7BC4, 0xFF15428B},
    {"Office 2007 silver", 0xFFE4E6EB, 0xFFF0F1F4, 0xFF6B7C93, 0xFF1E2C43},
    {"Office 2007 black", 0xFF53565C, 0xFF6A6D74, 0xFFE9A23B, 0xFFF2F2F2},
    {"Office 2003", 0xFFC3DAF9, 0xFFDDEBFD, 0xFF316AC5, 0xFF000000},
    {"Default", 0xFFEFEFEF, 0xFFEFEFEF, 0xFF308CC6, 0xFF000000},
}};

// Shared by ApplySkin and CurrentSkin; only ApplySkin changes it.
QString Current = DefaultSkinName;

// Linear search by exact, case-sensitive name; returns nullptr when no row matches.
const TSkin *FindSkin(const QString &name)
{
  for (const TSkin &skin : Skins) {
    if (name == QLatin1String(skin.Name))
      return &skin;
  }
  return nullptr;
}

QPalette SkinPalette(const TSkin &skin)
{
  // The two-colour constructor derives the other roles, such as the light and dark shades, from
  // the button colour; the lines below then override some of them.
  QPalette palette(QColor::fromRgb(skin.Button), QColor::fromRgb(skin.Window));
  palette.setColor(QPalette::WindowText, QColor::fromRgb(skin.Text));
  palette.setColor(QPalette::ButtonText, QColor::fromRgb(skin.Text));
  // Edit and list backgrounds stay white with black text in every skin, whatever the frame colours
  // are.
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::AlternateBase, QColor::fromRgb(skin.Button));
  palette.setColor(QPalette::Text, Qt::black);
  palette.setColor(QPalette::Highlight, QColor::fromRgb(skin.Highlight));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::ToolTipBase, QColor(255, 255, 225));
  palette.setColor(QPalette::ToolTipText, Qt::black);
  // Disabled frame text is the skin's text colour lightened by a factor of 1.6.
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor::fromRgb(skin.Text).lighter(160));
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor::fromRgb(skin.Text).lighter(160));
  palette.setColor(QPalette::Disabled, QPalette::Text, Qt::gray);
  return palette;
}

}  // namespace

QStringList SkinNames()
{
  QStringList names;
  for (const TSkin &skin : Skins)
    names << QLatin1String(skin.Name);
  return names;
}

QString ApplySkin(const QString &name)
{
  const TSkin *skin = FindSkin(name);
  if (!skin)
    skin = FindSkin(DefaultSkinName);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(SkinPalette(*skin));
  // The stored and returned name comes from the table, so ApplySkin("Unknown") returns the default
  // skin's name.
  Current = QLatin1String(skin->Name);
  return Current;
}

QString CurrentSkin()
{
  return Current;
}
