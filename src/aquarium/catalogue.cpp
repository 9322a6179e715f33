/*
 * Holds the aquarium's fixed data as tables built on first use: fish classes, species, shop
 * entries and the names and pictures of decorations. Tables refer to each other by text: an
 * entry's creates holds a species name that SpeciesNamed resolves, and counter names tie entries
 * to fish classes and to DecorKinds. Fish entries are written out in full, while decorations go
 * through Decor, which derives from one display name whatever the row does not give. Lookups scan
 * a table in order and return a pointer or view into static storage, so results stay valid after
 * the call. Names are matched exactly and with regard to case, so a changed spelling must be
 * changed in each table that uses it.
 */
#include "aquarium/catalogue.h"

#include <algorithm>
#include <deque>

namespace wr {

// The rows must stand in the order of the FishClass enumerators, because InfoOf uses the
// enumerator as the index. A new class needs its enumerator, its row here at the same position and
// a larger array size in both the declaration and the definition.
const std::array<FishClassInfo, 5>& FishClasses() {
    // A function-local static is built at the first call and then stays put, so callers may keep
    // references to its rows.
    static const std::array<FishClassInfo, 5> classes{{
        {FishClass::Common, "CommonFish", "numCommonFish", "maxCommonFish"},
        {FishClass::Popular, "PopularFish", "numPopularFish", "maxPopularFish"},
        {FishClass::Rare, "RareFish", "numRareFish", "maxRareFish"},
        {FishClass::UltraRare, "UltraRareFish", "numUltraRareFish", "maxUltraRareFish"},
        {FishClass::Legendary, "LegendaryFish", "numLegendaryFish", "maxLegendaryFish"},
    }};
    return classes;
}

// Takes constant time, with no search: Rare has the value 2 and so picks the third row,
// "RareFish". There is no range check, so c must be one of the five enumerators and not a number
// cast from outside data.
const FishClassInfo& InfoOf(FishClass c) {
    return FishClasses()[static_cast<size_t>(c)];
}

// The reverse of InfoOf, by a scan over the class names: "RareFish" gives FishClass::Rare. It does
// not know species names, so "Crab" gives no value; for those, find the species and read its
// fishClass.
std::optional<FishClass> FishClassNamed(std::string_view className) {
    for (const FishClassInfo& info : FishClasses())
        if (info.className == className) return info.fishClass;
    // An unknown name is an ordinary outcome here, so callers must test the result before using
    // it.
    return std::nullopt;
}

// Each class has two species, and the random-class entries of the shop name the same pairs. The
// cost and minutes settings of a species appear again in ShopEntries with the same names and
// defaults, for example "CrabCostAmt" with 750. Nothing here checks that they agree, so change
// both places together. Dolphin and Stingray share one pair of settings, so these cannot differ
// between the two.
const std::array<Species, 10>& AllSpecies() {
    using C = FishClass;
    // Rows are designated initializers: the fields must follow the order of their declaration in
    // Species, and a field left out takes its default there. An absent horizontalAllowed therefore
    // differs from 0. Where it is given it is a share of moveSpeed: the Orange Jellyfish has 0.05
    // of 75, which is 3.75 tank units a second.
    static const std::array<Species, 10> species{{
        {.name = "Green Fish",
         .egg = "Green Fish Egg",
         .eggDone = "Green Fish Egg Done",
         .hungry = "Green Fish Hungry",
         .fishClass = C::Common,
         .cost = {"GreenFishCostAmt", 120},
         .minutes = {"GreenFishUpdateMinutes", 60},
         .grownPicture = "GreenFishLevel1",
         .hatchPicture = "GreenFishI",
         .eggPicture = "Egg1",
         .upDownRange = 200,
         .moveSpeed = 150,
         .grownSize = Vec2{200, 200},
         .eggHasGrownSize = true},
        {.name = "Orange Jellyfish",
         .egg = "Orange Jellyfish Egg",
         .eggDone = "Orange Jellyfish Egg Done",
         .hungry = "Orange Jellyfish Hungry",
         .fishClass = C::Common,
         .cost = {"JellyFishCostAmt", 120},
         .minutes = {"JellyFishUpdateMinutes", 60},
         .grownPicture = "OrangeJellyFishLevel1",
         .hatchPicture = "OrangeJellyfish",
         .eggPicture = "Egg1",
         .upDownRange = 400,
         .moveSpeed = 75,
         .horizontalAllowed = 0.05f,
         .grownSize = Vec2{150, 150},
         .hungryBubbleAt = Vec3{0, 110, 0}},
        {.name = "Yellow Teal Tang",
         .egg = "Yellow Teal Tang Egg",
         .eggDone = "Yellow Teal Tang Egg Done",
         .hungry = "Yellow Teal Tang Hungry",
         .fishClass = C::Popular,
         .cost = {"YellowTealTangCostAmt", 360},
         .minutes = {"YellowTealTangUpdateMinutes", 120},
         .grownPicture = "YellowTealTangLevel1",
         .hatchPicture = "YellowTealTang",
         .eggPicture = "Egg2",
         .upDownRange = 200,
         .moveSpeed = 150},
        {.name = "Starfish",
         .egg = "Starfish Egg",
         .eggDone = "Starfish Egg Done",
         .hungry = "Starfish Hungry",
         .fishClass = C::Popular,
         .cost = {"StarfishCostAmt", 360},
         .minutes = {"StarfishUpdateMinutes", 120},
         .grownPicture = "StarFishLevel1",
         .hatchPicture = "Starfish",
         .eggPicture = "Egg2",
         .upDownRange = 10,
         .moveSpeed = 10},
        {.name = "Crab",
         .egg = "Crab Egg",
         .eggDone = "Crab Egg Done",
         .hungry = "Crab Hungry",
         .fishClass = C::Rare,
         .cost = {"CrabCostAmt", 750},
         .minutes = {"CrabUpdateMinutes", 360},
         .grownPicture = "CrabLevel1",
         .hatchPicture = "Crab",
         .eggPicture = "Egg3",
         .upDownRange = 10,
         .moveSpeed = 20},
        {.name = "Turtle",
         .egg = "Turtle Egg",
         .eggDone = "Turtle Egg Done",
         .hungry = "Turtle Hungry",
         .fishClass = C::Rare,
         .cost = {"TurtleCostAmt", 750},
         .minutes = {"TurtleUpdateMinutes", 360},
         .grownPicture = "TurtleLevel1",
         .hatchPicture = "Turtle",
         .eggPicture = "Egg3",
         .upDownRange = 20,
         .moveSpeed = 30},
        {.name = "Seahorse",
         .egg = "Seahorse Egg",
         .eggDone = "Seahorse Egg Done",
         .hungry = "Seahorse Hungry",
         .fishClass = C::UltraRare,
         .cost = {"SeahorseCostAmt", 1800},
         .minutes = {"SeahorseUpdateMinutes", 720},
         .grownPicture = "SeahorseLevel1",
         .hatchPicture = "Seahorse",
         .eggPicture = "Egg4",
         .upDownRange = 200,
         .moveSpeed = 75,
         .horizontalAllowed = 0.1f,
         .hatchScale = 1.5f},
        {.name = "Octopus",
         .egg = "Octopus Egg",
         .eggDone = "Octopus Egg Done",
         .hungry = "Octopus Hungry",
         .fishClass = C::UltraRare,
         .cost = {"OctopusCostAmt", 1800},
         .minutes = {"OctopusUpdateMinutes", 720},
         .grownPicture = "OctopusLevel1",
         .hatchPicture = "Octopus",
         .eggPicture = "Egg4",
         .upDownRange = 100,
         .moveSpeed = 50,
         .horizontalAllowed = 0.1f},
        {.name = "Dolphin",
         .egg = "Dolphin Egg",
         .eggDone = "Dolphin Egg Done",
         .hungry = "Dolphin Hungry",
         .fishClass = C::Legendary,
         .cost = {"LegendaryFishCostAmt", 1000},
         .minutes = {"LegendaryFishUpdateMinutes", 1080},
         .grownPicture = "DophinLevel1",
         .hatchPicture = "Dolphin",
         .eggPicture = "Egg5",
         .upDownRange = 300,
         .moveSpeed = 175},
        {.name = "Stingray",
         .egg = "Stingray Egg",
         .eggDone = "Stingray Egg Done",
         .hungry = "Stingray Hungry",
         .fishClass = C::Legendary,
         .cost = {"LegendaryFishCostAmt", 1000},
         .minutes = {"LegendaryFishUpdateMinutes", 1080},
         .grownPicture = "StingrayLevel1",
         .hatchPicture = "Stingray",
         .eggPicture = "Egg5",
         .upDownRange = 100,
         .moveSpeed = 50},
    }};
    return species;
}

// Knows the grown name only: "Crab" finds its row, while "Crab Egg" and "Crab Hungry" do not. Use
// SpeciesOfAnyName for a name that may come from another stage of life. The pointer leads into the
// static table, so the caller must not delete it.
const Species* SpeciesNamed(std::string_view speciesName) {
    for (const Species& s : AllSpecies())
        if (s.name == speciesName) return &s;
    // Null for any text that is no grown name, including a decoration's build name;
    // ShopEntry::fishClass relies on never reaching this point.
    return nullptr;
}

// Compares whole names, so "Crab Egg" is not mistaken for "Crab Egg Done". Both lead to the Crab
// row, and the result does not tell which of the four names matched; a caller that needs the stage
// must compare again with the fields of the row.
const Species* SpeciesOfAnyName(std::string_view n) {
    for (const Species& s : AllSpecies())
        if (n == s.name || n == s.egg || n == s.eggDone || n == s.hungry) return &s;
    return nullptr;
}

namespace {

// A decoration of the shop, by the name the tank shows it by ("Decor Coral"), with the names
// that break the rule of Decor(): the save files, settings and panels keep them as they were
// first spelled.
struct DecorRow {
    // Must view text that outlives the catalogue, such as a literal: Decor passes this view on
    // unchanged as the finished name, without a copy through Keep.
    std::string_view name;
    // price and minutes are only the defaults of their settings; the names of those settings come
    // from priceName and minutesName or from the rule.
    int32_t price = 0, minutes = 0, unlock = 0;
    bool finishes = true;  // it has a finished form, named `name`
    // Left empty, each of these takes the name the rule makes. Each is replaced on its own: Tap
    // Glass Sign sets prefix to "TapGlass", yet its operation stays "BuyTapGlassSign" and its
    // counter "numTapGlassSign".
    std::string_view operation{}, prefix{}, priceName{}, minutesName{}, counter{};
    // The two pictures also fall back on the rule, each by itself. infoLabel does not: it is
    // handed on empty, and InfoName then builds the label from the prefix.
    std::string_view finishedPicture{}, picture{}, infoLabel{};
};

// Text that lasts as long as the catalogue, for the names made from a decoration's name.
std::string_view Keep(std::string text) {
    // The container must not move its elements when it grows, because views into them are already
    // in use. A deque keeps references valid on emplace_back; a vector would move the strings, and
    // short texts stored inside the string objects would leave their views dangling. Nothing may
    // be erased from it either. It has no lock of its own: the calls come through Decor while the
    // static table in ShopEntries is initialised, which the language lets only one thread do.
    static std::deque<std::string> kept;
    // The view is taken from the stored string and not from the parameter, which ends with this
    // call.
    return kept.emplace_back(std::move(text));
}

// The rule: the name without its blanks ("DecorCoral") is the panel's prefix and both pictures;
// "Buy" before it the operation, "num" before it the counter; "CostAmt" and "UpdateMinutes"
// after it the settings of price and time; the name followed by " Build" what it creates.
ShopEntry Decor(const DecorRow& row) {
    // "Decor Coral" with price 120 and minutes 30 becomes the key "DecorCoral", and from it come
    // "BuyDecorCoral", "DecorCoralCostAmt" with 120, "DecorCoralUpdateMinutes" with 30 and
    // "numDecorCoral". What it creates is "Decor Coral Build", made from the name with its blanks.
    std::string key(row.name);
    // Removes every blank and not just the first: "Decor Magnifying Glass" becomes
    // "DecorMagnifyingGlass".
    std::erase(key, ' ');
    // A given name wins and is passed on as it is; only a made name is stored through Keep, since
    // the temporary string would otherwise end before the entry is used. As empty means "not
    // given", a row cannot ask for an empty name this way.
    const auto or_ = [](std::string_view given, std::string made) {
        return given.empty() ? Keep(std::move(made)) : given;
    };
    // limit is not set and so stays empty: decorations have no maximum. creates fills only its
    // first element. A decoration with no finished form gets an empty finished name but still a
    // finishedPicture, so test finished, and not the picture, to learn whether the form exists.
    return {.operation = or_(row.operation, "Buy" + key),
            .prefix = or_(row.prefix, key),
            .family = Family::Decoration,
            .price = {or_(row.priceName, key + "CostAmt"), row.price},
            .minutes = {or_(row.minutesName, key + "UpdateMinutes"), row.minutes},
            .counter = or_(row.counter, "num" + key),
            .unlock = row.unlock,
            .creates = {Keep(std::string(row.name) + " Build")},
            .finished = row.finishes ? row.name : std::string_view(),
            .finishedPicture = or_(row.finishedPicture, key),
            .picture = or_(row.picture, key),
            .infoLabel = row.infoLabel};
}

}  // namespace

// The rows are sorted by unlock, which never falls from one row to the next: 0, 0, 1, 1, 2 and so
// on up to 33. Put a new row where its unlock belongs and raise the array size in both the
// declaration and the definition; with a size larger than the number of rows, the rest would be
// entries with empty names. Entries of one fish class share counter and limit, so "BuyGreenFish"
// and "BuyCommonFish" both name "numCommonFish" and "maxCommonFish". A new decoration also needs
// its rows in the separate lists further down.
const std::array<ShopEntry, 33>& ShopEntries() {
    using F = Family;
    // Cheapest and earliest first, so what a beginner can buy stands at the front of the panel.
    static const std::array<ShopEntry, 33> entries{{
        {.operation = "BuyCommonFish",
         .prefix = "CommonFish",
         .family = F::RandomClass,
         .price = {"CommonFishCostAmt", 30},
         .counter = "numCommonFish",
         .limit = "maxCommonFish",
         .creates = {"Green Fish", "Orange Jellyfish"}},
        {.operation = "BuyFishFood",
         .prefix = "FishFood",
         .family = F::Food,
         .price = {"FishFoodCostAmt", 1},
         .counter = "numFishFood",
         .limit = "maxFishFood",
         .picture = "FishFood"},
        Decor({.name = "Daily Treasure Chest",
               .price = 60,
               .minutes = 120,
               .unlock = 1,
               .operation = "BuyDailyTreasure",
               .prefix = "DailyTreasure",
               .counter = "numDailyTreasure",
               .finishedPicture = "TreasureChest",
               .picture = "TreasureChest"}),
        Decor({.name = "Valentine Bear",
               .price = 40,
               .minutes = 30,
               .unlock = 1,
               .priceName = "DecorValentineBearCostAmt",
               .minutesName = "DecorValentineBearUpdateMinues"}),
        Decor({.name = "Tap Glass Sign",
               .price = 60,
               .minutes = 30,
               .unlock = 2,
               .prefix = "TapGlass",
               .priceName = "DecorTapGlassSignCostAmt",
               .minutesName = "DecorTapGlassSignUpdateMinutes",
               .finishedPicture = "TapGlass",
               .picture = "TapGlass"}),
        Decor({.name = "Christmas Tree",
               .price = 40,
               .minutes = 30,
               .unlock = 2,
               .priceName = "DecorChristmasTreeCostAmt",
               .minutesName = "DecorChristmasTreeUpdateMinutes"}),
        Decor({.name = "Fish Canon", .price = 45, .minutes = 120, .unlock = 3}),
        Decor({.name = "Decor Plant", .price = 30, .minutes = 30, .unlock = 4}),
        Decor({.name = "Decor Magnifying Glass",
               .price = 150,
               .minutes = 180,
               .unlock = 5,
               .finishedPicture = "MagnifyingGlass",
               .picture = "MagnifyingGlass"}),
        Decor({.name = "Decor With Bubbles",
               .price = 90,
               .minutes = 60,
               .unlock = 5,
               .minutesName = "DecorWithBubblesUpdateMintues"}),
        Decor({.name = "Decor Cupcake House",
               .price = 100,
               .minutes = 240,
               .unlock = 6,
               .minutesName = "DeocrCupcakeHouseUpdateMinutes",
               .finishedPicture = "CupcakeHouse",
               .infoLabel = "DecorCupcakeInfo"}),
        Decor({.name = "Spin Wheel",
               .price = 150,
               .minutes = 240,
               .unlock = 6,
               .finishes = false,
               .prefix = "DailySpinWheel",
               .minutesName = "SpinWheenUpdateMinutes",
               .counter = "numDailySpinWheel",
               .finishedPicture = "DailySpinWheel",
               .picture = "DailySpinWheel"}),
        {.operation = "BuyPopularFish",
         .prefix = "PopularFish",
         .family = F::RandomClass,
         .price = {"PopularFishCostAmt", 120},
         .counter = "numPopularFish",
         .limit = "maxPopularFish",
         .unlock = 7,
         .creates = {"Yellow Teal Tang", "Starfish"}},
        Decor({.name = "Decor Skull", .price = 90, .minutes = 120, .unlock = 8}),
        Decor({.name = "Decor Coral", .price = 120, .minutes = 30, .unlock = 9}),
        {.operation = "BuyGreenFish",
         .prefix = "GreenFish",
         .family = F::Species,
         .price = {"GreenFishCostAmt", 120},
         .minutes = {"GreenFishUpdateMinutes", 60},
         .counter = "numCommonFish",
         .limit = "maxCommonFish",
         .unlock = 11,
         .creates = {"Green Fish"},
         .picture = "GreenFishLevel1"},
        {.operation = "BuyJellyFish",
         .prefix = "OrangeJellyFish",
         .family = F::Species,
         .price = {"JellyFishCostAmt", 120},
         .minutes = {"JellyFishUpdateMinutes", 60},
         .counter = "numCommonFish",
         .limit = "maxCommonFish",
         .unlock = 13,
         .creates = {"Orange Jellyfish"},
         .picture = "OrangeJellyFishLevel1"},
        {.operation = "BuyRareFish",
         .prefix = "RareFish",
         .family = F::RandomClass,
         .price = {"RareFishCostAmt", 240},
         .counter = "numRareFish",
         .limit = "maxRareFish",
         .unlock = 14,
         .creates = {"Crab", "Turtle"}},
        Decor({.name = "Decor Rock Arch",
               .price = 150,
               .minutes = 60,
               .unlock = 15,
               .minutesName = "DecorRockArchCostUpdateMinutes"}),
        Decor({.name = "Fish Race", .price = 300, .minutes = 480, .unlock = 18, .finishes = false}),
        Decor({.name = "Decor Gems",
               .price = 60,
               .minutes = 30,
               .unlock = 19,
               .finishedPicture = "DecorGems1",
               .picture = "DecorGem1"}),
        {.operation = "BuyYellowTealTang",
         .prefix = "YellowTealTang",
         .family = F::Species,
         .price = {"YellowTealTangCostAmt", 360},
         .minutes = {"YellowTealTangUpdateMinutes", 120},
         .counter = "numPopularFish",
         .limit = "maxPopularFish",
         .unlock = 20,
         .creates = {"Yellow Teal Tang"},
         .picture = "YellowTealTangLevel1"},
        {.operation = "BuyUltraRareFish",
         .prefix = "UltraRareFish",
         .family = F::RandomClass,
         .price = {"UltraRareFishCostAmt", 520},
         .counter = "numUltraRareFish",
         .limit = "maxUltraRareFish",
         .unlock = 21,
         .creates = {"Seahorse", "Octopus"}},
        {.operation = "BuyStarfish",
         .prefix = "StarFish",
         .family = F::Species,
         .price = {"StarfishCostAmt", 360},
         .minutes = {"StarfishUpdateMinutes", 120},
         .counter = "numPopularFish",
         .limit = "maxPopularFish",
         .unlock = 22,
         .creates = {"Starfish"},
         .picture = "StarFishLevel1"},
        Decor({.name = "Decor Energy Machine",
               .price = 240,
               .minutes = 240,
               .unlock = 23,
               .finishes = false,
               .operation = "BuyEnergyMachine",
               .prefix = "EnergyMachine",
               .counter = "numEnergyMachine",
               .finishedPicture = "EnergyMachine",
               .picture = "EnergyMachine"}),
        Decor({.name = "Decor Submarine",
               .price = 360,
               .minutes = 240,
               .unlock = 25,
               .finishes = false}),
        Decor({.name = "Decor Bubble Volcano",
               .price = 360,
               .minutes = 240,
               .unlock = 26,
               .finishes = false,
               .operation = "BuyBubbleVolcano",
               .prefix = "BubbleVolcano",
               .counter = "numBubbleVolcano",
               .finishedPicture = "BubbleVolcano",
               .picture = "BubbleVolcano"}),
        {.operation = "BuyLegendaryFish",
         .prefix = "LegendaryFish",
         .family = F::RandomClass,
         .price = {"LegendaryFishCostAmt", 1000},
         .minutes = {"LegendaryFishUpdateMinutes", 1080},
         .counter = "numLegendaryFish",
         .limit = "maxLegendaryFish",
         .unlock = 28,
         .creates = {"Dolphin", "Stingray"}},
        Decor({.name = "Decor Pirate Ship",
               .price = 500,
               .minutes = 720,
               .unlock = 29,
               .finishes = false}),
        {.operation = "BuyCrab",
         .prefix = "Crab",
         .family = F::Species,
         .price = {"CrabCostAmt", 750},
         .minutes = {"CrabUpdateMinutes", 360},
         .counter = "numRareFish",
         .limit = "maxRareFish",
         .unlock = 30,
         .creates = {"Crab"},
         .picture = "CrabLevel1"},
        {.operation = "BuyTurtle",
         .prefix = "Turtle",
         .family = F::Species,
         .price = {"TurtleCostAmt", 750},
         .minutes = {"TurtleUpdateMinutes", 360},
         .counter = "numRareFish",
         .limit = "maxRareFish",
         .unlock = 31,
         .creates = {"Turtle"},
         .picture = "TurtleLevel1"},
        {.operation = "BuySeahorse",
         .prefix = "Seahorse",
         .family = F::Species,
         .price = {"SeahorseCostAmt", 1800},
         .minutes = {"SeahorseUpdateMinutes", 720},
         .counter = "numUltraRareFish",
         .limit = "maxUltraRareFish",
         .unlock = 32,
         .creates = {"Seahorse"},
         .picture = "SeahorseLevel1"},
        {.operation = "BuyOctopus",
         .prefix = "Octopus",
         .family = F::Species,
         .price = {"OctopusCostAmt", 1800},
         .minutes = {"OctopusUpdateMinutes", 720},
         .counter = "numUltraRareFish",
         .limit = "maxUltraRareFish",
         .unlock = 33,
         .creates = {"Octopus"},
         .picture = "OctopusLevel1"},
    }};
    return entries;
}

// Returns a new string each time. Decor Coral has no label of its own and gives "DecorCoralInfo";
// Decor Cupcake House gives the "DecorCupcakeInfo" set in its row, where its prefix would have
// made "DecorCupcakeHouseInfo".
std::string ShopEntry::InfoName() const {
    return infoLabel.empty() ? std::string(prefix) + "Info" : std::string(infoLabel);
}

// Call this only on entries of the RandomClass and Species families. Decorations hold a build name
// in creates and food holds nothing, so for them SpeciesNamed finds no species and there is no row
// to read.
FishClass ShopEntry::fishClass() const {
    // The first name is enough for a random class too, because both of its species are of the same
    // class: Crab and Turtle are both Rare. Keep that so when a pair changes. A misspelt name in
    // creates would compile and only show here, as a null pointer.
    return SpeciesNamed(creates[0])->fishClass;
}

// Looks for the full operation name, as in "BuyCrab"; the prefix "Crab" alone finds nothing. The
// operations in the table are all different, so the order of the rows does not affect the result.
const ShopEntry* EntryNamed(std::string_view operation) {
    for (const ShopEntry& e : ShopEntries())
        if (e.operation == operation) return &e;
    // Null for an operation the shop does not have; callers must test for it before reading the
    // entry.
    return nullptr;
}

// These texts are meant to be found inside a longer name, so "Decor Coral" also fits "Decor Coral
// Build", and "Energy Machine" fits "Decor Energy Machine". No text in the list is part of
// another, which keeps a decoration from fitting two rows; check this when adding one. The
// counters are the ones the shop entries carry, including "numDailySpinWheel" for Spin Wheel, and
// must stay equal to them.
std::span<const DecorKind> DecorKinds() {
    // Static storage is required: the span only points at the array, and a plain local array would
    // be gone on return. The size is taken from the rows, so a new row needs no count changed.
    static constexpr DecorKind kinds[] = {
        {"Tap Glass Sign", "numTapGlassSign"},
        {"Christmas Tree", "numChristmasTree"},
        {"Valentine Bear", "numValentineBear"},
        {"Fish Canon", "numFishCanon"},
        {"Decor Plant", "numDecorPlant"},
        {"Decor With Bubbles", "numDecorWithBubbles"},
        {"Spin Wheel", "numDailySpinWheel"},
        {"Decor Skull", "numDecorSkull"},
        {"Decor Magnifying Glass", "numDecorMagnifyingGlass"},
        {"Decor Rock Arch", "numDecorRockArch"},
        {"Decor Coral", "numDecorCoral"},
        {"Fish Race", "numFishRace"},
        {"Decor Gems", "numDecorGems"},
        {"Energy Machine", "numEnergyMachine"},
        {"Bubble Volcano", "numBubbleVolcano"},
        {"Decor Cupcake House", "numDecorCupcakeHouse"},
        {"Decor Submarine", "numDecorSubmarine"},
        {"Decor Pirate Ship", "numDecorPirateShip"},
    };
    return kinds;
}

// The list is written out by hand and not made from ShopEntries, so a new decoration does not
// appear here by itself. It includes the Daily Treasure Chest, which DecorKinds leaves out.
std::span<const std::string_view> CompletedBuildNames() {
    // Static for the same reason as the array in DecorKinds: the returned span does not own the
    // names.
    static constexpr std::string_view names[] = {"Tap Glass Sign Build",
                                                 "Valentine Bear Build",
                                                 "Daily Treasure Chest Build",
                                                 "Christmas Tree Build",
                                                 "Fish Canon Build",
                                                 "Decor Plant Build",
                                                 "Decor Magnifying Glass Build",
                                                 "Decor With Bubbles Build",
                                                 "Spin Wheel Build",
                                                 "Decor Skull Build",
                                                 "Decor Rock Arch Build",
                                                 "Decor Coral Build",
                                                 "Fish Race Build",
                                                 "Decor Gems Build",
                                                 "Energy Machine Build",
                                                 "Decor Submarine Build",
                                                 "Bubble Volcano Build",
                                                 "Decor Cupcake House Build",
                                                 "Decor Pirate Ship Build"};
    return names;
}

// Expects the finished name without " Build" or " Done": "Decor Coral" gives "DecorCoral", while
// "Decor Coral Build" gives an empty view. This table is separate from finishedPicture in the shop
// entries, and the two may differ: Decor Cupcake House has "CupcakeHouse" there and
// "DecorCupcakeHouse" here. Changing one does not change the other.
std::string_view FinishedDecorPicture(std::string_view name, int gemDraw) {
    struct Row {
        // Both are views of literals, so the returned picture name stays valid after the call.
        std::string_view name, picture;
    };
    // A finished bubble decoration is drawn too: without a picture it would vanish from the tank
    // at the next visit, though it is still owned.
    static constexpr Row rows[] = {
        {"Tap Glass Sign", "TapGlass"},
        {"Christmas Tree", "ChristmasTree"},
        {"Valentine Bear", "ValentineBear"},
        {"Decor Plant", "DecorPlant"},
        {"Decor Skull", "DecorSkull"},
        {"Decor Rock Arch", "DecorRockArch"},
        {"Decor Coral", "DecorCoral"},
        {"Fish Canon", "FishCanon"},
        {"Decor Magnifying Glass", "MagnifyingGlass"},
        {"Decor Cupcake House", "DecorCupcakeHouse"},
        {"Decor With Bubbles", "DecorWithBubbles"},
    };
    // The gems are handled before the table because their picture depends on the draw; gemDraw is
    // ignored for other names. A draw of 1 gives "DecorGem2" and 2 gives "DecorGem3", while 0, 3
    // and any other number give "DecorGem1", so no draw leaves the gems without a picture.
    if (name == "Decor Gems")
        return gemDraw == 2 ? "DecorGem3" : gemDraw == 1 ? "DecorGem2" : "DecorGem1";
    for (const Row& r : rows)
        if (r.name == name) return r.picture;
    // Also the result for decorations with no finished form, such as "Fish Race"; the caller must
    // test for empty before using the name as a picture.
    return {};
}

}  // namespace wr
