#pragma once

#include <QString>

// Detail that follows the zoom. A node whose counts no model fixes is cut in full for its closest
// view, the thing looked at (a cup, a seat, a rider) about 320 pixels across, half the program's
// 3D view in its 1280 x 800 window. Farther out a unit spans fewer pixels, and detail level k cuts
// the node for 2^-k of the pixels its full cut is made for.

constexpr int CoarsestDetail = 3;

// Screen pixels a unit spans when a thing size units across is seen at the closest view.
float ClosestViewPixels(float size);

// 2^-level.
float DetailShare(int level);

// The level a node cut in full for fullPixels a unit takes in a view that shows a unit of the
// camera's target over viewPixels, coming from current. A level is taken only where its cut strays
// at most half of what it allows, so that its outline moves by under a pixel as it comes in; it is
// left for a finer one only a fifth past that point, so a view zoomed back and forth there does
// not flicker between the two. Nodes nearer the eye than the target, or scaled down, show a unit
// over a few more pixels or fewer; the half covers the first at the views that can hold a whole
// ride, and the second only makes the cut finer than needed.
int FollowDetail(float fullPixels, float viewPixels, int current);

// The file that holds the model of fileName cut at level, beside it: "Horse.3ds" at level 2 is
// "Horse~2.3ds".
QString DetailFileName(const QString &fileName, int level);
