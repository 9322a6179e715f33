#pragma once
#include "engine/behaviour.h"

namespace wr {

// Draws a treasure chest from its animator's booleans: "isGold" shows the gold, "isClosed" the
// shut lid, "isIdle" a closed chest that bobs gently. Put it beside an Image and an Animator.
class ChestDrawing final : public Behaviour {
  public:
    void Update() override;
};

}  // namespace wr
