/*
 * Builds the page on which a parent sees how the current player is doing and sets the daily limit
 * and the sound volumes. The builder draws the charts and the words to practise once, from
 * GameManager's records, and hands the choice buttons and the text for today to a
 * ParentPortalProgress component. A tap on a choice writes to the progress record, saves it and
 * runs ShowSettings, which paints the choices again from that record. The main canvas takes no
 * input until the parental gate, placed last, has been passed.
 */
#include "menus/parent_portal_progress.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "core/game_manager.h"
#include "engine/clips.h"
#include "engine/engine.h"
#include "engine/widgets.h"
#include "menus/menu_clips.h"
#include "menus/parent_portal_gate.h"
#include "screens/parental_gate.h"

namespace wr {

// Turns a volume choice into the level given to the audio engine, from 0 for silence to 1 for
// full.
float VolumeLevel(Volume volume) {
    switch (volume) {
        case Volume::Off:
            return 0;
        case Volume::Low:
            return 0.25f;
        case Volume::Medium:
            return 0.55f;
        case Volume::Full:
            return 1;
    }
    // Reached only by a number cast to Volume that matches none of the cases; it plays at full
    // level.
    return 1;
}

namespace {

using namespace widgets;

constexpr Color kChosen = kKelp;
constexpr Color kNotChosen = kWhite;
constexpr Color kFaint{90, 90, 110, 255};
constexpr Color kGridLine{210, 214, 224, 255};
constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kWeekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};

// "Dec 28" for a day number.
std::string ShortDate(int32_t day) {
    // The month is read at position 5 and the day at position 8, as in YYYY-MM-DD. stoi drops a
    // leading zero, so "05" becomes 5, and the month number less one picks the name.
    const std::string date = ProgressRecord::DateText(day);
    return std::string(kMonths[std::stoi(date.substr(5, 2)) - 1]) + " " +
           std::to_string(std::stoi(date.substr(8, 2)));
}

// The top of a chart's scale: a round number at or above the highest value, at least `least`,
// whose half is a whole number too.
double ScaleTop(double highest, double least) {
    const double top = std::max(highest, least);
    // Each step is even, so half of any multiple of it is whole. A highest value of 37 takes step
    // 20 and gives 40, with 20 at the half; 130 takes step 40 and gives 160, with 80 at the half.
    const double step = top <= 20 ? 10 : top <= 60 ? 20 : top <= 200 ? 40 : 100;
    return std::ceil(top / step) * step;
}

// The position is the rectangle's centre, not a corner, which is why callers add half a width or
// height to a chart's origin.
Object& Rect(Screen& s, Object& parent, const std::string& name, Vec2 at, Vec2 size, Color color,
             float radius = 0) {
    Object& o = s.Create(name, &parent);
    o.localPosition = {at.x, at.y, 0};
    o.size = size;
    Image& image = o.Add<Image>("", color);
    image.cornerRadius = radius;
    return o;
}

Object& Caption(Screen& s, Object& parent, const std::string& name, Vec2 at, Vec2 size,
                const std::string& text, float fontSize, Color color = kInk, bool bold = false) {
    Object& o = Label(s, {.name = name,
                          .parent = &parent,
                          .at = at,
                          .size = size,
                          .text = text,
                          .fontSize = fontSize,
                          .color = color,
                          .bold = bold});
    // Kept on one line: a text wider than its rectangle is not broken into a second line that
    // would run into its neighbours.
    o.Get<Text>()->wrap = false;
    return o;
}

// A chart's area: grid lines at 0, half and the top of the scale, with their values at the left.
struct ChartArea {
    Vec2 origin;  // the bottom left, in the card
    Vec2 size;
    double top;  // the value at the top

