#pragma once

#include <QByteArray>
#include <QString>

// The file formats hold 8-bit strings in the Windows-1252 code page.
QString AnsiToUnicode(const QByteArray &bytes);
// A character that Windows-1252 cannot hold is written as "?".
QByteArray UnicodeToAnsi(const QString &text);
