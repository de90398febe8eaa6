#pragma once

class TGLBaseObject;
class TGLMaterialLibrary;

// A paper trimmer showing linear motion: a carriage with a small blade runs along a round rail
// between two end blocks over a base board and cuts a strip of card off the paper's edge; the
// cut-off part sags and, at the end of the run, tips. Over the phase range of 320 the carriage
// travels 1.6 from right to left.

// Root children.
constexpr int GuillotineCarriage = 0;  // the slider, then the blade
constexpr int GuillotineCardGroup = 1;
constexpr int GuillotineCard = 0;  // in the card group
constexpr int GuillotineBoard = 2;
constexpr int GuillotineEnd = 3;
constexpr int GuillotineOtherEnd = 4;
constexpr int GuillotineRail = 5;
constexpr int GuillotinePaper = 6;

void BuildGuillotine(TGLBaseObject &Root, TGLMaterialLibrary &MatLib);
// The pose for Phase alone: the card shows the cut the blade has made by then, whole before
// the blade reaches it, and tips once it is cut through.
void AnimateGuillotine(TGLBaseObject &Root, float Phase);
