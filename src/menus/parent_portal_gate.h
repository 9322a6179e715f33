#pragma once
// The parent portal is for grown-ups: each portal screen opens behind the parental gate. Once an
// adult has passed it, moving on within the portal (chooser, naming a player, word lists) does not
// ask again; reaching any other screen ends that.
#include <functional>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "screens/parental_gate.h"

namespace wr {

class ParentPortalGate final : public Behaviour {
  public:
    // Lays the gate over everything placed on the screen so far. `onPassed` runs once the
    // portal may be used; `onRefused` when the gate is closed unanswered or answered wrongly.
    static ParentPortalGate& Place(Screen& screen, std::function<void()> onPassed,
                                   std::function<void()> onRefused);

    // Lets the next portal screen open without the gate; called before moving on in the portal.
    static void KeepOpen(Engine& engine);

    bool passed() const { return passed_; }

    void Start() override;
    void Update() override;

  private:
    void Pass();

    Ref<ParentalGate> gate_;
    std::function<void()> onPassed_, onRefused_;
    bool passed_ = false;
};

}  // namespace wr
