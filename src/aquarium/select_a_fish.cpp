/*
 * Builds the fish-picking screen and runs it. BuildSelectAFish creates the controller, sets the
 * screen to load next and hands over the three buttons; Awake then takes their images, and Start
 * puts a random picture on each. The buttons must be filled in before Awake runs, since it goes
 * through them all.
 */
#include "aquarium/select_a_fish.h"

#include "engine/engine.h"
#include "engine/widgets.h"

namespace wr {
namespace {

constexpr std::array<const char*, 4> kFishNames{"GreenFish", "Jellyfish", "JellyfishOrange",
                                                "JellyfishBlue"};

}  // namespace

void SelectAFish::Awake() {
    for (size_t i = 0; i < buttons.size(); ++i) myButtonImages[i] = &buttons[i]->GetOrAdd<Image>();
}

void SelectAFish::SpeakDirections() {
    engine().audio().Play("voice/pick-a-fish");
}

// Each button draws for itself, so two may show the same fish. One draw from 0 to 3 indexes Fish,
// kFishNames and `sprites`, which must therefore keep the same order: 2 is JellyfishOrange in all
// three.
void SelectAFish::Start() {
    SpeakDirections();
    for (size_t i = 0; i < buttons.size(); ++i) {
        const int draw = random().Range(0, 4);
        rands[i] = static_cast<Fish>(draw);
        randStrings[i] = kFishNames[draw];
        myButtonImages[i]->sprite = sprites[draw];
    }
}

void SelectAFish::LoadNextScene() {
    engine().LoadScreen(loadNextScene);
}

void SelectAFish::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

void SelectAFish::Update() {
    if (input().backPressed()) LoadPlayerHome();
}

void BuildSelectAFish(Screen& s) {
    using namespace widgets;
    Background(s, "WaterBackground");
    Label(s, {.name = "SelectAFishTitle",
              .at = {0, 380},
              .size = {1000, 160},  // clear of the speaker at the top left
              .text = "Pick a fish!",
              .fontSize = 110,
              .color = kWhite,
              .bold = true,
              .banner = kTitleBanner});
    Object& controller = s.Create("SelectAFish");
    SelectAFish& select = controller.Add<SelectAFish>();
    select.loadNextScene = "Aquarium";
    CornerButton(s,
                 {.name = "LoadPlayerHome",
                  .color = kSand,
                  .picture = "IconHome",
                  .onClick = [select = Ref(&select)] { select->LoadPlayerHome(); }},
                 Corner::TopLeft);
    RepeatButton(s, [select = Ref(&select)] { select->SpeakDirections(); });
    // The buttons stand at x = -560, 0 and 560; at 460 wide, that leaves gaps of 100.
    for (int i = 0; i < 3; ++i) {
        Object& button =
            BigButton(s, {.name = "Button" + std::to_string(i + 1),
                          .at = {-560.f + 560 * float(i), -60},
                          .size = {460, 460},
                          .color = kWhite,
                          .onClick = [select = Ref(&select)] { select->LoadNextScene(); }});
        select.buttons[size_t(i)] = &button;
    }
}

}  // namespace wr
