/*
 * Runs the tank screen: it turns the player's saved rewards into objects in the tank, sells new
 * ones and speaks what the child could do next. Awake fills the settings, counters and limits,
 * which are looked up by the names in the shop's table, and only then counts and places the
 * records. A purchase checks the coins and the count, pays, and ends in UpdateLockIcons, which
 * works out again what each entry shows. The same Reason text that locks an entry also steers the
 * savings jar and the spoken directions. A record's name carries its state, such as egg, hungry or
 * still building, so placing and speaking both start from the name.
 */
#include "aquarium/aquarium.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "activities/frame/activity_layout.h"
#include "aquarium/countdown.h"
#include "aquarium/decor.h"
#include "aquarium/fish_swim_aquarium.h"
#include "core/game_manager.h"
#include "engine/engine.h"
#include "screens/timer.h"

namespace wr {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// Legendary leaves the switch for the last return, so the function returns a fish on every path.
std::shared_ptr<RewardFish> MakeFish(FishClass c, std::string n, int32_t cost, int32_t um,
                                     DateTime dt, DateTime ct) {
    switch (c) {
        case FishClass::Common:
            return std::make_shared<CommonFish>(std::move(n), cost, um, dt, ct);
        case FishClass::Popular:
            return std::make_shared<PopularFish>(std::move(n), cost, um, dt, ct);
        case FishClass::Rare:
            return std::make_shared<RareFish>(std::move(n), cost, um, dt, ct);
        case FishClass::UltraRare:
            return std::make_shared<UltraRareFish>(std::move(n), cost, um, dt, ct);
        case FishClass::Legendary:
            break;
    }
    return std::make_shared<LegendaryFish>(std::move(n), cost, um, dt, ct);
}

// The object and every object below it face as drawn.
void ResetRotation(Object& o) {
    o.ForEach([](Object& part) {
        part.localAngle = 0;
        part.turned = false;
    });
}

// A fish copy's thought bubble: hungry, or how long its egg has left.
Image* ThoughtBubble(Object& fish) {
    for (auto& part : fish.children())
        if (part->name() == "ThoughtBubble") return part->Get<Image>();
    return nullptr;
}

}  // namespace

// Only x and y are limited; z passes through unchanged.
Vec3 KeptInTank(Vec3 local) {
    return {std::clamp(local.x, 0.f, kTankWidth), std::clamp(local.y, kTankFloor, kTankTop),
            local.z};
}

Aquarium* Aquarium::a = nullptr;

Aquarium::~Aquarium() {
    // Only the aquarium that is still the current one clears the pointer. If another's Awake has
    // already set it, that pointer stays.
    if (a == this) a = nullptr;
}

// An unknown name reads as 0 and, unlike with operator[], adds no entry to the map.
int32_t Aquarium::Setting(std::string_view name) const {
    auto it = settings.find(name);
    return it == settings.end() ? 0 : it->second;
}

int32_t Aquarium::Count(std::string_view counter) const {
    auto it = counters.find(counter);
    return it == counters.end() ? 0 : it->second;
}

// The order matters: the counters are zeroed before the records are counted into them, and the
// highest passed list is found before the limits that come from it. The lock icons come after the
// counting, since they compare the counts with the limits.
void Aquarium::Awake() {
    a = this;
    for (const ShopEntry& e : ShopEntries()) {
        // emplace leaves a setting that is already there as it is, so where entries share a name
        // the first value stays. The counters below are set to 0 each time.
        settings.emplace(e.price.name, e.price.value);
        if (!e.minutes.name.empty()) settings.emplace(e.minutes.name, e.minutes.value);
        counters[std::string(e.counter)] = 0;
    }
    for (const Species& s : AllSpecies()) {
        settings.emplace(s.cost.name, s.cost.value);
        settings.emplace(s.minutes.name, s.minutes.value);
    }
    if (algae) algae->localScale = {0, 0, 0};  // the tank is clean
    FindHighestLevelPassed();
    SetLimits();
    for (const ShopEntry& e : ShopEntries())
        if (Text* cost = panels[std::string(e.operation)].cost.get())
            cost->text = std::to_string(Setting(e.price.name));
    myRewards = GameManager::gm->GetPlayer()->GetRewards();
    for (const auto& r : myRewards) CountAndPlace(r);
    // The hunger test's renames, kept with one save.
    if (std::exchange(renamedUnsaved_, false)) GameManager::gm->Save();
    // Eggs move only once all records are placed, because an egg makes way for decorations that
    // may come later in the list than the egg itself.
    RestEggsApart();
    SwimmersInFront();
    UpdateLockIcons();
    ShowCoins();
}

