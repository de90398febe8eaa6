#include "platform/scene/ViewDetail.h"

#include <cmath>

namespace {

// The share of a level's own pixels a view may show a unit over for the level to come in.
constexpr float ComeIn = 0.5f;
// How far past that point a finer level comes back.
constexpr float Hysteresis = 1.2f;

float ComeInPixels(float fullPixels, int level)
{
  return fullPixels * DetailShare(level) * ComeIn;
}

}  // namespace

float ClosestViewPixels(float size)
{
  constexpr float pixels = 320;
  return pixels / size;
}

float DetailShare(int level)
{
  return std::ldexp(1.0f, -level);
}

int FollowDetail(float fullPixels, float viewPixels, int current)
{
  int level = current;
  while (level > 0 && !(viewPixels <= ComeInPixels(fullPixels, level) * Hysteresis))
    --level;
  while (level < CoarsestDetail && viewPixels <= ComeInPixels(fullPixels, level + 1))
    ++level;
  return level;
}

QString DetailFileName(const QString &fileName, int level)
{
  const qsizetype dot = fileName.lastIndexOf('.');
  const QString stem = dot < 0 ? fileName : fileName.left(dot);
  const QString suffix = dot < 0 ? QString() : fileName.mid(dot);
  return QString("%1~%2%3").arg(stem).arg(level).arg(suffix);
}