    // Maps 0 to the bottom edge and `top` to the upper edge. With a top of 40, a height of 260 and
    // the origin at -150, a value of 10 lands at -150 + 65 = -85. `top` must not be zero, which
    // the minimum passed to ScaleTop ensures.
    float Y(double value) const { return origin.y + float(value / top) * size.y; }
};

void PlaceGrid(Screen& s, Object& card, const std::string& name, const ChartArea& area,
               const std::string& unit) {
    for (int i = 0; i <= 2; ++i) {
        // With a top of 60 the lines stand at 0, 30 and 60. ScaleTop keeps the half whole, so the
        // cast to int in the caption loses nothing.
        const double value = area.top * i / 2;
        const float y = area.Y(value);
        Rect(s, card, name + "Grid" + std::to_string(i), {area.origin.x + area.size.x / 2, y},
             {area.size.x, 3}, kGridLine);
        Caption(s, card, name + "Scale" + std::to_string(i), {area.origin.x - 55, y}, {100, 40},
                std::to_string(int(value)), 30, kFaint);
    }
    Caption(s, card, name + "Unit", {area.origin.x - 55, area.origin.y + area.size.y + 45},
            {200, 40}, unit, 28, kFaint);
}

// Words known at the end of each week: points joined by a line, each with its count.
void PlaceWordsKnownChart(Screen& s, Object& card, const std::vector<int32_t>& known,
                          int32_t today) {
    // `known` must not be empty, since the result of max_element is read straight away.
    const double highest = *std::max_element(known.begin(), known.end());
    const ChartArea area{{-380, -150}, {840, 260}, ScaleTop(highest, 10)};
    PlaceGrid(s, card, "WordsKnown", area, "words");
    // The points span the full width, with the first and last on its edges, so there is one gap
    // fewer than there are points: 8 weeks would stand 840 / 7 = 120 apart. At least two weeks are
    // needed, or this divides by zero.
    const float step = area.size.x / float(known.size() - 1);
    Vec2 last{};
    for (size_t w = 0; w < known.size(); ++w) {
        const std::string n = std::to_string(w);
        const Vec2 at{area.origin.x + step * float(w), area.Y(known[w])};
        // The first point has nothing to its left to be joined to.
        if (w > 0) {
            const Vec2 d{at.x - last.x, at.y - last.y};
            Object& line =
                Rect(s, card, "WordsKnownLine" + n, {(at.x + last.x) / 2, (at.y + last.y) / 2},
                     {std::hypot(d.x, d.y), 8}, kSea, 4);
            // The line is a flat bar centred halfway between the two points and as long as their
            // distance, so turning it about its centre makes it meet both. atan2 gives radians and
            // the angle is wanted in degrees: a rise of 120 over a step of 120 becomes 45.
            line.localAngle = float(std::atan2(d.y, d.x) * 180 / std::numbers::pi);
        }
        Rect(s, card, "WordsKnownPoint" + n, at, {26, 26}, kSea, 13);
        Caption(s, card, "WordsKnownValue" + n, {at.x, at.y + 38}, {110, 44},
                std::to_string(known[w]), 34, kInk, true);
        // The last entry stands for today and each one before it for 7 days earlier: of 8 entries,
        // number 5 is today - 14.
        const int32_t weekEnd = today - 7 * int32_t(known.size() - 1 - w);
        Caption(s, card, "WordsKnownWeek" + n, {at.x, area.origin.y - 40}, {120, 40},
                w + 1 == known.size() ? "now" : ShortDate(weekEnd), 28, kFaint);
        last = at;
    }
}

// Minutes played on each day: a bar a day, the minutes above it, the day below.
void PlaceMinutesChart(Screen& s, Object& card, const std::vector<double>& minutes, int32_t today,
                       int32_t limit) {
    const double highest = *std::max_element(minutes.begin(), minutes.end());
    // The limit counts towards the scale so that its line stays inside the chart even when play
    // was short: a highest day of 10 minutes with a limit of 45 gives a top of 60.
    const ChartArea area{{-380, -150}, {840, 250}, ScaleTop(std::max<double>(highest, limit), 15)};
    PlaceGrid(s, card, "Minutes", area, "minutes");
    // Here each day owns a column and its bar stands in the middle, unlike the points of the other
    // chart. With 14 days a column is 60 wide, the first bar is centred 30 from the left edge and
    // is 42 wide.
    const float step = area.size.x / float(minutes.size());
    for (size_t d = 0; d < minutes.size(); ++d) {
        const std::string n = std::to_string(d);
        const int32_t day = today - int32_t(minutes.size() - 1 - d);
        const float x = area.origin.x + step * (float(d) + 0.5f);
        // A day without play gets no bar, but its "0" and its date are still written, just above
        // and below the base line.
        const float height = std::max(0.f, area.Y(minutes[d]) - area.origin.y);
        if (height > 0)
            Rect(s, card, "MinutesBar" + n, {x, area.origin.y + height / 2}, {step * 0.7f, height},
                 d + 1 == minutes.size() ? kKelp : kSea, 6);
        Caption(s, card, "MinutesValue" + n, {x, area.origin.y + height + 24}, {step, 40},
                std::to_string(int(std::lround(minutes[d]))), 28, kInk, true);
        // Relies on day numbers that divide by 7 being Mondays, and on the day not being negative,
        // as the remainder would then fall outside the array.
        Caption(s, card, "MinutesWeekday" + n, {x, area.origin.y - 30}, {step, 36},
                kWeekdays[day % 7], 26, kFaint);
        // Only the two digits of the day of the month, with the leading zero kept, to fit the
        // narrow column.
        Caption(s, card, "MinutesDate" + n, {x, area.origin.y - 64}, {step, 36},
                ProgressRecord::DateText(day).substr(8, 2), 26, kFaint);
    }
    // A limit of 0 means that none is set, so no line is drawn.
    if (limit > 0)
        Rect(s, card, "MinutesLimit", {area.origin.x + area.size.x / 2, area.Y(limit)},
             {area.size.x, 5}, kCoral);
}

// A row of choices, each saying its word; `onClick(i)` for the i-th.
template <size_t N>
void PlaceChoices(Screen& s, Object& parent, const std::string& name, Vec2 center, float width,
                  const std::array<std::string, N>& words,
                  const std::array<std::string_view, N>& sounds, std::array<Ref<Image>, N>& faces,
                  const std::function<void(int)>& onClick) {
    // The gaps are taken off the width before it is shared out: four choices in 840 are (840 - 36)
    // / 4 = 201 wide each, and five in 798 are 150.
    const Grid row{.center = center,
                   .columns = int(N),
                   .rows = 1,
                   .cell = {(width - 12 * float(N - 1)) / float(N), 150},
                   .gap = {12, 0}};
    for (size_t i = 0; i < N; ++i) {
        // The name takes the word up to its first space, so "15 min" under "DailyLimit" becomes
        // "DailyLimit15"; "Off" has no space and is used whole. The click handler copies
        // `onClick`, because the argument it refers to is gone by the time a child or parent taps.
        Object& button = BigButton(s, {.name = name + words[i].substr(0, words[i].find(' ')),
                                       .parent = &parent,
                                       .at = row.At(int(i)),
                                       .size = row.cell,
                                       .color = kNotChosen,
                                       .word = words[i],
                                       .fontSize = 44,
                                       .sound = std::string(sounds[i]),
                                       .onClick = [onClick, i] { onClick(int(i)); }});
        // Kept so that ShowSettings can recolour the button when the choice changes.
        faces[i] = button.Get<Image>();
    }
}

}  // namespace

