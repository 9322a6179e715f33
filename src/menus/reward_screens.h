#pragma once
// Two short reward scenes: the coin screen ("GetCoins") gives one coin and opens the aquarium;
// the treasure-chest animation ("OpenTreasureChest") opens a chest full of gold.
#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

class GetCoins final : public Behaviour {
  public:
    Ref<Text> coinsText;
    int32_t coins = 0;
    std::string coinsString;

    Task OpenChest();
    void Awake() override;
    void Start() override;

  private:
    void ShowCoins();
};

class OpenTreasureChest final : public Behaviour {
  public:
    Ref<AudioSource> _audio;
    Ref<Animator> _animator;
    Ref<Object> chest;
    std::string gold;
    std::string next = "Aquarium";             // where the chest leads, after its gold or on a tap
    static constexpr double kGoldSeconds = 3;  // the gold shows this long

    Task OpenChest();
    void Leave();
    void Awake() override;
    void Start() override;
    void Update() override;
};

void BuildGetCoins(Screen& screen);
void BuildOpenTreasureChest(Screen& screen);

}  // namespace wr
