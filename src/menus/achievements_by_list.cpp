/*
 * Shows the ten words of one list with their fish, speaks a tapped word and pages round a ring of
 * 33 lists. The caller leaves the wanted number with SetList before loading the screen, and Awake
 * reads it into listNum. From then on the arrows and swipes change listNum and call UpdateList,
 * which refreshes caption, words and fish. The builder must have stored the texts and images in
 * the page before Awake runs.
 */
#include "menus/achievements_by_list.h"

#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/parent_portal_change_fish_status.h"
#include "menus/parent_portal_word_lists.h"

namespace wr {

std::string AchievementsByList::_listNum;

void AchievementsByList::Awake() {
    _audio = &object().GetOrAdd<AudioSource>();
    // A request that is not a list number shows the first list rather than nothing.
    const std::optional<int32_t> asked = ReadWholeNumber(_listNum);
    // Text that is not a number, 0 and 34 all give list 1. The request has to be read before
    // UpdateList, which overwrites _listNum with the caption.
    listNum = asked && *asked >= 1 && *asked <= 33 ? *asked : 1;
    UpdateList();
}

void AchievementsByList::UpdateList() {
    _listNum = "List " + std::to_string(listNum);
    ListNumber->text = _listNum;
    ShowListWords(wl, listNum, words, fish);
}

void AchievementsByList::BackOne() {
    // Wraps from list 1 to list 33, as NextOne does the other way, so listNum stays within 1 to
    // 33.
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
    // Turns list and place into the word's index across all lists, counted from 0: list 3, place 4
    // gives 30 + 4 - 10 = 24, and list 33, place 9 gives 329.
    _audio->Play(clips::WordClip(listNum * 10 + place - 10));
}

void AchievementsByList::Update() {
    if (input().backPressed()) {
        BackButton();
        return;
    }
    const auto& touches = input().touches();
    // The swipe ends only when no finger is left; lifting one of two does not allow another page.
    if (touches.empty()) {
        swiped_ = false;  // the next finger may turn a page again
        return;
    }
    // Only the first touch counts, and after a handled movement further ones are ignored for
    // swipeRate: one at 2.00 s holds off the rest until 2.07 s has passed.
    if (touches[0].phase != TouchPhase::Moved || time() <= nextSwipe) return;
    nextSwipe = float(time()) + swipeRate;
    // A movement from -5 to 5 turns no page; above 5 goes back a list, below -5 goes forward.
    const float dx = touches[0].deltaPosition.x;
    // One swipe turns one page, however long the finger goes on moving.
    if (!swiped_ && dx > 5) {
        listNum = listNum <= 1 ? 33 : listNum - 1;
        swiped_ = true;
    } else if (!swiped_ && dx < -5) {
        listNum = listNum >= 33 ? 1 : listNum + 1;
        swiped_ = true;
    }
    UpdateList();
}

void BuildAchievementsByList(Screen& s) {
    using namespace widgets;
    Background(s, "WaterBackground");
    AchievementsByList& page = s.Create("AchievementsByList").Add<AchievementsByList>();

    CornerButton(s,
                 {.name = "LoadPlayerHome",
                  .color = kSand,
                  .picture = "IconHome",
                  .onClick = [page = Ref(&page)] { page->LoadPlayerHome(); }},
                 Corner::TopLeft);
    CornerButton(s,
                 {.name = "BackButton",
                  .color = kSand,
                  .picture = "IconBack",
                  .onClick = [page = Ref(&page)] { page->BackButton(); }},
                 Corner::TopLeft, 1);
    page.ListNumber = Label(s, {.name = "ListNumber",
                                .at = {0, 430},
                                .size = {460, 150},
                                .fontSize = 110,
                                .color = kWhite,
                                .bold = true,
                                .banner = kTitleBanner})
                          .Get<Text>();
    BigButton(s, {.name = "BackOne",
                  .at = {-820, -40},
                  .size = {200, 300},
                  .color = kSea,
                  .picture = "IconPageBack",
                  .onClick = [page = Ref(&page)] { page->BackOne(); }});
    BigButton(s, {.name = "NextOne",
                  .at = {820, -40},
                  .size = {200, 300},
                  .color = kSea,
                  .picture = "IconPageNext",
                  .onClick = [page = Ref(&page)] { page->NextOne(); }});

    const Grid rows{
        .center = {0, -80}, .columns = 2, .rows = 5, .cell = {660, 150}, .gap = {40, 12}};
    for (int j = 0; j < 10; ++j) {
        // Cells are numbered along the rows, so this fills the columns from top to bottom: j = 1
        // goes to cell 2, under word 0, and j = 5 to cell 1, at the top of the right column.
        const Vec2 row = rows.At((j % 5) * 2 + j / 5);
        const float left = row.x - rows.cell.x / 2;
        Object& card = BigButton(s, {.name = "SayWord" + std::to_string(j),
                                     .at = {left + 210, row.y},
                                     .size = {420, 150},
                                     .sound = "",
                                     .onClick = [page = Ref(&page), j] { page->SayWord(j); }});
        page.words[j] = Label(s, {.name = "words" + std::to_string(j),
                                  .parent = &card,
                                  .size = {400, 140},
                                  .fontSize = 72})
                            .Get<Text>();
        for (int k = 0; k < 3; ++k) {
            Object& f = s.Create("fish" + std::to_string(3 * j + k));
            // The card ends at left + 420. The first fish, 72 wide and centred at left + 480,
            // starts 24 beyond it.
            f.localPosition = {left + 480 + 75.f * k, row.y, 0};
            f.size = {72, 72};
            page.fish[3 * j + k] = &f.Add<Image>("GreenFish");
        }
    }
}

}  // namespace wr
