#pragma once
// The game-selection screens: "SelectFirstGame", which chooses the visit's five words and offers
// the flash cards, the shells and the mermaid; "SelectSecondGame" and its interim "SandSpelling";
// "SelectThirdGame", which offers the two quizzes. Each offers the games of kGames that name it.
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/math.h"
#include "engine/screen.h"
#include "engine/ui.h"
#include "words/word_list.h"

namespace wr {

struct Game;

// What the three selection screens share: a game button says the game's name as it goes down;
// the screen then shows "LoadingCanvas" (which keeps further taps off), hands the play time to
// the player and leaves once the name has been heard, so it does not talk over the game's
// directions.
class GameSelection : public Behaviour {
  public:
    // `prompt`: the screen's spoken directions, said as it opens and again on the Repeat button.
    explicit GameSelection(std::string_view prompt) : prompt_(prompt) {}
    Ref<CanvasGroup> LoadingCanvas;
    void Awake() override;
    void Start() override { SayPrompt(); }
    void SayPrompt();
    // A game's button: opens the game's screen.
    void Enter(const Game& game);

  private:
    Task LoadAfterName(std::string screenName, double nameSeconds);
    std::string_view prompt_;
};

class SelectFirstGame final : public GameSelection {
  public:
    SelectFirstGame();
    WordList wl;

    void LoadPlayerHome();

    void Start() override;

  private:
    Task ChooseWords();
};

class SelectSecondGame final : public GameSelection {
  public:
    SelectSecondGame();
};

class SandSpelling final : public Behaviour {
  public:
    void LoadScene();
    void Start() override;

  private:
    Task LoadLater();
};

class SelectThirdGame final : public GameSelection {
  public:
    SelectThirdGame();
    void LoadPlayerHome();
};

// Where the button of the `index`th of `count` games on a selection screen stands and its size,
// in design units: up to three in one row, four to six in two rows of up to three.
struct GameButtonPlace {
    Vec2 at, size;
};
GameButtonPlace PlaceGameButton(int index, int count);

void BuildSelectFirstGame(Screen& screen);
void BuildSelectSecondGame(Screen& screen);
void BuildSelectThirdGame(Screen& screen);

// "SandSpelling".
void RegisterSandSpelling(ScreenRegistry& registry);

}  // namespace wr
