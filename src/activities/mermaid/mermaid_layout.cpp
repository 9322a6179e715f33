/*
 * Works out where a word's necklace places and loose pearls go, builds the mermaid screen from
 * that, and picks the screen that suits a word's length. LayOutNecklace is plain arithmetic on a
 * character count; BuildMermaid turns its result into objects and hands their texts to the
 * MermaidSpelling controller, which fills in the letters later. OpenMermaid resets the shared word
 * number in GameManager and names the screen for the first word. The tags and object names set
 * here are what GuessPearl and MermaidSpelling look for at play time, so they must change
 * together.
 */
#include "activities/mermaid/mermaid_layout.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "activities/frame/activity_layout.h"
#include "activities/mermaid/mermaid_spelling.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "engine/particle_burst.h"
#include "engine/ui.h"
#include "engine/widgets.h"
#include "screens/current_player.h"
#include "screens/pop_up_canvas.h"

namespace wr {

namespace {

constexpr Color kSocketLetter{255, 255, 255, 170};  // the place's letter, faint until filled
constexpr Color kBead{255, 214, 102, 255};

// The necklace hangs below the mermaid; the loose pearls lie in a band at the bottom, below
// the "DeathZone" that covers the rest of the screen.
constexpr float kNecklaceY = 70;        // the lowest place
// Of the lengths with a screen, only 11 characters reach this limit: 1450 / 10 gives a spacing of
// 145, while 9 characters at 170 span just 1360.
constexpr float kNecklaceWidth = 1450;  // the widest necklace, place centre to place centre
constexpr float kPlaceSpacing = 170;    // at most, for short words
constexpr float kBandLeft = -880, kBandRight = 880, kBandTop = -110, kBandBottom = -470;
constexpr float kPearlGap = 20;  // the least room between pearls of neighbouring areas

}  // namespace

// Five characters give a spacing of 170 and places at x = -340, -170, 0, 170 and 340. The sag is
// 68, so the y values run 138, 87, 70, 87, 138. A single character has no gap to divide by, hence
// the tests on characters and half; it gets one place at (0, 70).
NecklaceLayout LayOutNecklace(int characters) {
    NecklaceLayout layout;
    const float spacing =
        characters > 1 ? std::min(kPlaceSpacing, kNecklaceWidth / float(characters - 1)) : 0;
    const float half = spacing * float(characters - 1) / 2;
    const float sag = std::min(140.f, half * 0.2f);
    for (int i = 0; i < characters; ++i) {
        const float x = -half + spacing * float(i);
        const float t = half > 0 ? x / half : 0;
        layout.places.push_back({x, kNecklaceY + sag * t * t});
    }

    const int pearls = characters + NecklaceLayout::kFillers;
    // Up to four characters make at most seven pearls, which fit one row. The column count rounds
    // up, so nine pearls take five columns and leave the tenth cell empty.
    const int rows = pearls > 7 ? 2 : 1;
    const int columns = (pearls + rows - 1) / rows;
    const float cellWidth = (kBandRight - kBandLeft) / float(columns);
    const float cellHeight = (kBandTop - kBandBottom) / float(rows);
    // How far a pearl's centre may wander in its cell. Eight pearls have cells of 440 by 180,
    // leaving 290 by 30. Cutting down to whole units can only widen the gap, never narrow it.
    const int jitterX = int(cellWidth - NecklaceLayout::kPearlSize - kPearlGap);
    const int jitterY = int(cellHeight - NecklaceLayout::kPearlSize - kPearlGap);
    for (int j = 0; j < pearls; ++j) {
        const int row = j / columns, column = j % columns;
        const int cx = int(std::lround(kBandLeft + cellWidth * (float(column) + 0.5f)));
        const int cy = int(std::lround(kBandTop - cellHeight * (float(row) + 0.5f)));
        const int left = cx - jitterX / 2, bottom = cy - jitterY / 2;
        // The extra 1 makes the far end reachable, as the maximum is exclusive. With eight pearls
        // the first area has x from -805 to -515 and the next starts at -365: centres at least 150
        // apart, which is one pearl plus the gap.
        layout.areas.push_back({left, left + jitterX + 1, bottom, bottom + jitterY + 1});
    }
    return layout;
}

namespace {

// Small gold beads strung between the places, so the places read as one necklace.
void StringBeads(Screen& s, Object& necklace, const std::vector<Vec2>& places) {
    // Written as i + 1 because size() - 1 would wrap round for an empty list. One place gets no
    // bead.
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        Object& bead = s.Create("NecklaceBead", &necklace);
        const Vec2 at = (places[i] + places[i + 1]) * 0.5f;
        bead.localPosition = {at.x, at.y, 0};
        bead.size = {26, 26};
        bead.Add<Image>("Pearl", kBead);
    }
}

// A coin rises from the necklace over the mermaid's shoulder to the coin count.
void CoinTrail(Screen& s, MermaidSpelling& ms, Vec3 coinCount) {
    Object& trail = s.Create("CoinTrail");
    trail.localPosition = {0, kNecklaceY, 0};
    Object& shoulder = s.Create("CoinTrailPoint", &trail);
    // Relative to the trail, which already stands at kNecklaceY, so the point lies at height 330
    // on the screen.
    shoulder.localPosition = {420, 330 - kNecklaceY, 0};
    Object& end = s.Create("EndCoinTrail", &trail);
    end.SetTag("EndCoinTrail");
    end.SetPosition(coinCount);
    WaypointMover& mover = trail.Add<WaypointMover>();
    mover.movableObject = [](Object& coin) {
        coin.SetName("FlyingCoin");
        coin.size = {120, 120};
        coin.Add<Image>("Coin");
    };
    mover.parentObject = &trail;
    mover.myWaypoints = {&shoulder, &end};
    mover.moveSpeed = 1500;
    // MermaidSpelling::Coin sends a coin along this trail after each spelled word but the last,
    // which leads to the praise instead.
    ms.wm = &mover;
}

void BuildMermaid(Screen& s, int characters) {
    const NecklaceLayout layout = LayOutNecklace(characters);
    // GuessPearl::LockInto finds the controller by this object name to count a locked pearl.
    MermaidSpelling& ms = s.Create("MermaidSpelling").Add<MermaidSpelling>();

    widgets::Background(s, "WaterBackground");

    Object& deathZone = s.Create("DeathZone");
    deathZone.SetTag("DeathZone");
    // Centred so that the zone reaches from kDeathZoneBottom to the top edge. A loose pearl
    // dropped in it goes back to its own area.
    deathZone.localPosition = {
        0, (NecklaceLayout::kDeathZoneBottom + Camera::kDesignHeight / 2) / 2, 0};
    deathZone
        .Add<BoxCollider>(Vec2{Camera::kDesignWidth,
                               Camera::kDesignHeight / 2 - NecklaceLayout::kDeathZoneBottom})
        .isTrigger = true;

    Object& mermaid = s.Create("Mermaid");
    mermaid.localPosition = {0, 360, 0};
    mermaid.size = {320, 320};
    mermaid.Add<Image>("Mermaid");

    // Not interactable: the places' letters are not something to tap or drag.
    Object& necklace = s.Create("Necklace");
    necklace.Add<CanvasGroup>().interactable = false;
    StringBeads(s, necklace, layout.places);
    for (size_t i = 0; i < layout.places.size(); ++i) {
        Object& place = s.Create("CorrectPearl" + std::to_string(i + 1), &necklace);
        // LockInto changes this tag to "FilledPearl", so a filled place takes no second pearl.
        place.SetTag("CorrectPearl");
        place.localPosition = {layout.places[i].x, layout.places[i].y, 0};
        place.size = {NecklaceLayout::kPearlSize + 16, NecklaceLayout::kPearlSize + 16};
        place.Add<Image>("PearlSocket");
        place.Add<Text>("", 90, kSocketLetter);
        place.Add<CircleCollider>(NecklaceLayout::kPearlSize / 2).isTrigger = true;
        // Pushed in the word's order: SetupPearlLetters gives entry i the word's character i.
        ms.correctPearlText.push_back(place.Get<Text>());
    }

    // Beside the mermaid, who says the word and spells it.
    widgets::BigButton(s, {.name = "ReplayAudio",
                           .at = {-270, 390},
                           .size = {170, 170},
                           .color = widgets::kSand,
                           .picture = "IconListen",
                           .onClick = [ms = Ref(&ms)] { ms->ReplayAudio(); }});
    widgets::BigButton(s, {.name = "SpellWord",
                           .at = {270, 390},
                           .size = {170, 170},
                           .color = widgets::kSand,
                           .picture = "IconSpell",
                           .onClick = [ms = Ref(&ms)] { ms->SpellWord(); }});

    Object& pearls = s.Create("Pearls");
    for (size_t j = 0; j < layout.areas.size(); ++j) {
        Object& pearl = s.Create("GuessPearl" + std::to_string(j + 1), &pearls);
        pearl.SetTag("GuessPearl");
        pearl.size = {NecklaceLayout::kPearlSize, NecklaceLayout::kPearlSize};
        pearl.Add<Image>("Pearl");
        Text& letter = pearl.Add<Text>("", 96, widgets::kInk);
        letter.bold = true;
        // OnPointerDown tests the press against this circle.
        pearl.Add<CircleCollider>(NecklaceLayout::kPearlSize / 2).isTrigger = true;
        ParticleBurst& sparkle = pearl.Add<ParticleBurst>();  // as it snaps into its place
        sparkle.picture = "Sparkle";
        sparkle.count = 10;
        sparkle.size = 40;
        sparkle.speed = 260;
        sparkle.gravity = 0;
        sparkle.lifetime = 0.6f;
        GuessPearl& guess = pearl.Add<GuessPearl>();
        const PearlArea& area = layout.areas[j];
        guess.minX = area.minX, guess.maxX = area.maxX;
        guess.minY = area.minY, guess.maxY = area.maxY;
        ms.randomPearlText.push_back(&letter);
    }

    PlaceHomeButton(s, ms);
    // Comes before the trail, whose last point is the coin count's position.
    const Object& coins = PlaceCoinTracker(s);
    CoinTrail(s, ms, coins.localPosition);
    PlaceCongratsCanvas(s);
    PopUpCanvas::Place(s,
                       "Drag each pearl onto the place with the same letter. Tap the speaker to "
                       "hear the word, and the letters to hear it spelled.");
}

}  // namespace

std::string MermaidScreenFor(std::string_view word) {
    const size_t characters = CodePointCount(word);
    // These lengths must match those in RegisterMermaidScreens. A word of 10 characters, or an
    // empty one, goes to the quiz.
    if ((characters >= 1 && characters <= 9) || characters == 11)
        return "Mermaid" + std::to_string(characters);
    return "FlashCardQuiz";
}

std::string OpenMermaid() {
    GameManager& gm = *GameManager::gm;
    // Reset before the word is read, so that the screen fits the first word and
    // MermaidSpelling::Start, finding number 0, speaks the directions.
    gm.ResetMermaidWordNumber();
    // The first current word, read within the word table whatever the save file held.
    return MermaidScreenFor(gm.wl.SightWords[Activity::CurrentWordAt(gm.GetMermaidWordNumber())]);
}

void RegisterMermaidScreens(ScreenRegistry& registry) {
    // Each builder keeps its own copy of the count, as the loop variable is gone when a screen is
    // built.
    for (int characters : {1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
        registry.Add("Mermaid" + std::to_string(characters),
                     ForCurrentPlayer([characters](Screen& s) { BuildMermaid(s, characters); }));
}

}  // namespace wr
