/*
 * Takes the effective user's name from the password database, falling back to USER when that name
 * is missing or empty.
 */
#include "platform/system/UserName.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

QString LogonUserName()
{
  if (const passwd *entry = getpwuid(geteuid()); entry && entry->pw_name && *entry->pw_name)
    return QString::fromLocal8Bit(entry->pw_name);
  return QString::fromLocal8Bit(std::getenv("USER"));
}