int32_t ParentPortalProgress::slot() const {
    return GameManager::gm->GetPlayer()->GetSlot();
}

// ShowSettings uses the buttons and the text that the builder fills in after adding this
// component, so this must not run before the page is fully built.
void ParentPortalProgress::Awake() {
    ShowSettings();
    GameManager::gm->progress.SetProgressPageSeen();
    GameManager::gm->progress.SaveIfChanged();
}

void ParentPortalProgress::Update() {
    // While the parental gate is open, Back is not acted on here, so it cannot lead past the gate
    // to the word lists.
    if (input().backPressed() && !ParentalGate::IsOpenOn(screen())) BackToWordLists();
}

void ParentPortalProgress::ShowSettings() {
    ProgressRecord& progress = GameManager::gm->progress;
    const int32_t limit = progress.Player(slot()).dailyLimitMinutes;
    // Button i belongs to kDailyLimits[i]; the two must keep the same order and length.
    for (size_t i = 0; i < dailyLimitButtons.size(); ++i)
        dailyLimitButtons[i]->color =
            ProgressRecord::kDailyLimits[i] == limit ? kChosen : kNotChosen;
    for (size_t i = 0; i < voiceButtons.size(); ++i) {
        // The button's place in its row is the number of its Volume value, so exactly the button
        // matching the stored volume is coloured.
        voiceButtons[i]->color = int(progress.voiceVolume()) == int(i) ? kChosen : kNotChosen;
        effectsButtons[i]->color = int(progress.effectsVolume()) == int(i) ? kChosen : kNotChosen;
    }
    const long played = std::lround(progress.SecondsToday(slot()) / 60);
    todayText->text = "Played today: " + std::to_string(played) + " min" +
                      (limit > 0 ? ".  Limit: " + std::to_string(limit) + " min" : "");
}

// ShowSettings comes last because it reads the limit back from the record, both for the colours
// and for the text about today.
void ParentPortalProgress::SetDailyLimit(int32_t minutes) {
    GameManager::gm->progress.SetDailyLimit(slot(), minutes);
    log().Line("Daily play limit: " + std::to_string(minutes) + " minutes");
    GameManager::gm->progress.SaveIfChanged();
    ShowSettings();
}

