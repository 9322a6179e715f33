/*
 * Builds the page where a child sees badges for play time and picks a word list, then runs it.
 * BuildAchievements creates the page object first, so that the click handlers can hold a Ref to
 * it, and then fills its array of badge buttons. Awake dereferences that array, so it must run
 * after the builder has finished. A list button passes its number to the next screen through a
 * string shared by AchievementsByList, while tapping a badge just plays a clip.
 */
#include "menus/achievements_and_badges.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/achievements.h"
#include "menus/achievements_by_list.h"
#include "menus/parent_portal_word_lists.h"

namespace wr {
namespace {

// The shortest text that reads back as the same float: "1800", "1799.9".
// (The web build's library has no std::to_chars for floats: the shortest %g that reads back.)
std::string FloatText(float value) {
    std::string shortest;
    // The loop goes on after the first text that reads back, because fewer digits can make a
    // longer text: 1800 fails as "2e+03", passes with two digits as "1.8e+03", and is replaced at
    // four by "1800". Nine significant digits are enough for any float; NaN equals nothing and
    // gives an empty string.
    for (int digits = 1; digits <= 9; ++digits) {
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, double(value));
        if (std::strtof(buffer, nullptr) == value &&
            (shortest.empty() || std::strlen(buffer) < shortest.size()))
            shortest = buffer;
    }
    return shortest;
}

// Says a badge's time when it is tapped, earned or not yet, for a child who cannot read it.
class BadgeVoice final : public Behaviour {
  public:
    explicit BadgeVoice(std::string clip) : clip_(std::move(clip)) {}
    void OnPointerDown(const PointerEvent&) override {}
    void OnPointerUp(const PointerEvent&) override { engine().audio().Play(clip_); }

  private:
    std::string clip_;
};

}  // namespace

void AchievementsAndBadges::Awake() {
    for (auto& badge : badges) badge->interactable = false;
    time = GameManager::gm->GetTime();
    log().Line("Time: " + FloatText(time));
    // Stops at the first badge not yet reached, so kBadges must stay in rising order of seconds.
    // At 4000 seconds, 1800 and 3600 pass and 5400 ends the loop: two badges become interactable.
    for (size_t i = 0; i < kBadges.size() && time >= kBadges[i].seconds; ++i)
        badges[i]->interactable = true;
}

void AchievementsAndBadges::LoadListAchievements(const std::string& listNumber) {
    // Stored before the load is requested, because LoadScreen is given just the screen's name.
    AchievementsByList::SetList(listNumber);
    engine().LoadScreen("AchievementsByList");
}

void AchievementsAndBadges::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

void AchievementsAndBadges::Update() {
    if (input().backPressed()) LoadPlayerHome();
}

void BuildAchievements(Screen& s) {
    using namespace widgets;
    Background(s, "WaterBackground");
    AchievementsAndBadges& page = s.Create("AchievementsAndBadges").Add<AchievementsAndBadges>();
    GameManager& gm = *GameManager::gm;

    CornerButton(s,
                 {.name = "LoadPlayerHome",
                  .color = kSand,
                  .picture = "IconHome",
                  .onClick = [page = Ref(&page)] { page->LoadPlayerHome(); }},
                 Corner::TopLeft);
    Label(s, {.name = "BadgesTitle",
              .at = {-340, 455},
              .size = {560, 130},
              .text = "My badges",
              .fontSize = 96,
              .color = kWhite,
              .bold = true,
              .banner = kTitleBanner});
    BigButton(s, {.name = "LoadAllWords",
                  .at = {690, 455},
                  .size = {420, 150},
                  .color = kSand,
                  .picture = "IconSpell",
                  .word = "All my words",
                  .onClick = [&e = s.engine()] { e.LoadScreen(kAllWordsScreen); }});

    // Two rows of badges, eight and seven, each with its time below it.
    const Grid badges{
        .center = {0, 205}, .columns = 8, .rows = 2, .cell = {150, 150}, .gap = {50, 40}};
    for (size_t i = 0; i < AchievementsAndBadges::kBadges.size(); ++i) {
        const auto& badge = AchievementsAndBadges::kBadges[i];
        const Vec2 at = badges.At(int(i));
        Object& button = s.Create(badge.name);
        button.localPosition = {at.x, at.y, 0};
        button.size = badges.cell;
        // Pictures and clips are numbered from 1 by place in kBadges, so reordering that table
        // would shift both: the badge at index 0 uses "Badge1" and "voice/badge-1".
        button.Add<Image>("Badge" + std::to_string(i + 1));
        // Kept at the same index as in kBadges, because Awake pairs button and time by index.
        page.badges[i] = &button.Add<Button>();
        button.Add<BadgeVoice>("voice/badge-" + std::to_string(i + 1));
        Label(s, {.name = std::string(badge.name) + "Text",
                  .at = {at.x, at.y - 100},
                  .size = {200, 50},
                  .text = std::string(badge.caption),
                  .fontSize = 36,
                  .color = kInk});
    }

    // One button per list, coloured by how far the child has come with it.
    const Grid lists{
        .center = {0, -290}, .columns = 11, .rows = 3, .cell = {150, 150}, .gap = {12, 8}};
    // List n stands in cell n - 1, and 11 columns by 3 rows hold exactly 33: list 12 takes cell
    // 11, the first of the second row. Its colour is read once, while the screen is built.
    for (int n = 1; n <= 33; ++n) {
        const std::string number = std::to_string(n);
        BigButton(s,
                  {.name = "LoadListAchievements" + number,
                   .at = lists.At(n - 1),
                   .size = lists.cell,
                   .color = ListStatusColor(gm.GetListStatus(n)),
                   .word = number,
                   .fontSize = 64,
                   .onClick = [page = Ref(&page), number] { page->LoadListAchievements(number); }});
    }
}

}  // namespace wr
