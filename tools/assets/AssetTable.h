#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Every model and picture the scenes load, by file name: the models for the folder "3DS", each
// followed by its cuts for the detail levels (ViewDetail.h), the pictures (PNG) for the folder
// "Textures".
QStringList ModelFileNames();
QStringList PictureFileNames();

// The file's bytes; raises std::invalid_argument for a name that is not one of the above.
QByteArray AssetFileBytes(const QString &fileName);