// The record and the audio engine take both volumes together, so changing one means passing the
// other along unchanged, as the two setters below do. The new level is applied at once, without
// leaving the page.
void ParentPortalProgress::SetVolume(Volume voice, Volume effects) {
    ProgressRecord& progress = GameManager::gm->progress;
    progress.SetVolume(voice, effects);
    engine().audio().SetVolume(VolumeLevel(voice), VolumeLevel(effects));
    progress.SaveIfChanged();
    ShowSettings();
}

void ParentPortalProgress::SetVoiceVolume(Volume voice) {
    SetVolume(voice, GameManager::gm->progress.effectsVolume());
}

void ParentPortalProgress::SetEffectsVolume(Volume effects) {
    SetVolume(GameManager::gm->progress.voiceVolume(), effects);
}

void ParentPortalProgress::ShowVolume() {
    volumePanel->Show();
}

void ParentPortalProgress::HideVolume() {
    volumePanel->Hide();
}

void ParentPortalProgress::BackToWordLists() {
    // An interactable volume panel is taken to be an open one. Back and the corner button then
    // close just the panel, and a second press leaves the page.
    if (volumePanel->interactable) {
        HideVolume();
        return;
    }
    // Leaves the pass that the next portal gate takes in its Start, so the adult is not asked
    // again. It has to be set before the screen changes, and it survives until then because this
    // page counts as a portal screen.
    ParentPortalGate::KeepOpen(engine());
    engine().LoadScreen("ParentPortalWordLists");
}

namespace {

void PlaceVolumePanel(Screen& s, ParentPortalProgress& page) {
    auto [panel, card] = Panel(s, {.name = "Volume", .cardSize = {1300, 640}});
    Caption(s, card, "VolumeTitle", {0, 230}, {900, 90}, "Sound", 70, kInk, true);
    BigButton(s, {.name = "HideVolume",
                  .parent = &card,
                  .at = {560, 230},
                  .color = kCoral,
                  .picture = "IconClose",
                  .onClick = [page = Ref(&page)] { page->HideVolume(); }});
    // In the order of the Volume values: the place of a word is cast straight to Volume when it is
    // tapped.
    const std::array<std::string, 4> words = {"Off", "Low", "Medium", "Full"};
    Caption(s, card, "VoiceVolumeTitle", {-460, 40}, {300, 80}, "Voice", 56, kInk, true);
    PlaceChoices(s, card, "VoiceVolume", {130, 40}, 840, words, menu_clips::kVolumes,
                 page.voiceButtons,
                 [page = Ref(&page)](int i) { page->SetVoiceVolume(Volume(i)); });
    Caption(s, card, "EffectsVolumeTitle", {-460, -170}, {300, 80}, "Effects", 56, kInk, true);
    PlaceChoices(s, card, "EffectsVolume", {130, -170}, 840, words, menu_clips::kVolumes,
                 page.effectsButtons,
                 [page = Ref(&page)](int i) { page->SetEffectsVolume(Volume(i)); });
    page.volumePanel = panel.Get<CanvasGroup>();
    // The panel starts closed; until this is done, BackToWordLists could take it for an open one.
    page.volumePanel->Hide();
}

}  // namespace

