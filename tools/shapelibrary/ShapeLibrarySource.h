#pragma once

#include "drawing/PolyLib.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <stdexcept>
#include <vector>

// A mistake in a shape library source; what() names the line.
class ELibrarySourceError : public std::runtime_error {
public:
  ELibrarySourceError(int line, const QString &message);
};

struct TLibrarySource {
  QStringList Categories;
  std::vector<std::unique_ptr<TLibShape>> Shapes;
};

// The categories and shapes of a source text (UTF-8, every text representable in Windows-1252).
// "#" lines are comments and blank lines are ignored. "category: name" starts a category,
// "shape: name" an entry of the latest category, and each line after it adds one element,
// millimetres as x,y and then attributes as key=value:
//   polygon P P P ...       closed outline        polyline P P ...        open outline
//   line P P                a line                 rect P P                rectangle by two corners
//   ellipse P P             ellipse in the box     curve P P P P ...       open curve chain, 3n + 1 points
//   closedcurve P P P P ... closed curve chain, first and last points equal
//   regular P R N           regular N-gon of radius R about P, a corner straight up
//   text P "words"          text whose top-left corner is P; "\n" breaks a line
// Attributes: pen=colour, width=pixels, style=solid|dash|dot|dashdot|dashdotdot|clear,
// fill=colour|none, hatch=horizontal|vertical|fdiagonal|bdiagonal|cross|diagcross (with fill's
// colour), end=arrow|dot|arrow3q|arrowhalf, size=points and bold (texts, whose colour is the
// pen's). Colours are #RRGGBB or black, white, red, green, blue, yellow, grey, silver, maroon,
// navy, olive, purple, teal, lime, aqua, fuchsia. An entry of one element is that shape; of
// several, a group of them. Each shape is moved so that its top-left corner is at (0, 0).
// Text boxes are measured with the font's metrics at the editor's scale at zoom x1, which needs a
// Qt application.
TLibrarySource ParseLibrarySource(const QString &Source);

// The shape library file of the categories and shapes.
QByteArray ShapeLibraryBytes(const TLibrarySource &Library);
