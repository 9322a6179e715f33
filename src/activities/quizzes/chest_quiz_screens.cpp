#include "activities/quizzes/chest_quiz_screens.h"

#include "activities/frame/activity_layout.h"
#include "activities/quizzes/chest_quiz.h"
#include "engine/clips.h"
#include "engine/drawn_states.h"
#include "engine/particle_burst.h"
#include "engine/screen.h"
#include "engine/tween.h"
#include "engine/widgets.h"

namespace wr {
namespace {

using namespace widgets;

// A chest pops as it opens, and gold sparkles when it holds the word.
Task PopOpen(Object& chest, int) {
    if (chest.Get<Animator>()->GetBool("isGold")) chest.Get<ParticleBurst>()->Play();
    co_await ScaleTo(chest, {1.12f, 1.12f, 1}, 0.12, Ease::Out);
    co_await ScaleTo(chest, {1, 1, 1}, 0.18, Ease::InOut);
}

// The treasure chests stand open while "isClosed" is true (after a tap) and shut while false.
void ShowTreasureChest(Object& chest) {
    DrawnStates& look = chest.Add<DrawnStates>();
    look.states = {{"isClosed", 0, "TreasureChestClosed"},
                   {"isGold", 1, "TreasureChestGold"},
                   {"", 0, "TreasureChestEmpty"}};
    look.changes = {{"isClosed", [](Object& o, int open) -> Task {
                         if (open) co_await PopOpen(o, open);
                     }}};
}

// The crab's chests are shut while "isClosed" is true.
void ShowCrabChest(Object& chest) {
    DrawnStates& look = chest.Add<DrawnStates>();
    look.states = {{"isClosed", 1, "TreasureChestClosed"}, {"", 0, "TreasureChestEmpty"}};
    look.changes = {{"isClosed", [](Object& o, int closed) -> Task {
                         if (!closed) co_await PopOpen(o, 1);
                     }}};
}

constexpr float kChestX[] = {-560, 0, 560};

// The playing area both quizzes share: three chests with a word card above each, the button
// that says the word again, the progress bar, home and coins, and the praise overlay on top.
void BuildQuiz(Screen& screen, ChestQuiz& quiz, void (*showChest)(Object&), bool withCrabs) {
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
        showChest(chest);
        ParticleBurst& sparkle = chest.Add<ParticleBurst>();
        sparkle.picture = "Sparkle";
        sparkle.colors = {{255, 215, 60, 255}, {255, 245, 170, 255}, {255, 180, 40, 255}};
        sparkle.size = 56;
        sparkle.count = 18;
        sparkle.speed = 420;
        sparkle.direction = 90;
        sparkle.spread = 140;
        Button& press = chest.Add<Button>();
        press.onClick = [quiz = Ref(&quiz), n] { quiz->ClickedFlashCard(n); };

        // The card is part of the chest: a tap on the word opens the chest below it.
        Object& card = screen.Create("FlashCard" + number, &chest);
        card.localPosition = {0, 330, 0};
        card.size = {460, 190};
        card.Add<Image>("WordCard");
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
                       .picture = "IconListen",
                       .word = "Again",
                       .onClick = [quiz = Ref(&quiz)] { quiz->ReplayAudio(); }});
    PlaceCongratsCanvas(screen);
}

void BuildFlashCardQuiz(Screen& screen) {
    auto& quiz = screen.Create("FlipFlashCardQuiz").Add<FlipFlashCardQuiz>();
    BuildQuiz(screen, quiz, ShowTreasureChest, false);
}

void BuildQuizHidingCrab(Screen& screen) {
    auto& quiz = screen.Create("QuizCrabHiding").Add<QuizCrabHiding>();
    BuildQuiz(screen, quiz, ShowCrabChest, true);
}

}  // namespace

void RegisterFlashCardQuiz(ScreenRegistry& registry) {
    registry.Add("FlashCardQuiz", BuildFlashCardQuiz);
}

void RegisterQuizHidingCrab(ScreenRegistry& registry) {
    registry.Add("QuizHidingCrab", BuildQuizHidingCrab);
}

}  // namespace wr