// Needs GameManager::gm and a current player, as the slot and the name are read from them at once.
// The charts are drawn from the figures of this moment and do not change while the page is open;
// only the settings are painted again.
void BuildParentPortalProgress(Screen& s) {
    Engine& engine = s.engine();
    GameManager& gm = *GameManager::gm;
    ProgressRecord& progress = gm.progress;
    const int32_t slot = gm.GetPlayer()->GetSlot();
    const int32_t today = progress.today();

    Background(s, "MenuBackground");
    Object& main = s.Create("MainCanvas");
    CanvasGroup& mainCanvas = main.Add<CanvasGroup>();
    mainCanvas.interactable = false;  // until the gate lets a grown-up in
    ParentPortalProgress& page = main.Add<ParentPortalProgress>();

    CornerButton(s,
                 {.name = "BackToWordLists",
                  .parent = &main,
                  .color = kSand,
                  .picture = "IconBack",
                  .onClick = [page = Ref(&page)] { page->BackToWordLists(); }},
                 Corner::TopLeft);
    Label(s, {.name = "ProgressTitle",
              .parent = &main,
              .at = {-60, 460},
              .size = {1300, 110},
              .text = "How " + gm.GetCurrentPlayerName() + " is doing",
              .fontSize = 70,
              .color = kWhite,
              .bold = true,
              .banner = kTitleBanner});
    BigButton(s, {.name = "ShowVolume",
                  .parent = &main,
                  .at = {820, 455},
                  .size = {220, 150},
                  .color = kSand,
                  .word = "Sound",
                  .sound = std::string(menu_clips::kSound),
                  .onClick = [page = Ref(&page)] { page->ShowVolume(); }});

    // The charts, one card each down the left.
    Object& known = Rect(s, main, "WordsKnownCard", {-425, 150}, {1030, 420}, kCard, 24);
    Caption(s, known, "WordsKnownTitle", {0, 175}, {1000, 60}, "Words known, week by week", 44,
            kInk, true);
    std::vector<int32_t> weeks = progress.WordsKnownByWeek(slot, ParentPortalProgress::kWeeks);
    int32_t knownNow = 0;
    for (int32_t i = 0; i < kWordCount; ++i) knownNow += gm.GetWordStatus(i) > 2;
    // The last week is replaced by a count made now from the word statuses, so a status just
    // changed in the word lists shows at once. Only a status above 2 counts as known: statuses 3,
    // 2 and 3 add up to 2 words.
    weeks.back() = knownNow;
    PlaceWordsKnownChart(s, known, weeks, today);

    Object& played = Rect(s, main, "MinutesCard", {-425, -305}, {1030, 450}, kCard, 24);
    Caption(s, played, "MinutesTitle", {0, 190}, {1000, 60}, "Minutes played, the last two weeks",
            44, kInk, true);
    const int32_t limit = progress.Player(slot).dailyLimitMinutes;
    PlaceMinutesChart(s, played, progress.MinutesByDay(slot, ParentPortalProgress::kDays), today,
                      limit);

    // Down the right: the words to practise, then the daily limit.
    Object& side = Rect(s, main, "SideCard", {525, -75}, {830, 870}, kCard, 24);
    Caption(s, side, "WrongFirstTitle", {0, 385}, {760, 60}, "Wrong first most often this week", 40,
            kInk, true);
    const std::vector<int32_t> wrong =
        progress.MostWrongFirst(slot, 7, ParentPortalProgress::kWrongWords);
    // Without this line an empty list would leave a blank space under the title.
    if (wrong.empty())
        Caption(s, side, "WrongFirstNone", {0, 260}, {760, 60}, "None yet", 40, kFaint);
    // Room for six words, three to a row; kWrongWords must not go beyond that unless the grid
    // grows with it.
    const Grid words{
        .center = {0, 180}, .columns = 3, .rows = 2, .cell = {240, 150}, .gap = {12, 12}};
    for (size_t i = 0; i < wrong.size(); ++i) {
        const int32_t word = wrong[i];
        // The tap has no action of its own, so the button serves only to show the word and carry
        // its clip. Names count from 1, starting at "WrongFirst1".
        BigButton(s, {.name = "WrongFirst" + std::to_string(i + 1),
                      .parent = &side,
                      .at = words.At(int(i)),
                      .size = words.cell,
                      .color = kWhite,
                      .word = gm.wl.SightWords[size_t(word)],
                      .fontSize = 56,
                      .sound = clips::WordClip(word),
                      .onClick = [] {}});
    }
    Caption(s, side, "DailyLimitTitle", {0, -25}, {760, 60}, "Daily play limit", 44, kInk, true);
    // These words must follow the order of kDailyLimits, because the handler below turns a
    // button's place into minutes through that array.
    const std::array<std::string, 5> limits = {"Off", "15 min", "30 min", "45 min", "60 min"};
    PlaceChoices(s, side, "DailyLimit", {0, -140}, 798, limits, menu_clips::kDailyLimits,
                 page.dailyLimitButtons, [page = Ref(&page)](int i) {
                     page->SetDailyLimit(ProgressRecord::kDailyLimits[size_t(i)]);
                 });
    // Made without text; ShowSettings writes the minutes played and the limit into it.
    page.todayText = Label(s, {.name = "todayText",
                               .parent = &side,
                               .at = {0, -270},
                               .size = {790, 60},
                               .fontSize = 38})
                         .Get<Text>();
    Label(s, {.name = "DailyLimitHint",
              .parent = &side,
              .at = {0, -360},
              .size = {760, 100},
              .text = "When the time is up, play ends at the next screen, or 3 minutes later.",
              .fontSize = 30,
              .color = kFaint});

    // Built before the gate, which covers only what is already on the screen.
    PlaceVolumePanel(s, page);
    // Passing the gate unlocks the main canvas; closing it or answering wrongly leads to the
    // player's home screen. Capturing `engine` by reference is sound after this function returns,
    // because it names the Engine object itself and not a local copy.
    ParentPortalGate::Place(
        s, [mainCanvas = Ref(&mainCanvas)] { mainCanvas->interactable = true; },
        [&engine] { engine.LoadScreen("PlayerHome"); });
}

}  // namespace wr
