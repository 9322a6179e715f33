// Filling the tank from the player's records when the aquarium opens.
#include "aquarium/aquarium_fixture.h"

namespace wr {
namespace {

using Json = AquariumFixture::Json;

using PopulationTest = AquariumFixture;

// Opens the aquarium on hand-made player records and checks what ends up in the tank, in the
// counters and in the saved game. A test first queues the random draws it needs, then stores a
// player with Player (lists passed, coins, records, minutes since the last feeding), and then
// calls Open, which builds the scene from that data. The order matters, because the opening itself
// consumes the draws and reads the records. Results are read back from the live objects, and
// through Stored and StoredNames from what was saved.
TEST_F(PopulationTest, AnEmptyTankForAPlayerWithNoRecords) {
    Player(0, 0);
    Open("Aquarium");
    for (const auto& [counter, n] : aquarium().counters) EXPECT_EQ(n, 0) << counter;
    EXPECT_TRUE(InTank("SmallFish").empty());
    EXPECT_TRUE(InTank("Decor").empty());
    // With no records the algae is scaled to nothing, so it cannot be seen.
    EXPECT_EQ(Aquarium::a->algae->localScale.x, 0);
}

// The class picks the fish counter and the name picks the species or decoration. Endings such as
// Egg, Egg Done, Hungry, Build and Build Done do not stop a record from being counted.
TEST_F(PopulationTest, EveryKindOfRecordIsCountedAndPlacedByItsClassAndName) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // With 33 lists passed the shop's limits are at their highest, so no known record here is left
    // out for lack of room.
    Player(33, 0,
           {Record("CommonFish", "Green Fish"), Record("CommonFish", "Orange Jellyfish Egg"),
            Record("PopularFish", "Starfish"), Record("RareFish", "Crab Egg Done"),
            Record("UltraRareFish", "Seahorse Hungry"), Record("LegendaryFish", "Dolphin"),
            Record("CommonFish", "Purple Fish"),  // no such species: skipped
            Record("SwimmingDecor", "Decor Submarine"),
            Record("SwimmingDecor", "Decor Pirate Ship Build"),
            Record("RewardDecor", "Decor Coral Build Done", 0, 30, 400, -250),
            Record("RewardDecor", "Decor Rock Arch", 0, 60, 900, -280),
            Record("RewardDecor", "Decor Energy Machine Build", 0, 240, 700, -210),
            Record("RewardDecor", "Decor With Bubbles", 0, 60, 1200, -230),
            Record("RewardDecor", "Daily Treasure Chest", 0, 120, 1500, -260),
            Record("RewardDecor", "Mystery Rock", 0, 30, 10, 10)});  // skipped
    Open("Aquarium");
    const Aquarium& aq = aquarium();
    // Three CommonFish records were given, but Purple Fish matches no species and must not raise
    // the count.
    EXPECT_EQ(aq.Count("numCommonFish"), 2);
    EXPECT_EQ(aq.Count("numPopularFish"), 1);
    EXPECT_EQ(aq.Count("numRareFish"), 1);
    EXPECT_EQ(aq.Count("numUltraRareFish"), 1);
    EXPECT_EQ(aq.Count("numLegendaryFish"), 1);
    EXPECT_EQ(aq.Count("numDecorSubmarine"), 1);
    EXPECT_EQ(aq.Count("numDecorPirateShip"), 1);
    EXPECT_EQ(aq.Count("numDecorCoral"), 1);
    EXPECT_EQ(aq.Count("numDecorRockArch"), 1);
    EXPECT_EQ(aq.Count("numEnergyMachine"), 1);
    EXPECT_EQ(aq.Count("numDecorWithBubbles"), 1);
    EXPECT_EQ(aq.Count("numDailyTreasure"), 1);
    EXPECT_EQ(InTank("SmallFish").size(), 6u);
    EXPECT_EQ(InTank("Decor").size(), 4u);  // swimming decorations and the chest are not here
    EXPECT_EQ(InTank("DailyTreasureChest").size(), 1u);
    // The energy machine is still in its Build state, yet it already counts as owned in the shop.
    EXPECT_EQ(TextOf("EnergyMachineInfo"), "Already Own");
    EXPECT_EQ(TextOf("DecorSubmarineInfo"), "Already Own");

