#pragma once
// The page shown for a part of the game that is not there yet: it says so, and the house button
// and the Back key both lead to the child's home screen.
#include "engine/behaviour.h"
#include "engine/screen.h"

namespace wr {

class ComingSoon final : public Behaviour {
  public:
    void LoadPlayerHome();

    void Start() override;
    void Update() override;
};

// Registered as the engine's kComingSoonScreen.
void BuildComingSoonPage(Screen& screen);

}  // namespace wr
