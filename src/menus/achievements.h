#pragma once
// Every word of the game, list by list, in one long label that the child scrolls up and down.
#include <cstdint>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"
#include "words/word_list.h"

namespace wr {

inline constexpr std::string_view kAllWordsScreen = "AchievementsAllWords";

class Achievements final : public Behaviour {
  public:
    Ref<Text> content;
    int32_t listNum = 1;  // the next list number to write

    void LoadPlayerHome();

    void Awake() override;
    void Update() override;
    // Dragging anywhere moves the listing up and down.
    void OnPointerDown(const PointerEvent& e) override;
    void OnPointerDrag(const PointerEvent& e) override;

  private:
    WordList wl;
};

// Lays out the listing's screen, kAllWordsScreen.
void BuildAchievementsAllWords(Screen& screen);

}  // namespace wr