std::string SavingsText(const Aquarium::SavingsGoal& goal) {
    if (!goal.entry) return "";
    return std::to_string(goal.more) + (goal.more == 1 ? " more coin for " : " more coins for ") +
           (goal.entry->family == Family::Decoration ? "a decoration" : "a fish");
}

// For 1245 the clips are number-1, number-thousand, number-2, number-hundred, number-45 and then
// the ending for coins and a fish or decoration. A part that is 0 is left out, so 1000 is just
// number-1, number-thousand and the ending. Without a goal the list is empty.
std::vector<std::string> SavingsClips(const Aquarium::SavingsGoal& goal) {
    if (!goal.entry) return {};
    // The number as it is said: "one thousand", "two hundred", "forty-five".
    std::vector<std::string> clips;
    const auto number = [](int32_t n) { return "voice/number-" + std::to_string(n); };
    if (const int32_t thousands = goal.more / 1000; thousands > 0)
        clips.insert(clips.end(), {number(thousands), "voice/number-thousand"});
    if (const int32_t hundreds = goal.more / 100 % 10; hundreds > 0)
        clips.insert(clips.end(), {number(hundreds), "voice/number-hundred"});
    // What is left below one hundred is a single clip, so each number from 1 to 99 needs its own
    // recording.
    if (const int32_t rest = goal.more % 100; rest > 0) clips.push_back(number(rest));
    clips.push_back(std::string("voice/savings-more-") + (goal.more == 1 ? "coin" : "coins") +
                    (goal.entry->family == Family::Decoration ? "-decoration" : "-fish"));
    return clips;
}

void Aquarium::Start() {
    SpeakDirections();
}

// Update calls this each time it runs, so it returns at once while the number is the one already
// shown. A new number also changes how full the savings jar is.
void Aquarium::ShowCoins() {
    const int32_t coins = GameManager::gm->GetCoins();
    if (coins == shownCoins_) return;
    shownCoins_ = coins;
    for (Text* text : {coinsText.get(), shopCoinsText.get()})
        if (text) text->text = std::to_string(coins);
    ShowSavingsJar();
}

// Counts the unbroken run of passed lists from list 1. With lists 1, 2 and 4 passed the result is
// 2, because the search stops at list 3.
void Aquarium::FindHighestLevelPassed() {
    highestLevelPassed = 0;
    while (highestLevelPassed < kListCount &&
           GameManager::gm->GetListStatus(highestLevelPassed + 1) == "passed")
        ++highestLevelPassed;
}

// At L = 0 only common fish (6) and food have a limit above 0. At L = 14 the limits are 12 common,
// 9 popular (14 - 4 = 10, cut to 9), 2 rare, and none of the two highest classes. Each class
// starts at 0 until its first list is reached, and the legendary limit then grows by one with each
// list.
std::map<std::string, int32_t, std::less<>> Aquarium::LimitsAt(int32_t L) {
    return {{"maxCommonFish", std::min(6 + L, 12)},
            {"maxPopularFish", L < 7 ? 0 : std::min(L - 4, 9)},
            {"maxRareFish", L < 14 ? 0 : std::min(L - 12, 8)},
            {"maxUltraRareFish", L < 21 ? 0 : std::min(L - 20, 7)},
            {"maxLegendaryFish", L < 28 ? 0 : L - 27},
            {"maxFishFood", kMaxFishFood}};
}

void Aquarium::SetLimits() {
    limits = LimitsAt(highestLevelPassed);
}

