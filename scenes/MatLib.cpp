/*
 * Defines a fixed table of named materials and adds one material to the given library for each
 * row, in table order. Each row always sets the front face's ambient colour; diffuse, specular and
 * shininess are set only where the row has them, and the library's defaults stay otherwise. Four
 * rows carry a texture picture that is drawn in code, either from a seeded random generator or
 * with QPainter, and then configured by SetPicture. Only front-face properties and the texture are
 * touched.
 */
#include "scenes/MatLib.h"

#include "platform/scene/Material.h"

#include <QImage>
#include <QPainter>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <optional>

namespace {

// The picture a row carries; None leaves the material's texture as the library made it.
enum class TMaterialPicture { None, Grass, BrownFace, YellowFace, ShinyMetal };

struct TRgb {
  float R, G, B;
};

// Unset colours and shininess keep the scene library's defaults for a face.
struct TSceneMaterial {
  // The name builders look the material up by, used exactly as written, including the lower-case
  // "pink50" and "brown70".
  const char *Name;
  TRgb Ambient;
  std::optional<TRgb> Diffuse;
  std::optional<TRgb> Specular;
  std::optional<int> Shininess;
  TMaterialPicture Picture;
};

// Short names that keep each table row on one line.
constexpr auto none = std::nullopt;
constexpr auto noPicture = TMaterialPicture::None;

// Materials are added in this order, one for each row.
const TSceneMaterial SceneMaterials[] = {
    {"Metal", {0.6f, 0.6f, 0.6f}, TRgb{0.6f, 0.6f, 0.6f}, TRgb{0.6f, 0.6f, 0.6f}, 64, noPicture},
    {"Blue", {0.502f, 0.5255f, 0.8824f}, TRgb{0.6f, 0.5765f, 0.8f}, none, 128, noPicture},
    {"Bronze", {0.65f, 0.49f, 0.24f}, TRgb{0.65f, 0.49f, 0.24f}, TRgb{0.8f, 0.8f, 0.8f}, 20, noPicture},
    {"Red", {1, 0, 0}, TRgb{1, 0, 0}, none, 100, noPicture},
    {"PaleWhite", {0.8471f, 0.8471f, 0.749f}, TRgb{0.8471f, 0.8471f, 0.749f}, none, none, noPicture},
    {"DarkWhite", {0.8471f, 0.8471f, 0.749f}, TRgb{0.5f, 0.5f, 0.5f}, none, none, noPicture},
    {"Green", {0.4196f, 0.5569f, 0.1373f}, TRgb{0.4196f, 0.5569f, 0.1373f}, none, none, TMaterialPicture::Grass},
    {"Green70", {0.4196f, 0.5569f, 0.1373f}, TRgb{0.7f, 0.7f, 0.7f}, none, none, noPicture},
    {"Green50", {0.4196f, 0.5569f, 0.1373f}, TRgb{0.5f, 0.5f, 0.5f}, none, none, noPicture},
    {"MidBrown", {0.5569f, 0.4196f, 0.1373f}, TRgb{0.7f, 0.7f, 0.7f}, none, none, noPicture},
    {"LightBrown", {0.8667f, 0.7451f, 0.3804f}, TRgb{0.698f, 0.698f, 0.698f}, none, none, noPicture},
    {"Orange70", {1, 0.5f, 0}, TRgb{0.7f, 0.7f, 0.7f}, none, none, noPicture},
    {"Orange40", {1, 0.498f, 0}, TRgb{0.4f, 0.4f, 0.4f}, none, none, noPicture},
    {"Pink70", {0.92f, 0.78f, 0.62f}, TRgb{0.7f, 0.7f, 0.7f}, none, none, noPicture},
    {"pink50", {0.92f, 0.78f, 0.62f}, TRgb{0.5f, 0.5f, 0.5f}, none, none, noPicture},
    {"Navy", {0.2588f, 0.2588f, 0.4353f}, none, none, none, noPicture},
    {"Brown80", {0.6353f, 0.4588f, 0.1373f}, TRgb{0.902f, 0.902f, 0.902f}, none, none, noPicture},
    {"Yellow", {0.9137f, 0.9216f, 0.4196f}, TRgb{0.6f, 0.6f, 0.6f}, none, none, noPicture},
    {"Pink", {0.9176f, 0.6784f, 0.9176f}, none, none, none, noPicture},
    {"Lilac", {0.6745f, 0.3098f, 0.5961f}, TRgb{0.902f, 0.902f, 0.902f}, none, none, noPicture},
    {"Red2", {0.576f, 0, 0}, TRgb{1, 0, 0}, none, none, noPicture},
    {"Brass", {0.71f, 0.65f, 0.26f}, none, none, none, noPicture},
    {"brown70", {0.7843f, 0.6745f, 0.3529f}, TRgb{0.698f, 0.698f, 0.698f}, none, none, noPicture},
    {"Maroon", {0.55f, 0.09f, 0.09f}, TRgb{0.55f, 0.09f, 0.09f}, none, none, noPicture},
    {"MidBlue", {0.1255f, 0.1412f, 0.502f}, TRgb{0.125f, 0.141f, 0.502f}, none, none, noPicture},
    {"DarkBrass", {0.702f, 0.576f, 0.31f}, TRgb{0.549f, 0.5471f, 0.141f}, none, none, noPicture},
    {"Gray70", {0.7f, 0.7f, 0.7f}, TRgb{0.7f, 0.7f, 0.7f}, none, none, noPicture},
    {"Blue3", {0.16f, 0.36f, 0.5f}, TRgb{0.16f, 0.36f, 0.5f}, none, none, noPicture},
    {"FaceBrown", {0.9f, 0.9f, 0.9f}, TRgb{0.9f, 0.9f, 0.9f}, none, none, TMaterialPicture::BrownFace},
    {"FaceYellow", {0.9f, 0.9f, 0.9f}, TRgb{0.9f, 0.9f, 0.9f}, none, none, TMaterialPicture::YellowFace},
    {"SwingRed", {0.957f, 0.314f, 0.118f}, TRgb{0.957f, 0.314f, 0.118f}, none, none, noPicture},
    {"Gold", {0.6667f, 0.5333f, 0.2392f}, TRgb{0.7137f, 0.6275f, 0.2549f}, none, none, noPicture},
    {"ShinyMetal", {0.9f, 0.9f, 0.9f}, TRgb{0.9f, 0.9f, 0.9f}, none, none, TMaterialPicture::ShinyMetal},
};

TColorVector Colour(const TRgb &c)
{
  // Alpha is always 1, so every material colour is opaque.
  return {c.R, c.G, c.B, 1};
}

// Mottled grass, seeded so that every run draws the same picture.
QImage GrassPicture()
{
  QImage image(256, 256, QImage::Format_RGB32);
  // A fixed seed gives the same sequence on every run, and so the same pixels.
  QRandomGenerator random(2101);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const int shade = int(random.bounded(60));
      // shade is 0..59 and each channel is offset by a fraction of it; for example, shade 40 gives
      // (90, 150, 43), which keeps every pixel green-dominant.
      image.setPixel(x, y, qRgb(70 + shade / 2, 110 + shade, 30 + shade / 3));
    }
  return image;
}

