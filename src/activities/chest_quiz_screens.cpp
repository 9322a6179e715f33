#include "activities/chest_quiz_screens.h"

#include "activities/activity_layout.h"
#include "activities/chest_quiz.h"
#include "engine/clips.h"
#include "engine/screen.h"
#include "engine/widgets.h"

namespace wr {
namespace {

using namespace widgets;

// Draws a chest from its animator: shut, open and empty, or open with gold. `openWhen` is the
// value of "isClosed" that stands for an open chest (the two quizzes read it the other way).
class ChestLook final : public Behaviour {
  public:
    explicit ChestLook(bool openWhen) : openWhen_(openWhen) {}
    void Update() override {
        const Animator& animator = *object().Get<Animator>();
        const bool open = animator.GetBool("isClosed") == openWhen_;
        object().Get<Image>()->sprite = !open                        ? "TreasureChestClosed"
                                        : animator.GetBool("isGold") ? "TreasureChestGold"
                                                                     : "TreasureChestOpen";
    }

  private:
    bool openWhen_;
};

constexpr float kChestX[] = {-560, 0, 560};

// The playing area both quizzes share: three chests with a word card above each, the button
// that says the word again, the progress bar, home and coins, and the praise overlay on top.
void BuildQuiz(Screen& screen, ChestQuiz& quiz, bool chestOpenWhen, bool withCrabs) {
    Background(screen, "SandBackground");
    PlaceProgressBar(screen);
    PlaceHomeButton(screen, quiz);
    PlaceCoinTracker(screen);
    for (int n = 1; n <= ChestQuiz::kChests; ++n) {
        const std::string number = std::to_string(n);
        Object& chest = screen.Create("ClickedFlashCard" + number);
        chest.localPosition = {kChestX[n - 1], -150, 0};
        chest.size = {440, 380};
        chest.Add<Image>("TreasureChestClosed");
        chest.Add<Animator>();
        chest.Add<ChestLook>(chestOpenWhen);
        Button& press = chest.Add<Button>();
        press.onClick = [&quiz, n] { quiz.ClickedFlashCard(n); };

        // The card is part of the chest: a tap on the word opens the chest below it.
        Object& card = screen.Create("FlashCard" + number, &chest);
        card.localPosition = {0, 330, 0};
        card.size = {460, 190};
        card.Add<Image>("", kCard);
        Label(screen, {.name = "flashCardText" + number,
                       .parent = &card,
                       .size = {430, 180},
                       .fontSize = 120,
                       .bold = true})
            .Get<Text>()
            ->wrap = false;

        if (withCrabs) {
            Object& crab = screen.Create("crab" + number, &chest);
            crab.localPosition = {0, 40, 0};
            crab.size = {240, 200};
            crab.localScale = {0, 0, 0};
            crab.Add<Image>("Crab");
        }
    }
    BigButton(screen, {.name = "ReplayAudio",
                       .at = {0, -430},
                       .size = {420, 170},
                       .color = kSea,
                       .picture = "IconSpeaker",
                       .word = "Again",
                       .onClick = [&quiz] { quiz.ReplayAudio(); }});
    PlaceCongratsCanvas(screen);
}

void BuildFlashCardQuiz(Screen& screen) {
    auto& quiz = screen.Create("FlipFlashCardQuiz").Add<FlipFlashCardQuiz>();
    BuildQuiz(screen, quiz, true, false);
}

void BuildQuizHidingCrab(Screen& screen) {
    auto& quiz = screen.Create("QuizCrabHiding").Add<QuizCrabHiding>();
    BuildQuiz(screen, quiz, false, true);
}

}  // namespace

void RegisterQuizScreens(ScreenRegistry& registry) {
    registry.Add("FlashCardQuiz", BuildFlashCardQuiz);
    registry.Add("QuizHidingCrab", BuildQuizHidingCrab);
}

}  // namespace wr
