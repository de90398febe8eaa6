#pragma once

#include <QString>

// Program-wide folders and names. The viewer sets them when its form is created; scene builders
// and printing read them.
extern QString ModelDir;       // program folder + "3DS/"
extern QString TextureDir;     // program folder + "Textures/"
extern QString PrintUserName;  // the name printed on printouts

// The user's log-on name; empty when the system has none.
QString GetLogonName();
