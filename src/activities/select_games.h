#pragma once
// The game-selection screens: "SelectFirstGame", which chooses the visit's five words and offers
// the flash cards, the shells and the mermaid; "SelectSecondGame" and its interim "SandSpelling";
// "SelectThirdGame", which offers the two quizzes.
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"
#include "words/word_list.h"

namespace wr {

// The mermaid screen for a word: one a number of characters (letters, apostrophe and blank),
// "Mermaid1" to "Mermaid9" and "Mermaid11"; "FlashCardQuiz" for a length with none.
std::string MermaidScreenFor(std::string_view word);

class SelectFirstGame final : public Behaviour {
  public:
    Ref<CanvasGroup> LoadingCanvas;
    WordList wl;

    void LoadFishFlashCards();
    void LoadMatchingShells();
    void LoadMermaid();
    void LoadPlayerHome();

    void Awake() override;
    void Start() override;

  private:
    Task ChooseWords();
    void Enter(std::string_view screenName);
};

class SelectSecondGame final : public Behaviour {
  public:
    void LoadSandSpelling();
    void Start() override;
};

class SandSpelling final : public Behaviour {
  public:
    void LoadScene();
    void Start() override;

  private:
    Task LoadLater();
};

class SelectThirdGame final : public Behaviour {
  public:
    void LoadTreasureChestQuiz();
    void LoadQuizHidingCrab();
    void LoadPlayerHome();
    void Start() override;
};

void BuildSelectFirstGame(Screen& screen);
void BuildSelectSecondGame(Screen& screen);
void BuildSandSpelling(Screen& screen);
void BuildSelectThirdGame(Screen& screen);

}  // namespace wr
