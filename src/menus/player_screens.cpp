/*
 * Runs three screens that lead a child into the game: picking a player slot, typing a name and the
 * player's own home. Each Build function lays out a screen, adds its behaviour and fills the
 * behaviour's references, which Awake and Start then use. The screens share the current player
 * held by GameManager: CheckMemorySlot sets it, the naming screen writes its name and the home
 * screen shows it. A free slot goes through EnterName first, while a named one goes straight on.
 * EnterName::Open can send the naming screen on to another screen through a static string.
 */
#include "menus/player_screens.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/menu_clips.h"
#include "menus/parent_portal_gate.h"
#include "screens/pop_up_canvas.h"

namespace wr {
namespace {

// "Empty" in any letter case, as the invariant culture compares: the letters are plain ASCII.
bool IsFreeSlotName(const std::string& name) {
    // Only `name` is lowered in the comparison, so this word has to stay in lower case. Both ends
    // are given to std::equal, so a name of another length, such as "Emp", does not match and
    // nothing is read past the end.
    constexpr std::string_view kEmpty = "empty";
    return name.empty() ||
           std::equal(name.begin(), name.end(), kEmpty.begin(), kEmpty.end(), [](char a, char b) {
               // std::tolower is undefined for negative values, which a plain char can hold for
               // the bytes of an accented letter.
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

// Each slot has its own creature, so a child who cannot read yet still finds their button; a
// free slot is an egg, a new player still to hatch.
constexpr const char* kSlotPictures[] = {"GreenFish", "Octopus", "Turtle"};
constexpr const char* kNewPlayerPicture = "Egg1";

}  // namespace

// ---- SelectAUser ----

void SelectUserManager::Awake() {
    // Slots count from 1 and the arrays from 0. The labels and pictures are used without a null
    // check, so the builder must have filled them before this runs.
    GameManager& gm = *GameManager::gm;
    Ref<Text>* labels[] = {&player1Text, &player2Text, &player3Text};
    for (int n = 1; n <= 3; ++n) {
        Text& label = *labels[n - 1]->get();
        label.text = gm.GetPlayerNameBySlot(n);
        // The stored name of a free slot stays "Empty"; a child sees a "+" instead.
        if (IsFreeSlotName(label.text)) {
            // Only the label changes, not the stored name, which is why CheckMemorySlot asks
            // GameManager for the name again instead of reading the label.
            label.text = "+";
            label.fontSize = 140;
            slotPictures[n - 1]->sprite = kNewPlayerPicture;
        }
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
    // The slot becomes the current player before the screen changes, for a free slot too, since
    // EnterName stores the new name on the current player and its GoBack does nothing without one.
    gm.SetPlayer(slot);
    engine().LoadScreen(IsFreeSlotName(name) ? "EnterName" : loadScene);
}

void BuildSelectAUser(Screen& screen) {
    using namespace widgets;
    Background(screen, "MenuBackground");
    Label(screen, {.name = "SelectAUserTitle",
                   .at = {0, 400},
                   .size = {960, 160},
                   .text = "Who is playing?",
                   .fontSize = 110,
                   .color = kWhite,
                   .bold = true,
                   .banner = kTitleBanner});
    Object& controller = screen.Create("SelectUserManager");
    SelectUserManager& manager = controller.Add<SelectUserManager>();
    manager.selectAPlayerAudio = clips::kSelectAPlayer;
    // Pointers to the three separate members let the loop fill them by index; Awake reads them the
    // same way.
    Ref<Text>* labels[] = {&manager.player1Text, &manager.player2Text, &manager.player3Text};
    for (int n = 1; n <= 3; ++n) {
        const std::string slot = std::to_string(n);
        // The buttons stand 580 apart, at x = -580, 0 and 580. `n` is captured by value, so each
        // button keeps its own slot number after the loop ends.
        Object& button = BigButton(
            screen, {.name = "CheckMemorySlot" + slot,
                     .at = {-580.f + 580.f * (n - 1), -40},
                     .size = {500, 560},
                     .onClick = [manager = Ref(&manager), n] { manager->CheckMemorySlot(n); }});
        Object& picture = screen.Create("SlotPicture" + slot, &button);
        picture.localPosition = {0, 80, 0};
        picture.size = {320, 320};
        manager.slotPictures[n - 1] = &picture.Add<Image>(kSlotPictures[n - 1]);
        Object& label = Label(screen, {.name = "player" + slot + "Text",
                                       .parent = &button,
                                       .at = {0, -190},
                                       .size = {460, 140},
                                       .fontSize = 72,
                                       .bold = true});
        *labels[n - 1] = label.Get<Text>();
    }
    CornerButton(screen,
                 {.name = "LoadHome",
                  .color = kSea,
                  .picture = std::string(kMainMenuPicture),
                  .onClick = [&e = screen.engine()] { e.LoadScreen("Home"); }},
                 Corner::TopLeft);
    // SelectUserManager does not handle the Back key; the pop-up's Update does. "SelectAUser" is
    // not among the screens that ask first, so Back goes to "Home".
    PopUpCanvas::Place(screen, "Tap your fish to play. A new player taps an empty fish.");
}

// ---- EnterName ----

std::string EnterName::requestedLoadScene_;

// The request waits in a static string because the EnterName object that will use it belongs to a
// screen still to be loaded. Its Awake picks the request up.
void EnterName::Open(Engine& engine, std::string loadScene) {
    requestedLoadScene_ = std::move(loadScene);
    engine.LoadScreen("EnterName");
}

void EnterName::Awake() {
    // The exchange empties the request as it is taken. Otherwise a later visit from the player
    // chooser would still go on to the screen of an earlier Open instead of the default
    // "PlayerHome".
    if (!requestedLoadScene_.empty()) loadScene = std::exchange(requestedLoadScene_, {});
    _audio = &object().GetOrAdd<AudioSource>();
}

void EnterName::Start() {
    // A rename starts from the name as it is.
    GameManager& gm = *GameManager::gm;
    // A free slot leaves the field blank, so its stored "Empty" never appears as text to be
    // erased.
    if (gm.GetPlayer() && !IsFreeSlotName(gm.GetCurrentPlayerName()))
        inputField->text = gm.GetCurrentPlayerName();
    inputField->Focus();
    StartTask(PlayAudio());
}

// Repeats the spoken question for a child who is slow to start. The loop has no end of its own, so
// it has to run as a task and not as a plain step in Start.
Task EnterName::PlayAudio() {
    for (;;) {
        _audio->Play(enterYourNameAudio);
        co_await Wait(45);
    }
}

// Reached both from the OK button and from the end of typing in the field. An empty field keeps
// the screen open; anything else is stored on the current player before the next screen loads. The
// length limit is kept by the input field, not here.
void EnterName::SetPlayerName() {
    engine().log().Line("SetPlayerName called");
    const std::string& name = inputField->text;
    if (name.empty()) {
        typeYourNameFirst->SetActive(true);
        engine().audio().Play(menu_clips::kTypeYourNameFirst);
        inputField->Focus();  // the keyboard opens again for the name
        return;
    }
    GameManager::gm->SetPlayerName(name);
    engine().LoadScreen(loadScene);
}

void EnterName::GoToUserHomeMenu() {
    engine().LoadScreen(loadScene);
}

void EnterName::QuidGame() {
    engine().platform().system.Quit();
}

// Leaves without storing what was typed. With no current player it stays where it is. The portal
// is tested before the name, because a grown-up there may be naming a free slot or renaming a
// player, and both return to the portal's own chooser.
void EnterName::GoBack() {
    GameManager& gm = *GameManager::gm;
    if (!gm.GetPlayer()) return;
    if (loadScene == "ParentPortalWordLists") {  // a grown-up naming or renaming in the portal
        ParentPortalGate::KeepOpen(engine());    // the grown-up passed the gate on the way here
        engine().LoadScreen("ParentPortalSelectUser");
    } else if (!IsFreeSlotName(gm.GetCurrentPlayerName())) {
        engine().LoadScreen("PlayerHome");
    } else {
        engine().LoadScreen("SelectAUser");
    }
}

void EnterName::Update() {
    if (!input().backPressed()) return;
    // The question on top closes first.
    if (exitPanel && exitPanel->interactable)
        exitPanel->Hide();
    else
        GoBack();
}

void BuildEnterName(Screen& screen) {
    using namespace widgets;
    Background(screen, "MenuBackground");
    Label(screen, {.name = "EnterNameTitle",
                   .at = {0, 360},
                   .size = {1120, 160},
                   .text = "What is your name?",
                   .fontSize = 110,
                   .color = kWhite,
                   .bold = true,
                   .banner = kTitleBanner});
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
    // The text handed to the callback is ignored, as SetPlayerName reads the field itself and so
    // works the same from the OK button.
    input.onEndEdit = [enterName = Ref(&enterName)](const std::string&) {
        enterName->SetPlayerName();
    };
    enterName.inputField = &input;
    // The hint is 90 high around y = -60 and ends at -105. The OK button, 240 high around -260,
    // begins at -140, which leaves a gap of 35.
    Object& hint = Label(screen, {.name = "TypeYourNameFirst",
                                  .at = {0, -60},
                                  .size = {900, 90},
                                  .text = "Type your name first",
                                  .fontSize = 60,
                                  .color = kWhite,
                                  .bold = true,
                                  .banner = kTitleBanner});
    hint.SetActive(false);
    enterName.typeYourNameFirst = &hint;

    // Below the hint, clear of it when it shows.
    BigButton(screen, {.name = "SetPlayerName",
                       .at = {0, -260},
                       .size = {480, 240},
                       .color = kKelp,
                       .picture = "IconCheck",
                       .word = "OK",
                       .onClick = [enterName = Ref(&enterName)] { enterName->SetPlayerName(); }});
    CornerButton(screen,
                 {.name = "GoBack",
                  .color = kSea,
                  .picture = "IconBack",
                  .onClick = [enterName = Ref(&enterName)] { enterName->GoBack(); }},
                 Corner::TopLeft);
    // The panel is made before the quit button because that button's handler holds a reference to
    // it.
    CanvasGroup& exit = PlaceExitPanel(
        screen, {.yes = [enterName = Ref(&enterName)] { enterName->QuidGame(); },
                 .no = [enterName = Ref(&enterName)] { enterName->exitPanel->Hide(); }});
    enterName.exitPanel = &exit;
    CornerButton(screen,
                 {.name = "QuidGame",
                  .color = kCoral,
                  .picture = "IconQuit",
                  .onClick = [exit = Ref(&exit)] { AskToStop(*exit); }},
                 Corner::TopRight);
    // The quit button was created after the panel, so the panel is moved to the end to lie above
    // it.
    exit.object().SetAsLastSibling();
}

// ---- PlayerHome ----

void PlayerHome::Awake() {
    DisplayUserName();
}

void PlayerHome::Start() {
    PlayDirections();
}

void PlayerHome::PlayDirections() {
    engine().audio().Play(menu_clips::kTapPlay);
}

void PlayerHome::DisplayUserName() {
    playerNameText->text = GameManager::gm->GetCurrentPlayerName();
    // The dark band behind the name is as long as the name.
    Object& label = playerNameText->object();
    // Counts code points and not bytes, so an accented letter or a simple emoji widens the band by
    // one letter only.
    const float letters = float(CodePointCount(playerNameText->text));
    // Allows 0.62 of the font size for each letter plus 100 for the margins. At size 130 a letter
    // takes 80.6, so five letters give 503. From 18 letters on the sum passes 1500 and the band
    // stops there, at the width the builder gave the label.
    label.size.x = std::min(1500.f, 0.62f * playerNameText->fontSize * letters + 100);
}

void PlayerHome::PlayButton() {
    engine().LoadScreen("SelectFirstGame");
}

// The aquarium, the prizes and the parent portal all record "PlayerHome" in myPreviousScene before
// they load. PlayButton and SwitchUser leave that field as it was.
void PlayerHome::LoadAquarium() {
    GameManager::gm->myPreviousScene = "PlayerHome";
    engine().LoadScreen("Aquarium");
}

void PlayerHome::LoadAchievements() {
    GameManager::gm->myPreviousScene = "PlayerHome";
    engine().LoadScreen("Achievements");
}

void PlayerHome::ParentPortal() {
    GameManager::gm->myPreviousScene = "PlayerHome";
    engine().LoadScreen("ParentPortalWordLists");
}

// Goes to the main menu and not straight to the slot chooser, the same place the Back key leads
// to.
void PlayerHome::SwitchUser() {
    engine().LoadScreen("Home");
}

void PlayerHome::QuitGame() {
    // Saving comes first, since nothing after Quit can be relied on to run.
    GameManager::gm->Save();
    engine().platform().system.Quit();
}

void PlayerHome::Update() {
    if (!input().backPressed()) return;
    // Back closes an open exit question instead of answering it with "Yes".
    if (exitPanel && exitPanel->interactable)
        exitPanel->Hide();
    else
        engine().LoadScreen("Home");
}

void BuildPlayerHome(Screen& screen) {
    using namespace widgets;
    Background(screen, "MenuBackground");
    Object& controller = screen.Create("PlayerHome");
    PlayerHome& home = controller.Add<PlayerHome>();
    Label(screen, {.name = "PlayerHomeHello",
                   .at = {0, 445},
                   .size = {360, 110},
                   .text = "Hello,",
                   .fontSize = 80,
                   .color = kWhite,
                   .banner = kTitleBanner});
    // No text is given here: DisplayUserName fills in the name and then fits the width to it.
    Object& name = Label(screen, {.name = "playerNameText",
                                  .at = {0, 285},
                                  .size = {1500, 160},
                                  .fontSize = 130,
                                  .color = kWhite,
                                  .bold = true,
                                  .banner = kTitleBanner});
    home.playerNameText = name.Get<Text>();

    // Made before the table of buttons, because the "QuitGame" row captures `exit`.
    CanvasGroup& exit =
        PlaceExitPanel(screen, {.yes = [home = Ref(&home)] { home->QuitGame(); },
                                .no = [home = Ref(&home)] { home->exitPanel->Hide(); }});
    home.exitPanel = &exit;
    // Each button says its word as it is pressed.
    const struct {
        const char* name;
        Vec2 at, size;
        Color color;
        std::string_view picture, word, voice;
        std::function<void()> onClick;
    } buttons[] = {
        {"PlayButton",
         {0, 40},
         {620, 280},
         kKelp,
         "IconPlay",
         "Play",
         menu_clips::kPlay,
         [home = Ref(&home)] { home->PlayButton(); }},
        {"LoadAquarium",
         {-620, 40},
         {460, 280},
         kSea,
         "GreenFish",
         "My fish",
         menu_clips::kMyFish,
         [home = Ref(&home)] { home->LoadAquarium(); }},
        {"LoadAchievements",
         {620, 40},
         {460, 280},
         kSand,
         "IconTrophy",
         "Prizes",
         menu_clips::kPrizes,
         [home = Ref(&home)] { home->LoadAchievements(); }},
        {"SwitchUser",
         {-640, -380},
         {440, 180},
         kCard,
         kMainMenuPicture,
         "Players",
         menu_clips::kPlayers,
         [home = Ref(&home)] { home->SwitchUser(); }},
        {"ParentPortal",
         {0, -380},
         {440, 180},
         kCard,
         "IconParent",
         "Parents",
         menu_clips::kParents,
         [home = Ref(&home)] { home->ParentPortal(); }},
        {"QuitGame",
         {640, -380},
         {440, 180},
         kCoral,
         "IconQuit",
         "Stop",
         menu_clips::kStop,
         [exit = Ref(&exit)] { AskToStop(*exit); }},
    };
    for (const auto& b : buttons)
        BigButton(screen, {.name = b.name,
                           .at = b.at,
                           .size = b.size,
                           .color = b.color,
                           .picture = std::string(b.picture),
                           .word = std::string(b.word),
                           .sound = std::string(b.voice),
                           .onClick = b.onClick});
    RepeatButton(screen, [home = Ref(&home)] { home->PlayDirections(); });
    // All the buttons were created after the exit panel, so it has to be moved above them or they
    // would cover it.
    exit.object().SetAsLastSibling();
}

}  // namespace wr