void Aquarium::CountAndPlace(const std::shared_ptr<Reward>& r) {
    const std::string name = r->GetName();
    const std::string_view kind = r->ClassName();
    // Records beyond what the shop ever sells (an edited file) are counted and kept, but not
    // placed: each one placed costs every frame.
    static const auto kMostShown = LimitsAt(kListCount);
    if (auto fishClass = FishClassNamed(kind)) {
        if (!SpeciesOfAnyName(name)) return;  // an unknown fish is not counted either
        const FishClassInfo& c = InfoOf(*fishClass);
        // The count goes up before the test, so records that are not placed still use up the limit
        // that Reason compares with. The class's limit name must be one of the keys of LimitsAt,
        // because the found entry is read directly.
        if (++counters[std::string(c.counter)] > kMostShown.find(c.limit)->second) return;
        Instantiate(static_cast<const RewardFish&>(*r));
    } else if (kind == "SwimmingDecor") {
        // These are only counted here; no object is placed in the tank for them.
        if (Contains(name, "Decor Submarine"))
            ++counters["numDecorSubmarine"];
        else if (Contains(name, "Decor Pirate Ship"))
            ++counters["numDecorPirateShip"];
    } else if (kind == "RewardDecor") {
        const auto& decor = static_cast<const RewardDecor&>(*r);
        if (Contains(name, "Daily Treasure Chest")) {
            // All names that contain the chest's name share one counter, and only the first such
            // record is placed. The exact name gets the chest's own prefab; a longer name is
            // placed like any other decoration.
            if (++counters["numDailyTreasure"] > 1) return;
            if (name == "Daily Treasure Chest")
                InstantiateDailyTreasure(name, decor.GetCost(), decor.GetUpdateMinutes(),
                                         decor.GetCreateDateTime(), decor.GetUpdateStartTime(),
                                         decor.GetMyX(), decor.GetMyY());
            else
                Instantiate(decor);
            return;
        }
        // The first kind whose text occurs in the name takes the record, so the order of the table
        // decides when a name would fit two kinds. A second record of a kind is counted but not
        // placed.
        for (const DecorKind& k : DecorKinds()) {
            if (!Contains(name, k.contained)) continue;
            if (++counters[std::string(k.counter)] == 1) Instantiate(decor);
            return;
        }
    }
}

namespace {

// An egg or a decoration: it stays where it is put, its label above it.
bool Resting(const Object& o) {
    // A destroyed object can still be among the children, so it is ruled out before its components
    // are asked for.
    if (o.destroyed()) return false;
    if (o.Get<Decor>()) return true;
    const FishSwimAquarium* fish = o.Get<FishSwimAquarium>();
    return fish && fish->IsEgg();
}

bool IsEgg(const Object& o) {
    return Resting(o) && o.Get<FishSwimAquarium>();
}

}  // namespace

// Goes through the eggs in sibling order, so each one is fitted round the eggs already settled
// before it. Only x changes, and an egg that already has a clear spot within the range keeps its
// place.
void Aquarium::RestEggsApart() {
    for (auto& child : AddFishParent->children())
        if (IsEgg(*child))
            child->localPosition.x =
                ClearSpot(child->localPosition, child.get(), {kEggsFromX, kTankWidth - 150});
}

void Aquarium::SwimmersInFront() {
    // The children are sorted into two lists first, because SetAsLastSibling changes the order of
    // the very list being walked.
    std::vector<Object*> swimmers, food;
    for (const auto& child : AddFishParent->children()) {
        if (child->destroyed()) continue;
        const FishSwimAquarium* fish = child->Get<FishSwimAquarium>();
        if (fish && !fish->IsEgg())
            swimmers.push_back(child.get());
        else if (child->Get<FishFood>())
            food.push_back(child.get());
    }
    for (Object* o : swimmers) o->SetAsLastSibling();
    // Food moves after the swimmers, so it ends up last of all. Within each list the order stays
    // as it was.
    for (Object* o : food) o->SetAsLastSibling();
}

