#pragma once

#include "parts/tests/support/PartChecks.h"
#include "platform/scene/BaseObject.h"
#include "platform/scene/Material.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

// Checks the ride scene tests share: node kinds in order, and where a master's descendant is
// drawn through a copy.

// The class names of Node's children, in order.
std::vector<std::string> ChildKinds(const TGLBaseObject &Node);
std::string KindOf(const TGLBaseObject &Node);

// The world matrix with which a default copy (Copy, or Master itself when Copy is null) draws
// Descendant, a node in Master's subtree (or Master).
TMatrix4f DrawnMatrix(const TGLBaseObject *Copy, const TGLBaseObject &Master, const TGLBaseObject &Descendant);
TAffineVector DrawnPoint(const TGLBaseObject *Copy, const TGLBaseObject &Master, const TGLBaseObject &Descendant,
                         const TAffineVector &Local = {0, 0, 0});

// Where each of the top's copies of Master (the master itself, then the proxies of it among the
// top's children) draws Local of Descendant.
std::vector<TAffineVector> DrawnByEveryCopy(const TGLBaseObject &Top, const TGLBaseObject &Master,
                                            const TGLBaseObject &Descendant, const TAffineVector &Local = {0, 0, 0});

// The distance from P to the nearest of Points.
float NearestDistance(const TAffineVector &P, const std::vector<TAffineVector> &Points);

// Every visible flag in Node's subtree, in tree order.
std::vector<bool> VisibleFlags(const TGLBaseObject &Node);

// A scene root with the shared materials.
struct TRideScene {
  TGLDummyCube Root;
  TGLMaterialLibrary MatLib;
  TRideScene();
};

// Points the model and picture folders at a temporary folder holding a small picture under each
// of Pictures and no model, for the fixture's life.
struct TPicturesOnly {
  QTemporaryDir Folder;
  QString SavedModels, SavedTextures;
  explicit TPicturesOnly(const QStringList &Pictures);
  ~TPicturesOnly();
};
