/*
 * Loads and stores the viewer's settings under one registry key, and reads the ini file in the
 * program folder. ReadViewerSettings opens the key without creating it and copies a value only
 * after checking it, so a missing or bad value leaves the caller's default. WriteViewerSettings
 * stores every field. Colours go through ColorToWin and WinToColor as integers, and the speeds go
 * as one binary value of little-endian 32-bit integers.
 */
#include "viewer/ViewerSettings.h"

#include "platform/system/DataPaths.h"
#include "platform/system/IniFile.h"
#include "platform/system/ProgramFolder.h"
#include "platform/system/Registry.h"

#include <QDir>
#include <QtEndian>

const char *const ViewerKey = "Software\\Vorlen\\WhirlaneRides";

namespace {

constexpr qsizetype SpeedsBytes = sizeof(TSpeeds);
constexpr int MaxFontSize = 200;

std::optional<QColor> ReadColor(const TRegistry &Registry, const QString &Name)
{
  const std::optional<int> value = Registry.ReadInteger(Name);
  if (!value || *value < 0 || *value > 0xFFFFFF)
    return std::nullopt;
  return WinToColor(*value);
}

std::optional<TSpeeds> ReadSpeeds(const TRegistry &Registry)
{
  const std::optional<QByteArray> bytes = Registry.ReadBinaryData("Speeds", SpeedsBytes);
  if (!bytes)
    return std::nullopt;
  TSpeeds speeds;
  for (size_t i = 0; i < speeds.size(); ++i) {
    // Entry i sits at byte offset 4*i, low byte first, so entry 3 comes from bytes 12 to 15
    // whatever the host's byte order.
    speeds[i] = qFromLittleEndian<std::int32_t>(bytes->constData() + i * sizeof(std::int32_t));
    // One speed out of range rejects the whole array, so every speed keeps its former value.
    if (speeds[i] < MinSpeed || speeds[i] > MaxSpeed)
      return std::nullopt;
  }
  return speeds;
}

QByteArray SpeedBytes(const TSpeeds &Speeds)
{
  QByteArray bytes(SpeedsBytes, '\0');
  for (size_t i = 0; i < Speeds.size(); ++i)
    qToLittleEndian<std::int32_t>(Speeds[i], bytes.data() + i * sizeof(std::int32_t));
  return bytes;
}

// Copies only a present value; an empty optional leaves the field as the caller set it.
template <class T> void Take(T &Field, const std::optional<T> &Value)
{
  if (Value)
    Field = *Value;
}

QString TestFileOf(const TIniFile &Ini)
{
  const QString name = Ini.ReadString("test", "filename", QString());
  const QString defaultFile = DataDir(TDataFolder::Questions) + "test.qz";
  if (name.isEmpty())
    return defaultFile;
  // The ini file is the teacher's: its name may lead out of the program folder.
  const QString written = QDir::isAbsolutePath(name) ? name : ProgramDir() + '/' + QString(name).replace('\\', '/');
  // A relative name has its backslashes turned to slashes, and cleanPath collapses its ".." steps,
  // so "..\q\t.qz" becomes the program folder's parent followed by "/q/t.qz".
  return ResolveDataPath("/", QDir::cleanPath(written));
}

}  // namespace

int ColorToWin(const QColor &Color)
{
  // For red 0x12, green 0x34 and blue 0x56 this gives 0x563412.
  return Color.red() | Color.green() << 8 | Color.blue() << 16;
}

QColor WinToColor(int Value)
{
  // Bits above the third byte are dropped, so this undoes ColorToWin for any 24-bit value.
  return QColor(Value & 0xFF, Value >> 8 & 0xFF, Value >> 16 & 0xFF);
}

void ReadViewerSettings(TViewerSettings &Settings)
{
  TRegistry registry;
  if (!registry.OpenKey(ViewerKey, false))
    return;
  const std::optional<QString> name = registry.ReadString("Fontname");
  if (name && !name->trimmed().isEmpty())
    Settings.FontName = *name;
  const std::optional<int> size = registry.ReadInteger("FontSize");
  if (size && *size >= 1 && *size <= MaxFontSize)
    Settings.FontSize = *size;
  Take(Settings.HTMLColor, ReadColor(registry, "HTMLColor"));
  // Any nonzero integer reads as true, matching the 0 or 1 that WriteViewerSettings stores for a
  // bool.
  if (const std::optional<int> top = registry.ReadInteger("TBTop"))
    Settings.TBTop = *top != 0;
  Take(Settings.GLColor, ReadColor(registry, "GLColor"));
  if (const std::optional<int> large = registry.ReadInteger("Large"))
    Settings.Large = *large != 0;
  Take(Settings.Speeds, ReadSpeeds(registry));
}

void WriteViewerSettings(const TViewerSettings &Settings)
{
  TRegistry registry;
  if (!registry.OpenKey(ViewerKey, true))
    return;
  registry.WriteString("Fontname", Settings.FontName);
  registry.WriteInteger("FontSize", Settings.FontSize);
  registry.WriteInteger("HTMLColor", ColorToWin(Settings.HTMLColor));
  registry.WriteInteger("TBTop", Settings.TBTop);
  registry.WriteInteger("GLColor", ColorToWin(Settings.GLColor));
  registry.WriteInteger("Large", Settings.Large);
  registry.WriteBinaryData("Speeds", SpeedBytes(Settings.Speeds));
}

TViewerIni ReadViewerIni()
{
  const TIniFile ini(ResolveDataPath(ProgramDir(), "Whrln.ini"));
  // A missing or non-positive "buttons" entry leaves projector mode off.
  return {.TestFileName = TestFileOf(ini), .ProjectorMode = ini.ReadInteger("projector", "buttons", 0) > 0};
}
