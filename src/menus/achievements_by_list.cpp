#include "menus/achievements_by_list.h"

#include "engine/clips.h"
#include "engine/engine.h"
#include "menus/menu_ui.h"
#include "menus/parent_portal_change_fish_status.h"
#include "menus/parent_portal_word_lists.h"

namespace wr {

std::string AchievementsByList::_listNum;

void AchievementsByList::Awake() {
    _audio = &object().GetOrAdd<AudioSource>();
    // A request that is not a list number shows the first list rather than nothing.
    const std::optional<int32_t> asked = ReadWholeNumber(_listNum);
    listNum = asked && *asked >= 1 && *asked <= 33 ? *asked : 1;
    UpdateList();
}

void AchievementsByList::UpdateList() {
    _listNum = "List " + std::to_string(listNum);
    ListNumber->text = _listNum;
    ShowListWords(wl, listNum, words, fish);
}

void AchievementsByList::BackOne() {
    listNum = listNum <= 1 ? 33 : listNum - 1;
    UpdateList();
}

void AchievementsByList::NextOne() {
    listNum = listNum >= 33 ? 1 : listNum + 1;
    UpdateList();
}

void AchievementsByList::BackButton() {
    engine().LoadScreen("Achievements");
}

void AchievementsByList::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

void AchievementsByList::SayWord(int place) {
    _audio->Play(clips::WordClip(listNum * 10 + place - 10));
}

void AchievementsByList::Update() {
    if (input().backPressed()) {
        BackButton();
        return;
    }
    const auto& touches = input().touches();
    if (touches.empty() || touches[0].phase != TouchPhase::Moved || time() <= nextSwipe) return;
    nextSwipe = float(time()) + swipeRate;
    const float dx = touches[0].deltaPosition.x;
    if (dx > 5)
        listNum = listNum <= 1 ? 33 : listNum - 1;
    else if (dx < -5)
        listNum = listNum >= 33 ? 1 : listNum + 1;
    UpdateList();
}

void BuildAchievementsByList(Screen& s) {
    using namespace menu_ui;
    Background(s, "WaterBackground");
    AchievementsByList& page = s.Create("AchievementsByList").Add<AchievementsByList>();

    BigButton(s, nullptr, "BackButton", {-830, 430}, {200, 180}, kSand, "IconBack", "",
              [&page] { page.BackButton(); });
    BigButton(s, nullptr, "LoadPlayerHome", {-600, 430}, {200, 180}, kSand, "IconHome", "",
              [&page] { page.LoadPlayerHome(); });
    page.ListNumber =
        Label(s, nullptr, "ListNumber", {0, 430}, {700, 150}, "", 110, kWhite).Get<Text>();
    page.ListNumber->bold = true;
    BigButton(s, nullptr, "BackOne", {-820, -40}, {200, 300}, kSea, "IconBack", "",
              [&page] { page.BackOne(); });
    BigButton(s, nullptr, "NextOne", {820, -40}, {200, 300}, kSea, "IconNext", "",
              [&page] { page.NextOne(); });

    for (int j = 0; j < 10; ++j) {
        const float x = j < 5 ? -350 : 350, y = 270.f - 150 * (j % 5);
        Object& card = s.Create("SayWord" + std::to_string(j));
        card.localPosition = {x - 80, y, 0};
        card.size = {420, 130};
        card.Add<Image>("", kCard);
        card.Add<Button>().onClick = [&page, j] { page.SayWord(j); };
        page.words[j] =
            Label(s, &card, "words" + std::to_string(j), {}, {400, 120}, "", 72).Get<Text>();
        for (int k = 0; k < 3; ++k) {
            Object& f = s.Create("fish" + std::to_string(3 * j + k));
            f.localPosition = {x + 180 + 75.f * k, y, 0};
            f.size = {72, 72};
            page.fish[3 * j + k] = &f.Add<Image>("GreenFish");
        }
    }
}

}  // namespace wr
