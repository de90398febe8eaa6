#include "platform/sceneload/FreeFormLoader.h"

#include "platform/scene/FreeForm.h"
#include "platform/scene/GLRecorder.h"
#include "platform/scene/Solids.h"
#include "platform/sceneload/tests/support/ThreeDsFile.h"
#include "platform/system/SafeSave.h"

#include <QTemporaryDir>

#include <iterator>

#include <gtest/gtest.h>

namespace {

const std::vector<TAffineVector> kPoints = {{1, 2, 3}, {4, 2, 3}, {1, 5, 7}};
const std::vector<std::array<float, 2>> kTexCoords = {{0, 0}, {1, 0}, {0.25f, 0.75f}};

// One textured triangle whose object matrix and keyframer node move it by 5 in x: the mesh
// chunk's points are what the model is.
QByteArray OneTriangleModel()
{
  return ThreeDsMesh(kPoints, {{0, 1, 2}}, kTexCoords, {{1, 1, 1}, {5, 0, 0}});
}

// The file with the 32-bit value at offset bytes into the first chunk with the given id.
QByteArray WithValue(QByteArray file, uint16_t id, qsizetype offset, uint32_t value)
{
  const qsizetype chunk = file.indexOf(QByteArray(1, char(id & 0xFF)) + char(id >> 8));
  for (int i = 0; i < 4; ++i)
    file[chunk + offset + i] = char(value >> (8 * i));
  return file;
}

// The offset of the first chunk with the given id.
qsizetype ChunkAt(const QByteArray &file, uint16_t id)
{
  return file.indexOf(QByteArray(1, char(id & 0xFF)) + char(id >> 8));
}

// The file with count bytes of the body of the first chunk with id replaced by insert, and the
// lengths of that chunk and of the chunks around it (outermost first) changed to match.
QByteArray Spliced(QByteArray file, std::initializer_list<uint16_t> chunks, qsizetype offset, qsizetype count,
                   const QByteArray &insert)
{
  const qsizetype change = insert.size() - count;
  for (const uint16_t id : chunks) {
    const qsizetype at = ChunkAt(file, id);
    const uint32_t length = uint32_t(uint8_t(file[at + 2]) | uint8_t(file[at + 3]) << 8 | uint8_t(file[at + 4]) << 16 |
                                     uint32_t(uint8_t(file[at + 5])) << 24);
    file = WithValue(file, id, 2, uint32_t(length + change));
  }
  return file.replace(ChunkAt(file, *std::rbegin(chunks)) + 6 + offset, count, insert);
}

// A material chunk holding only its name and shading mode.
QByteArray Material(uint16_t shading)
{
  return ThreeDsChunk(0xAFFF, ThreeDsChunk(0xA000, QByteArray("AB", 3)) +
                                  ThreeDsChunk(0xA100, QByteArray(1, char(shading & 0xFF)) + char(shading >> 8)));
}

// A named object of the editor section holding one chunk (a light or a camera) whose body is
// that many zero bytes and then the given chunks.
QByteArray Object(uint16_t id, qsizetype bytes, const QByteArray &chunks = {})
{
  return ThreeDsChunk(0x4000, QByteArray("Thing", 6) + ThreeDsChunk(id, QByteArray(bytes, '\0') + chunks));
}

// The model with a chunk added to its editor section.
QByteArray WithEditorChunk(const QByteArray &model, const QByteArray &chunk)
{
  return Spliced(model, {0x4D4D, 0x3D3D}, 0, 0, chunk);
}

std::vector<TRecordedVertex> RecordedVertices(TGLFreeForm &model)
{
  TGLRecorder recorder;
  TGLRenderContext rci;
  xgl::TexCoord2f(0.3f, 0.7f);
  model.BuildList(rci);
  std::vector<TRecordedVertex> vertices;
  for (const auto &triangle : recorder.Triangles())
    vertices.insert(vertices.end(), triangle.begin(), triangle.end());
  return vertices;
}

class FreeForm : public ::testing::Test {
protected:
  QString Write(const QString &name, const QByteArray &data)
  {
    const QString path = FDir.filePath(name);
    WriteFileAtomically(path, data);
    return path;
  }

