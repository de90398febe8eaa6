/*
 * Checks that viewer settings written to the store read back unchanged, that a missing key leaves
 * settings untouched, and that each malformed value falls back on its own while sound values
 * beside it still load. Each ViewerSettingsTest case starts and ends with the store cleared.
 * ReadBack writes Sample, lets a row spoil one value through TRegistry, then reads into a default
 * TViewerSettings, so a fallback shows up as a default. ViewerIniTest builds a program folder and
 * a shared folder in a temporary directory, points SetProgramDir at the program folder, and checks
 * the test-file path and projector flag that ReadViewerIni derives from Whrln.ini.
 */
#include "viewer/ViewerSettings.h"

#include "platform/system/ProgramFolder.h"
#include "platform/system/Registry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <functional>

namespace {

void ClearStore()
{
  // Clearing the whole IniFormat user store, not one key, removes whatever an earlier test or run
  // left behind.
  QSettings(QSettings::IniFormat, QSettings::UserScope, "Vorlen", "WhirlaneRides").clear();
}

TViewerSettings Sample()
{
  // Font size 12, TBTop false and both colours differ from the defaults that EachBadValueFallsBack
  // expects, so a value that was read can be told apart from one left at its default.
  TViewerSettings settings{.FontName = "Liberation Serif",
                           .FontSize = 12,
                           .HTMLColor = QColor(217, 234, 255),
                           .TBTop = false,
                           .GLColor = QColor(0, 61, 132),
                           .Large = true};
  // Speeds become 5, 6, 7 and so on, one more for each index.
  for (size_t t = 0; t < settings.Speeds.size(); ++t)
    settings.Speeds[t] = int(t) + 5;
  return settings;
}

// Lays out the speeds as consecutive four-byte little-endian integers from offset 0 and zero-fills
// the rest up to size, so size must leave four bytes for each speed. For example, {25, 500} in 112
// bytes puts 25 in bytes 0 to 3, 500 in bytes 4 to 7 and zeros after that.
QByteArray SpeedBytes(std::initializer_list<std::int32_t> speeds, qsizetype size)
{
  QByteArray bytes(size, '\0');
  int i = 0;
  for (std::int32_t speed : speeds)
    qToLittleEndian(speed, bytes.data() + 4 * i++);
  return bytes;
}

class ViewerSettingsTest : public ::testing::Test {
protected:
  void SetUp() override { ClearStore(); }
  void TearDown() override { ClearStore(); }

  // Writes the sample, then changes one value in the store.
  TViewerSettings ReadBack(const std::function<void(TRegistry &)> &Spoil)
  {
    // Sample is written first, so the key exists and every value is sound before Spoil changes
    // one.
    WriteViewerSettings(Sample());
    TRegistry registry;
    EXPECT_TRUE(registry.OpenKey(ViewerKey, false));
    Spoil(registry);
    registry.CloseKey();
    // A default-constructed target means any value ReadViewerSettings rejects stays at its
    // default.
    TViewerSettings settings;
    ReadViewerSettings(settings);
    return settings;
  }
};

TEST_F(ViewerSettingsTest, AllSevenValuesRoundTripWithWindowsColours)
{
  const TViewerSettings settings = ReadBack([](TRegistry &) {});
  const TViewerSettings sample = Sample();
  EXPECT_EQ(settings.FontName, sample.FontName);
  EXPECT_EQ(settings.FontSize, 12);
  EXPECT_EQ(settings.HTMLColor, sample.HTMLColor);
  EXPECT_FALSE(settings.TBTop);
  EXPECT_EQ(settings.GLColor, sample.GLColor);
  EXPECT_TRUE(settings.Large);
  EXPECT_EQ(settings.Speeds, sample.Speeds);

  TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(ViewerKey, false));
  // GLColor is stored with red in the lowest byte, so QColor(0, 61, 132) gives 0x00, 0x3D and 0x84
  // from low to high.
  EXPECT_EQ(registry.ReadInteger("GLColor"), 0x843D00);  // blue 132 in the third byte
  // The store holds 112 bytes, four for each speed; the short and long rows miss this size by one
  // byte.
  EXPECT_EQ(registry.ReadBinaryData("Speeds")->size(), 112);
  EXPECT_EQ(registry.ReadInteger("TBTop"), 0);
}

TEST_F(ViewerSettingsTest, WithoutTheKeyNothingChanges)
{
  TViewerSettings settings = Sample();
  // Nothing is written first, so the key is absent and every field must keep its sample value.
  ReadViewerSettings(settings);
  EXPECT_EQ(settings.FontName, Sample().FontName);
  EXPECT_EQ(settings.Speeds, Sample().Speeds);
  TRegistry registry;
  // Reading must not create the key.
  EXPECT_FALSE(registry.KeyExists(ViewerKey));
}

