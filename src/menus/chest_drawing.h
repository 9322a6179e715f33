#pragma once
#include "engine/drawn_states.h"

namespace wr {

// Draws a treasure chest from its animator's booleans: "isGold" shows the gold, "isClosed" the
// shut lid, "isIdle" a closed chest that now and then rocks a little, asking to be tapped. Put
// it on an object with an Image and an Animator.
DrawnStates& AddChestDrawing(Object& chest);

}  // namespace wr
