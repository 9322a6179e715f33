#pragma once
// One word list for the child: its ten words with their scores as fish, paged by the arrows or by
// swiping sideways.
#include <array>
#include <cstdint>
#include <string>

#include "engine/audio.h"
#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"
#include "words/word_list.h"

namespace wr {

class AchievementsByList final : public Behaviour {
  public:
    Ref<Text> ListNumber;
    std::array<Ref<Text>, 10> words;
    std::array<Ref<Image>, 30> fish;
    float swipeRate = 0.07f;  // least seconds between two swipe pages
    float nextSwipe = 0;      // game time of the earliest next swipe page

    // Shared for the whole run: the list asked for on entry, then the caption shown.
    static std::string _listNum;
    static void SetList(const std::string& list) { _listNum = list; }

    void UpdateList();
    void BackOne();
    void NextOne();
    void BackButton();
    void LoadPlayerHome();
    // A child who taps a word hears it: `place` 0 to 9 in the list on view.
    void SayWord(int place);

    void Awake() override;
    void Update() override;

    int32_t listNum = 1;

  private:
    WordList wl;
    Ref<AudioSource> _audio;
    bool swiped_ = false;  // the finger on the screen has turned its page
};

// Lays out "AchievementsByList".
void BuildAchievementsByList(Screen& screen);

}  // namespace wr
