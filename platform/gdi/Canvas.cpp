/*
 * Implements the canvas's window mapping, state stack and text measuring in the current font.
 */
#include "platform/gdi/Canvas.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

void TCanvas::SetWindowViewport(const TRect &window, const TRect &viewport)
{
  // A zero-size window axis keeps scale 1; window (0,0,100,50) onto viewport (10,20,210,120) gives
  // sx 2, sy 2, offset (10,20).
  const double sx = window.Width() == 0 ? 1.0 : double(viewport.Width()) / window.Width();
  const double sy = window.Height() == 0 ? 1.0 : double(viewport.Height()) / window.Height();
  SetTransform(QTransform(sx, 0, 0, sy, viewport.Left - window.Left * sx, viewport.Top - window.Top * sy));
}

void TCanvas::Save()
{
  FSaved.push_back(FState);
}

void TCanvas::Restore()
{
  if (FSaved.empty())
    return;
  // Copied before the pop; reapplied through the virtual SetTransform so a derived canvas updates
  // its device.
  const TCanvasState state = FSaved.back();
  FSaved.pop_back();
  FState = state;
  SetTransform(state.Transform);
}

TSize TCanvas::TextExtent(const QString &text) const
{
  return {Round(std::ceil(TextWidth(FState.Font, text))), Round(std::ceil(FontMetrics(FState.Font).Height))};
}

TRect TCanvas::CalcTextRect(const QString &text) const
{
  // CR LF is tried first so it counts as one break; a trailing break adds an empty line's height.
  const QStringList lines = text.split(QRegularExpression("\r\n|\n|\r"));
  double width = 0;
  for (const QString &line : lines)
    width = std::max(width, TextWidth(FState.Font, line));
  const double height = FontMetrics(FState.Font).Height * lines.size();
  return {0, 0, Round(std::ceil(width)), Round(std::ceil(height))};
}
