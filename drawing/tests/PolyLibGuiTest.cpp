/*
 * Tests the shape library loader by writing byte images of library files into a temporary folder
 * and loading them back through a subclass that collects error messages instead of showing them.
 * LibraryBytes lays out the format: magic, length-prefixed category text, entry count, then for
 * each entry a category index, a length-prefixed name and a shape record. The tests compare the
 * resulting categories, entry names and list box contents. Damaged files are made by truncating
 * the good image or patching it at known offsets. Each damaged file is loaded over a library that
 * already holds an "Old" entry, to show what a failed load keeps or clears.
 */
#include "drawing/PolyLib.h"

#include "drawing/DrawingGlobals.h"
#include "drawing/ShapeRecord.h"
#include "drawing/tests/support/ShapeFixtures.h"
#include "platform/system/BinaryReader.h"
#include "platform/system/SafeSave.h"

#include <QListWidget>
#include <QTemporaryDir>

#include <QDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// One entry as LibraryBytes writes it; Category is a zero-based index into the category lines, as
// the FillList checks below show.
struct TEntryFields {
  int32_t Category;
  QByteArray Name;
  std::shared_ptr<TPolygon> Shape;
};

// A library file laid out as tabled: magic, category text, entries.
QByteArray LibraryBytes(const QByteArray &categories, const std::vector<TEntryFields> &entries,
                        int32_t magic = TPolyLib::kMagic)
{
  // Every count and length is a 32-bit value, stored low byte first, as the check on the second
  // name's length further down confirms.
  TBinaryWriter w;
  w.WriteInt32(magic);
  w.WriteInt32(int32_t(categories.size()));
  w.WriteBytes(categories);
  w.WriteInt32(int32_t(entries.size()));
  for (const TEntryFields &entry : entries) {
    w.WriteInt32(entry.Category);
    w.WriteInt32(int32_t(entry.Name.size()));
    w.WriteBytes(entry.Name);
    SaveShapeToStream(*entry.Shape, w);
  }
  return w.Data();
}

// A group of an ellipse, a rectangle and a text inside a 20 by 15 mm box, used to see which child
// boxes the loader fills in.
std::shared_ptr<TPolygon> Group()
{
  auto group = std::make_shared<TPolygon>();
  group->Kind = skGroup;
  group->Children.push_back(MakeShape(skEllipse, {0, 0, 10, 10}, 1));
  group->Children.push_back(MakeShape(skRectangle, {10, 0, 20, 10}, 1));
  auto text = MakeShape(skText, {0, 10, 20, 15}, 1);
  text->Text = "Label";
  group->Children.push_back(std::move(text));
  // Clearing the children's pixel boxes means any box they have after loading must come from the
  // loader.
  for (const auto &child : group->Children)
    child->Bounds = {};
  group->MMBounds = {0, 0, 20, 15};
  return group;
}

std::shared_ptr<TPolygon> Sine()
{
  return MakeShape(skOpenChain, {0, 0, 30, 10});
}

// A library whose error boxes are counted instead of shown.
class TTestLib : public TPolyLib {
public:
  // The base class takes an error callback; here each message is appended to Errors so a test can
  // count and read them.
  TTestLib() : TPolyLib([this](const QString &message) { Errors.append(message); }) {}
  QStringList Errors;
  QString Load(const QByteArray &bytes)
  {
    // Each load writes a new numbered file (lib0.sdl, lib1.sdl, ...) in this object's own
    // temporary folder, so no load reuses a path.
    const QString path = FDir.filePath(QString("lib%1.sdl").arg(FFiles++));
    WriteFileAtomically(path, bytes);
    // Errors is cleared first so the result belongs to this load only; value(0) gives an empty
    // string when nothing was reported.
    Errors.clear();
    LoadFromFile(path);
    EXPECT_LE(Errors.size(), 1) << "one error box at most";
    return Errors.value(0);
  }
  QStringList Names() const
  {
    QStringList names;
    for (const auto &entry : Shapes)
      names.append(entry->Name);
    return names;
  }

private:
  QTemporaryDir FDir;
  int FFiles = 0;
};

// Two CR LF lines totalling 14 bytes (6 + 8), a length the offsets in the damaged-file test depend
// on.
const QByteArray kTwoCategories = "Tabs\r\nArrows\r\n";

QByteArray TwoEntries()
{
  // The second name holds byte 0xE9, which the loader must turn into the single character é, as
  // the next test checks.
  return LibraryBytes(kTwoCategories, {{1, "Wave", Sine()}, {0, "Caf\xe9 sign", Group()}});
}

