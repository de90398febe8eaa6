#pragma once

#include <QString>

// Paths that come from pages, index files and question files are written the Windows way and
// spell the same folder in several letter cases ("Images", "images"). These routines turn
// them into paths on this file system that never leave the folder they are resolved in.

// The last component of a name, with backslashes taken as separators, a drive letter and
// surrounding blanks removed; empty when nothing usable is left ("..", "C:").
QString SafeFileName(const QString &name);

// A relative path below folder: backslashes become slashes, leading slashes, drive letters,
// empty and "." components are dropped, and each component is matched against what exists
// without regard to letter case. A component ".." makes the whole path unusable: the result is
// empty. Components that do not exist are kept as written, so the result names where the file
// would be.
QString ResolveDataPath(const QString &folder, const QString &relative);

// SafeFileName, then ResolveDataPath: a bare file name inside folder.
QString ResolveDataFile(const QString &folder, const QString &name);
