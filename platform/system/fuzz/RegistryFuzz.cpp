#include "platform/system/Registry.h"

#include "platform/testing/FuzzSupport.h"

#include <QSettings>

#include <cstdlib>

// The settings store as a damaged or hand-edited file: every value of the programs' key is read
// as each type, and a binary value read at the sizes the programs ask for has that size.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
  static const QString store =
      QSettings(QSettings::IniFormat, QSettings::UserScope, "Vorlen", "WhirlaneRides").fileName();
  WriteFuzzFile(store, data, size);
  TRegistry registry;
  if (!registry.OpenKey("Software\\Vorlen\\WhirlaneRides", false))
    return 0;
  for (const QString &name : registry.GetValueNames()) {
    registry.ReadString(name);
    registry.ReadInteger(name);
    registry.ReadBinaryData(name);
    for (const qsizetype expected : {16, 112})
      if (const auto bytes = registry.ReadBinaryData(name, expected); bytes && bytes->size() != expected)
        std::abort();
  }
  return 0;
}
