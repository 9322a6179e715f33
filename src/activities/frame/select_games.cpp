#include "activities/frame/select_games.h"

#include "activities/frame/activity.h"
#include "activities/frame/activity_clips.h"
#include "core/game_manager.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/pop_up_canvas.h"

namespace wr {

using namespace widgets;

std::string MermaidScreenFor(std::string_view word) {
    const size_t characters = CodePointCount(word);
    if ((characters >= 1 && characters <= 9) || characters == 11)
        return "Mermaid" + std::to_string(characters);
    return "FlashCardQuiz";
}

// ---- GameSelection ----

void GameSelection::Awake() {
    if (!LoadingCanvas)
        if (Object* canvas = screen().Find("LoadingCanvas"))
            LoadingCanvas = canvas->Get<CanvasGroup>();
    if (LoadingCanvas) LoadingCanvas->Hide();
}

void GameSelection::Enter(std::string screenName) {
    if (LoadingCanvas) LoadingCanvas->Show();
    StopPlayTimer();
    StartTask(LoadAfterName(std::move(screenName)));
}

Task GameSelection::LoadAfterName(std::string screenName) {
    co_await Wait(kNameSeconds);
    engine().LoadScreen(screenName);
}

// ---- SelectFirstGame ----

void SelectFirstGame::Start() {
    object().GetOrAdd<AudioSource>().Play(clips::kSelectFirstGame);
    StartTask(ChooseWords());
}

Task SelectFirstGame::ChooseWords() {
    co_await NextFrame();
    wl.SetFivePracticeWords();
}

void SelectFirstGame::LoadFishFlashCards() {
    Enter("FlashCards");
}

void SelectFirstGame::LoadMatchingShells() {
    Enter("MatchingShells");
}

void SelectFirstGame::LoadMermaid() {
    GameManager& gm = *GameManager::gm;
    gm.ResetMermaidWordNumber();
    // The first current word, read within the word table whatever the save file held.
    const std::string& word = wl.SightWords[Activity::CurrentWordAt(gm.GetMermaidWordNumber())];
    Enter(MermaidScreenFor(word));
}

void SelectFirstGame::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

// ---- SelectSecondGame, SandSpelling ----

void SelectSecondGame::Start() {
    object().GetOrAdd<AudioSource>().Play(clips::kSelectSecondGame);
}

void SelectSecondGame::LoadSandSpelling() {
    Enter("SandSpelling");
}

void SandSpelling::Start() {
    object().GetOrAdd<AudioSource>().Play(clips::kSandSpelling);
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

void SelectThirdGame::Start() {
    object().GetOrAdd<AudioSource>().Play(clips::kSelectThirdGame);
}

void SelectThirdGame::LoadTreasureChestQuiz() {
    Enter("FlashCardQuiz");
}

void SelectThirdGame::LoadQuizHidingCrab() {
    Enter("QuizHidingCrab");
}

void SelectThirdGame::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

// ---- Layouts ----

namespace {

// A big picture with a short word under it, saying the game's name as it is pressed.
Object& GameButton(Screen& screen, std::string name, float x, Color color, std::string picture,
                   std::string word, std::string_view clip, std::function<void()> onClick) {
    return BigButton(screen, {.name = std::move(name),
                              .at = {x, -60},
                              .size = {480, 560},
                              .color = color,
                              .picture = std::move(picture),
                              .word = std::move(word),
                              .sound = std::string(clip),
                              .onClick = std::move(onClick)});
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
    return CornerButton(
        screen,
        {.name = "LoadPlayerHome", .color = kSand, .picture = "IconHome", .onClick = onClick},
        Corner::TopLeft);
}

}  // namespace

void BuildSelectFirstGame(Screen& screen) {
    Background(screen, "WaterBackground");
    SelectFirstGame& select = screen.Create("SelectFirstGame").Add<SelectFirstGame>();
    Title(screen, "Pick a game!");
    Object& flashCards = GameButton(screen, "LoadFishFlashCards", -560, kSea, "Shark", "Shark",
                                    clips::kGameFlashCards,
                                    [select = Ref(&select)] { select->LoadFishFlashCards(); });
    // The fish the shark chases, small beside it.
    Object& fish = screen.Create("LoadFishFlashCardsFish", &flashCards);
    fish.localPosition = {150, -10, 0};
    fish.size = {130, 130};
    fish.Add<Image>("FlashCardFish");
    GameButton(screen, "LoadMatchingShells", 0, kSand, "ShellClosed", "Shells",
               clips::kGameMatchingShells,
               [select = Ref(&select)] { select->LoadMatchingShells(); });
    GameButton(screen, "LoadMermaid", 560, kCoral, "Mermaid", "Mermaid", clips::kGameMermaid,
               [select = Ref(&select)] { select->LoadMermaid(); });
    HomeButton(screen, [select = Ref(&select)] { select->LoadPlayerHome(); });

    LoadingPanel(screen);
    PopUpCanvas::Place(screen, "Tap a picture to play a game with this visit's five words.");
}

void BuildSelectSecondGame(Screen& screen) {
    Background(screen, "SandBackground");
    SelectSecondGame& select = screen.Create("SelectSecondGame").Add<SelectSecondGame>();
    Title(screen, "Pick a game!");
    GameButton(screen, "LoadSandSpelling", 0, kSea, "IconSpell", "Sand", clips::kGameSandSpelling,
               [select = Ref(&select)] { select->LoadSandSpelling(); });
    LoadingPanel(screen);
    PopUpCanvas::Place(screen, "Tap the picture to play.");
}

void BuildSandSpelling(Screen& screen) {
    Background(screen, "SandBackground");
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

void BuildSelectThirdGame(Screen& screen) {
    Background(screen, "WaterBackground");
    SelectThirdGame& select = screen.Create("SelectThirdGame").Add<SelectThirdGame>();
    Title(screen, "Pick a game!");
    GameButton(screen, "LoadTreasureChestQuiz", -300, kSand, "TreasureChestClosed", "Treasure",
               clips::kGameTreasureChest,
               [select = Ref(&select)] { select->LoadTreasureChestQuiz(); });
    GameButton(screen, "LoadQuizHidingCrab", 300, kCoral, "Crab", "Crab", clips::kGameHidingCrab,
               [select = Ref(&select)] { select->LoadQuizHidingCrab(); });
    HomeButton(screen, [select = Ref(&select)] { select->LoadPlayerHome(); });
    LoadingPanel(screen);
    PopUpCanvas::Place(screen, "Tap a picture to play a word quiz.");
}

}  // namespace wr