  QTemporaryDir FDir;
};

TEST_F(FreeForm, LoadsATriangleWithTheFileCoordinatesUnchanged)
{
  TGLFreeForm model;
  ASSERT_TRUE(LoadFreeFormFromFile(model, Write("tri.3ds", OneTriangleModel())));
  ASSERT_EQ(model.MeshObjects().size(), 1u);
  TGLRecorder recorder;
  TGLRenderContext rci;
  model.BuildList(rci);
  const auto triangles = recorder.Triangles();
  ASSERT_EQ(triangles.size(), 1u);
  // (4,2,3)-(1,2,3) x (1,5,7)-(1,2,3) = (0,-12,9): the normal of the file's winding.
  for (int i = 0; i < 3; ++i) {
    const TRecordedVertex &v = triangles[0][i];
    EXPECT_EQ(v.Position, kPoints[i]) << i;
    EXPECT_TRUE(v.HasTexCoord);
    EXPECT_FLOAT_EQ(v.S, kTexCoords[i][0]) << i;
    EXPECT_FLOAT_EQ(v.T, kTexCoords[i][1]) << i;
    EXPECT_NEAR(v.Normal.Y, -0.8f, 1e-5f) << i;
    EXPECT_NEAR(v.Normal.Z, 0.6f, 1e-5f) << i;
  }
}

// The importer moves a keyframed object into its own frame and leaves the placing to the node;
// the model must still hold the points where the file puts them, with unit normals, whatever
// the object matrix scales.
TEST_F(FreeForm, ObjectsLoadWhereTheFilePlacesThemWithUnitNormals)
{
  constexpr float kTolerance = 1e-5f;
  const struct {
    const char *Name;
    TObjectMatrix Matrix;
    bool Keyframer;
  } cases[] = {
      {"keyframed, scaled and shifted", {{2, 0.5f, 3}, {5, 1, -2}}, true},
      {"keyframed, identity", {}, true},
      {"no keyframer, scaled and shifted", {{2, 0.5f, 3}, {5, 1, -2}}, false},
  };
  for (const auto &c : cases) {
    TGLFreeForm model;
    ASSERT_TRUE(
        LoadFreeFormFromFile(model, Write("tri.3ds", ThreeDsMesh(kPoints, {{0, 1, 2}}, {}, c.Matrix, c.Keyframer))))
        << c.Name;
    const auto vertices = RecordedVertices(model);
    ASSERT_EQ(vertices.size(), 3u) << c.Name;
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(VectorDistance(vertices[i].Position, kPoints[i]), 0, kTolerance) << c.Name << " point " << i;
      EXPECT_NEAR(VectorDistance(vertices[i].Normal, {0, -0.8f, 0.6f}), 0, kTolerance) << c.Name << " point " << i;
    }
  }
}

TEST_F(FreeForm, AMeshWithoutTextureCoordinatesTakesAFixedOne)
{
  TGLFreeForm model;
  ASSERT_TRUE(LoadFreeFormFromFile(model, Write("tri.3ds", ThreeDsMesh(kPoints, {{0, 1, 2}}, {}))));
  for (const TRecordedVertex &v : RecordedVertices(model)) {
    EXPECT_TRUE(v.HasTexCoord);
    EXPECT_EQ(v.S, 0);
    EXPECT_EQ(v.T, 0);
  }
}

