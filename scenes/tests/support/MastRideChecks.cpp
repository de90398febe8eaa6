/*
 * Shared checks for the ride tests: readable class names of nodes, and where a master's descendant
 * is drawn by the master and by each proxy of it. It also provides subtree visibility flags, a
 * root with the shared materials, and a fixture that swaps the global model and texture folders
 * for a temporary one.
 */
#include "MastRideChecks.h"

#include "platform/scene/Proxy.h"
#include "scenes/MatLib.h"
#include "scenes/WhlConst.h"

#include <QImage>

#include <cmath>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string KindOf(const TGLBaseObject &Node)
{
  int Status = 0;
  // The demangled buffer is malloc'd, so unique_ptr frees it with std::free. On failure Status is
  // nonzero and the mangled name is returned.
  std::unique_ptr<char, void (*)(void *)> Name(abi::__cxa_demangle(typeid(Node).name(), nullptr, nullptr, &Status),
                                               std::free);
  return Status == 0 ? Name.get() : typeid(Node).name();
}

std::vector<std::string> ChildKinds(const TGLBaseObject &Node)
{
  std::vector<std::string> Kinds;
  for (int i = 0; i < Node.Count(); ++i)
    Kinds.push_back(KindOf(*Node.Children(i)));
  return Kinds;
}

TMatrix4f DrawnMatrix(const TGLBaseObject *Copy, const TGLBaseObject &Master, const TGLBaseObject &Descendant)
{
  if (!Copy)
    return Descendant.AbsoluteMatrix();
  // This is Descendant's matrix relative to the master's world matrix. The copy then stands in for
  // the master's parent, keeping the master's local transform.
  const TMatrix4f InMaster = Multiply(Invert(Master.AbsoluteMatrix()), Descendant.AbsoluteMatrix());
  return Multiply(Multiply(Copy->AbsoluteMatrix(), Master.LocalMatrix()), InMaster);
}

TAffineVector DrawnPoint(const TGLBaseObject *Copy, const TGLBaseObject &Master, const TGLBaseObject &Descendant,
                         const TAffineVector &Local)
{
  return TransformPoint(DrawnMatrix(Copy, Master, Descendant), Local);
}

std::vector<TAffineVector> DrawnByEveryCopy(const TGLBaseObject &Top, const TGLBaseObject &Master,
                                            const TGLBaseObject &Descendant, const TAffineVector &Local)
{
  // The master's own drawing comes first. Only direct children of Top that proxy Master are added
  // after it.
  std::vector<TAffineVector> Points{DrawnPoint(nullptr, Master, Descendant, Local)};
  for (int i = 0; i < Top.Count(); ++i)
    if (auto *Copy = dynamic_cast<const TGLProxyObject *>(Top.Children(i)); Copy && Copy->MasterObject() == &Master)
      Points.push_back(DrawnPoint(Copy, Master, Descendant, Local));
  return Points;
}

float NearestDistance(const TAffineVector &P, const std::vector<TAffineVector> &Points)
{
  // An empty list gives infinity.
  float Best = INFINITY;
  for (const TAffineVector &Q : Points)
    Best = std::min(Best, Distance(P, Q));
  return Best;
}

namespace {

void CollectVisible(const TGLBaseObject &Node, std::vector<bool> &Flags)
{
  for (int i = 0; i < Node.Count(); ++i) {
    // Pre-order: each child's flag comes before those of its subtree.
    Flags.push_back(Node.Children(i)->Visible());
    CollectVisible(*Node.Children(i), Flags);
  }
}

}  // namespace

std::vector<bool> VisibleFlags(const TGLBaseObject &Node)
{
  std::vector<bool> Flags;
  CollectVisible(Node, Flags);
  return Flags;
}

TRideScene::TRideScene()
{
  AddSceneMaterials(MatLib);
}

TPicturesOnly::TPicturesOnly(const QStringList &Pictures) : SavedModels(ModelDir), SavedTextures(TextureDir)
{
  QImage Picture(4, 4, QImage::Format_RGB32);
  Picture.fill(Qt::red);
  for (const QString &Name : Pictures)
    Picture.save(Folder.filePath(Name), "PNG");
  // The folders change only after the old ones have been saved in the initialiser list. The
  // destructor puts them back.
  ModelDir = Folder.path() + "/";
  TextureDir = Folder.path() + "/";
}

TPicturesOnly::~TPicturesOnly()
{
  ModelDir = SavedModels;
  TextureDir = SavedTextures;
}
