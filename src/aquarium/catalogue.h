#pragma once
// The vocabulary of the aquarium: every shop entry with its price, what it creates, how many a
// player may own and from how many passed word lists it can be bought; every fish species with
// its names, pictures and swimming values; the finished pictures of the decorations.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/math.h"

namespace wr {

// A public setting of the aquarium controller: its field name and its default.
struct Setting {
    std::string_view name;
    int32_t value = 0;
};

// The five fish classes, in the order the shop and the population test them.
enum class FishClass { Common, Popular, Rare, UltraRare, Legendary };

struct FishClassInfo {
    FishClass fishClass;
    std::string_view className;  // the record class, as the save file names it
    std::string_view counter;    // "numCommonFish"
    std::string_view limit;      // "maxCommonFish"
};
const std::array<FishClassInfo, 5>& FishClasses();
const FishClassInfo& InfoOf(FishClass c);
// The class of a record class name ("RareFish"), if it is one of the five.
std::optional<FishClass> FishClassNamed(std::string_view className);

// One fish species: its four names (its whole life), its record values and how it looks and
// swims in the tank. Rows set what differs from the defaults.
struct Species {
    std::string_view name{};     // grown: "Green Fish"
    std::string_view egg{};      // "Green Fish Egg": growing
    std::string_view eggDone{};  // "Green Fish Egg Done": ready to hatch at a tap
    std::string_view hungry{};   // "Green Fish Hungry"
    FishClass fishClass = FishClass::Common;
    Setting cost{};                   // coins, stored in the record whatever the entry's price
    Setting minutes{};                // time to hatch, in minutes
    std::string_view grownPicture{};  // placing: "GreenFishLevel1"
    std::string_view hatchPicture{};  // hatching: the fish's own sprite field, "GreenFishI"
    std::string_view eggPicture{};    // "Egg1"; "Egg1Cracked" once it is ready
    int32_t upDownRange = 100;        // swim steps of one up-and-down cycle
    int32_t moveSpeed = 50;           // tank units a second, sideways
    std::optional<float> horizontalAllowed{};  // share of moveSpeed; the fish's own when absent
    std::optional<Vec2> grownSize{};           // design units; the template's when absent
    bool eggHasGrownSize = false;              // the egg is drawn at grownSize too
    float hatchScale = 1;                      // local scale x and y given on hatching
    // Where the hungry thought bubble sits on the fish, in its local units; the template's
    // place when absent (a jellyfish wears it above its bell).
    std::optional<Vec3> hungryBubbleAt{};
};
// The ten species in the order every name test tries them.
const std::array<Species, 10>& AllSpecies();
const Species* SpeciesNamed(std::string_view speciesName);
// The species one of whose four names this is.
const Species* SpeciesOfAnyName(std::string_view rewardName);

enum class Family { RandomClass, Species, Decoration, Food };

// One entry of the shop panel and its buy operation. Rows set what differs from the defaults.
struct ShopEntry {
    std::string_view operation{};  // "BuyCommonFish"; also the name of its button
    std::string_view prefix{};     // panel fields: prefix + Lock, Info, Button, Cost
    Family family = Family::Decoration;
    Setting price{};             // coins
    Setting minutes{};           // decorations: time to build, in minutes; others: none
    std::string_view counter{};  // "numCommonFish", "numDecorCoral", "numFishFood"
    std::string_view limit{};    // a fish class's or "maxFishFood"; decorations: none
    int32_t unlock = 0;          // word lists passed it needs; 0 for always
    // The species drawn as 1 and 2 (a random class), the one species, or the decoration's
    // purchase name ("Decor Coral Build").
    std::array<std::string_view, 2> creates{};
    std::string_view finished{};  // a decoration's finished name; empty if it has no finished form
    // A decoration's finished sprite, given when the player finishes it; for one with no
    // finished form, the picture it is drawn with once its time is up. Fish: none.
    std::string_view finishedPicture{};
    std::string_view picture{};    // what the panel shows; none for a random class
    std::string_view infoLabel{};  // the info label's name where it is not prefix + "Info"

    std::string InfoName() const;
    std::string LockName() const { return std::string(prefix) + "Lock"; }
    std::string CostName() const { return std::string(prefix) + "Cost"; }
    // The class of a fish entry.
    FishClass fishClass() const;
};
// The 33 entries in the order the panel shows them.
const std::array<ShopEntry, 33>& ShopEntries();
const ShopEntry* EntryNamed(std::string_view operation);

// The text contained in a decoration's name that says which entry it belongs to, in the order
// the population tries them; the daily treasure chest is tried first on its own.
struct DecorKind {
    std::string_view contained;  // "Decor Coral"
    std::string_view counter;    // "numDecorCoral"
};
std::span<const DecorKind> DecorKinds();

// The build names that the countdown moves on to the same name followed by " Done", in the
// order they are tried.
std::span<const std::string_view> CompletedBuildNames();

// The picture of a finished decoration placed in the tank, by its exact name; "Decor Gems" draws
// one of three (`gemDraw` is a draw from 0 up to 4). Empty for a name with no picture.
std::string_view FinishedDecorPicture(std::string_view name, int gemDraw);

}  // namespace wr
