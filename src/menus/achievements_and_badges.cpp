#include "menus/achievements_and_badges.h"

#include <charconv>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "menus/achievements.h"
#include "menus/achievements_by_list.h"
#include "menus/menu_ui.h"
#include "menus/parent_portal_word_lists.h"

namespace wr {
namespace {

// The shortest text that reads back as the same float: "1800", "1799.9".
std::string FloatText(float value) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

}  // namespace

void AchievementsAndBadges::Awake() {
    for (auto& badge : badges) badge->interactable = false;
    time = GameManager::gm->GetTime();
    log().Line("Time: " + FloatText(time));
    for (size_t i = 0; i < kBadges.size() && time >= kBadges[i].seconds; ++i)
        badges[i]->interactable = true;
}

void AchievementsAndBadges::LoadListAchievements(const std::string& listNumber) {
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
    using namespace menu_ui;
    Background(s, "WaterBackground");
    AchievementsAndBadges& page = s.Create("AchievementsAndBadges").Add<AchievementsAndBadges>();
    GameManager& gm = *GameManager::gm;

    BigButton(s, nullptr, "LoadPlayerHome", {-830, 430}, {200, 180}, kSand, "IconHome", "",
              [&page] { page.LoadPlayerHome(); });
    BoldLabel(s, nullptr, "BadgesTitle", {-340, 430}, {700, 130}, "My badges", 96, kWhite);
    BoldLabel(s, nullptr, "ListsTitle", {500, 430}, {800, 130}, "My words", 96, kWhite);

    for (size_t i = 0; i < AchievementsAndBadges::kBadges.size(); ++i) {
        const auto& badge = AchievementsAndBadges::kBadges[i];
        const Vec2 at{-800.f + 185 * (i % 5), 240.f - 260 * (i / 5)};
        Object& button = s.Create(badge.name);
        button.localPosition = {at.x, at.y, 0};
        button.size = {170, 170};
        button.Add<Image>("Badge" + std::to_string(i + 1));
        page.badges[i] = &button.Add<Button>();
        Label(s, nullptr, std::string(badge.name) + "Text", {at.x, at.y - 110}, {190, 50},
              badge.caption, 36, kWhite);
    }
    BigButton(s, nullptr, "LoadAllWords", {690, -410}, {360, 130}, kSand, "IconSpell",
              "All my words", [&e = s.engine()] { e.LoadScreen(kAllWordsScreen); });

    // One button per list, coloured by how far the child has come with it.
    for (int n = 1; n <= 33; ++n) {
        const std::string number = std::to_string(n);
        const Color color = ListStatusColor(gm.GetListStatus(n));
        const Vec2 at{150.f + 140 * ((n - 1) % 6), 290.f - 140 * ((n - 1) / 6)};
        Object& list =
            BigButton(s, nullptr, "LoadListAchievements" + number, at, {130, 130}, color, "",
                      number, [&page, number] { page.LoadListAchievements(number); });
        list.GetInChildren<Text>()->fontSize = 64;
    }
}

}  // namespace wr