// `within` holds the least and greatest x, not a point. `self` is null for an object that is not
// placed yet: then every resting object counts as a neighbour, eggs included.
float Aquarium::ClearSpot(Vec3 at, const Object* self, Vec2 within) const {
    // Labels are 260 wide and stand 150 above their object, which is up to 240 high.
    constexpr float kGapX = 280, kGapY = 200, kStep = 20;
    const float left = within.x, right = within.y;
    // How far x is from the nearest neighbour whose label it would meet. An egg makes way for
    // the decorations, whose places the child chose, and for the eggs before it.
    auto room = [&](float x) {
        // The distance is capped at kGapX, so a result of 280 means that the spot is clear,
        // however far away the neighbours are.
        float nearest = kGapX;
        bool before = true;
        for (const auto& other : AddFishParent->children()) {
            if (other.get() == self) before = false;
            if (other.get() == self || !Resting(*other) || (!before && IsEgg(*other))) continue;
            if (std::fabs(other->localPosition.y - at.y) < kGapY)
                nearest = std::min(nearest, std::fabs(other->localPosition.x - x));
        }
        return nearest;
    };
    // From `at` rightwards, wrapping round: the first clear spot, else the roomiest.
    const float start = std::clamp(at.x, left, right);
    float best = start, bestRoom = room(start);
    for (float shift = 0; shift < right - left && bestRoom < kGapX; shift += kStep) {
        // In a range from 100 to 1000 with a start of 900, a shift of 80 gives 980 and a shift of
        // 100 wraps to 100. The shifts stop short of the range's width, so the search goes round
        // once.
        const float x = left + std::fmod(start - left + shift, right - left);
        // Only a strictly larger room replaces the best one, so among equal spots the first one
        // met from the start wins.
        if (const float r = room(x); r > bestRoom) best = x, bestRoom = r;
    }
    return best;
}

// ---- The panel ----

namespace {

std::string_view GoalPicture(const ShopEntry& e) {
    // An entry without a picture must create a known species first in its list, since that
    // species' grown picture is used instead.
    return e.picture.empty() ? SpeciesNamed(e.creates[0])->grownPicture : e.picture;
}

// Each clip in turn, one after the other has ended.
Task Say(Audio& audio, std::vector<std::string> clips) {
    // The list is a parameter by value, so the coroutine owns it and can go on reading it after
    // Speak has returned.
    for (const std::string& clip : clips) {
        audio.Play(clip);
        co_await audio.UntilSilent();
    }
}

}  // namespace

// Goes over every entry, since one purchase changes the coins that all the others are compared
// with.
void Aquarium::UpdateLockIcons() {
    for (const ShopEntry& e : ShopEntries()) ShowEntry(e, Reason(e));
    ShowSavingsJar();
    ShowFoodLeft();
}

void Aquarium::ShowFoodLeft() {
    if (foodLeftText) foodLeftText->text = std::to_string(FoodLeft());
}

// An empty text means that the entry can be bought. The other texts are also compared by their
// wording: ShowEntry picks its picture by them and CheapestOutOfReach looks for "Not enough
// coins", so a change of wording here must be made there too.
std::string Aquarium::Reason(const ShopEntry& e) const {
    const int32_t C = GameManager::gm->GetCoins();
    const int32_t L = highestLevelPassed;
    const int32_t P = Setting(e.price.name), N = e.unlock, owned = Count(e.counter);
    const std::string pass = "Pass Word List " + std::to_string(N);
    if (e.family == Family::Decoration) {
        // For a decoration, owning it is reported before a missing list or missing coins, so an
        // owned one shows as owned whatever the player's progress.
        if (C >= P && L >= N && owned == 0) return "";
        if (owned >= 1) return "Already Own";
        if (L < N) return pass;
        return "Not enough coins";
    }
    // The random common fish and the food need no passed list (N is 0), so the same order of
    // tests serves every fish entry and the food.
    const auto found = limits.find(e.limit);
    // A limit name that is not in the map counts as 0, which makes the entry read "Max: 0" once
    // its list is passed.
    const int32_t limit = found == limits.end() ? 0 : found->second;
    if (L < N) return pass;
    if (C >= P && owned < limit) return "";
    // The limit is named before the coins: with 12 common fish at a limit of 12 and no coins the
    // text is "Max: 12", since more coins would not help.
    if (owned >= limit) return "Max: " + std::to_string(limit);
    return "Not enough coins";
}

// Considers only fish and decorations that lack nothing but coins; those waiting for a list or at
// their limit are passed over. When none is left, the goal's entry stays null, and the callers
// test for that.
Aquarium::SavingsGoal Aquarium::CheapestOutOfReach() const {
    SavingsGoal goal;
    // A negative balance counts as 0, so the missing amount is never more than the price.
    const int32_t coins = std::max(GameManager::gm->GetCoins(), 0);
    for (const ShopEntry& e : ShopEntries()) {
        if (e.family == Family::Food || Reason(e) != "Not enough coins") continue;
        const int32_t more = Setting(e.price.name) - coins;
        // The coins are the same for each entry, so the smallest gap is also the lowest price. On
        // a tie the first entry in the table stays.
        if (!goal.entry || more < goal.more) goal = {&e, more};
    }
    return goal;
}

