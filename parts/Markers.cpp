/*
 * Makes the arrow as one extruded seven-point outline with its tip at (Length, 0); MarkerColour is
 * read when each arrow is made.
 */
#include "parts/Markers.h"

TColorVector MarkerColour{1, 1, 1, 1};

std::unique_ptr<TGLExtrusionSolid> MakeArrow(float Length, float HeadLength, float Width, float Thickness)
{
  // A Width of 1 gives a shaft half-width of 0.2 and barbs reaching 1.2 to either side.
  const float W = 0.2f * Width;
  const float Xs = Length - HeadLength;
  auto Arrow = std::make_unique<TGLExtrusionSolid>();
  Arrow->SetHeight(Thickness);
  Arrow->SetParts({espOutside, espStartPolygon, espStopPolygon});
  TGLPathNodes &Nodes = Arrow->Contours().Add().Nodes();
  Nodes.BeginUpdate();
  Nodes.AddNode(0, -W, 0);
  Nodes.AddNode(Xs, -W, 0);
  Nodes.AddNode(Xs, -W - Width, 0);
  Nodes.AddNode(Length, 0, 0);
  Nodes.AddNode(Xs, W + Width, 0);
  Nodes.AddNode(Xs, W, 0);
  Nodes.AddNode(0, W, 0);
  Nodes.EndUpdate();
  Arrow->Material().FrontProperties.Ambient = MarkerColour;
  return Arrow;
}
