#pragma once
// An arrow at each edge of the tank's screen that points to the nearest thing out of sight on
// that side that waits for the child: a hungry fish, an egg ready to hatch, a build site ready to
// finish. A tap on the arrow scrolls the tank until that thing stands in the middle; the arrow
// then points to the next one, if any.
#include <array>

#include "engine/behaviour.h"
#include "engine/ui.h"

namespace wr {

// Whether a fish or decoration of the tank waits for a tap or for food.
bool WaitsForTheChild(const Object& o);

class TankArrows final : public Behaviour {
  public:
    Ref<ScrollView> tank;  // the tank's scrolling view; its content holds the fish
    Ref<Object> fish;      // AddFishParent

    void Awake() override;
    void Update() override;
    // Scrolls the tank so that what the arrow points to stands in the middle of the screen.
    void ScrollTo(size_t side);

  private:
    std::array<Ref<Object>, 2> arrows_;   // TankArrowLeft, TankArrowRight
    std::array<Ref<Object>, 2> targets_;  // what each points to; null while it is hidden
};

}  // namespace wr