void Aquarium::ShowSavingsJar() {
    SavingsJar& j = savingsJar;
    if (!j.jar) return;
    const SavingsGoal goal = CheapestOutOfReach();
    j.jar->localScale = goal.entry ? Vec3{1, 1, 1} : Vec3{};
    if (!goal.entry) return;
    const float price = float(Setting(goal.entry->price.name)), full = j.glass->size.y;
    // The fill's height is the share of the price already saved. At a price of 200 with 50 missing
    // it is 150 / 200, or 75 in a glass 100 high.
    j.fill->size = {j.glass->size.x, full * (price - float(goal.more)) / price};
    // The fill is placed by its centre, so it moves down by half of what is empty to stand on the
    // glass's bottom: (75 - 100) / 2 = -12.5.
    j.fill->localPosition.y = (j.fill->size.y - full) / 2;
    j.label->text = SavingsText(goal);
    j.goal->sprite = std::string(GoalPicture(*goal.entry));
}

// Hunger is read from the record's name, which Instantiate sets. The first such fish in sibling
// order is returned, still owned by its parent, or null when none is hungry.
Object* Aquarium::FirstHungryFish() const {
    for (const auto& child : AddFishParent->children()) {
        const FishRecord* fish = child->destroyed() ? nullptr : child->Get<FishRecord>();
        if (!fish) continue;
        // The qualified call takes Reward's own GetName, whatever the record's class declares.
        const std::string name = fish->record.Reward::GetName();
        if (const Species* s = SpeciesOfAnyName(name); s && name == s->hungry) return child.get();
    }
    return nullptr;
}

bool Aquarium::AnyFishHungry() const {
    return FirstHungryFish() != nullptr;
}

std::string Aquarium::ReadyClip() const {
    const DateTime now = engine().clock().Now();
    bool egg = false, present = false, chest = false;
    for (const auto& child : AddFishParent->children()) {
        if (child->destroyed()) continue;
        if (const FishRecord* fish = child->Get<FishRecord>()) {
            const std::string name = fish->record.Reward::GetName();
            const Species* s = SpeciesOfAnyName(name);
            // An egg is ready either when its record already has the finished name or when it
            // still has the egg's name but its time is up.
            egg = egg || (s && (name == s->eggDone ||
                                (name == s->egg && TimeLeftOf(fish->record, now).Up())));
        } else if (const DecorRecord* decor = child->Get<DecorRecord>()) {
            const std::string name = decor->record.Reward::GetName();
            const bool up = TimeLeftOf(decor->record, now).Up();
            // Time alone is not enough for a present: the name must also still say that it is
            // being built.
            present = present || (up && Contains(name, "Build"));
            chest = chest || (up && name == "Daily Treasure Chest");
        }
    }
    // When several things wait, only one is spoken of: an egg before a present, a present before
    // the chest. An empty text means that nothing is ready.
    return egg       ? "voice/aquarium-egg-ready"
           : present ? "voice/aquarium-present-ready"
           : chest   ? "voice/aquarium-chest-ready"
                     : "";
}

std::vector<std::string> Aquarium::GoalClips() const {
    const SavingsGoal goal = CheapestOutOfReach();
    if (!goal.entry) return {"voice/aquarium-play-for-coins"};
    std::vector<std::string> clips{"voice/savings-play-to-earn"};
    for (std::string& clip : SavingsClips(goal)) clips.push_back(std::move(clip));
    return clips;
}

// The first case that fits wins: a hungry fish, something ready, a fish that can be bought, a
// decoration that can be bought, and last the coins still to earn. There is always at least one
// clip.
std::vector<std::string> Aquarium::DirectionsClips() const {
    if (AnyFishHungry()) return {"voice/aquarium-fish-hungry"};
    if (std::string ready = ReadyClip(); !ready.empty()) return {std::move(ready)};
    bool fish = false, decoration = false;
    for (const ShopEntry& e : ShopEntries()) {
        // Food is left out, so being able to buy food alone does not send the child to the shop.
        if (e.family == Family::Food || !Reason(e).empty()) continue;
        (e.family == Family::Decoration ? decoration : fish) = true;
    }
    if (fish) return {"voice/aquarium-visit-the-shop"};
    if (decoration) return {"voice/aquarium-shop-decoration"};
    return GoalClips();
}

