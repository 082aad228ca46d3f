// Draws the hands on the dial.
#pragma once

#include "toolkit/LocalTime.h"
#include "toolkit/PictureBox.h"

namespace mDrawTime {

// The dial's centre, in twips from its own corner.
inline float CenterX = 0;
inline float CenterY = 0;

void DrawTime(PictureBox& dial, TimeOfDay time);

}  // namespace mDrawTime
