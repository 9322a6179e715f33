/*
 * Lays out the game-selection screens and the short "Get ready!" screen, and carries a press on a
 * game through to loading it. Each selection builder creates its controller first, because the
 * buttons call back into it, then adds a button for each row of kGames that names the screen. A
 * press reaches GameSelection::Enter, which shows the loading panel, settles the target screen,
 * stops the play timer and loads once the game's name has had time to be heard.
 */
#include "activities/frame/select_games.h"

#include <algorithm>

#include "activities/activities.h"
#include "activities/frame/activity.h"
#include "activities/frame/activity_clips.h"
#include "core/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/current_player.h"
#include "screens/pop_up_canvas.h"

namespace wr {

using namespace widgets;

// ---- GameSelection ----

void GameSelection::Awake() {
    // A panel assigned beforehand is kept; with none at all the screen still works, since Enter
    // tests the reference too.
    if (!LoadingCanvas)
        if (Object* canvas = screen().Find("LoadingCanvas"))
            LoadingCanvas = canvas->Get<CanvasGroup>();
    if (LoadingCanvas) LoadingCanvas->Hide();
}

void GameSelection::SayPrompt() {
    object().GetOrAdd<AudioSource>().Play(prompt_);
}

void GameSelection::Enter(const Game& game) {
    if (LoadingCanvas) LoadingCanvas->Show();
    // A game with a chooseScreen function has its target decided at the moment of the press; the
    // others use their fixed screen name.
    std::string screenName = game.chooseScreen ? game.chooseScreen() : std::string(game.screen);
    StopPlayTimer();
    // The button itself plays the name clip as its sound, so here its length is only waited out,
    // not played again.
    StartTask(LoadAfterName(std::move(screenName), engine().audio().Length(game.nameClip)));
}

// The name is taken by value so that the task owns it: Enter's local string is gone by the time
// the wait ends.
Task GameSelection::LoadAfterName(std::string screenName, double nameSeconds) {
    co_await Wait(nameSeconds);
    engine().LoadScreen(screenName);
}

// ---- SelectFirstGame ----

SelectFirstGame::SelectFirstGame() : GameSelection(clips::kSelectFirstGame) {}

void SelectFirstGame::Start() {
    // This override replaces the base class's Start, which therefore has to be called by hand.
    GameSelection::Start();
    StartTask(ChooseWords());
}

Task SelectFirstGame::ChooseWords() {
    // The words are set one frame after Start, so anything that reads them during the opening
    // frame still gets the earlier ones.
    co_await NextFrame();
    wl.SetFivePracticeWords();
}

// Unlike Enter, this loads at once and does not stop the play timer.
void SelectFirstGame::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

// ---- SelectSecondGame, SandSpelling ----

SelectSecondGame::SelectSecondGame() : GameSelection(clips::kSelectSecondGame) {}

void SandSpelling::Start() {
    object().GetOrAdd<AudioSource>().Play(clips::kSandSpelling);
    // The screen has no button of its own and moves on by itself, after a fixed 2 s rather than
    // the length of the clip.
    StartTask(LoadLater());
}

Task SandSpelling::LoadLater() {
    co_await Wait(2);
    LoadScene();
}

void SandSpelling::LoadScene() {
    engine().LoadScreen("SelectThirdGame");
}

// ---- SelectThirdGame ----

SelectThirdGame::SelectThirdGame() : GameSelection(clips::kSelectThirdGame) {}

void SelectThirdGame::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

// ---- Layouts ----

GameButtonPlace PlaceGameButton(int index, int count) {
    // Up to three games share one row and more are split over two, the upper row being filled
    // first. With five games, index 3 opens the lower row at x = -280, y = -260.
    const int rows = count > 3 ? 2 : 1;
    // Rounds up, so five games in two rows make three columns; the minimum of 1 keeps a count of 0
    // from dividing by zero below.
    const int columns = std::max(1, (count + rows - 1) / rows);
    const int row = index / columns, column = index % columns;
    // A short last row is centred on its own number of buttons: of five games, the lower two stand
    // at x = -280 and 280, not under the columns above.
    const int inRow = std::min(columns, count - row * columns);
    // The spacing shrinks to fit the width: two columns keep 600, three get 1680 / 3 = 560.
    const float pitch = std::min(600.f, 1680.f / static_cast<float>(columns));
    const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2) * pitch;
    if (rows == 1) return {{x, -60}, {480, 560}};
    return {{x, 140 - 400.f * static_cast<float>(row)}, {480, 360}};
}

