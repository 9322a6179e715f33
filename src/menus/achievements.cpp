#include "menus/achievements.h"

#include <algorithm>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/widgets.h"

namespace wr {
namespace {

constexpr float kFontSize = 40;
constexpr float kLineHeight = 65;  // Andika's line at kFontSize, in design units
constexpr int kLines = 330 + 2 * 33;

}  // namespace

void Achievements::Awake() {
    std::string& text = content->text;
    for (int i = 0; i < WordList::kWordCount; ++i) {
        if (i % 10 == 0) {
            log().Line(std::to_string(listNum));
            text += "\nList " + std::to_string(listNum) + "\n";
            ++listNum;
        }
        text += wl.SightWords[i];
        // Only the first five words have a number: the practice-word slot of the same place.
        if (i < 5) text += "\t" + std::to_string(GameManager::gm->GetPracticeWord(i));
        text += "\n";
    }
}

void Achievements::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

void Achievements::Update() {
    if (input().backPressed()) LoadPlayerHome();
}

void Achievements::OnPointerDown(const PointerEvent&) {}

void Achievements::OnPointerDrag(const PointerEvent& e) {
    Object& label = content->object();
    const float travel = std::max(0.f, label.size.y - Camera::kDesignHeight);
    const float top = -travel / 2;  // the listing's first line at the top of the screen
    const float y = label.localPosition.y + e.delta.y / engine().camera().scale();
    label.localPosition.y = std::clamp(y, top, top + travel);
}

void BuildAchievementsAllWords(Screen& s) {
    using namespace widgets;
    Object& background = Background(s, "WaterBackground");
    Achievements& listing = background.Add<Achievements>();
    Object& label = s.Create("content", &background);
    // A column, left-aligned so that the numbers after the tabs line up.
    label.size = {600, kLines * kLineHeight + 100};
    label.localPosition = {0, -(label.size.y - Camera::kDesignHeight) / 2, 0};
    Text& text = label.Add<Text>("", kFontSize, kWhite);
    text.wrap = false;
    text.align = TextAlign::Left;
    listing.content = &text;
    CornerButton(s,
                 {.name = "LoadPlayerHome",
                  .color = kSand,
                  .picture = "IconHome",
                  .onClick = [&listing] { listing.LoadPlayerHome(); }},
                 Corner::TopLeft);
}

}  // namespace wr