    struct Placed {
        std::string_view name, picture;
        Vec3 at;
    };
    // Both Build and Build Done show the present; a decoration shows its own picture once its name
    // has neither ending. The x and y come from the record, while the depth of 10 is added on
    // placing.
    const Placed decorations[] = {{"Decor Coral Build Done", "Present1", {400, -250, 10}},
                                  {"Decor Rock Arch", "DecorRockArch", {900, -280, 10}},
                                  {"Decor Energy Machine Build", "Present1", {700, -210, 10}},
                                  {"Decor With Bubbles", "DecorWithBubbles", {1200, -230, 10}}};
    for (const Placed& p : decorations) {
        Object* decor = DecorNamed(p.name);
        ASSERT_NE(decor, nullptr) << p.name;
        EXPECT_EQ(decor->Get<Image>()->sprite, p.picture);
        EXPECT_EQ(decor->localPosition, p.at) << p.name;
        EXPECT_EQ(decor->Get<DecorRecord>()->record.myX, int(p.at.x));
    }
    Object& chest = *InTank("DailyTreasureChest")[0];
    EXPECT_EQ(chest.localPosition, (Vec3{1500, -260, 10}));
    const RewardDecor& chestRecord = chest.Get<DecorRecord>()->record;
    // The qualified call runs Reward's own GetName even if RewardDecor has one of its own.
    EXPECT_EQ(chestRecord.Reward::GetName(), "Daily Treasure Chest");
    EXPECT_EQ(chestRecord.GetUpdateMinutes(), 120);
    // DailyTreasurePrefab points at the record component of the chest standing in the tank, not at
    // a separate template.
    EXPECT_EQ(aq.DailyTreasurePrefab.get(), chest.Get<DecorRecord>());
}

// An egg takes its place from two draws instead of from its record, and it must not swim.
TEST_F(PopulationTest, EggsLieStillNearTheBottomWithTheBuildTimeBubble) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // The crab has to be the first record, since the six queued draws go to whichever fish is set
    // up first. The green egg then gets the lower bounds.
    Player(0, 0, {Record("RareFish", "Crab Egg Done"), Record("CommonFish", "Green Fish Egg")});
    fake.random.PushInt(1799);  // the crab's set-up draws first...
    for (int draw : {0, 100, 1}) fake.random.PushInt(draw);
    fake.random.PushInt(1000);  // ...then its place near the bottom
    fake.random.PushInt(-201);
    Open("Aquarium");
    Object& crab = *FishNamed("Crab Egg Done");
    EXPECT_EQ(crab.localPosition, (Vec3{1000, -201, 10}));
    EXPECT_EQ(crab.Get<Image>()->sprite, "Egg3");
    const FishSwimAquarium& fish = *crab.Get<FishSwimAquarium>();
    // Zero range and zero speed are what hold an egg in place.
    EXPECT_EQ(fish.upDownRange, 0);
    EXPECT_EQ(fish.moveSpeed, 0);
    EXPECT_FALSE(crab.turned);
    // An egg that is already done keeps the build time bubble.
    EXPECT_EQ(Bubble(crab)->Get<Image>()->sprite, "BuildTime");
    Object& green = *FishNamed("Green Fish Egg");
    EXPECT_EQ(green.size, (Vec2{200, 200}));
    EXPECT_EQ(green.Get<Image>()->sprite, "Egg1");
    // The height is drawn from -300 up to but not including -200, so the -201 scripted for the
    // crab is the highest possible place.
    EXPECT_GE(green.localPosition.y, -300);
    EXPECT_LT(green.localPosition.y, -200);
}

TEST_F(PopulationTest, GrownFishGetTheirSpeciesPictureSizeAndSwimming) {
    fake.random.AnswerUnscriptedWithLowerBound();
    Player(0, 0,
           {Record("CommonFish", "Green Fish"), Record("CommonFish", "Orange Jellyfish"),
            Record("PopularFish", "Starfish"), Record("UltraRareFish", "Seahorse"),
            Record("LegendaryFish", "Dolphin")});
    Open("Aquarium");
    struct Case {
        std::string_view name, picture;
        Vec2 size;
        int32_t upDownRange, moveSpeed;
        float horizontalAllowed;
    };
    // Picture names are compared exactly as spelled here and need not follow the species name:
    // Orange Jellyfish shows OrangeJellyFishLevel1.
    const Case cases[] = {{"Green Fish", "GreenFishLevel1", {200, 200}, 200, 150, 1},
                          {"Orange Jellyfish", "OrangeJellyFishLevel1", {150, 150}, 400, 75, 0.05f},
                          {"Starfish", "StarFishLevel1", {200, 200}, 10, 10, 1},
                          {"Seahorse", "SeahorseLevel1", {200, 200}, 200, 75, 0.1f},
                          {"Dolphin", "DophinLevel1", {200, 200}, 300, 175, 1}};
    for (const Case& c : cases) {
        Object* o = FishNamed(c.name);
        ASSERT_NE(o, nullptr) << c.name;
        const FishSwimAquarium& fish = *o->Get<FishSwimAquarium>();
        EXPECT_EQ(o->Get<Image>()->sprite, c.picture);
        EXPECT_EQ(o->size, c.size) << c.name;  // the starfish keeps the template's size
        EXPECT_EQ(fish.upDownRange, c.upDownRange) << c.name;
        EXPECT_EQ(fish.moveSpeed, c.moveSpeed) << c.name;
        EXPECT_FLOAT_EQ(fish.horizontalAllowed, c.horizontalAllowed) << c.name;
        // The upper end is exclusive, so 1799 is the furthest right a fish can start.
        EXPECT_GE(o->localPosition.x, 300);
        EXPECT_LT(o->localPosition.x, 1800);
    }
}

