#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

// The fuzz input as the file name (absolute, or relative to the target's own home folder; its
// folders are made), replacing what the last input left there, with a modification time of its own so that
// readers that cache files by their time read it again. Returns the file's path.
QString WriteFuzzFile(const QString &name, const uint8_t *data, size_t size);