namespace {

// The buttons of the games that the screen offers: a big picture with a short word under
// it, saying the game's name as it is pressed.
void GameButtons(Screen& screen, GameSelection& select) {
    const auto offered = [&](const Game& game) { return game.selection == screen.name(); };
    // Counted ahead of the loop because each button's place depends on the total.
    const int count = static_cast<int>(std::count_if(kGames.begin(), kGames.end(), offered));
    int index = 0;
    for (const Game& game : kGames) {
        if (!offered(game)) continue;
        // The index moves on only for offered games, so rows of other screens leave no gaps.
        const GameButtonPlace place = PlaceGameButton(index++, count);
        Object& button =
            BigButton(screen, {.name = std::string(game.button),
                               .at = place.at,
                               .size = place.size,
                               .color = game.color,
                               .picture = std::string(game.picture),
                               .word = std::string(game.word),
                               .sound = std::string(game.nameClip),
                               .onClick = [select = Ref(&select), &game] { select->Enter(game); }});
        if (game.beside.empty()) continue;
        // Created as a child of the button, so its position is counted from the button and not
        // from the screen.
        Object& beside = screen.Create(std::string(game.button) + "Beside", &button);
        beside.localPosition = {150, -10, 0};
        beside.size = {130, 130};
        beside.Add<Image>(std::string(game.beside));
    }
}

Object& Title(Screen& screen, std::string text) {
    return Label(screen, {.name = "Title",
                          .at = {0, 400},
                          .size = {1200, 150},
                          .text = std::move(text),
                          .fontSize = 100,
                          .color = kWhite,
                          .bold = true,
                          .banner = kTitleBanner});
}

// GameSelection::Awake finds this panel by the name given here and hides it until Enter shows it,
// so the two names must stay the same.
void LoadingPanel(Screen& screen) {
    auto [loading, card] = Panel(screen, {.name = "LoadingCanvas", .cardSize = {900, 400}});
    Label(screen, {.name = "LoadingText",
                   .parent = &card,
                   .size = {800, 200},
                   .text = "Loading...",
                   .fontSize = 110,
                   .bold = true});
}

Object& HomeButton(Screen& screen, std::function<void()> onClick) {
    return CornerButton(screen,
                        {.name = "LoadPlayerHome",
                         .color = kSand,
                         .picture = "IconHome",
                         .onClick = std::move(onClick)},
                        Corner::TopLeft);
}

}  // namespace

void BuildSelectFirstGame(Screen& screen) {
    Background(screen, "WaterBackground");
    SelectFirstGame& select = screen.Create("SelectFirstGame").Add<SelectFirstGame>();
    Title(screen, "Pick a game!");
    GameButtons(screen, select);
    HomeButton(screen, [select = Ref(&select)] { select->LoadPlayerHome(); });
    RepeatButton(screen, [select = Ref<GameSelection>(&select)] { select->SayPrompt(); });

    // Laid out after the buttons so that it covers them while a game loads.
    LoadingPanel(screen);
    PopUpCanvas::Place(screen, "Tap a picture to play a game with this visit's five words.");
}

void BuildSelectSecondGame(Screen& screen) {
    Background(screen, "SandBackground");
    SelectSecondGame& select = screen.Create("SelectSecondGame").Add<SelectSecondGame>();
    Title(screen, "Pick a game!");
    GameButtons(screen, select);
    RepeatButton(screen, [select = Ref<GameSelection>(&select)] { select->SayPrompt(); });
    LoadingPanel(screen);
    PopUpCanvas::Place(screen, "Tap the picture to play.");
}

namespace {

void BuildSandSpelling(Screen& screen) {
    Background(screen, "SandBackground");
    // Nothing else on the screen calls this controller, so no reference is kept; its Start does
    // the work.
    screen.Create("SandSpelling").Add<SandSpelling>();
    Object& picture = screen.Create("SandSpellingPicture");
    picture.size = {420, 420};
    picture.Add<Image>("TreasureChestClosed");
    Label(screen, {.name = "SandSpellingText",
                   .at = {0, -330},
                   .size = {1200, 160},
                   .text = "Get ready!",
                   .fontSize = 110,
                   .bold = true});
}

}  // namespace

void BuildSelectThirdGame(Screen& screen) {
    Background(screen, "WaterBackground");
    SelectThirdGame& select = screen.Create("SelectThirdGame").Add<SelectThirdGame>();
    Title(screen, "Pick a game!");
    GameButtons(screen, select);
    HomeButton(screen, [select = Ref(&select)] { select->LoadPlayerHome(); });
    RepeatButton(screen, [select = Ref<GameSelection>(&select)] { select->SayPrompt(); });
    LoadingPanel(screen);
    PopUpCanvas::Place(screen, "Tap a picture to play a word quiz.");
}

void RegisterSandSpelling(ScreenRegistry& registry) {
    // The builder is local to this source, so it is registered here; the three selection builders
    // have external linkage and can be registered elsewhere.
    registry.Add("SandSpelling", ForCurrentPlayer(BuildSandSpelling));
}

}  // namespace wr