// The limit is inclusive: 9.9 minutes leaves the fish fed, 10 makes them hungry. The test works
// both ways, as Turtle Hungry loses its ending at 9.9 minutes and Orange Jellyfish gains one at
// 10. Eggs are never renamed by it.
TEST_F(PopulationTest, GrownFishAreHungryFromTenMinutesAfterTheLastFeeding) {
    fake.random.AnswerUnscriptedWithLowerBound();
    struct Case {
        double minutesSinceFed;
        std::vector<std::string> names;
        float bubbleScale;
    };
    const Case cases[] = {
        {9.9, {"Turtle", "Orange Jellyfish", "Crab Egg"}, 0},
        {10, {"Turtle Hungry", "Orange Jellyfish Hungry", "Crab Egg"}, 1},
        {600, {"Turtle Hungry", "Orange Jellyfish Hungry", "Crab Egg"}, 1},
    };
    for (const Case& c : cases) {
        // Hunger follows the player's last feeding, the final argument, and not the age of a
        // record: the turtle's 400 minutes do not make it hungry in the first case.
        Player(0, 0,
               {Record("RareFish", "Turtle Hungry", 400, 360),
                Record("CommonFish", "Orange Jellyfish", 100), Record("RareFish", "Crab Egg")},
               c.minutesSinceFed);
        Open("Aquarium");
        EXPECT_EQ(StoredNames(), c.names) << c.minutesSinceFed;
        std::vector<std::string> saved;
        // Holding the result in a variable keeps it alive for the whole loop; a temporary inside
        // the range expression could be gone before the first pass.
        const auto stored = Stored(1);
        for (const auto& r : stored->GetRewards()) saved.push_back(r->GetName());
        EXPECT_EQ(saved, c.names);
        // The third name is the egg, whose bubble shows something else, so it is left out.
        for (std::string_view grown : {c.names[0], c.names[1]}) {
            Object& fish = *FishNamed(grown);
            EXPECT_EQ(Bubble(fish)->localScale.x, c.bubbleScale) << grown;
            if (c.bubbleScale == 1) {
                EXPECT_EQ(Bubble(fish)->Get<Image>()->sprite, "HungryThought");
            }
        }
        if (c.bubbleScale == 1) {
            EXPECT_EQ(Bubble(*FishNamed("Orange Jellyfish Hungry"))->localPosition,
                      (Vec3{0, 110, 0}));
        }
    }
}

// The picture is drawn anew at each opening while the record stays the same. Draws 0, 1 and 2 give
// the three pictures in order, and 3 gives the first again.
TEST_F(PopulationTest, GemsMayShowAnotherPictureAtTheNextOpening) {
    Player(0, 0, {Record("RewardDecor", "Decor Gems", 0, 30, 500, -250)});
    const std::pair<int, std::string_view> draws[] = {
        {2, "DecorGem3"}, {1, "DecorGem2"}, {0, "DecorGem1"}, {3, "DecorGem1"}};
    for (auto [draw, picture] : draws) {
        fake.random.PushInt(draw);
        Open("Aquarium");
        EXPECT_EQ(InTank("Decor").at(0)->Get<Image>()->sprite, picture) << draw;
    }
}

