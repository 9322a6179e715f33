/*
 * Builds the two title screens and moves the player from one to the next and on to the main menu.
 * On each screen Awake gets an audio source, and Start launches a task that plays the clip, waits
 * and loads the screen named in a public field. The build functions fill in the clip, and the
 * default field values set the order of the screens.
 */
#include "menus/start_pages.h"

#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "screens/timer.h"

namespace wr {

void QuillfenPage::Awake() {
    _audio = &object().GetOrAdd<AudioSource>();
}

void QuillfenPage::Start() {
    StartTask(LoadLandingPage());
}

Task QuillfenPage::LoadLandingPage() {
    _audio->Play(quillfenGiggle);
    // The wait is a fixed 3 seconds and does not follow the length of the clip, so a longer sound
    // is still playing when the next screen is loaded.
    co_await Wait(3);
    engine().LoadScreen(landingPage);
}

void LandingPage::Awake() {
    _audio = &object().GetOrAdd<AudioSource>();
}

void LandingPage::Start() {
    StartTask(LoadMainMenu());
}

Task LandingPage::LoadMainMenu() {
    _audio->Play(landingAudio);
    co_await Wait(3);
    engine().LoadScreen(mainMenu);
}

void BuildQuillfenPage(Screen& screen) {
    using namespace widgets;
    Timer::Place(screen.engine());
    // The result of Get is used unchecked, so the background object must carry an Image.
    Background(screen, "").Get<Image>()->color = Color{24, 38, 78, 255};
    Object& quill = screen.Create("QuillfenLogo");
    quill.localPosition = {0, 120, 0};
    quill.size = {360, 360};
    quill.Add<Image>("Octopus");
    Label(screen, {.name = "QuillfenName",
                   .at = {0, -170},
                   .size = {1400, 180},
                   .text = "Quillfen",
                   .fontSize = 150,
                   .color = kWhite,
                   .bold = true});
    Label(screen, {.name = "QuillfenLine",
                   .at = {0, -300},
                   .size = {1400, 90},
                   .text = "made with care for young readers",
                   .color = Color{190, 210, 255, 255}});
    // The clip is assigned after Add has returned, so Awake must not depend on it; the task that
    // Start launches reads it.
    screen.Create("QuillfenPage").Add<QuillfenPage>().quillfenGiggle = clips::kSplash;
}

void BuildLandingPage(Screen& screen) {
    using namespace widgets;
    Background(screen, "WaterBackground");
    Label(screen, {.name = "LandingTitle",
                   .at = {0, 200},
                   .size = {1250, 260},
                   .text = "Word Reef",
                   .fontSize = 220,
                   .color = kWhite,
                   .bold = true,
                   .banner = kTitleBanner});
    Label(screen, {.name = "LandingLine",
                   .at = {0, 20},
                   .size = {1180, 110},
                   .text = "Read words, grow your aquarium",
                   .fontSize = 72,
                   .color = kWhite,
                   .banner = kTitleBanner});
    const char* const fish[] = {"GreenFish", "Turtle", "Seahorse", "Crab"};
    for (int i = 0; i < 4; ++i) {
        Object& f = screen.Create("LandingFish" + std::to_string(i + 1));
        // The centres fall at -540, -180, 180 and 540, symmetric about the middle. A step of 360
        // with pictures 260 wide leaves gaps of 100.
        f.localPosition = {-540.f + 360.f * i, -280, 0};
        f.size = {260, 260};
        f.Add<Image>(fish[i]);
    }
    screen.Create("LandingPage").Add<LandingPage>().landingAudio = clips::kLanding;
}

}  // namespace wr
