#pragma once

#include "scenes/SceneContract.h"

// The mechanism types, numbered 1..MechTypeCount; 0 stands for "no scene yet".
constexpr int MechTypeCount = 27;

// Row T of the dispatch table; the empty row 0 for a number outside 1..MechTypeCount.
const TMechDispatch &MechDispatch(int T);