void Aquarium::Speak(std::vector<std::string> clips) {
    // The earlier list is stopped before the new one starts, so that two lists do not play into
    // each other.
    screen().tasks().Stop(directions_);
    directions_ = StartTask(Say(engine().audio(), std::move(clips)));
}

void Aquarium::SpeakDirections() {
    Speak(DirectionsClips());
}

// `reason` must be a text from Reason for the same entry. A part that the panel does not have is
// skipped, so an entry need not have all of them.
void Aquarium::ShowEntry(const ShopEntry& e, const std::string& reason) {
    EntryPanel& p = panels[std::string(e.operation)];
    const bool available = reason.empty();
    if (Object* lock = p.lock.get()) lock->localScale = available ? Vec3{} : Vec3{1, 1, 1};
    if (Button* button = p.button.get()) button->interactable = available;
    if (Text* info = p.info.get())
        info->text = !available                 ? reason
                     : e.family == Family::Food ? "Count: " + std::to_string(Count(e.counter))
                                                : "";
    // What the child owns is not locked away: it shows only its check mark.
    const bool owned = reason == "Already Own";
    // For an owned entry the lock object keeps its full scale, because the check mark is still to
    // be seen; only the padlock and the shade are switched off.
    if (Image* padlock = p.padlock.get()) padlock->enabled = !owned;
    if (Image* shade = p.lock ? p.lock->Get<Image>() : nullptr) shade->enabled = !owned;
    if (Image* picture = p.reason.get()) {
        // A "Max: " text matches none of these, so that entry gets no picture and the image is
        // switched off.
        picture->sprite = reason == "Not enough coins"  ? "Coin"
                          : reason == "Already Own"     ? "IconCheck"
                          : reason.starts_with("Pass ") ? "PassedList"
                                                        : "";
        picture->enabled = !picture->sprite.empty();
    }
}

// ---- Buying ----

void Aquarium::Buy(const ShopEntry& e) {
    switch (e.family) {
        case Family::Decoration:
            return BuyDecoration(e);
        case Family::Food:
            return BuyFishFood(e);
        case Family::Species:
        case Family::RandomClass:
            return BuyFish(e);
    }
}

void Aquarium::BuyDecoration(const ShopEntry& e) {
    GameManager& gm = *GameManager::gm;
    const int32_t price = Setting(e.price.name);
    int32_t& owned = counters[std::string(e.counter)];
    if (gm.GetCoins() < price || owned > 0) return;
    x = random().Range(kDecorMinX, kDecorEndX);
    y = random().Range(-300, -200);
    // The spot is settled before the record is made, because the record keeps x and y and the
    // decoration returns to them on later visits.
    x = int32_t(ClearSpot({float(x), float(y), 0}, nullptr, {kDecorMinX, kDecorEndX}));
    ++owned;
    try {
        auto record = std::make_shared<RewardDecor>(std::string(e.creates[0]), price,
                                                    Setting(e.minutes.name), x, y);
        // The purchase comes before the object: if it throws, nothing is placed in the tank.
        gm.Buy(price, record);
        Instantiate(*record);
    } catch (const std::exception& error) {
        log().Line(error.what());
    }
    // The new decoration was added behind the other children in the list, so the swimmers and the
    // food have to be moved to the end again.
    SwimmersInFront();
    UpdateLockIcons();
}

void Aquarium::BuyFish(const ShopEntry& e) {
    GameManager& gm = *GameManager::gm;
    const int32_t price = Setting(e.price.name);
    int32_t& owned = counters[std::string(e.counter)];
    // A limit name that is not in the map reads as 0 here, which refuses the purchase.
    if (gm.GetCoins() < price || owned >= limits[std::string(e.limit)]) return;
    Clock& clock = engine().clock();
    std::shared_ptr<RewardFish> record;
    // The coins and the record are saved together: a purchase is never half kept.
    if (e.family == Family::Species) {
        const Species& s = *SpeciesNamed(e.creates[0]);
        ++owned;
        const DateTime start = clock.Now();
        record = MakeFish(s.fishClass, std::string(s.egg), price, Setting(e.minutes.name), start,
                          clock.Now());
        gm.Buy(price, record);
        Instantiate(*record);
    } else {
        // The upper bound of Range is left out, so the draw is 1 or 2 and the index 0 or 1. An
        // entry for a random fish must therefore list at least two species.
        const Species& s = *SpeciesNamed(e.creates[random().Range(1, 3) - 1]);
        const DateTime start = clock.Now();
        // The record gets the drawn species' own cost and minutes, while the player pays the
        // entry's price.
        record = MakeFish(s.fishClass, std::string(s.egg), Setting(s.cost.name),
                          Setting(s.minutes.name), start, clock.Now());
        gm.Buy(price, record);
        Instantiate(*record);
        ++owned;
    }
    // The new egg was placed at a random x and may have landed under another label.
    RestEggsApart();
    UpdateLockIcons();
}