// Each unsound value leaves its field at what it was (here the defaults); the others are read.
TEST_F(ViewerSettingsTest, EachBadValueFallsBack)
{
  struct Row {
    const char *What;
    std::function<void(TRegistry &)> Spoil;
    std::function<bool(const TViewerSettings &)> FellBack;
  };
  const TSpeeds defaults{};
  auto speedsDefault = [&](const TViewerSettings &s) { return s.Speeds == defaults; };
  const Row rows[] = {
      {"short Speeds", [](TRegistry &r) { r.WriteBinaryData("Speeds", SpeedBytes({50}, 111)); }, speedsDefault},
      {"long Speeds", [](TRegistry &r) { r.WriteBinaryData("Speeds", SpeedBytes({50}, 113)); }, speedsDefault},
      {"a speed of 0",
       [](TRegistry &r) {
         r.WriteBinaryData("Speeds", SpeedBytes({25, 0, 30}, 112));
       },
       speedsDefault},
      {"a speed of 500",
       [](TRegistry &r) {
         r.WriteBinaryData("Speeds", SpeedBytes({25, 500}, 112));
       },
       speedsDefault},
      {"Speeds as a string", [](TRegistry &r) { r.WriteString("Speeds", "fast"); }, speedsDefault},
      {"GLColor as a string", [](TRegistry &r) { r.WriteString("GLColor", "blue"); },
       [](const TViewerSettings &s) { return s.GLColor == QColor(Qt::black); }},
      {"a system colour", [](TRegistry &r) { r.WriteInteger("HTMLColor", int(0x80000005)); },
       [](const TViewerSettings &s) { return s.HTMLColor == QColor(Qt::white); }},
      {"font size 0", [](TRegistry &r) { r.WriteInteger("FontSize", 0); },
       [](const TViewerSettings &s) { return s.FontSize == 14; }},
      {"an empty font name", [](TRegistry &r) { r.WriteString("Fontname", " "); },
       [](const TViewerSettings &s) { return s.FontName.isEmpty(); }},
      {"TBTop as a string", [](TRegistry &r) { r.WriteString("TBTop", "no"); },
       [](const TViewerSettings &s) { return s.TBTop; }},
  };
  // SetUp does not run between rows, but ReadBack rewrites the whole sample first, so one row's
  // spoiled value cannot carry over into the next row.
  for (const Row &row : rows) {
    SCOPED_TRACE(row.What);
    const TViewerSettings settings = ReadBack(row.Spoil);
    EXPECT_TRUE(row.FellBack(settings));
    EXPECT_TRUE(settings.Large);  // a sound value beside it is still read
  }
}

class ViewerIniTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The questions folder and shared/fair.qz exist on disk, and the expected paths below take the
    // case of those entries where they exist.
    ASSERT_TRUE(QDir().mkpath(Program + "/questions"));
    ASSERT_TRUE(QDir().mkpath(Shared));
    QFile shared(Shared + "/fair.qz");
    ASSERT_TRUE(shared.open(QIODevice::WriteOnly));
    // ReadViewerIni resolves relative names against this folder; TearDown sets it back to empty.
    SetProgramDir(Program);
  }
  void TearDown() override { SetProgramDir(QString()); }

  void WriteIni(const QByteArray &text)
  {
    // Truncate makes each row's text replace the previous row's text.
    QFile file(Program + "/Whrln.ini");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
  }

  // Declared before Program and Shared, which are initialised from its path in declaration order.
  QTemporaryDir Root;
  // A folder beside the program's, as a school's shared drive.
  QString Program = Root.path() + "/prog";
  QString Shared = Root.path() + "/shared";
};

TEST_F(ViewerIniTest, TestFileAndProjectorMode)
{
  const QString program = Program + "/";
  // Before any Whrln.ini is written, the defaults apply: questions/test.qz under the program
  // folder, with projector mode off.
  const TViewerIni none = ReadViewerIni();
  EXPECT_EQ(none.TestFileName, program + "questions/test.qz");
  EXPECT_FALSE(none.ProjectorMode);
  struct Row {
    const char *Ini;
    QString TestFile;
    bool Projector;
  };
  // The rows show section and key names matched in any case, backslashes taken as separators, an
  // empty filename giving the default, an absolute path kept, and . and .. segments collapsed.
  // Buttons values of 1 or 2 turn projector mode on, while 0 or yes leave it off.
  const Row rows[] = {
      {"[Test]\nFileName=Questions\\Mine.qz\n[projector]\nbuttons=1\n", program + "questions/Mine.qz", true},
      {"[test]\nfilename=/srv/tests/fair.qz\n[PROJECTOR]\nButtons=2\n", "/srv/tests/fair.qz", true},
      {"[test]\nfilename=\n[projector]\nbuttons=0\n", program + "questions/test.qz", false},
      {"[test]\nfilename=..\\Shared\\Fair.qz\n[projector]\nbuttons=yes\n", Shared + "/fair.qz", false},
      {"[test]\nfilename=../shared/../shared/./none.qz\n", Shared + "/none.qz", false},
  };
  for (const Row &row : rows) {
    SCOPED_TRACE(row.Ini);
    WriteIni(row.Ini);
    const TViewerIni ini = ReadViewerIni();
    EXPECT_EQ(ini.TestFileName, row.TestFile);
    EXPECT_EQ(ini.ProjectorMode, row.Projector);
  }
}

}  // namespace