TEST(PolyLib, LoadsCategoriesAndEntriesAndFillsTheList)
{
  TTestLib library;
  QListWidget list;
  library.ListBox = &list;
  EXPECT_EQ(library.Load(TwoEntries()), "");
  EXPECT_EQ(library.Categories, QStringList({"Tabs", "Arrows"}));
  EXPECT_EQ(library.Names(), QStringList({"Wave", "Caf\u00e9 sign"}));
  EXPECT_EQ(library.Shapes[0]->Shape->Kind, skFilledOpenChain) << "an open chain is read as a filled one";

  // FillList(n) shows only the entries whose category index is n; no entry has index 2, so that
  // list ends empty.
  library.FillList(0);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), "Caf\u00e9 sign");
  EXPECT_EQ(LibShapeOf(list.item(0)), library.Shapes[1].get());
  library.FillList(1);
  ASSERT_EQ(list.count(), 1);
  EXPECT_EQ(list.item(0)->text(), "Wave");
  library.FillList(2);
  EXPECT_EQ(list.count(), 0);

  // At the base scale: the group's ellipse and text get boxes, its other children do not yet.
  const TPolygon &group = *library.Shapes[1]->Shape;
  // The 20 by 15 mm group comes out as 80 by 60 pixels, a base scale of 4 pixels per millimetre;
  // the 10 mm ellipse likewise becomes (0, 0, 40, 40).
  EXPECT_EQ(group.Bounds, (TRect{0, 0, 80, 60}));
  EXPECT_EQ(group.Children[0]->Bounds, (TRect{0, 0, 40, 40}));
  EXPECT_EQ(group.Children[1]->Bounds, TRect{});
  EXPECT_EQ(group.Children[2]->Bounds, (TRect{0, 40, 80, 60}));
}

TEST(PolyLib, CategoryTextForms)
{
  // CR LF and a lone LF both split lines, and a trailing break adds no name, but an empty line
  // between two others yields an empty name.
  const struct {
    QByteArray Text;
    QStringList Names;
  } rows[] = {
      {"", {}},
      {"One", {"One"}},
      {"One\r\nTwo", {"One", "Two"}},
      {"One\nTwo\n", {"One", "Two"}},
      {"One\r\n\r\nThree\r\n", {"One", "", "Three"}},
  };
  for (const auto &row : rows) {
    TTestLib library;
    EXPECT_EQ(library.Load(LibraryBytes(row.Text, {})), "");
    EXPECT_EQ(library.Categories, row.Names) << row.Text.toStdString();
    EXPECT_TRUE(library.Shapes.empty());
  }
  // An empty library is 12 bytes: the magic, a zero text length and a zero entry count, 4 bytes
  // each.
  EXPECT_EQ(LibraryBytes("", {}).size(), 12);
}

TEST(PolyLib, ASecondLibraryReplacesTheFirst)
{
  TTestLib library;
  library.Load(TwoEntries());
  // The second load's categories and names replace the first load's instead of being appended.
  EXPECT_EQ(library.Load(LibraryBytes("Figures\r\n", {{0, "Person", Group()}})), "");
  EXPECT_EQ(library.Categories, QStringList({"Figures"}));
  EXPECT_EQ(library.Names(), QStringList({"Person"}));
}

// Overwrites the 4 bytes at offset with value, low byte first, matching how the file stores a
// 32-bit field.
QByteArray Patched(QByteArray bytes, qsizetype offset, int32_t value)
{
  for (int i = 0; i < 4; ++i)
    bytes[offset + i] = char(uint32_t(value) >> (8 * i));
  return bytes;
}

// Wraps a line in depth - 1 groups, each holding an Assign copy of the level below, so the line
// counts as level one: NestedGroup(3) is group, group, line.
std::shared_ptr<TPolygon> NestedGroup(int depth)
{
  std::shared_ptr<TPolygon> shape = MakeShape(skLine, {0, 0, 10, 0});
  for (int level = 1; level < depth; ++level) {
    auto group = std::make_shared<TPolygon>();
    group->Kind = skGroup;
    auto child = std::make_unique<TPolygon>();
    child->Assign(*shape);
    group->Children.push_back(std::move(child));
    shape = group;
  }
  return shape;
}