void Aquarium::BuyFishFood(const ShopEntry& e) {
    GameManager& gm = *GameManager::gm;
    const int32_t price = Setting(e.price.name);
    // A portion gets no record: it exists only in this counter, which Awake sets back to 0.
    // Pouring raises foodPoured_ and leaves this counter alone, so the limit is on portions
    // bought, not on portions left.
    int32_t& bought = counters[std::string(e.counter)];
    if (gm.GetCoins() < price || bought >= limits[std::string(e.limit)]) return;
    ++bought;
    try {
        // The amount is the change in coins, so a price is passed as a negative number.
        gm.SetCoins(-price);
    } catch (const std::exception& error) {
        log().Line(error.what());
    }
    UpdateLockIcons();
}

// ---- Placing ----

void Aquarium::Instantiate(const RewardFish& r) {
    const std::string name = r.GetName();
    const Species* s = SpeciesOfAnyName(name);
    // A record with an unknown class or species places nothing.
    if (!FishClassNamed(r.ClassName()) || !s) return;
    Object& copy = screen().Place(fishPrefab200x200, *AddFishParent);
    copy.localScale = {1, 1, 1};
    Image* picture = copy.Get<Image>();
    Image* bubble = ThoughtBubble(copy);
    FishSwimAquarium& fish = *copy.Get<FishSwimAquarium>();
    // The name decides the form: the species' plain or hungry name gives a grown fish, and any
    // other name of the species gives an egg.
    if (name == s->name || name == s->hungry) {
        picture->sprite = s->grownPicture;
        x = random().Range(300, 1800);
        y = random().Range(-300, 300);
        copy.localPosition = {float(x), float(y), 10};
        fish.TransferReward(r);
        fish.upDownRange = s->upDownRange;
        fish.moveSpeed = s->moveSpeed;
        // Values that the species leaves out keep what the prefab has.
        if (s->horizontalAllowed) fish.horizontalAllowed = *s->horizontalAllowed;
        if (s->grownSize) copy.size = *s->grownSize;
        const bool hungry = Timer::myTimer->GetIsFishHungry();
        // The new name is the hunger state that FirstHungryFish looks for. A change is only noted
        // here, so that Awake can save once after all the fish are placed instead of once for
        // each.
        if (fish.rewardFish().Rename(std::string(hungry ? s->hungry : s->name)))
            renamedUnsaved_ = true;
        if (hungry) {
            bubble->sprite = "HungryThought";
            bubble->object().localScale = {1, 1, 1};
            if (s->hungryBubbleAt) bubble->object().localPosition = *s->hungryBubbleAt;
        } else {
            bubble->object().localScale = {0, 0, 0};
        }
    } else {
        x = random().Range(300, 1800);
        y = random().Range(-300, -200);
        copy.localPosition = {float(x), float(y), 10};
        picture->sprite = s->eggPicture;
        // A species that sets eggHasGrownSize must also have a grownSize, which is read here
        // without a test.
        if (s->eggHasGrownSize) copy.size = *s->grownSize;
        fish.TransferReward(r);
        fish.upDownRange = 0;
        fish.moveSpeed = 0;
        bubble->sprite = "BuildTime";
        ResetRotation(copy);
    }
}

