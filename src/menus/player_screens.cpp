#include "menus/player_screens.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "menus/menu_ui.h"
#include "menus/pop_up_canvas.h"

namespace wr {
namespace {

// "Empty" in any letter case, as the invariant culture compares: the letters are plain ASCII.
bool IsFreeSlotName(const std::string& name) {
    constexpr std::string_view kEmpty = "empty";
    return name.empty() ||
           std::equal(name.begin(), name.end(), kEmpty.begin(), kEmpty.end(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Each slot has its own creature, so a child who cannot read yet still finds their button.
constexpr const char* kSlotPictures[] = {"GreenFish", "Octopus", "Turtle"};

}  // namespace

// ---- SelectAUser ----

void SelectUserManager::Awake() {
    GameManager& gm = *GameManager::gm;
    Ref<Text>* labels[] = {&player1Text, &player2Text, &player3Text};
    for (int n = 1; n <= 3; ++n) {
        Text& label = *labels[n - 1]->get();
        label.text = gm.GetPlayerNameBySlot(n);
        if (label.text.empty()) label.text = "Empty";
    }
    _audio = &object().GetOrAdd<AudioSource>();
}

void SelectUserManager::Start() {
    PlayAudio();
}

void SelectUserManager::PlayAudio() {
    _audio->Play(selectAPlayerAudio);
}

void SelectUserManager::CheckMemorySlot(int slot) {
    GameManager& gm = *GameManager::gm;
    const std::string name = gm.GetPlayerNameBySlot(slot);
    gm.SetPlayer(slot);
    engine().LoadScreen(IsFreeSlotName(name) ? "EnterName" : loadScene);
}

void BuildSelectAUser(Screen& screen) {
    using namespace menu_ui;
    Background(screen, "MenuBackground");
    BoldLabel(screen, nullptr, "SelectAUserTitle", {0, 400}, {1500, 160}, "Who is playing?", 110,
              kWhite);
    Object& controller = screen.Create("SelectUserManager");
    SelectUserManager& manager = controller.Add<SelectUserManager>();
    manager.selectAPlayerAudio = clips::kSelectAPlayer;
    Ref<Text>* labels[] = {&manager.player1Text, &manager.player2Text, &manager.player3Text};
    for (int n = 1; n <= 3; ++n) {
        const std::string slot = std::to_string(n);
        Object& button =
            BigButton(screen, nullptr, "CheckMemorySlot" + slot, {-580.f + 580.f * (n - 1), -40},
                      {500, 560}, kCard, "", "", [&manager, n] { manager.CheckMemorySlot(n); });
        Object& picture = screen.Create("SlotPicture" + slot, &button);
        picture.localPosition = {0, 80, 0};
        picture.size = {320, 320};
        picture.Add<Image>(kSlotPictures[n - 1]);
        Object& label =
            BoldLabel(screen, &button, "player" + slot + "Text", {0, -190}, {460, 140}, "", 72);
        *labels[n - 1] = label.Get<Text>();
    }
    BigButton(screen, nullptr, "LoadHome", {-820, 420}, {160, 160}, kSea, "IconBack", "",
              [&e = screen.engine()] { e.LoadScreen("Home"); });
    PopUpCanvas::Place(screen, "Tap your fish to play. A new player taps an empty fish.");
}

// ---- EnterName ----

std::string EnterName::requestedLoadScene_;

void EnterName::Open(Engine& engine, std::string loadScene) {
    requestedLoadScene_ = std::move(loadScene);
    engine.LoadScreen("EnterName");
}

void EnterName::Awake() {
    if (!requestedLoadScene_.empty()) loadScene = std::exchange(requestedLoadScene_, {});
    _audio = &object().GetOrAdd<AudioSource>();
}

void EnterName::Start() {
    inputField->Focus();
    StartTask(PlayAudio());
}

Task EnterName::PlayAudio() {
    for (;;) {
        _audio->Play(enterYourNameAudio);
        co_await Wait(45);
    }
}

void EnterName::SetPlayerName() {
    engine().log().Line("SetPlayerName called");
    const std::string& name = inputField->text;
    if (name.empty()) return;
    GameManager::gm->SetPlayerName(name);
    engine().LoadScreen(loadScene);
}

void EnterName::GoToUserHomeMenu() {
    engine().LoadScreen(loadScene);
}

void EnterName::QuidGame() {
    engine().platform().system.Quit();
}

void EnterName::Update() {
    if (input().backPressed() && GameManager::gm->GetPlayer()) engine().LoadScreen("PlayerHome");
}

void BuildEnterName(Screen& screen) {
    using namespace menu_ui;
    Background(screen, "MenuBackground");
    BoldLabel(screen, nullptr, "EnterNameTitle", {0, 360}, {1500, 160}, "What is your name?", 110,
              kWhite);
    Object& controller = screen.Create("EnterName");
    EnterName& enterName = controller.Add<EnterName>();
    enterName.enterYourNameAudio = clips::kEnterYourName;

    Object& field = screen.Create("inputField");
    field.localPosition = {0, 120, 0};
    field.size = {1200, 200};
    field.Add<Image>("", kCard);
    field.Add<Text>("", 100, kInk);
    InputField& input = field.Add<InputField>();
    input.placeholder = "Type your name";
    input.characterLimit = EnterName::kNameLimit;
    input.onEndEdit = [&enterName](const std::string&) { enterName.SetPlayerName(); };
    enterName.inputField = &input;

    BigButton(screen, nullptr, "SetPlayerName", {0, -200}, {480, 240}, kKelp, "IconCheck", "OK",
              [&enterName] { enterName.SetPlayerName(); });
    BigButton(screen, nullptr, "QuidGame", {-820, 420}, {160, 160}, kCoral, "IconQuit", "",
              [&enterName] { enterName.QuidGame(); });
}

// ---- PlayerHome ----

void PlayerHome::Awake() {
    DisplayUserName();
}

void PlayerHome::DisplayUserName() {
    playerNameText->text = GameManager::gm->GetCurrentPlayerName();
}

void PlayerHome::PlayButton() {
    engine().LoadScreen("SelectFirstGame");
}

void PlayerHome::LoadAquarium() {
    GameManager::gm->myPreviousScene = "PlayerHome";
    engine().LoadScreen("Aquarium");
}

void PlayerHome::LoadAchievements() {
    GameManager::gm->myPreviousScene = "PlayerHome";
    engine().LoadScreen("Achievements");
}

void PlayerHome::ParentPortal() {
    engine().LoadScreen("ParentPortalWordLists");
}

void PlayerHome::SwitchUser() {
    engine().LoadScreen("Home");
}

void PlayerHome::QuitGame() {
    GameManager::gm->Save();
    engine().platform().system.Quit();
}

void PlayerHome::Update() {
    if (input().backPressed()) engine().LoadScreen("Home");
}

void BuildPlayerHome(Screen& screen) {
    using namespace menu_ui;
    Background(screen, "MenuBackground");
    Object& controller = screen.Create("PlayerHome");
    PlayerHome& home = controller.Add<PlayerHome>();
    Label(screen, nullptr, "PlayerHomeHello", {0, 420}, {1000, 110}, "Hello,", 80, kWhite);
    Object& name =
        BoldLabel(screen, nullptr, "playerNameText", {0, 300}, {1500, 160}, "", 130, kWhite);
    home.playerNameText = name.Get<Text>();

    BigButton(screen, nullptr, "PlayButton", {0, 40}, {620, 280}, kKelp, "IconPlay", "Play",
              [&home] { home.PlayButton(); });
    BigButton(screen, nullptr, "LoadAquarium", {-620, 40}, {460, 280}, kSea, "GreenFish", "My fish",
              [&home] { home.LoadAquarium(); });
    BigButton(screen, nullptr, "LoadAchievements", {620, 40}, {460, 280}, kSand, "IconTrophy",
              "Prizes", [&home] { home.LoadAchievements(); });
    BigButton(screen, nullptr, "SwitchUser", {-640, -380}, {440, 180}, kCard, "IconBack", "Players",
              [&home] { home.SwitchUser(); });
    BigButton(screen, nullptr, "ParentPortal", {0, -380}, {440, 180}, kCard, "IconParent",
              "Parents", [&home] { home.ParentPortal(); });
    BigButton(screen, nullptr, "QuitGame", {640, -380}, {440, 180}, kCoral, "IconQuit", "Stop",
              [&home] { home.QuitGame(); });
}

}  // namespace wr
