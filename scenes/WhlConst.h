#pragma once

#include <QString>

// Program-wide folders and names. The viewer sets them when its form is created; scene builders
// read them.
extern QString ModelDir;    // program folder + "3DS/"
extern QString TextureDir;  // program folder + "Textures/"

// The user's log-on name; empty when the system has none.
QString GetLogonName();