void Aquarium::Instantiate(const RewardDecor& r) {
    const std::string name = r.GetName();
    const bool building = Contains(name, "Build");
    std::string picture = "Present1";
    if (!building) {
        // The gems' picture is drawn anew each time they are placed, with a draw from 0 to 3. It
        // is not kept in the record, so it can differ between visits.
        const int gemDraw = name == "Decor Gems" ? random().Range(0, 4) : 0;
        picture = std::string(FinishedDecorPicture(name, gemDraw));
        // Without a picture for the finished decoration, nothing is placed. This has to be settled
        // before the copy is made.
        if (picture.empty()) return;
    }
    Object& copy = screen().Place(decorPrefabPlaceholder, *AddFishParent);
    // Holds the record of the copy just placed, so each decoration replaces the one before it
    // here.
    GenericPrefab = copy.Get<DecorRecord>();
    copy.localScale = {1, 1, 1};
    copy.Get<Image>()->sprite = picture;
    x = r.GetMyX();
    y = r.GetMyY();
    copy.localPosition = {float(x), float(y), 10};
    GenericPrefab->record.TransferInfo(name, r.GetCost(), r.GetUpdateMinutes(),
                                       r.GetCreateDateTime(), r.GetUpdateStartTime(), x, y);
    if (building) ResetRotation(copy);
}

void Aquarium::InstantiateDailyTreasure(const std::string& n, int32_t c, int32_t m, DateTime cdt,
                                        DateTime upt, int32_t chestX, int32_t chestY) {
    Object& copy = screen().Place(dailyTreasureDecorPlaceholder, *AddFishParent);
    DailyTreasurePrefab = copy.Get<DecorRecord>();
    // The chest's data goes to two components: Decor here and DecorRecord below, from which
    // ReadyClip reads the name and the time.
    copy.Get<Decor>()->TransferReward(n, c, m, cdt, upt, chestX, chestY);
    copy.localScale = {1, 1, 1};
    copy.localPosition = {float(chestX), float(chestY), 10};
    DailyTreasurePrefab->record.TransferInfo(n, c, m, cdt, upt, chestX, chestY);
    SwimmersInFront();
}

void Aquarium::InstantiateFishFood() {
    Object& food = screen().Place(fishFoodPrefab, *AddFishParent);
    food.localScale = {1, 1, 1};
    const Camera& camera = engine().camera();
    // The aquarium's own depth in front of the camera is used for the pointer as well, so the food
    // lands at the tank's distance. A pointer at (500, 200) puts it at the screen point (800,
    // 300).
    const float depth = camera.WorldToScreen(object().position()).z;
    const Vec2 pointer = input().pointerPosition();
    food.SetPosition(camera.ScreenToWorld({pointer.x + 300, pointer.y + 100, depth}));
}

bool Aquarium::PourFishFood() {
    if (FoodLeft() <= 0) return false;
    ++foodPoured_;
    // The portion must be the last child when this returns, because the gesture below takes its
    // start from the end of the list.
    InstantiateFishFood();
    ShowFoodLeft();
    Object* fish = FirstHungryFish();
    // The flag is set only when a hungry fish is found, since the test for the fish comes first.
    // Portions poured while none is hungry do not use up the one showing.
    if (!fish || std::exchange(foodShown_, true)) return true;
    // Once a visit: from the new portion to the fish that waits for it, or toward it along the
    // screen's edge while it swims out of view.
    const Object& food = *AddFishParent->children().back();
    constexpr float kMargin = 120;
    const Vec3 at = fish->position();
    // World positions count from the middle of the screen, so the limits are half the design size
    // less the margin. A fish beyond the right edge is pointed to at 120 inside that edge, at its
    // own height.
    const Vec3 to{
        std::clamp(at.x, kMargin - Camera::kDesignWidth / 2, Camera::kDesignWidth / 2 - kMargin),
        std::clamp(at.y, kMargin - Camera::kDesignHeight / 2, Camera::kDesignHeight / 2 - kMargin),
        at.z};
    ShowGesture(screen(), food.position(), to);
    return true;
}

// ---- Leaving ----

void Aquarium::LoadPlayerHome() {
    engine().LoadScreen("PlayerHome");
}

void Aquarium::LoadNextGame() {
    engine().LoadScreen("SelectFirstGame");
}

void Aquarium::Update() {
    if (input().backPressed()) {
        // Back closes an open shop first, and only a press with the shop closed leaves the screen.
        // The shop counts as open while its canvas group is interactable.
        CanvasGroup* shop = shopPanel ? shopPanel->Get<CanvasGroup>() : nullptr;
        if (shop && shop->interactable)
            shop->Hide();
        else
            LoadPlayerHome();
    }
    // The child acts: the rest of the directions would talk over what they do.
    if (input().pointerWentDown()) screen().tasks().Stop(directions_);
    ShowCoins();
}

}  // namespace wr
