/*
 * Serves every generated asset by name. A table ties each model file to its mesh function and to
 * the texture its material names. A picture list ties each PNG name to a drawing function, with
 * the model atlases first (one entry per livery) and then the scene's pictures. The name lists and
 * AssetFileBytes walk the same tables in the same order, so each listed name is one the lookup
 * finds. Each lookup rebuilds its mesh or redraws its picture, and nothing is cached.
 */
#include "tools/assets/AssetTable.h"

#include "tools/assets/RideModels.h"
#include "tools/assets/ScenePictures.h"
#include "tools/assets/ThreeDsWriter.h"

#include "platform/scene/ViewDetail.h"

#include <QBuffer>

#include <functional>
#include <stdexcept>
#include <vector>

namespace {

struct TModelFile {
  const char *FileName;
  // Called with 0 for the full model; a positive value caps the pixels per unit that the cut is
  // made for.
  TMeshBuilder (*Mesh)(float mostPixels);
  const char *Texture;  // the picture the scene gives it, named in the file's material
};

const std::vector<TModelFile> &ModelFiles()
{
  // Built once on the first call and handed out by reference afterwards.
  static const std::vector<TModelFile> models = {
      {"Ship.3ds", ShipMesh, "Pirate.png"},
      {"Palm.3ds", PalmMesh, "Palm.png"},
      {"car.3ds", CarMesh, "car1.png"},
      {"FlyBoat.3ds", FlyingBoatMesh, "FBoat.png"},
      {"FBHead.3ds", BoatHeadMesh, "FBHead.png"},
      {"MiniGond.3ds", MiniGondolaMesh, "MGond1.png"},
      {"Galleon.3ds", GalleonMesh, "Galleon.png"},
      {"Gondola.3ds", BasketMesh, "Gondola.png"},
      {"CHorse.3ds", RoundaboutHorseMesh, "CHorse.png"},
      {"Swan.3ds", SwanMesh, "Swan.png"},
      {"Chicken.3ds", ChickenMesh, "Chicken.png"},
      {"Horse.3ds", CarouselHorseMesh, "Horse1.png"},
      {"Dragon.3ds", DragonMesh, "Dragon.png"},
  };
  return models;
}

// The model atlases; a livery's number runs from 1.
std::vector<TScenePicture> ModelPictures()
{
  std::vector<TScenePicture> pictures = {
      {"Pirate.png", ShipPicture},
      {"Palm.png", PalmPicture},
      {"FBoat.png", FlyingBoatPicture},
      {"FBHead.png", BoatHeadPicture},
      {"Galleon.png", GalleonPicture},
      {"Gondola.png", BasketPicture},
      {"CHorse.png", RoundaboutHorsePicture},
      {"Swan.png", SwanPicture},
      {"Chicken.png", ChickenPicture},
      {"Dragon.png", DragonPicture},
  };
  // Each lambda captures its livery number by value, so car1.png to car6.png each draw their own
  // livery.
  for (int k = 1; k <= 6; ++k)
    pictures.push_back({QString("car%1.png").arg(k), [k] { return CarPicture(k); }});
  for (int j = 1; j <= 5; ++j)
    pictures.push_back({QString("MGond%1.png").arg(j), [j] { return MiniGondolaPicture(j); }});
  for (int n = 1; n <= 3; ++n)
    pictures.push_back({QString("Horse%1.png").arg(n), [n] { return CarouselHorsePicture(n); }});
  return pictures;
}

std::vector<TScenePicture> AllPictures()
{
  std::vector<TScenePicture> pictures = ModelPictures();
  const auto &scene = ScenePictures();
  // AssetFileBytes takes the first picture whose name matches, so a model atlas is found before a
  // scene picture of the same name.
  pictures.insert(pictures.end(), scene.begin(), scene.end());
  return pictures;
}

// A level's cut is made for no more pixels a unit than the level's share of those the full model's
// closest view shows, as the view draws it (ViewDetail.h), and never finer than the full model.
TMeshBuilder CutMesh(const TModelFile &model, int level)
{
  // The full cut is built even for a coarser level, because its largest side sets that level's
  // pixel cap.
  const TMeshBuilder full = model.Mesh(0);
  if (level == 0)
    return full;
  return model.Mesh(ClosestViewPixels(full.LargestSide()) * DetailShare(level));
}

QByteArray PngBytes(const QImage &image)
{
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

}  // namespace

QStringList ModelFileNames()
{
  QStringList names;
  for (const TModelFile &model : ModelFiles()) {
    // Each model's full file comes first, then its cuts from level 1 to CoarsestDetail; these are
    // the same names AssetFileBytes matches, with level 0 standing for the plain file name.
    names << model.FileName;
    for (int level = 1; level <= CoarsestDetail; ++level)
      names << DetailFileName(model.FileName, level);
  }
  return names;
}

QStringList PictureFileNames()
{
  QStringList names;
  for (const TScenePicture &picture : AllPictures())
    names << picture.FileName;
  return names;
}

QByteArray AssetFileBytes(const QString &fileName)
{
  // The 3DS object is named by the file name up to its first dot, so "Ship.3ds" gives "Ship".
  for (const TModelFile &model : ModelFiles())
    for (int level = 0; level <= CoarsestDetail; ++level)
      if (fileName == (level == 0 ? QString(model.FileName) : DetailFileName(model.FileName, level)))
        return ThreeDsFileBytes({CutMesh(model, level).Object(QString(model.FileName).section('.', 0, 0))},
                                model.Texture);
  for (const TScenePicture &picture : AllPictures())
    if (fileName == picture.FileName)
      return PngBytes(picture.Draw());
  throw std::invalid_argument("no asset is called " + fileName.toStdString());
}
