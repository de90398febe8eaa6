#include "platform/system/SafeSave.h"

#include "platform/system/BinaryReader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(SafeSave, WholeFileReadStopsAtTheNamedSize)
{
  QTemporaryDir dir;
  const QString path = dir.filePath("ten.bin");
  const QByteArray data("0123456789");
  WriteFileAtomically(path, data);
  EXPECT_EQ(ReadWholeFile(path, data.size()), data);
  EXPECT_THROW(ReadWholeFile(path, data.size() - 1), EReadError);
  EXPECT_THROW(ReadWholeFile(dir.filePath("missing.bin"), data.size()), EReadError);
}
