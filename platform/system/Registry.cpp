/*
 * Maps registry-shaped key paths onto per-user QSettings ini stores. OpenKey splits the path into
 * organisation, application and group and keeps one open store. The value calls then read and
 * write names under that group, each value carrying a one-letter type tag. Nothing is read or
 * written while no key is open. CloseKey syncs the store and drops it, and each OpenKey closes the
 * previous key first.
 */
#include "platform/system/Registry.h"

#include <QSettings>

#include <cctype>

// Values are stored as "<tag>:<text>", the tag naming the type: s string, i integer, b binary in
// hex. The store itself is a QSettings ini file, so the file stays readable and the type survives.
namespace {

constexpr char StringTag = 's';
constexpr char IntegerTag = 'i';
constexpr char BinaryTag = 'b';

struct TKeyPath {
  QString Organisation;
  QString Application;
  QString Group;
};

// "Software\Org\App\Sub\Sub2" -> Org, App, "Sub/Sub2".
std::optional<TKeyPath> SplitKey(const QString &key)
{
  // Backslashes and slashes both separate, and empty parts from doubled separators are dropped.
  // "Software" is removed, in any letter case, only as the first part. For example,
  // "Software\Org\App\A\B" gives Org, App and "A/B", while "Software\Org" alone leaves one part
  // and names no store.
  QStringList parts = QString(key).replace('\\', '/').split('/', Qt::SkipEmptyParts);
  if (!parts.isEmpty() && parts.first().compare("Software", Qt::CaseInsensitive) == 0)
    parts.removeFirst();
  if (parts.size() < 2)
    return std::nullopt;
  TKeyPath path{parts[0], parts[1], {}};
  path.Group = parts.mid(2).join('/');
  return path;
}

std::unique_ptr<QSettings> OpenStore(const TKeyPath &path)
{
  return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, path.Organisation, path.Application);
}

QString FullName(const QString &group, const QString &name)
{
  return group.isEmpty() ? name : group + '/' + name;
}

}  // namespace

TRegistry::TRegistry() = default;
TRegistry::~TRegistry() = default;

bool TRegistry::OpenKey(const QString &key, bool canCreate)
{
  CloseKey();
  // KeyExists checks through a store of its own; with canCreate nothing is checked.
  if (!canCreate && !KeyExists(key))
    return false;
  const auto path = SplitKey(key);
  if (!path)
    return false;
  FSettings = OpenStore(*path);
  FGroup = path->Group;
  return true;
}

void TRegistry::CloseKey()
{
  // Writes pending changes before the store is dropped.
  if (FSettings)
    FSettings->sync();
  FSettings.reset();
  FGroup.clear();
}

bool TRegistry::KeyExists(const QString &key) const
{
  const auto path = SplitKey(key);
  if (!path)
    return false;
  const auto store = OpenStore(*path);
  // A key with no subkey exists when its store holds any value. With a group, it exists when the
  // group holds a value at any depth, since allKeys includes deeper groups.
  if (path->Group.isEmpty())
    return !store->allKeys().isEmpty();
  store->beginGroup(path->Group);
  return !store->allKeys().isEmpty();
}

bool TRegistry::ValueExists(const QString &name) const
{
  // False when no key is open; DeleteValue relies on this before it uses FSettings.
  return FSettings && FSettings->contains(FullName(FGroup, name));
}

bool TRegistry::DeleteValue(const QString &name)
{
  if (!ValueExists(name))
    return false;
  FSettings->remove(FullName(FGroup, name));
  return true;
}

QStringList TRegistry::GetValueNames() const
{
  if (!FSettings)
    return {};
  FSettings->beginGroup(FGroup);
  // Only the group's direct values are listed, not those of deeper subkeys.
  QStringList names = FSettings->childKeys();
  FSettings->endGroup();
  return names;
}

std::optional<QString> TRegistry::ReadTagged(const QString &name, char tag) const
{
  if (!FSettings)
    return std::nullopt;
  const QVariant value = FSettings->value(FullName(FGroup, name));
  // Any variant that is not a string counts as absent.
  if (value.typeId() != QMetaType::QString)
    return std::nullopt;
  const QString text = value.toString();
  // "i:42" asked for with tag 'i' gives "42". The same text asked for as a string, or a bare "i",
  // gives nothing.
  if (text.size() < 2 || text[0] != QChar(tag) || text[1] != ':')
    return std::nullopt;
  return text.mid(2);
}

void TRegistry::WriteTagged(const QString &name, char tag, const QString &text)
{
  if (FSettings)
    FSettings->setValue(FullName(FGroup, name), QString(QChar(tag)) + ':' + text);
}

std::optional<QString> TRegistry::ReadString(const QString &name) const
{
  return ReadTagged(name, StringTag);
}

std::optional<int> TRegistry::ReadInteger(const QString &name) const
{
  const auto text = ReadTagged(name, IntegerTag);
  if (!text)
    return std::nullopt;
  bool ok = false;
  const int value = text->toInt(&ok);
  // "i:12x" gives nothing rather than 0.
  return ok ? std::optional<int>(value) : std::nullopt;
}

std::optional<QByteArray> TRegistry::ReadBinaryData(const QString &name, qsizetype expectedSize) const
{
  const auto text = ReadTagged(name, BinaryTag);
  // Odd-length text cannot be whole bytes. Each character is checked as hex before fromHex is
  // called, so a stray character refuses the value rather than being skipped. For example,
  // "b:0aff" gives two bytes, and gives nothing when four are expected.
  if (!text || text->size() % 2 != 0)
    return std::nullopt;
  const QByteArray hex = text->toLatin1();
  for (char c : hex)
    if (!std::isxdigit(static_cast<unsigned char>(c)))
      return std::nullopt;
  QByteArray bytes = QByteArray::fromHex(hex);
  if (expectedSize >= 0 && bytes.size() != expectedSize)
    return std::nullopt;
  return bytes;
}

void TRegistry::WriteString(const QString &name, const QString &value)
{
  WriteTagged(name, StringTag, value);
}

void TRegistry::WriteInteger(const QString &name, int value)
{
  WriteTagged(name, IntegerTag, QString::number(value));
}

void TRegistry::WriteBinaryData(const QString &name, const QByteArray &value)
{
  WriteTagged(name, BinaryTag, QString::fromLatin1(value.toHex()));
}
