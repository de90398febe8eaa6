/*
 * Builds the test board scene: a light shining along -z, a blue 4 x 4 board, and a red lever
 * tagged 7 set half a unit in front of the board as its child. IsBackground treats near-black
 * pixels as background.
 */
#include "BoardScene.h"

#include "platform/scene/Lights.h"

TBoardScene::TBoardScene()
{
  auto *light = Root.AddNewChild<TGLLight>();
  light->ShiningDirection = {0, 0, -1};
  Board = Root.AddNewChild<TGLCube>();
  Board->SetCubeWidth(4);
  Board->SetCubeHeight(4);
  Board->SetCubeDepth(0.2f);
  Board->Material().FrontProperties.Diffuse = {0, 0, 1, 1};
  Lever = Board->AddNewChild<TGLCube>();
  Lever->Position().SetPoint(0, 0, 0.5f);
  Lever->SetCubeWidth(0.5f);
  Lever->SetCubeHeight(0.5f);
  Lever->Material().FrontProperties.Diffuse = {1, 0, 0, 1};
  Lever->Material().FrontProperties.Ambient = {1, 0, 0, 1};
  Lever->Tag = 7;
  Camera.Position().SetPoint(0, 0, 8);
  Camera.SetTargetObject(&Root);
}

bool IsBackground(QRgb pixel)
{
  // A threshold of 5 per channel tolerates small deviations from pure black.
  return qRed(pixel) < 5 && qGreen(pixel) < 5 && qBlue(pixel) < 5;
}
