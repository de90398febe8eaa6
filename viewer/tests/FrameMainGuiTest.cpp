#include "viewer/FrameMain.h"

#include <gtest/gtest.h>

TEST(FrameMainGuiTest, OpensWithTheProgramCaption)
{
  TFrameFrm frame;
  frame.show();
  EXPECT_EQ(frame.windowTitle(), "Vorlen on Whirlane Rides");
}
