#pragma once
// Every word of the game for a child and a parent: list by list, each word on a tile with its
// score as fish, in a column that scrolls up and down under the title.
#include <array>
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
    Ref<Object> content;  // the column of lists, in a vertical scroll view
    int32_t listNum = 1;  // the next list number to write
    std::array<Ref<Text>, kListCount> listCaptions;
    std::array<Ref<Text>, kWordCount> words;
    std::array<Ref<Image>, 3 * kWordCount> fish;

    void LoadPlayerHome();

    void Awake() override;
    void Update() override;

  private:
    WordList wl;
};

// Lays out the listing's screen, kAllWordsScreen.
void BuildAchievementsAllWords(Screen& screen);

}  // namespace wr
