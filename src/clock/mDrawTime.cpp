/*
 * Wipes the dial and draws the hands from its centre in list order, so a later hand covers an
 * earlier one.
 */
#include "clock/mDrawTime.h"

#include "clock/Hands.h"

void mDrawTime::DrawTime(PictureBox& dial, TimeOfDay time) {
    const TwipPoint centre{CenterX, CenterY};
    dial.Clear();
    for (const Hand& hand : Hands) {
        dial.Line(centre, hand.End(centre, time), hand.width, hand.colour);
    }
    dial.Refresh();
}
