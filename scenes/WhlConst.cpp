#include "scenes/WhlConst.h"

#include "platform/system/UserName.h"

QString ModelDir;
QString TextureDir;
QString PrintUserName;

QString GetLogonName()
{
  return LogonUserName();
}
