#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

class TBinaryReader;

// The topic index file: its version, the bold-all byte (from the second version on), the
// headings with their links, and the title and style sheet (third version only). Integers are
// little-endian int32, strings an int32 byte count and that many Windows-1252 bytes.
constexpr int32_t IndexVersionPlain = 105120;
constexpr int32_t IndexVersionBold = 105121;
constexpr int32_t IndexVersionTitled = 105122;

struct TIndexLink {
  QString Caption{};
  QString Link{};
  QString Picture{};  // empty for none
};

struct TIndexHeading {
  int32_t Reserved = 0;  // kept from the file; nothing uses it
  QString Caption{};
  QString ClosedPicture{};
  QString OpenPicture{};
  std::vector<TIndexLink> Links{};
};

struct TIndexFile {
  int32_t Version = IndexVersionTitled;
  bool Bold = false;
  std::vector<TIndexHeading> Headings{};
  QString Title = "Index";
  QString StyleSheet{};  // empty for the plain page
};

// Reads an index into Index, field by field, leaving the fields the file does not hold as they
// were. An unknown version or a negative heading count ends the reading with no headings. On
// damage, raises EReadError with what came before it in Index: the whole headings, and a heading
// read as far as its caption with its whole links.
void ReadIndexFile(TBinaryReader &Stream, TIndexFile &Index);

// The file of Index in Index.Version's layout.
QByteArray IndexFileBytes(const TIndexFile &Index);
