#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

// The scenes' own pictures (those that are not a model's atlas), each drawn for the texture
// coordinates its part gives: discs inscribed where the mapping is a disc, art in the band that
// shows where only a band does, stripes that tile where the mapping repeats.
struct TScenePicture {
  QString FileName;
  std::function<QImage()> Draw;
};

const std::vector<TScenePicture> &ScenePictures();