// The person figures' heads map the face into the band 0.05..0.27 of the picture's height from
// the bottom, centred across; the rest of the picture is skin and hair.
QImage FacePicture(QColor skin)
{
  QImage image(128, 128, QImage::Format_RGB888);
  image.fill(skin);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // The top 60 rows, the part furthest from the face band, are the skin colour darkened to a third
  // of its brightness, as hair.
  painter.fillRect(0, 0, 128, 60, skin.darker(300));
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  // The eyes at y 101 and the mouth at 106..116 fall between about 93 and 121 from the top, which
  // is the 0.05..0.27 band measured from the bottom of a 128-pixel picture.
  painter.drawEllipse(QPointF(54, 101), 5, 4);
  painter.drawEllipse(QPointF(74, 101), 5, 4);
  painter.setBrush(QColor(40, 30, 20));
  painter.drawEllipse(QPointF(54, 101), 2.5, 2.5);
  painter.drawEllipse(QPointF(74, 101), 2.5, 2.5);
  painter.setPen(QPen(QColor(150, 40, 40), 2));
  painter.setBrush(Qt::NoBrush);
  // QPainter angles are in sixteenths of a degree, so this draws 140 degrees starting at 200, the
  // lower part of the ellipse, which shows as a smile.
  painter.drawArc(QRectF(56, 106, 16, 10), 200 * 16, 140 * 16);
  return image;
}

// A studio reflection for sphere mapping: bright top, dark floor.
QImage ShinyMetalPicture()
{
  QImage image(64, 64, QImage::Format_RGB32);
  QPainter painter(&image);
  // The centre sits up and to the left, and the corners lie beyond the radius of 40, where the
  // gradient pads with its end colour.
  QRadialGradient gradient(QPointF(28, 22), 40);
  gradient.setColorAt(0, QColor(255, 255, 255));
  gradient.setColorAt(0.5, QColor(170, 175, 185));
  gradient.setColorAt(1, QColor(60, 62, 70));
  painter.fillRect(image.rect(), gradient);
  return image;
}

QImage MaterialPicture(TMaterialPicture Picture)
{
  switch (Picture) {
  case TMaterialPicture::Grass:
    return GrassPicture();
  case TMaterialPicture::BrownFace:
    return FacePicture(QColor(170, 120, 80));
  case TMaterialPicture::YellowFace:
    return FacePicture(QColor(240, 210, 120));
  case TMaterialPicture::ShinyMetal:
    return ShinyMetalPicture();
  case TMaterialPicture::None:
    break;
  }
  // None gives a null image; SetPicture returns before asking for it.
  return {};
}

void SetPicture(TGLTexture &texture, TMaterialPicture picture)
{
  // Rows without a picture leave the texture exactly as the library created it.
  if (picture == TMaterialPicture::None)
    return;
  texture.SetImage(MaterialPicture(picture));
  // The grass picture is kept but never shown.
  texture.Enabled = picture != TMaterialPicture::Grass;
  texture.MinFilter = miLinearMipmapNearest;
  // Modulate multiplies the picture with the lit material colour instead of replacing it.
  texture.TextureMode = tmModulate;
  if (picture == TMaterialPicture::ShinyMetal)
    texture.MappingMode = tmmSphere;
}

}  // namespace

void AddSceneMaterials(TGLMaterialLibrary &MatLib)
{
  for (const TSceneMaterial &row : SceneMaterials) {
    // The material is edited in place inside the library's new entry.
    TGLMaterial &material = MatLib.AddMaterial(row.Name).Material;
    TGLFaceProperties &front = material.FrontProperties;
    front.Ambient = Colour(row.Ambient);
    if (row.Diffuse)
      front.Diffuse = Colour(*row.Diffuse);
    if (row.Specular)
      front.Specular = Colour(*row.Specular);
    if (row.Shininess)
      front.Shininess = *row.Shininess;
    SetPicture(material.Texture, row.Picture);
  }
}
