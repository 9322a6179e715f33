#pragma once
// The pick-a-fish screen "SelectAFish": three buttons, each showing a fish drawn at random; any
// of them leads on. The choice is not kept. The house and Back lead to the player's home.
#include <array>
#include <cstdint>
#include <string>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

class SelectAFish final : public Behaviour {
  public:
    enum class Fish : int32_t {
        GreenFish = 0,
        Jellyfish = 1,
        JellyfishOrange = 2,
        JellyfishBlue = 3
    };

    std::string loadNextScene;
    // The four fish pictures, in the order of Fish.
    std::array<std::string, 4> sprites{"GreenFish", "Jellyfish", "JellyfishOrange",
                                       "JellyfishBlue"};
    std::array<Ref<Object>, 3> buttons;  // Button1, Button2, Button3
    std::array<Ref<Image>, 3> myButtonImages;
    std::array<Fish, 3> rands{};
    std::array<std::string, 3> randStrings;

    void LoadNextScene();
    void LoadPlayerHome();
    void SpeakDirections();
    void Awake() override;
    void Start() override;
    void Update() override;
};

void BuildSelectAFish(Screen& screen);

}  // namespace wr
