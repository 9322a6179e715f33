#pragma once
// The two short title screens the game opens with: the maker's splash screen, then the landing
// page; each plays its sound and moves on after three seconds.
#include <string>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/screen.h"

namespace wr {

class QuillfenPage final : public Behaviour {
  public:
    std::string landingPage = "LandingPage";
    std::string quillfenGiggle;
    Ref<AudioSource> _audio;

    void Awake() override;
    void Start() override;
    Task LoadLandingPage();
};

class LandingPage final : public Behaviour {
  public:
    std::string mainMenu = "Home";
    std::string landingAudio;
    Ref<AudioSource> _audio;

    void Awake() override;
    void Start() override;
    Task LoadMainMenu();
};

// Screen "QuillfenPage"; it also starts the play timer of the run.
void BuildQuillfenPage(Screen& screen);
// Screen "LandingPage".
void BuildLandingPage(Screen& screen);

}  // namespace wr
