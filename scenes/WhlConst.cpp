/*
 * Holds the program-wide data folders and looks up the log-on name.
 */
#include "scenes/WhlConst.h"

#include "platform/system/UserName.h"

QString ModelDir;
QString TextureDir;

QString GetLogonName()
{
  return LogonUserName();
}
