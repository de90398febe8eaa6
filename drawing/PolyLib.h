#pragma once

#include "drawing/Polygons.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class QListWidget;
class QListWidgetItem;
class TBinaryReader;

// A shape library file that does not begin with the library's magic number.
class EBadLib : public std::runtime_error {
public:
  EBadLib() : std::runtime_error("Invalid library file") {}
};

// One entry of a shape library: a named shape in a category, measured from the point at which
// it is dropped.
class TLibShape {
public:
  int32_t Category = 0;  // a line of TPolyLib::Categories
  QString Name;
  std::unique_ptr<TPolygon> Shape = std::make_unique<TPolygon>();

  // The category, the name and the shape record; raises EReadError.
  void LoadFromStream(TBinaryReader &Stream);
};

// The ready-made shapes the editor offers beside the drawing, read from a library file.
class TPolyLib {
public:
  static constexpr int32_t kMagic = 836876;

  std::vector<std::unique_ptr<TLibShape>> Shapes;  // in file order
  QListWidget *ListBox = nullptr;                  // set by the editor; FillList fills it
  QStringList Categories;
  // Shows a read error: the editor's error box, or what a tool or test does with it.
  std::function<void(const QString &)> ErrorBox;

  explicit TPolyLib(std::function<void(const QString &)> ErrorBox);

  // Frees the entries; the categories stay.
  void Clear();
  // Reads the library, catching every error and showing its message in one error box; a file
  // that cannot be read says "Can't load library" with the file's name and the reason. A wrong
  // magic number leaves the library as it was; damage further on leaves the entries read before
  // it, and the categories when they could be read.
  void LoadFromFile(const QString &FileName);
  // ListBox lists the names of the entries of the category, in file order, each item carrying
  // its entry.
  void FillList(int32_t Category);

private:
  void ReadLibrary(const QByteArray &data);
};

// The entry a ListBox item carries; none for an item FillList did not make.
TLibShape *LibShapeOf(const QListWidgetItem *Item);