TEST(PolyLib, DamagedLibrariesShowOneErrorAndKeepWhatWasRead)
{
  // Offsets: the category text from 8 (14 bytes), M at 22, the first entry from 26 with its name
  // length at 30 and its shape record from 38 (a sine of 10 points: 191 bytes), the second entry
  // from 229.
  const QByteArray good = TwoEntries();
  const qsizetype record = 38, second = record + 191;
  QByteArray faceWithoutEnd = good;
  // Fills 32 bytes of the first shape record, starting 46 bytes in, with letters and no zero byte.
  faceWithoutEnd.replace(record + 46, 32, QByteArray(32, 'A'));
  const float nan = std::numeric_limits<float>::quiet_NaN();
  int32_t nanBits;
  // The NaN's bit pattern is copied into an int so that Patched can write it where a float
  // coordinate is stored.
  std::memcpy(&nanBits, &nan, 4);
  const QStringList tabs = {"Tabs", "Arrows"};
  const QStringList none, old = {"Old"};
  // Entries and Categories give what survives a failed load over "Old". Wrong magic or an empty
  // file keeps both old lists, and any later failure clears the entries. Categories keep the old
  // list if the failure comes before the category text has been read, and the new list once it
  // has. Entries read before the failure stay, as "Wave" does.
  const struct {
    const char *Name;
    QByteArray Data;
    QString Error;
    QStringList Entries;
    QStringList Categories;
  } cases[] = {
      {"wrong magic", Patched(good, 0, 836877), "Invalid library file", old, old},
      {"empty file", {}, kStreamReadError, old, old},
      {"inside the category text", good.left(20), kStreamReadError, none, old},
      {"huge category text", Patched(good, 4, 0x7FFFFFFF), kStreamReadError, none, old},
      {"negative entry count", Patched(good, 22, -1), kStreamReadError, none, tabs},
      {"huge entry count", Patched(good, 22, 1000000), kStreamReadError, none, tabs},
      {"inside the first name", good.left(36), kStreamReadError, none, tabs},
      {"inside the second entry", good.left(good.size() - 3), kStreamReadError, {"Wave"}, tabs},
      {"negative name length", Patched(good, 30, -4), kStreamReadError, none, tabs},
      {"NaN point", Patched(good, record + 90, nanBits), kStreamReadError, none, tabs},
      {"face name without terminator", faceWithoutEnd, kStreamReadError, none, tabs},
      {"nested 9 deep", LibraryBytes(kTwoCategories, {{0, "Deep", NestedGroup(kMaxShapeNesting + 1)}}),
       kStreamReadError, none, tabs},
  };
  // Confirms the offset arithmetic: 4 bytes into the second entry lies its name length, 9, the
  // byte length of "Caf\xe9 sign".
  ASSERT_EQ(good.mid(second + 4, 4), QByteArray("\x09\0\0\0", 4)) << "the second name's length";
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    TTestLib library;
    library.Load(LibraryBytes("Old\r\n", {{0, "Old", Sine()}}));
    EXPECT_EQ(library.Load(c.Data), c.Error);
    EXPECT_EQ(library.Names(), c.Entries);
    EXPECT_EQ(library.Categories, c.Categories);
  }
  TTestLib library;
  // Together with the "nested 9 deep" case, this pins the limit at exactly kMaxShapeNesting
  // levels.
  EXPECT_EQ(library.Load(LibraryBytes(kTwoCategories, {{0, "Deep", NestedGroup(kMaxShapeNesting)}})), "")
      << "8 levels are allowed";
}

TEST(PolyLib, AFileThatCannotBeReadSaysSoWithItsNameAndTheReason)
{
  QTemporaryDir dir;
  // A folder named like a library file: the path exists but cannot be opened as a file.
  const QString folder = dir.filePath("WhlLib.sdl");
  QDir().mkpath(folder);
  const struct {
    QString File, Reason;
  } rows[] = {
      {"/nonexistent/WhlLib.sdl", "No such file or directory"}, {folder, ""},  // the system's words for a folder
  };
  for (const auto &row : rows) {
    TTestLib library;
    library.LoadFromFile(row.File);
    ASSERT_EQ(library.Errors.size(), 1);
    // The message is "Can't load library", a CR, then the open error with the path in quotes and a
    // reason; the reason is matched exactly only for the missing path.
    const QString opening = "Can't load library\rCannot open file \"" + row.File + "\". ";
    EXPECT_TRUE(library.Errors[0].startsWith(opening)) << library.Errors[0].toStdString();
    EXPECT_GT(library.Errors[0].size(), opening.size()) << "with a reason";
    if (!row.Reason.isEmpty()) {
      EXPECT_EQ(library.Errors[0], opening + row.Reason);
    }
  }
}

}  // namespace
