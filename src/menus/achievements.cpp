/*
 * Builds and fills a scrolling page of the game's words, grouped by list, with each word's score
 * as fish. BuildAchievementsAllWords lays out the objects and leaves references to the texts and
 * images in the Achievements component. Awake then writes captions, words and fish through those
 * references, so it must not run before the builder has stored them. Word indexes count from 0
 * across all the lists, and the arrays, the statuses and the object names share that count.
 */
#include "menus/achievements.h"

#include <span>
#include <string>

#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/parent_portal_word_lists.h"

namespace wr {
namespace {

// Each list: its caption, then its ten words in two rows of five tiles.
constexpr float kCaptionHeight = 90, kTileGap = 14, kListGap = 40;
constexpr Vec2 kTile{340, 150};
// Comes to 444: the caption's 90, two rows of tiles at 150, the 14 between them and 40 before the
// next list.
constexpr float kListHeight = kCaptionHeight + 2 * kTile.y + kTileGap + kListGap;
constexpr float kWidth = 1840;
constexpr float kTop = 350, kBottom = -540;  // the scroll view's edges, below the title

}  // namespace

void Achievements::Awake() {
    GameManager& gm = *GameManager::gm;
    for (int i = 0; i < kWordCount; ++i) {
        // The first word of a list also writes its caption. With ten words to a list, i = 10 gives
        // caption index 1, which reads "List 2" because listNum starts at 1 and grows by one per
        // list.
        if (i % kWordsPerList == 0) {
            log().Line(std::to_string(listNum));
            listCaptions[i / kWordsPerList]->text = "List " + std::to_string(listNum);
            ++listNum;
        }
        words[i]->text = wl.SightWords[i];
        // A word owns three neighbouring images: word 4 has fish 12, 13 and 14.
        ShowStatusFish(std::span(fish).subspan(3 * i, 3), gm.GetWordStatus(i));
    }
}

void Achievements::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

void Achievements::Update() {
    if (input().backPressed()) LoadPlayerHome();
}

void BuildAchievementsAllWords(Screen& s) {
    using namespace widgets;
    Object& background = Background(s, "WaterBackground");
    Achievements& listing = background.Add<Achievements>();
    Object& view = s.Create("WordsScroll", &background);
    // The view is 890 high and centred at -95, so it reaches exactly from kTop to kBottom.
    view.localPosition.y = (kTop + kBottom) / 2;
    view.size = {kWidth, kTop - kBottom};
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.horizontal = false;
    scroll.vertical = true;
    Object& content = s.Create("content", &view);
    content.size = {kWidth, kListCount * kListHeight};
    scroll.content = &content;
    scroll.ScrollToStart();  // the first list at the top
    listing.content = &content;

    // Positions count from the middle of the content, so the first list starts half its height up
    // and each later one 444 lower.
    const float top = content.size.y / 2;
    for (int list = 0; list < kListCount; ++list) {
        const float y = top - list * kListHeight;
        listing.listCaptions[list] = Label(s, {.name = "ListCaption" + std::to_string(list + 1),
                                               .parent = &content,
                                               .at = {-kWidth / 2 + 150, y - kCaptionHeight / 2},
                                               .size = {280, 80},
                                               .fontSize = 60,
                                               .color = kWhite,
                                               .bold = true,
                                               .banner = kTitleBanner})
                                         .Get<Text>();
        // The centre lies 247 below the top of the list: 90 of caption, one tile of 150 and half
        // of the 14 gap, which is the middle of the two rows.
        const Grid tiles{.center = {0, y - kCaptionHeight - kTile.y - kTileGap / 2},
                         .columns = 5,
                         .rows = 2,
                         .cell = kTile,
                         .gap = {20, kTileGap}};
        for (int j = 0; j < kWordsPerList; ++j) {
            const int index = list * kWordsPerList + j;
            const std::string place = std::to_string(index);
            Object& tile = s.Create("word" + place, &content);
            tile.localPosition = {tiles.At(j).x, tiles.At(j).y, 0};
            tile.size = kTile;
            Image& card = tile.Add<Image>("", kCard);
            card.cornerRadius = 30;
            card.shadow = true;
            listing.words[index] = Label(s, {.name = "words" + place,
                                             .parent = &tile,
                                             .at = {0, 28},
                                             .size = {320, 80},
                                             .fontSize = 60})
                                       .Get<Text>();
            for (int k = 0; k < 3; ++k) {
                Object& f = s.Create("fish" + std::to_string(3 * index + k), &tile);
                // Centres at -62, 0 and 62 leave 6 between fish that are 56 wide, in the part of
                // the tile below the word.
                f.localPosition = {-62.f + 62 * k, -42, 0};
                f.size = {56, 56};
                listing.fish[3 * index + k] = &f.Add<Image>("GreenFish");
            }
        }
    }
    CornerButton(s,
                 {.name = "LoadPlayerHome",
                  .color = kSand,
                  .picture = "IconHome",
                  .onClick = [listing = Ref(&listing)] { listing->LoadPlayerHome(); }},
                 Corner::TopLeft);
    Label(s, {.name = "AllWordsTitle",
              .at = {0, 440},
              .size = {700, 140},
              .text = "All my words",
              .fontSize = 96,
              .color = kWhite,
              .bold = true,
              .banner = kTitleBanner});
}

}  // namespace wr
