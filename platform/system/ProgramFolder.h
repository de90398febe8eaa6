#pragma once

#include <QString>

// The program folder is the executable's own folder, never the working directory; every data
// path is built from it.
enum class TDataFolder { Html, Models, Textures, Videos, Questions, Library, Help };

// The folder with a trailing slash.
QString ProgramDir();
// Overrides the program folder (tests point it at a fixture folder); an empty string restores it.
void SetProgramDir(const QString &dir);
// A data folder beside the executable ("HTML/", "3DS/", ...), with a trailing slash.
QString DataDir(TDataFolder folder);
QString DataFolderName(TDataFolder folder);
