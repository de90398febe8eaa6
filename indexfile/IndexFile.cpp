/*
 * Reads and writes the topic index as a sequence of fields through TBinaryReader and
 * TBinaryWriter. The reader and the writer visit the fields in the same order: the bold byte only
 * for versions above IndexVersionPlain, and the title and style sheet only for IndexVersionTitled.
 * Because of this, bytes written by IndexFileBytes read back to the same index.
 */
#include "indexfile/IndexFile.h"

#include "platform/system/BinaryReader.h"

namespace {

TIndexLink ReadLink(TBinaryReader &Stream)
{
  TIndexLink link;
  link.Caption = Stream.ReadString();
  link.Link = Stream.ReadString();
  link.Picture = Stream.ReadString();
  return link;
}

void ReadHeading(TBinaryReader &Stream, TIndexHeading &Heading)
{
  Heading.Reserved = Stream.ReadInt32();
  Heading.Caption = Stream.ReadString();
  Heading.ClosedPicture = Stream.ReadString();
  Heading.OpenPicture = Stream.ReadString();
  const int32_t count = Stream.ReadInt32();
  // Throwing here leaves the heading with its caption and no links, which ReadIndexFile then
  // keeps.
  if (count < 0)
    throw EReadError("negative link count");
  // Each link takes at least its three lengths, so a count beyond the data ends the loop at the
  // data's end instead of allocating for it.
  for (int32_t i = 0; i < count; ++i)
    Heading.Links.push_back(ReadLink(Stream));
}

void WriteHeading(TBinaryWriter &Out, const TIndexHeading &Heading)
{
  Out.WriteInt32(Heading.Reserved);
  Out.WriteString(Heading.Caption);
  Out.WriteString(Heading.ClosedPicture);
  Out.WriteString(Heading.OpenPicture);
  Out.WriteInt32(static_cast<int32_t>(Heading.Links.size()));
  for (const TIndexLink &link : Heading.Links) {
    Out.WriteString(link.Caption);
    Out.WriteString(link.Link);
    Out.WriteString(link.Picture);
  }
}

}  // namespace

void ReadIndexFile(TBinaryReader &Stream, TIndexFile &Index)
{
  // Old headings are cleared first, so a failed or cut-short read never mixes with an earlier
  // index.
  Index.Headings.clear();
  Index.Version = Stream.ReadInt32();
  // The version just read stays in Index even when it is rejected here.
  if (Index.Version < IndexVersionPlain || Index.Version > IndexVersionTitled)
    return;
  if (Index.Version > IndexVersionPlain)
    Index.Bold = Stream.ReadBool();
  const int32_t count = Stream.ReadInt32();
  if (count < 0)
    return;
  for (int32_t i = 0; i < count; ++i) {
    TIndexHeading heading;
    try {
      ReadHeading(Stream, heading);
    } catch (const EReadError &) {
      // A heading is kept only if its caption is not empty, so a heading with an empty caption is
      // dropped even when more of it was read.
      if (!heading.Caption.isEmpty())
        Index.Headings.push_back(std::move(heading));
      throw;
    }
    Index.Headings.push_back(std::move(heading));
  }
  if (Index.Version == IndexVersionTitled) {
    Index.Title = Stream.ReadString();
    Index.StyleSheet = Stream.ReadString();
  }
}

QByteArray IndexFileBytes(const TIndexFile &Index)
{
  TBinaryWriter out;
  out.WriteInt32(Index.Version);
  if (Index.Version > IndexVersionPlain)
    out.WriteBool(Index.Bold);
  // The heading count is written as an int32, as the links' count is inside WriteHeading.
  out.WriteInt32(static_cast<int32_t>(Index.Headings.size()));
  for (const TIndexHeading &heading : Index.Headings)
    WriteHeading(out, heading);
  if (Index.Version == IndexVersionTitled) {
    out.WriteString(Index.Title);
    out.WriteString(Index.StyleSheet);
  }
  return out.Data();
}
