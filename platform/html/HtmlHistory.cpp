/*
 * Keeps the pages newest first with the index on show, and trims to FMaxCount after each change
 * that can grow the list.
 */
#include "platform/html/HtmlHistory.h"

#include <algorithm>

void THtmlHistory::SetMaxCount(int count)
{
  FMaxCount = std::max(count, 0);
  Trim();
}

bool THtmlHistory::Visit(const QString &file)
{
  if (FMaxCount == 0 || (!FEntries.isEmpty() && Current() == file))
    return false;
  // The FIndex newer entries are dropped first: with A,B,C and index 1 on B, visiting D gives
  // D,B,C.
  FEntries.erase(FEntries.begin(), FEntries.begin() + FIndex);
  FEntries.prepend(file);
  FIndex = 0;
  Trim();
  return true;
}

bool THtmlHistory::SetIndex(int index)
{
  if (index < 0 || index >= Count() || index == FIndex)
    return false;
  FIndex = index;
  return true;
}

bool THtmlHistory::Clear()
{
  if (FEntries.isEmpty())
    return false;
  FEntries.clear();
  FIndex = 0;
  return true;
}

void THtmlHistory::Trim()
{
  if (Count() > FMaxCount)
    FEntries.erase(FEntries.begin() + FMaxCount, FEntries.end());
  FIndex = std::min(FIndex, std::max(Count() - 1, 0));
}
