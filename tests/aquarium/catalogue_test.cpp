/*
 * Compares the decorations of the shop catalogue with a table in which their names are written out
 * by hand. The test picks the decorations out of ShopEntries, copies their names into the same
 * struct as the table's rows, and compares the two lists as a whole. A changed letter, a missing
 * entry or a different order in the catalogue therefore makes it fail.
 */
#include "aquarium/catalogue.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace wr {
namespace {

// Every name of every decoration as the save files, settings and panels spell it.
struct DecorNames {
    // Both the table and the test fill these by position, and they share one type, so swapping two
    // of them compiles without complaint. Keep this order, the rows of kSpelled and the push_back
    // below in step.
    std::string_view operation, prefix, priceName, minutesName, counter, creates, finished,
        finishedPicture, picture, infoLabel;
    bool operator==(const DecorNames&) const = default;
};
// GoogleTest finds this function through the namespace of DecorNames, so it has to stay beside the
// struct. Without it a failed comparison would show raw bytes instead of names. The quotes mark
// where creates and finished begin and end, since these names contain spaces.
void PrintTo(const DecorNames& n, std::ostream* os) {
    *os << n.operation << " " << n.prefix << " " << n.priceName << " " << n.minutesName << " "
        << n.counter << " \"" << n.creates << "\" \"" << n.finished << "\" " << n.finishedPicture
        << " " << n.picture << " " << n.infoLabel;
}

// These strings are keys, not prose: keep them letter for letter, uneven spellings such as
// "Minues" and "Mintues" included. They can't be worked out from one another either: BuySpinWheel
// goes with the prefix DailySpinWheel, and BuyDecorGems has the pictures DecorGems1 and DecorGem1.
// That is why the rows spell out each name in full.
const DecorNames kSpelled[] = {
    {"BuyDailyTreasure", "DailyTreasure", "DailyTreasureChestCostAmt",
     "DailyTreasureChestUpdateMinutes", "numDailyTreasure", "Daily Treasure Chest Build",
     "Daily Treasure Chest", "TreasureChest", "TreasureChest", ""},
    {"BuyValentineBear", "ValentineBear", "DecorValentineBearCostAmt",
     "DecorValentineBearUpdateMinues", "numValentineBear", "Valentine Bear Build", "Valentine Bear",
     "ValentineBear", "ValentineBear", ""},
    {"BuyTapGlassSign", "TapGlass", "DecorTapGlassSignCostAmt", "DecorTapGlassSignUpdateMinutes",
     "numTapGlassSign", "Tap Glass Sign Build", "Tap Glass Sign", "TapGlass", "TapGlass", ""},
    {"BuyChristmasTree", "ChristmasTree", "DecorChristmasTreeCostAmt",
     "DecorChristmasTreeUpdateMinutes", "numChristmasTree", "Christmas Tree Build",
     "Christmas Tree", "ChristmasTree", "ChristmasTree", ""},
    {"BuyFishCanon", "FishCanon", "FishCanonCostAmt", "FishCanonUpdateMinutes", "numFishCanon",
     "Fish Canon Build", "Fish Canon", "FishCanon", "FishCanon", ""},
    {"BuyDecorPlant", "DecorPlant", "DecorPlantCostAmt", "DecorPlantUpdateMinutes", "numDecorPlant",
     "Decor Plant Build", "Decor Plant", "DecorPlant", "DecorPlant", ""},
    {"BuyDecorMagnifyingGlass", "DecorMagnifyingGlass", "DecorMagnifyingGlassCostAmt",
     "DecorMagnifyingGlassUpdateMinutes", "numDecorMagnifyingGlass", "Decor Magnifying Glass Build",
     "Decor Magnifying Glass", "MagnifyingGlass", "MagnifyingGlass", ""},
    {"BuyDecorWithBubbles", "DecorWithBubbles", "DecorWithBubblesCostAmt",
     "DecorWithBubblesUpdateMintues", "numDecorWithBubbles", "Decor With Bubbles Build",
     "Decor With Bubbles", "DecorWithBubbles", "DecorWithBubbles", ""},
    {"BuyDecorCupcakeHouse", "DecorCupcakeHouse", "DecorCupcakeHouseCostAmt",
     "DeocrCupcakeHouseUpdateMinutes", "numDecorCupcakeHouse", "Decor Cupcake House Build",
     "Decor Cupcake House", "CupcakeHouse", "DecorCupcakeHouse", "DecorCupcakeInfo"},
    {"BuySpinWheel", "DailySpinWheel", "SpinWheelCostAmt", "SpinWheenUpdateMinutes",
     "numDailySpinWheel", "Spin Wheel Build", "", "DailySpinWheel", "DailySpinWheel", ""},
    {"BuyDecorSkull", "DecorSkull", "DecorSkullCostAmt", "DecorSkullUpdateMinutes", "numDecorSkull",
     "Decor Skull Build", "Decor Skull", "DecorSkull", "DecorSkull", ""},
    {"BuyDecorCoral", "DecorCoral", "DecorCoralCostAmt", "DecorCoralUpdateMinutes", "numDecorCoral",
     "Decor Coral Build", "Decor Coral", "DecorCoral", "DecorCoral", ""},
    {"BuyDecorRockArch", "DecorRockArch", "DecorRockArchCostAmt", "DecorRockArchCostUpdateMinutes",
     "numDecorRockArch", "Decor Rock Arch Build", "Decor Rock Arch", "DecorRockArch",
     "DecorRockArch", ""},
    {"BuyFishRace", "FishRace", "FishRaceCostAmt", "FishRaceUpdateMinutes", "numFishRace",
     "Fish Race Build", "", "FishRace", "FishRace", ""},
    {"BuyDecorGems", "DecorGems", "DecorGemsCostAmt", "DecorGemsUpdateMinutes", "numDecorGems",
     "Decor Gems Build", "Decor Gems", "DecorGems1", "DecorGem1", ""},
    {"BuyEnergyMachine", "EnergyMachine", "DecorEnergyMachineCostAmt",
     "DecorEnergyMachineUpdateMinutes", "numEnergyMachine", "Decor Energy Machine Build", "",
     "EnergyMachine", "EnergyMachine", ""},
    {"BuyDecorSubmarine", "DecorSubmarine", "DecorSubmarineCostAmt", "DecorSubmarineUpdateMinutes",
     "numDecorSubmarine", "Decor Submarine Build", "", "DecorSubmarine", "DecorSubmarine", ""},
    {"BuyBubbleVolcano", "BubbleVolcano", "DecorBubbleVolcanoCostAmt",
     "DecorBubbleVolcanoUpdateMinutes", "numBubbleVolcano", "Decor Bubble Volcano Build", "",
     "BubbleVolcano", "BubbleVolcano", ""},
    {"BuyDecorPirateShip", "DecorPirateShip", "DecorPirateShipCostAmt",
     "DecorPirateShipUpdateMinutes", "numDecorPirateShip", "Decor Pirate Ship Build", "",
     "DecorPirateShip", "DecorPirateShip", ""},
};

TEST(Catalogue, EachDecorationsNamesAreTheOnesTheSaveFilesAndSettingsKeep) {
    std::vector<DecorNames> made;
    // Entries of other families are passed over, so they may stand anywhere between the
    // decorations without upsetting the comparison.
    for (const ShopEntry& e : ShopEntries())
        if (e.family == Family::Decoration)
            made.push_back({e.operation, e.prefix, e.price.name, e.minutes.name, e.counter,
                            e.creates[0], e.finished, e.finishedPicture, e.picture, e.infoLabel});
    // Vectors are equal when length, order and elements agree, so a new decoration needs its row
    // here at the same place it has among the catalogue's decorations.
    EXPECT_EQ(made, std::vector<DecorNames>(std::begin(kSpelled), std::end(kSpelled)));
}

}  // namespace
}  // namespace wr
