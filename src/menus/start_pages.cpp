#include "menus/start_pages.h"

#include "aquarium/timer.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "menus/menu_ui.h"

namespace wr {

void QuillfenPage::Awake() {
    _audio = &object().GetOrAdd<AudioSource>();
}

void QuillfenPage::Start() {
    StartTask(LoadLandingPage());
}

Task QuillfenPage::LoadLandingPage() {
    _audio->Play(quillfenGiggle);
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
    using namespace menu_ui;
    Timer::Place(screen.engine());
    Background(screen, "").Get<Image>()->color = Color{24, 38, 78, 255};
    Object& quill = screen.Create("QuillfenLogo");
    quill.localPosition = {0, 120, 0};
    quill.size = {360, 360};
    quill.Add<Image>("Octopus");
    BoldLabel(screen, nullptr, "QuillfenName", {0, -170}, {1400, 180}, "Quillfen", 150, kWhite);
    Label(screen, nullptr, "QuillfenLine", {0, -300}, {1400, 90},
          "made with care for young readers", 56, Color{190, 210, 255, 255});
    screen.Create("QuillfenPage").Add<QuillfenPage>().quillfenGiggle = clips::kSplash;
}

void BuildLandingPage(Screen& screen) {
    using namespace menu_ui;
    Background(screen, "WaterBackground");
    BoldLabel(screen, nullptr, "LandingTitle", {0, 200}, {1700, 260}, "Word Reef", 220, kWhite);
    Label(screen, nullptr, "LandingLine", {0, 20}, {1600, 110}, "Read words, grow your aquarium",
          72, kWhite);
    const char* const fish[] = {"GreenFish", "Turtle", "Seahorse", "Crab"};
    for (int i = 0; i < 4; ++i) {
        Object& f = screen.Create("LandingFish" + std::to_string(i + 1));
        f.localPosition = {-540.f + 360.f * i, -280, 0};
        f.size = {260, 260};
        f.Add<Image>(fish[i]);
    }
    screen.Create("LandingPage").Add<LandingPage>().landingAudio = clips::kLanding;
}

}  // namespace wr