// Objects that would overlap are moved sideways until their centres are at least 260 apart; their
// height stays as drawn.
TEST_F(PopulationTest, EggsAndNewDecorationsStandApartSoTheirLabelsDoNotOverlap) {
    fake.random.AnswerUnscriptedWithLowerBound();
    Player(33, 100,
           {Record("CommonFish", "Green Fish Egg"), Record("RareFish", "Crab Egg Done"),
            Record("CommonFish", "Green Fish Egg"),
            Record("RewardDecor", "Decor Coral Build", 0, 30, 1300, -250)});
    // Each egg uses six draws, four for its set-up and then x and y, so 18 are queued for the
    // three eggs.
    for (int egg = 0; egg < 3; ++egg)  // set-up draws, then every egg drawn at (1000, -250)
        for (int draw : {1799, 0, 100, 1, 1000, -250}) fake.random.PushInt(draw);
    Open("Aquarium");
    // Queued after the opening, so that they go to the purchase.
    for (int draw : {1000, -250}) fake.random.PushInt(draw);  // the bear's place: on the egg
    Buy("BuyValentineBear");
    std::vector<Object*> resting = InTank("SmallFish");
    ASSERT_EQ(resting.size(), 3u);
    EXPECT_EQ(resting[0]->localPosition, (Vec3{1000, -250, 10}));  // the first keeps its place
    for (Object* decor : InTank("Decor")) resting.push_back(decor);
    // Three eggs, the coral and the bear make ten pairs, and the inner loop meets each pair once.
    for (size_t i = 0; i < resting.size(); ++i) {
        EXPECT_EQ(resting[i]->localPosition.y, -250) << i;
        EXPECT_GE(resting[i]->localPosition.x, 150) << i;
        EXPECT_LE(resting[i]->localPosition.x, kTankWidth - 150) << i;
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(std::fabs(resting[i]->localPosition.x - resting[j]->localPosition.x), 260)
                << i << " and " << j;
    }
    EXPECT_EQ(DecorNamed("Decor Coral Build")->localPosition.x, 1300);  // the child's place
    const Object& bear = *DecorNamed("Valentine Bear Build");
    // The record must hold the place after the shift, not the drawn 1000, or the next opening
    // would put the bear somewhere else.
    EXPECT_EQ(bear.Get<DecorRecord>()->record.myX, int(bear.localPosition.x));
}

// Limits restrict what is placed, never what is counted or stored: 1000 fish and 6 decorations
// remain 1006 records, with 12 fish, one coral and one chest in the tank.
TEST_F(PopulationTest, RecordsBeyondTheShopsLimitsAreKeptButNotPlacedAndTheOpeningSavesOnce) {
    fake.random.AnswerUnscriptedWithLowerBound();
    const struct {
        std::string_view fish;
        double minutesAgo;
        int saves;  // at the opening: the hunger test's renames, all in one
    } cases[] = {{"Green Fish", 100, 1}, {"Green Fish Egg", 0, 0}};
    for (const auto& c : cases) {
        std::vector<Json> records;
        for (int i = 0; i < 1000; ++i)
            records.push_back(Record("CommonFish", c.fish, c.minutesAgo));
        for (int i = 0; i < 3; ++i) {
            records.push_back(Record("RewardDecor", "Decor Coral", 40, 30, 500, -250));
            records.push_back(Record("RewardDecor", "Daily Treasure Chest", 130, 120, 800, -240));
        }
        Player(33, 0, records, 600);
        // Taken after Player, so that writes made while storing the player are not counted as the
        // opening's.
        const int writes = fake.dataFolder.writeCount;
        Open("Aquarium");
        EXPECT_EQ(fake.dataFolder.writeCount, writes + c.saves) << c.fish;
        EXPECT_EQ(aquarium().Count("numCommonFish"), 1000) << c.fish;
        EXPECT_EQ(aquarium().Count("numDecorCoral"), 3) << c.fish;
        EXPECT_EQ(InTank("SmallFish").size(), 12u) << c.fish;  // the most the shop sells
        EXPECT_EQ(InTank("Decor").size(), 1u) << c.fish;
        EXPECT_EQ(InTank("DailyTreasureChest").size(), 1u) << c.fish;
        EXPECT_EQ(Stored(1)->GetRewardSize(), 1006) << c.fish;
    }
}

// Each way out leaves the aquarium, so it has to be opened again before the next one is tried.
TEST_F(PopulationTest, TheBackKeyAndTheHomeButtonLeadHomeAndTheNextButtonToTheGames) {
    Player(0, 0);
    Open("Aquarium");
    Back();
    EXPECT_EQ(ScreenName(), "PlayerHome");
    Open("Aquarium");
    Tap("LoadPlayerHome");
    EXPECT_EQ(ScreenName(), "PlayerHome");
    Open("Aquarium");
    Tap("LoadSelectFirstGame");
    EXPECT_EQ(ScreenName(), "SelectFirstGame");
    // Leaving must clear the shared pointer, or later code could reach an aquarium that has gone.
    EXPECT_EQ(Aquarium::a, nullptr);
}

}  // namespace
}  // namespace wr
