#include "editor/QEditMain.h"

#include "platform/system/IniFile.h"
#include "platform/system/ProgramFolder.h"

namespace {
const char *const DefaultCaption = "Vorlen Question Editor";
}

TEditFrm::TEditFrm(QWidget *parent) : QMainWindow(parent)
{
  setWindowTitle(BaseCaption());
  resize(900, 640);
}

QString TEditFrm::BaseCaption()
{
  return TIniFile(ProgramDir() + " tinkw.ini").ReadString("qedit", "caption", DefaultCaption);
}
