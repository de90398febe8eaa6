#include "editor/QEditMain.h"

#include "platform/system/ProgramFolder.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(QEditMainGuiTest, BaseCaptionComesFromTheCaptionFileWhenPresent)
{
  QTemporaryDir dir;
  SetProgramDir(dir.path());
  EXPECT_EQ(TEditFrm::BaseCaption(), "Vorlen Question Editor");

  QFile ini(dir.path() + "/ tinkw.ini");
  ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
  ini.write("[qedit]\r\ncaption=School Questions\r\n");
  ini.close();
  TEditFrm form;
  EXPECT_EQ(form.windowTitle(), "School Questions");
  SetProgramDir({});
}

}  // namespace
