/*
 * Lays out the main menu and brings the players' records into memory when it wakes. BuildHome adds
 * the Home object early, so that the click handlers can hold a Ref to it, and fills in its chest,
 * starfish, coin clip and gate as those are made. Awake dereferences the chest, so it must run
 * after the builder, and Start plays through the audio source that Awake sets. The handlers then
 * load another screen, play a sound, spin a star or, for the store page, go through the parental
 * gate.
 */
#include "menus/home.h"

#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "menus/chest_drawing.h"
#include "menus/menu_clips.h"
#include "menus/notice.h"
#include "menus/store_links.h"
#include "screens/parental_gate.h"
#include "screens/pop_up_canvas.h"

namespace wr {

void Home::Awake() {
    _animator1 = &chest1->GetOrAdd<Animator>();
    _audio = &object().GetOrAdd<AudioSource>();
    GameManager& gm = *GameManager::gm;
    Log& log = engine().log();
    if (gm.allUsers) {
        // The file is read once a run: the records held since are the truth, and may be newer
        // than a file that could not be written.
        gm.SetPlayer(1);
    } else if (engine().platform().dataFolder.Exists("playerInfo.dat")) {
        try {
            log.Line("File exists - Load");
            // A std::exception thrown here leads to the handler below, which starts a fresh file.
            // A load that returns normally keeps its records, and a filled mendedAtLoad adds a
            // notice about the mending.
            gm.Load();
            log.Line("Home after load");
            gm.SetPlayer(1);
            if (!gm.mendedAtLoad.empty()) ShowLoadNotice(std::string(kMendedSaveNotice));
        } catch (const std::exception&) {
            // The unreadable file is moved aside and a fresh one written. The menu stays, on slot
            // 1: of the records held so far, or of three new ones on a first read.
            log.Line("Catch");
            // The order matters: the old file is moved out of the way before Save writes a new
            // one, and records must exist before they are saved and slot 1 is chosen. An empty
            // name here means there is no kept copy to tell the parent about.
            const std::string aside = gm.DeleteFile();
            if (!gm.allUsers) gm.MakeNewUsers();
            gm.Save();
            gm.SetPlayer(1);
            std::string notice(kUnreadableSaveNotice);
            notice +=
                aside.empty() ? " The game starts afresh." : " They are kept as " + aside + ".";
            ShowLoadNotice(notice);
        }
    } else {
        log.Line("File does not exist - Save");
        gm.Save();
    }
    // Reached on all three paths above. In AddChestDrawing's table this boolean goes with the
    // closed picture and the Rock task, which waits 15 seconds between swings.
    _animator1->SetBool("isIdle", true);
}

void Home::ShowLoadNotice(const std::string& text) {
    // Among the objects that outlive the menu, as the save notice is, so that a save failing
    // just after does not leave two notices on view.
    ShowNotice(engine().persistent(), text, kLoadNoticeSeconds);
}

void Home::Start() {
    _audio->Play(menu_clips::kWelcome);
}

void Home::PlayButton() {
    engine().LoadScreen("SelectAUser");
}

void Home::ParentPortal() {
    engine().LoadScreen("ParentPortalSelectUser");
}

void Home::RateUsButtons() {
    engine().log().Line("Rate Us");
    System& system = engine().platform().system;
    // Empty where the device has no store page, and then the tap does nothing. The lambda copies
    // the view but not its characters, so the text behind it must still exist when the gate is
    // passed, which may be long after this method has returned.
    const std::string_view url = store_links::ForDevice(system.Platform());
    if (url.empty() || !gate) return;
    // Every way out of the child's game passes the grown-ups' check first.
    gate->Open([&system, url] { system.OpenUrl(url); });
}

void Home::TreasureChestClicked() {
    // Just a sound: no coins are added to the player's record.
    _audio->Play(coin);
}

void Home::Starfish(int fishNum) {
    // The spin lasts over many frames, so it runs as a task and the click handler returns at once.
    StartTask(SpinStarfish(fishNum));
}

Task Home::SpinStarfish(int fishNum) {
    // A number other than 1 or 2 gives an empty Ref, and the task ends without turning anything.
    Ref<Object> star = fishNum == 1 ? starfish1 : fishNum == 2 ? starfish2 : Ref<Object>();
    if (!star) co_return;
    // 720 degrees is two whole turns, so the star comes to rest at the angle it started from.
    co_await RotateBy(*star, 720, 0.6, Ease::Out);
}

void BuildHome(Screen& screen) {
    using namespace widgets;
    Background(screen, "MenuBackground");
    Label(screen, {.name = "HomeTitle",
                   .at = {0, 380},
                   .size = {980, 220},
                   .text = "Word Reef",
                   .fontSize = 170,
                   .color = kWhite,
                   .bold = true,
                   .banner = kTitleBanner});

    Object& controller = screen.Create("Home");
    Home& home = controller.Add<Home>();
    home.coin = clips::kCoin;

    BigButton(screen, {.name = "PlayButton",
                       .at = {0, 40},
                       .size = {620, 280},
                       .color = kKelp,
                       .picture = "IconPlay",
                       .word = "Play",
                       .onClick = [home = Ref(&home)] { home->PlayButton(); }});

    // The tappable button is the parent and the drawn chest its child, so the rocking turns the
    // picture while the button's own angle stays as it is. The starfish below are built the same
    // way.
    Object& chestButton = screen.Create("TreasureChestClicked");
    chestButton.localPosition = {-600, 10, 0};
    chestButton.size = {340, 300};
    chestButton.Add<Button>().onClick = [home = Ref(&home)] { home->TreasureChestClicked(); };
    Object& chest = screen.Create("chest1", &chestButton);
    chest.size = {340, 300};
    chest.Add<Image>("TreasureChestClosed");
    AddChestDrawing(chest);
    // Awake puts the Animator on this object and sets its idle boolean there.
    home.chest1 = &chest;

    const Vec2 starPlaces[] = {{560, 80}, {800, -120}};
    const float starSizes[] = {250, 190};
    for (int n = 1; n <= 2; ++n) {
        Object& button = screen.Create("Starfish" + std::to_string(n));
        button.localPosition = {starPlaces[n - 1].x, starPlaces[n - 1].y, 0};
        button.size = {starSizes[n - 1], starSizes[n - 1]};
        button.Add<Button>().onClick = [home = Ref(&home), n] { home->Starfish(n); };
        // Differs from its button's name by the case of the first letter alone: "Starfish1" takes
        // the tap, "starfish1" is the picture that spins. Scripts that look objects up by name
        // must keep the two apart.
        Object& star = screen.Create("starfish" + std::to_string(n), &button);
        star.size = button.size;
        star.Add<Image>("Starfish");
        (n == 1 ? home.starfish1 : home.starfish2) = &star;
    }

    BigButton(screen, {.name = "ParentPortal",
                       .at = {-640, -400},
                       .size = {440, 170},
                       .color = kSand,
                       .picture = "IconParent",
                       .word = "Parents",
                       .onClick = [home = Ref(&home)] { home->ParentPortal(); }});
    // Only where a store page can open: elsewhere the button would do nothing.
    if (!store_links::ForDevice(screen.engine().platform().system.Platform()).empty())
        BigButton(screen, {.name = "RateUsButtons",
                           .at = {640, -400},
                           .size = {440, 170},
                           .color = kSand,
                           .picture = "Starfish",
                           .word = "Rate us",
                           .onClick = [home = Ref(&home)] { home->RateUsButtons(); }});

    // Placed before the two corner buttons because their handlers need a Ref to it; its place in
    // the drawing order is put right after they are made.
    PopUpCanvas& popUp = PopUpCanvas::Place(
        screen,
        "Word Reef teaches 330 sight words in 33 lists. Play the games to earn coins, then spend "
        "them on fish for your own aquarium. Grown-ups can follow each child's words in the "
        "parent portal.");
    CornerButton(screen,
                 {.name = "InformationCanvas",
                  .color = kSea,
                  .picture = "IconInfo",
                  .onClick = [popUp = Ref(&popUp)] { popUp->InformationCanvas(); }},
                 Corner::TopRight);
    CornerButton(screen,
                 {.name = "ExitGameCanvas",
                  .color = kCoral,
                  .picture = "IconQuit",
                  .onClick = [popUp = Ref(&popUp)] { popUp->ExitGameCanvas(); }},
                 Corner::TopLeft);
    // Pop-ups last, so they cover the buttons.
    popUp.object().SetAsLastSibling();
    // RateUsButtons gives up silently while this is unset, so without this line the store page
    // could not be opened.
    home.gate = &ParentalGate::Place(screen);
}

}  // namespace wr