TEST_F(FreeForm, UnreadableFilesLeaveTheNodeEmptyButItsChildrenDrawn)
{
  const QByteArray whole = OneTriangleModel();
  struct TCase {
    const char *Name;
    QByteArray Data;
  };
  const TCase cases[] = {
      {"truncated", whole.left(whole.size() - 20)},
      {"header only", whole.left(6)},
      {"not a model", QByteArray("solid cube\nendsolid\n")},
      {"empty", QByteArray()},
      {"position track of 2^32 - 1 keys", WithValue(whole, 0xB020, 6 + 10, 0xFFFFFFFF)},
      {"editor chunk longer than the main chunk", WithValue(whole, 0x3D3D, 2, uint32_t(whole.size()))},
      // The importer reads on past the first main chunk.
      {"a second model with a position track of 2^32 - 1 keys", whole + WithValue(whole, 0xB020, 6 + 10, 0xFFFFFFFF)},
      {"node header without its flags and place",
       Spliced(whole, {0x4D4D, 0xB000, 0xB002, 0xB010}, 5, 6, QByteArray(2, '\0'))},
      {"shading mode 5", WithEditorChunk(whole, Material(5))},
      {"shading mode 65535", WithEditorChunk(whole, Material(0xFFFF))},
      // The importer reads the light and the camera, then refuses the mesh without faces.
      {"light and camera before a refused mesh",
       WithEditorChunk(ThreeDsMesh(kPoints, {}, {}), Object(0x4600, 12) + Object(0x4700, 32))},
  };
  // A free form takes no light or camera, whole or cut short.
  for (const QByteArray &extra :
       {Material(3), Object(0x4600, 12, ThreeDsChunk(0x4610, QByteArray(20, '\0'))), Object(0x4600, 8),
        Object(0x4600, 12, ThreeDsChunk(0x4610, QByteArray(12, '\0'))), Object(0x4700, 32), Object(0x4700, 28)}) {
    TGLFreeForm model;
    EXPECT_TRUE(LoadFreeFormFromFile(model, Write("whole.3ds", WithEditorChunk(whole, extra))));
  }
  for (const TCase &c : cases) {
    TGLFreeForm model;
    ASSERT_TRUE(LoadFreeFormFromFile(model, Write("tri.3ds", whole)));
    EXPECT_FALSE(LoadFreeFormFromFile(model, Write(QString("%1.3ds").arg(c.Name), c.Data))) << c.Name;
    EXPECT_TRUE(model.IsEmpty()) << c.Name;
  }
  TGLFreeForm ship;
  EXPECT_FALSE(LoadFreeFormFromFile(ship, FDir.filePath("Ship.3ds")));
  ship.AddNewChild<TGLPlane>()->Position().SetPoint(0, 3, 0);
  TGLRecorder recorder;
  TGLRenderContext rci;
  ship.Render(rci);
  ASSERT_EQ(recorder.Triangles().size(), 2u);
  EXPECT_FLOAT_EQ(recorder.Triangles()[0][0].World.Y, 2.5f);
}

}  // namespace

// A scene places one model file many times over and is built again on each switch to it.
TEST_F(FreeForm, AFileIsReadAgainWhenItsBytesChange)
{
  const QString path = Write("model.3ds", OneTriangleModel());
  TGLFreeForm first, second;
  ASSERT_TRUE(LoadFreeFormFromFile(first, path));
  ASSERT_TRUE(LoadFreeFormFromFile(second, path));
  EXPECT_EQ(second.MeshObjects()[0].Positions, kPoints);

  // As long as the first, so that only its bytes tell it apart.
  const std::vector<TAffineVector> moved = {{1, 2, 4}, {4, 2, 4}, {1, 5, 8}};
  Write("model.3ds", ThreeDsMesh(moved, {{0, 1, 2}}, kTexCoords, {{1, 1, 1}, {5, 0, 0}}));
  ASSERT_TRUE(LoadFreeFormFromFile(second, path));
  EXPECT_EQ(second.MeshObjects()[0].Positions, moved);
  EXPECT_EQ(first.MeshObjects()[0].Positions, kPoints);

  Write("model.3ds", QByteArray(OneTriangleModel().size(), 'x'));
  EXPECT_FALSE(LoadFreeFormFromFile(second, path));
  EXPECT_TRUE(second.IsEmpty());
}
