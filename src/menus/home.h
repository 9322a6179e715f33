#pragma once
// The main menu, screen "Home": reads the save file (or writes the first one), makes slot 1
// current, and offers play, the parent portal, rate-us, a treasure chest and two starfish.
#include <string>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

class ParentalGate;

class Home final : public Behaviour {
  public:
    Ref<Animator> _animator1;
    Ref<Object> chest1;
    std::string coin;
    Ref<AudioSource> _audio;
    Ref<Object> starfish1, starfish2;
    Ref<ParentalGate> gate;  // asked before the store page opens

    void PlayButton();
    void ParentPortal();
    void RateUsButtons();
    void TreasureChestClicked();
    void Starfish(int fishNum);
    Task SpinStarfish(int fishNum);
    void ShowLoadNotice(const std::string& text);

    // Reads the save file the first time in a run (or writes the first one); a file that had to
    // be mended or kept aside is told to the parent once, on the notice.
    void Awake() override;
    void Start() override;  // a welcome for a child who cannot read the menu yet
};

void BuildHome(Screen& screen);

}  // namespace wr
