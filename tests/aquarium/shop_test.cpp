// The shop: limits by lists passed, what each entry shows, and buying.
#include <filesystem>
#include <stdexcept>

#include "aquarium/aquarium_fixture.h"

namespace wr {
namespace {

using Json = AquariumFixture::Json;

struct ShopTest : AquariumFixture {
    // passed counts the lists passed in a row from list 1. The player is set first because the
    // limits and the state of the entries are worked out for that player when the tank opens.
    void OpenWith(int passed, int32_t coins, const std::vector<Json>& rewards = {}) {
        Player(passed, coins, rewards);
        Open("Aquarium");
    }
    // The operation must name an entry of the shop, as the result of EntryNamed is used without a
    // check.
    std::string Info(std::string_view operation) {
        return TextOf(EntryNamed(operation)->InfoName());
    }
    // Besides answering, this checks that lock and button agree: the lock has scale 1 exactly when
    // the button cannot be pressed. A mismatch fails the calling test, which still gets the
    // button's state. An unknown operation throws from at().
    bool Locked(std::string_view operation) {
        const Aquarium::EntryPanel& p = aquarium().panels.at(std::string(operation));
        EXPECT_EQ(p.lock->localScale.x == 1, !p.button->interactable) << operation;
        return !p.button->interactable;
    }
    // All n records are common fish, so they count in full against that one limit. Pass "Green
    // Fish" where grown fish are wanted instead of eggs.
    std::vector<Json> Fish(int n, std::string_view name = "Green Fish Egg") {
        std::vector<Json> fish;
        for (int i = 0; i < n; ++i) fish.push_back(Record("CommonFish", name));
        return fish;
    }
};

// Each class grows by one per list within its own band. Common is 6 + passed, up to 12; popular is
// passed - 4 from list 7, up to 9; rare is passed - 12 from 14, up to 8; ultra rare is passed - 20
// from 21, up to 7; legendary is passed - 27 from 28. So 13 lists give 13 - 4 = 9 popular fish,
// and with 14 that stays 9 while rare opens at 2. The cases sit on both sides of each step.
TEST_F(ShopTest, LimitsGrowWithTheListsPassedInARow) {
    struct Case {
        int passed, common, popular, rare, ultraRare, legendary;
    };
    const Case cases[] = {{0, 6, 0, 0, 0, 0},   {6, 12, 0, 0, 0, 0},  {7, 12, 3, 0, 0, 0},
                          {13, 12, 9, 0, 0, 0}, {14, 12, 9, 2, 0, 0}, {20, 12, 9, 8, 0, 0},
                          {21, 12, 9, 8, 1, 0}, {27, 12, 9, 8, 7, 0}, {28, 12, 9, 8, 7, 1},
                          {33, 12, 9, 8, 7, 6}};
    for (const Case& c : cases) {
        OpenWith(c.passed, 0);
        const auto& limits = aquarium().limits;
        EXPECT_EQ(aquarium().highestLevelPassed, c.passed);
        EXPECT_EQ(limits.at("maxCommonFish"), c.common) << c.passed;
        EXPECT_EQ(limits.at("maxPopularFish"), c.popular) << c.passed;
        EXPECT_EQ(limits.at("maxRareFish"), c.rare) << c.passed;
        EXPECT_EQ(limits.at("maxUltraRareFish"), c.ultraRare) << c.passed;
        EXPECT_EQ(limits.at("maxLegendaryFish"), c.legendary) << c.passed;
        // Food has a fixed limit that does not depend on the lists.
        EXPECT_EQ(limits.at("maxFishFood"), 40);
    }
}

TEST_F(ShopTest, APassedListAfterAGapOrAListInReviewDoesNotCount) {
    Player(5, 0);
    // List 6 stays unpassed, so the count from list 1 stops at 5 although 7 and 8 are passed.
    gm.SetListStatus(7, "passed");
    gm.SetListStatus(8, "passed");
    Open("Aquarium");
    EXPECT_EQ(aquarium().highestLevelPassed, 5);
    Player(3, 0);
    // List 2 no longer counts as passed, which leaves list 1 alone before the gap; list 3 is cut
    // off behind it.
    gm.SetListStatus(2, "review");
    Open("Aquarium");
    EXPECT_EQ(aquarium().highestLevelPassed, 1);
}

TEST_F(ShopTest, EachEntryShowsWhyItCannotBeBought) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // Several reasons can hold at once, and the cases fix which one is shown. Lack of coins gives
    // way to the others: with no list and 30 coins the bear, price 40, names its list; with 12
    // eggs and 10 coins the common fish shows its maximum; an owned coral, price 120, reads
    // "Already Own" at 10 coins.
    struct Case {
        int passed;
        int32_t coins;
        int commonFish;  // common fish eggs owned
        bool ownsCoral;
        std::string_view entry, info;
    };
    const Case cases[] = {
        {0, 30, 0, false, "BuyCommonFish", ""},
        {0, 30, 0, false, "BuyFishFood", "Count: 0"},
        {0, 30, 0, false, "BuyDailyTreasure", "Pass Word List 1"},
        {0, 30, 0, false, "BuyValentineBear", "Pass Word List 1"},
        {0, 30, 0, false, "BuyPopularFish", "Pass Word List 7"},
        {0, 0, 0, false, "BuyCommonFish", "Not enough coins"},
        {0, 0, 0, false, "BuyFishFood", "Not enough coins"},
        {5, 1000, 0, false, "BuyDecorMagnifyingGlass", ""},
        {5, 1000, 0, false, "BuyDecorWithBubbles", ""},
        {5, 1000, 0, false, "BuyDecorCupcakeHouse", "Pass Word List 6"},
        {5, 1000, 0, false, "BuySpinWheel", "Pass Word List 6"},
        {6, 10, 12, false, "BuyCommonFish", "Max: 12"},
        {0, 100, 6, false, "BuyCommonFish", "Max: 6"},
        {10, 1000, 0, false, "BuyGreenFish", "Pass Word List 11"},
        {10, 1000, 0, false, "BuyCommonFish", ""},
        {11, 100, 0, false, "BuyGreenFish", "Not enough coins"},
        {11, 1000, 12, false, "BuyGreenFish", "Max: 12"},
        {9, 10, 0, true, "BuyDecorCoral", "Already Own"},
        {9, 10, 0, false, "BuyDecorCoral", "Not enough coins"},
        {32, 100000, 0, false, "BuyOctopus", "Pass Word List 33"},
        {33, 100000, 0, false, "BuyOctopus", ""},
    };
    for (const Case& c : cases) {
        std::vector<Json> rewards = Fish(c.commonFish);
        if (c.ownsCoral) rewards.push_back(Record("RewardDecor", "Decor Coral"));
        OpenWith(c.passed, c.coins, rewards);
        EXPECT_EQ(Info(c.entry), c.info) << c.entry << " with " << c.passed << " lists";
        // An empty line and the food's count are the texts of an open entry. Any other text is a
        // reason and must come with a lock.
        EXPECT_EQ(Locked(c.entry), !c.info.empty() && !c.info.starts_with("Count"));
    }
}

TEST_F(ShopTest, WithEveryListPassedOnlyCoinsAndCountsLockAnEntry) {
    OpenWith(33, 100000);
    for (const ShopEntry& e : ShopEntries()) EXPECT_FALSE(Locked(e.operation)) << e.operation;
    // With every list passed and nothing owned, lack of coins is the one reason left, and it must
    // reach each entry, food included.
    OpenWith(33, 0);
    for (const ShopEntry& e : ShopEntries()) EXPECT_EQ(Info(e.operation), "Not enough coins");
}

TEST_F(ShopTest, CostLabelsShowThePricesAndStayAfterAPurchase) {
    OpenWith(1, 100);
    // The labels do not depend on the lock: with one list passed Octopus, which needs list 33,
    // shows its price as well.
    for (const ShopEntry& e : ShopEntries())
        EXPECT_EQ(TextOf(e.CostName()), std::to_string(e.price.value)) << e.operation;
    EXPECT_EQ(TextOf("CommonFishCost"), "30");
    EXPECT_EQ(TextOf("DecorPirateShipCost"), "500");
    for (int draw : {1000, -250}) fake.random.PushInt(draw);  // the bear's place
    Buy("BuyValentineBear");
    EXPECT_EQ(TextOf("ValentineBearCost"), "40");
    EXPECT_EQ(Info("BuyValentineBear"), "Already Own");
    // 100 - 40 leaves exactly the chest's price, and equal is enough.
    EXPECT_EQ(Info("BuyDailyTreasure"), "");  // 60 coins left
}

TEST_F(ShopTest, ADecorationIsBoughtOnceAtADrawnPlaceAndSaved) {
    // 240 coins would pay for two corals at 120, so it is ownership and not money that stops the
    // second purchase: 120 coins must remain.
    OpenWith(9, 240);
    // A decoration draws its x first and its y second. With no other decoration in the way, both
    // reach the record and the object unchanged.
    fake.random.PushInt(1799);
    fake.random.PushInt(-201);
    Buy("BuyDecorCoral");
    Buy("BuyDecorCoral");  // owned now: nothing happens
    EXPECT_EQ(gm.GetCoins(), 120);
    EXPECT_EQ(aquarium().Count("numDecorCoral"), 1);
    const auto stored = Stored(1)->GetRewards();
    // ASSERT ends the test here when the count is off, since the next line indexes the vector.
    ASSERT_EQ(stored.size(), 1u);
    const Reward& coral = *stored[0];
    EXPECT_EQ(coral.ClassName(), "RewardDecor");
    EXPECT_EQ(coral.GetName(), "Decor Coral Build");
    EXPECT_EQ(coral.GetCost(), 120);
    EXPECT_EQ(coral.GetUpdateMinutes(), 30);
    EXPECT_EQ(coral.myX, 1799);
    EXPECT_EQ(coral.myY, -201);
    EXPECT_GE(coral.GetUpdateStartTime().ticks, coral.GetCreateDateTime().ticks);
    ASSERT_EQ(InTank("Decor").size(), 1u);
    EXPECT_EQ(InTank("Decor")[0]->localPosition, (Vec3{1799, -201, 10}));
    // The picture is a present for as long as the record's name ends in "Build".
    EXPECT_EQ(InTank("Decor")[0]->Get<Image>()->sprite, "Present1");
}

TEST_F(ShopTest, DecorationsBoughtInARowStayInTheDrawnRangeWithTheirLabelsApart) {
    OpenWith(9, 5000);
    const std::vector<std::string_view> bought{
        "BuyDailyTreasure",    "BuyValentineBear",    "BuyTapGlassSign", "BuyChristmasTree",
        "BuyFishCanon",        "BuyDecorPlant",       "BuyDecorSkull",   "BuyDecorCoral",
        "BuyDecorWithBubbles", "BuyDecorCupcakeHouse"};
    // Every draw near the right end of the range, where the next free spot lies beyond it.
    for (size_t i = 0; i < bought.size(); ++i) {
        // The draws run 1700, 1710 and so on to 1790, much closer than the 280 that the labels
        // need. The second decoration already has to move, and only the left has room: 1700 + 280
        // = 1980 is past the end at 1799.
        fake.random.PushInt(1700 + int(i) * 10);
        fake.random.PushInt(-250);
        Buy(bought[i]);
        fake.clock.Advance(1);  // a record is known by the moment it was made
    }
    const auto stored = Stored(1)->GetRewards();
    ASSERT_EQ(stored.size(), bought.size());
    // Kept in the order of purchase for the spacing check below. Five places 280 apart span 4 *
    // 280 = 1120 of the 1499 between 300 and 1799; the later decorations are held to the range
    // only.
    std::vector<int32_t> xs;
    for (const auto& r : stored) {
        // The cast is not checked at run time. It holds because only decorations were bought.
        const auto& decor = static_cast<const RewardDecor&>(*r);
        EXPECT_GE(decor.myX, 300) << decor.GetName();
        EXPECT_LE(decor.myX, 1799) << decor.GetName();
        // Only x is shifted to find room; y stays as drawn.
        EXPECT_EQ(decor.myY, -250) << decor.GetName();
        xs.push_back(decor.myX);
    }
    // The first five fit the range with room for their labels.
    for (size_t i = 0; i < 5; ++i)
        for (size_t j = 0; j < i; ++j) EXPECT_GE(std::abs(xs[i] - xs[j]), 280) << i << " " << j;
}

TEST_F(ShopTest, CoinsEqualToThePriceBuyAndLeaveNothing) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // Coins and price are both 30, the edge at which a purchase must still go through.
    OpenWith(0, 30);
    Buy("BuyCommonFish");
    EXPECT_EQ(gm.GetCoins(), 0);
    EXPECT_EQ(StoredNames().size(), 1u);
    EXPECT_EQ(Info("BuyCommonFish"), "Not enough coins");
    Buy("BuyCommonFish");
    EXPECT_EQ(StoredNames().size(), 1u);
}

TEST_F(ShopTest, ARandomFishStoresItsSpeciesValuesAndTheDrawPicksTheSpecies) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // cost is the species' own value, stored in the record, and not what the random entry charges:
    // a common fish is bought for 30, yet its record says 120.
    struct Case {
        std::string_view entry;
        int draw;
        std::string_view cls, name;
        int32_t cost, minutes;
    };
    const Case cases[] = {
        {"BuyCommonFish", 1, "CommonFish", "Green Fish Egg", 120, 60},
        {"BuyCommonFish", 2, "CommonFish", "Orange Jellyfish Egg", 120, 60},
        {"BuyPopularFish", 1, "PopularFish", "Yellow Teal Tang Egg", 360, 120},
        {"BuyPopularFish", 2, "PopularFish", "Starfish Egg", 360, 120},
        {"BuyRareFish", 1, "RareFish", "Crab Egg", 750, 360},
        {"BuyRareFish", 2, "RareFish", "Turtle Egg", 750, 360},
        {"BuyUltraRareFish", 1, "UltraRareFish", "Seahorse Egg", 1800, 720},
        {"BuyUltraRareFish", 2, "UltraRareFish", "Octopus Egg", 1800, 720},
        {"BuyLegendaryFish", 1, "LegendaryFish", "Dolphin Egg", 1000, 1080},
        {"BuyLegendaryFish", 2, "LegendaryFish", "Stingray Egg", 1000, 1080},
    };
    for (const Case& c : cases) {
        OpenWith(33, 5000);
        // The species must be the first whole number that the purchase draws: 1 takes the first
        // species, 2 the second. Later draws fall back to their lower bound.
        fake.random.PushInt(c.draw);
        Buy(c.entry);
        const auto rewards = gm.GetPlayer()->GetRewards();
        ASSERT_EQ(rewards.size(), 1u) << c.entry;
        const Reward& r = *rewards[0];
        EXPECT_EQ(r.ClassName(), c.cls);
        EXPECT_EQ(r.GetName(), c.name);
        EXPECT_EQ(r.GetCost(), c.cost) << c.name;
        EXPECT_EQ(r.GetUpdateMinutes(), c.minutes) << c.name;
        // The coins drop by the price of the entry, 5000 - 30 = 4970 for a common fish, and not by
        // the cost in the record.
        EXPECT_EQ(gm.GetCoins(), 5000 - EntryNamed(c.entry)->price.value);
        // Unlike a decoration's record, a fish's holds no drawn place.
        EXPECT_EQ(r.myX, 0);
        // The reverse of a decoration's order: here the start may not lie after the moment of
        // creation.
        EXPECT_GE(r.GetCreateDateTime().ticks, r.GetUpdateStartTime().ticks);
        EXPECT_EQ(Stored(1)->GetRewards().size(), 1u);  // saved
    }
}

TEST_F(ShopTest, EveryNamedSpeciesIsBoughtAsItsEgg) {
    fake.random.AnswerUnscriptedWithLowerBound();
    for (const ShopEntry& e : ShopEntries()) {
        // Only entries that sell one named species are taken; for these creates[0] is the species
        // to compare with.
        if (e.family != Family::Species) continue;
        OpenWith(33, 5000);
        Buy(e.operation);
        const auto rewards = gm.GetPlayer()->GetRewards();
        ASSERT_EQ(rewards.size(), 1u) << e.operation;
        const Species& s = *SpeciesNamed(e.creates[0]);
        EXPECT_EQ(rewards[0]->GetName(), s.egg);
        EXPECT_EQ(rewards[0]->ClassName(), InfoOf(s.fishClass).className);
        // Here the price paid and the cost in the record are the same, unlike for the random
        // entries.
        EXPECT_EQ(rewards[0]->GetCost(), e.price.value);
        EXPECT_EQ(rewards[0]->GetUpdateMinutes(), s.minutes.value);
        EXPECT_EQ(aquarium().Count(e.counter), 1);
        ASSERT_EQ(InTank("SmallFish").size(), 1u);
        EXPECT_EQ(InTank("SmallFish")[0]->Get<Image>()->sprite, s.eggPicture);
    }
}

TEST_F(ShopTest, TheNamedCommonFishShareTheRandomEntrysRoom) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // 13 lists allow 12 common fish, so 11 eggs leave a single place, and list 11 has already
    // opened the Green Fish.
    OpenWith(13, 5000, Fish(11));
    Buy("BuyGreenFish");
    EXPECT_EQ(aquarium().Count("numCommonFish"), 12);
    EXPECT_EQ(Info("BuyCommonFish"), "Max: 12");
    EXPECT_EQ(Info("BuyJellyFish"), "Max: 12");
    // Taken after the one purchase that fits. The player is still rich, so only the shared limit
    // can stop the next two.
    const int32_t coins = gm.GetCoins();
    Buy("BuyJellyFish");
    Buy("BuyCommonFish");
    EXPECT_EQ(gm.GetCoins(), coins);
    EXPECT_EQ(StoredNames().size(), 12u);
}

TEST_F(ShopTest, FoodStopsAtFortyPortionsAVisit) {
    OpenWith(0, 100);
    // One try more than the limit: 40 portions at 1 coin take 100 down to 60, and the 41st changes
    // nothing.
    for (int i = 0; i < 41; ++i) Buy("BuyFishFood");
    EXPECT_EQ(gm.GetCoins(), 60);
    EXPECT_EQ(Info("BuyFishFood"), "Max: 40");
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_EQ(Stored(1)->GetCoins(), 60);
    // The portions are counted by the open tank and make no record, so a new visit starts at 0
    // again, while the coins spent stay spent.
    Open("Aquarium");
    EXPECT_EQ(Info("BuyFishFood"), "Count: 0");
    Buy("BuyFishFood");
    EXPECT_EQ(Info("BuyFishFood"), "Count: 1");
}

TEST_F(ShopTest, APurchaseIsOneSaveThatHoldsBothTheCoinsAndTheRecord) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // A game killed between two saves of one purchase, or a disk with room for only one, would
    // keep the coins taken and lose what they bought.
    const struct {
        std::string_view entry;
        size_t records;  // bought
    } cases[] = {{"BuyDecorCoral", 1}, {"BuyGreenFish", 1}, {"BuyRareFish", 1}, {"BuyFishFood", 0}};
    for (const auto& c : cases) {
        OpenWith(33, 5000);
        // Taken after the tank is open, so that writes made on the way in do not count.
        const int writes = fake.dataFolder.writeCount;
        Buy(c.entry);
        EXPECT_EQ(fake.dataFolder.writeCount, writes + 1) << c.entry;
        EXPECT_LT(gm.GetCoins(), 5000) << c.entry;
        EXPECT_EQ(Stored(1)->GetCoins(), gm.GetCoins()) << c.entry;
        EXPECT_EQ(Stored(1)->GetRewards().size(), c.records) << c.entry;
    }
}

TEST_F(ShopTest, ADecorationThatCannotBePlacedIsLoggedAndStillSavedAndShown) {
    OpenWith(1, 100);
    // Showing the decoration will throw. The purchase must stand all the same: the error goes to
    // the log, and the save with 100 - 40 = 60 coins and the entry's new state still follow.
    aquarium().decorPrefabPlaceholder = [](Object&) { throw std::runtime_error("no template"); };
    for (int draw : {1000, -250}) fake.random.PushInt(draw);  // the bear's place
    Buy("BuyValentineBear");
    EXPECT_TRUE(fake.log.Contains("no template"));
    EXPECT_EQ(Stored(1)->GetCoins(), 60);
    EXPECT_EQ(Stored(1)->GetRewards().size(), 1u);
    EXPECT_EQ(Info("BuyValentineBear"), "Already Own");
}

TEST_F(ShopTest, ALockedEntrySaysWhyWhenTapped) {
    OpenWith(0, 0);
    Tap("OpenShop");
    EXPECT_TRUE(Shown("ShopPanel"));
    // A locked entry still answers a tap by speaking its reason, and sells nothing. The chest
    // lacks its list; the common fish, which needs no list, lacks coins.
    Tap("BuyDailyTreasure");
    EXPECT_TRUE(Played("voice/shop-pass-list-1"));
    EXPECT_EQ(Info("BuyDailyTreasure"), "Pass Word List 1");
    Tap("BuyCommonFish");
    EXPECT_TRUE(Played("voice/shop-not-enough-coins"));
    EXPECT_TRUE(StoredNames().empty());
}

// The release that buys leaves the card locked (owned, or the coins spent): the child hears the
// purchase praised, and no refusal.
TEST_F(ShopTest, APurchaseIsPraisedAndNeverRefused) {
    // The prices 40, 60, 30 and 1 leave 60, 40, 15 and 0 coins. The bear is then owned and the
    // others cost more than what is left, so each entry is locked right after its purchase.
    struct Case {
        std::string entry;
        int32_t coins;
        std::string praise;
        bool shopCloses;
    } cases[]{
        {"BuyValentineBear", 100, "voice/shop-present-coming", true},
        {"BuyDailyTreasure", 100, "voice/shop-present-coming", true},
        {"BuyCommonFish", 45, "voice/shop-got-egg", true},
        {"BuyFishFood", 1, "voice/shop-got-food", false},
    };
    for (const Case& c : cases) {
        fake.random.AnswerUnscriptedWithLowerBound();
        OpenWith(1, c.coins);
        Tap("OpenShop");
        audio.Record();
        // Marks the end of what was heard so far, so that voices from opening the tank or the shop
        // are left out.
        const size_t before = audio.played().size();
        Tap(c.entry);
        // The extra frames give a late refusal time to show up. The whole list is compared, so any
        // voice besides the praise fails the case.
        Frames(2);
        std::vector<std::string> voices;
        for (size_t i = before; i < audio.played().size(); ++i)
            if (Audio::IsVoice(audio.played()[i].id)) voices.push_back(audio.played()[i].id);
        EXPECT_EQ(voices, std::vector<std::string>{c.praise}) << c.entry;
        // The shop closes for things that arrive in the tank. Food only raises a count and leaves
        // it open.
        EXPECT_EQ(Shown("ShopPanel"), !c.shopCloses) << c.entry;
    }
}

TEST_F(ShopTest, TheSavingsJarFillsTowardTheCheapestThingTheCoinsCannotBuyYet) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // The goal is the cheapest entry that is open, below its limit and priced above the coins.
    // Food does not count as one: with 0 coins its price of 1 is out of reach too, yet the text
    // names the fish at 30.
    struct Case {
        int passed;
        int32_t coins;
        int owned;  // Green Fish in the tank
        std::string text;
        float filled;  // of the jar
    } cases[]{
        {0, 5, 0, "25 more coins for a fish", 5.f / 30},
        {0, 29, 0, "1 more coin for a fish", 29.f / 30},
        {0, 0, 0, "30 more coins for a fish", 0},
        // The bear (40) is bought; the chest (60) is what to save for.
        {1, 45, 0, "15 more coins for a decoration", 45.f / 60},
        // The common fish are at their limit of 7: the next goal is a decoration.
        {1, 10, 7, "30 more coins for a decoration", 10.f / 40},
        // Everything that the lists open is within reach: no goal, no jar.
        {0, 30, 0, "", 0},
    };
    for (const Case& c : cases) {
        // Grown fish use up the limit just as eggs do; with one list passed it is 6 + 1 = 7.
        OpenWith(c.passed, c.coins, Fish(c.owned, "Green Fish"));
        const Aquarium::SavingsJar& jar = aquarium().savingsJar;
        EXPECT_EQ(jar.jar->localScale.x, c.text.empty() ? 0 : 1) << c.coins;
        // Without a goal the jar is hidden, and its text and fill are not compared.
        if (c.text.empty()) continue;
        EXPECT_EQ(TextOf("SavingsJarText"), c.text);
        // The fill is measured as a share of the glass's height: 5 coins toward 30 fill one sixth
        // of it.
        EXPECT_NEAR(jar.fill->size.y / jar.glass->size.y, c.filled, 1e-4) << c.text;
    }
}

TEST_F(ShopTest, TheJarAndBothCoinCountsFollowAPurchase) {
    OpenWith(1, 100);
    Tap("OpenShop");
    EXPECT_EQ(TextOf("ShopCoins"), "100");
    for (int draw : {1000, -250}) fake.random.PushInt(draw);  // the bear's place
    Tap("BuyValentineBear");
    Frames(1);
    EXPECT_EQ(TextOf("ShopCoins"), "60");
    EXPECT_EQ(TextOf("coinsText"), "60");
    // The chest (60) is within reach now, the fish too: nothing left to save for.
    EXPECT_EQ(aquarium().savingsJar.jar->localScale.x, 0);
    // Buying the bear closed the shop. The chest then takes the remaining 60 coins, which makes
    // the fish at 30 the goal again.
    Tap("OpenShop");
    for (int draw : {600, -250}) fake.random.PushInt(draw);  // the chest's place
    Tap("BuyDailyTreasure");
    Frames(1);
    EXPECT_EQ(TextOf("SavingsJarText"), "30 more coins for a fish");
}

TEST_F(ShopTest, TheTankSaysOneThingToDoOnArrivalAndAgainOnRepeat) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // What is said with 5 coins and the common fish at 30 as the goal: 30 - 5 = 25.
    const std::vector<std::string> goal{"voice/savings-play-to-earn", "voice/number-25",
                                        "voice/savings-more-coins-fish"};
    // state only names the case when it fails. An egg 61 minutes old is past its 60 and a present
    // of 31 past its 30, so both count as ready on arrival. The savings goal is said when there is
    // nothing to feed, open or buy.
    struct Case {
        std::string state;
        int passed;
        int32_t coins;
        std::vector<Json> rewards;
        double minutesSinceFed;
        std::vector<std::string> said;
    } cases[]{
        // A hungry fish comes before a ready egg.
        {"hungry",
         0,
         30,
         {Record("CommonFish", "Green Fish"), Record("CommonFish", "Green Fish Egg", 61)},
         10,
         {"voice/aquarium-fish-hungry"}},
        {"egg ready",
         0,
         30,
         {Record("CommonFish", "Green Fish Egg", 61)},
         0,
         {"voice/aquarium-egg-ready"}},
        {"present ready",
         1,
         0,
         {Record("RewardDecor", "Valentine Bear Build", 31, 30)},
         0,
         {"voice/aquarium-present-ready"}},
        {"fish affordable", 0, 30, {}, 0, {"voice/aquarium-visit-the-shop"}},
        // The bear (40) is within reach, the chest (60) is not, the fish at its limit.
        {"decoration affordable",
         1,
         40,
         Fish(7, "Green Fish"),
         0,
         {"voice/aquarium-shop-decoration"}},
        {"nothing affordable", 0, 5, {}, 0, goal},
    };
    // Collects the voice clips from the given index on, in the order played; other sounds are
    // skipped.
    auto spoken = [&](size_t from) {
        std::vector<std::string> ids;
        for (size_t i = from; i < audio.played().size(); ++i)
            if (Audio::IsVoice(audio.played()[i].id)) ids.push_back(audio.played()[i].id);
        return ids;
    };
    for (const Case& c : cases) {
        audio.Record();
        Player(c.passed, c.coins, c.rewards, c.minutesSinceFed);
        // Taken before the tank opens, since the speech on arrival must be part of what is
        // compared.
        const size_t arrived = audio.played().size();
        Open("Aquarium");
        // Leaves time for all the clips of the longest message, so that none is missed and the
        // repeat does not cut into them.
        Seconds(8);
        EXPECT_EQ(spoken(arrived), c.said) << c.state;
        const size_t repeated = audio.played().size();
        Tap("RepeatDirections");
        Seconds(8);
        EXPECT_EQ(spoken(repeated), c.said) << c.state;
        EXPECT_EQ(VoiceOverlap(audio.played()), "");
    }
    // The jar says its goal when tapped.
    const size_t tapped = audio.played().size();
    // The tank is still that of the last case, with no list and 5 coins, so the jar has the same
    // goal to say.
    Tap("SavingsJar");
    Seconds(8);
    EXPECT_EQ(spoken(tapped), goal);
}

TEST_F(ShopTest, ShopButtonsBuyWhatTheySayAndANewFishClosesTheShop) {
    fake.random.AnswerUnscriptedWithLowerBound();
    OpenWith(1, 100);
    Tap("OpenShop");
    Tap("BuyFishFood");  // food: the shop stays open for more
    EXPECT_TRUE(Shown("ShopPanel"));
    EXPECT_EQ(TextOf("FishFoodInfo"), "Count: 1");
    // Draw 2 picks the second common species, the Orange Jellyfish. The coins go from 100 to 99
    // for the food and to 69 for the fish.
    fake.random.PushInt(2);
    Tap("BuyCommonFish");
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Orange Jellyfish Egg"});
    EXPECT_EQ(TextOf("coinsText"), "69");
    EXPECT_FALSE(Shown("ShopPanel"));  // the child sees the egg arrive
    Tap("OpenShop");
    Tap("CloseShop");
    EXPECT_FALSE(Shown("ShopPanel"));
}

TEST_F(ShopTest, AnOwnedEntryShowsItsCheckMarkWithoutALock) {
    OpenWith(1, 100, {Record("RewardDecor", "Valentine Bear", 100, 30, 800, -250)});
    const Aquarium::EntryPanel& owned = aquarium().panels.at("BuyValentineBear");
    EXPECT_TRUE(Locked("BuyValentineBear"));
    // The lock object keeps scale 1, as Locked checks above, but its picture and the padlock are
    // switched off, so that the check mark is what shows.
    EXPECT_FALSE(owned.padlock->enabled || owned.lock->Get<Image>()->enabled);
    EXPECT_EQ(owned.reason->sprite, "IconCheck");
    // The contrast: with one list passed, an entry that waits for list 2 keeps both pictures on.
    const Aquarium::EntryPanel& out = aquarium().panels.at("BuyTapGlassSign");  // list 2
    EXPECT_TRUE(out.padlock->enabled && out.lock->Get<Image>()->enabled);
}

TEST_F(ShopTest, BackClosesTheOpenShopBeforeItLeavesTheTank) {
    OpenWith(1, 100);
    Tap("OpenShop");
    // The open shop uses up the first press, so the screen stays the same; the second press finds
    // it closed and leads home. Frames run in between so that the two are handled one after the
    // other.
    engine.input().PressBack();
    Frames(2);
    EXPECT_FALSE(Shown("ShopPanel"));
    EXPECT_EQ(ScreenName(), "Aquarium");
    engine.input().PressBack();
    Frames(2);
    EXPECT_EQ(ScreenName(), "PlayerHome");
}

// Looks for the .ogg file in the asset folder named at build time. WORDREEF_ASSET_DIR must be a
// string literal, as it is joined to "/" just by standing next to it.
bool ClipMade(std::string_view id) {
    return std::filesystem::exists(WORDREEF_ASSET_DIR "/" + std::string(id) + ".ogg");
}

TEST(ShopVoice, EveryReasonIsSpokenByAClipTheBuildMakes) {
    // The list reasons are added from the entries themselves, so a new unlock number needs its
    // clip too. An entry with unlock 0 waits for no list and adds none.
    std::vector<std::string> reasons{"Not enough coins", "Already Own", "Max: 12"};
    for (const ShopEntry& e : ShopEntries())
        if (e.unlock > 0) reasons.push_back("Pass Word List " + std::to_string(e.unlock));
    for (const std::string& reason : reasons) EXPECT_TRUE(ClipMade(ReasonClip(reason))) << reason;
}

TEST(ShopVoice, EveryPhraseOfTheTankIsMade) {
    // Only the files are looked up and nothing is played, so a misspelt name fails here just like
    // a clip that was not made.
    for (std::string_view clip :
         {"voice/shop-got-egg", "voice/shop-present-coming", "voice/shop-got-food",
          "voice/shop-food-costs-a-coin", "voice/aquarium-egg-ready",
          "voice/aquarium-present-ready", "voice/aquarium-chest-ready",
          "voice/aquarium-shop-decoration", "voice/aquarium-play-for-coins",
          "voice/savings-play-to-earn", "voice/tank-fish-hatched", "voice/tank-decoration-done",
          "voice/tank-fish-fed", "voice/tank-chest-coins"})
        EXPECT_TRUE(ClipMade(clip)) << clip;
}

TEST(ShopVoice, TheJarSaysItsNumberAsItIsSaid) {
    const ShopEntry& fish = *EntryNamed("BuyCommonFish");
    const ShopEntry& bear = *EntryNamed("BuyValentineBear");
    // The number is split as it is spoken: 1790 is 1, thousand, 7, hundred, 90. Parts that are
    // zero are left out, so 1005 has no hundred. A single coin takes the singular clip, and a goal
    // without an entry says nothing.
    struct Case {
        Aquarium::SavingsGoal goal;
        std::vector<std::string> clips;
    } cases[]{
        {{&fish, 25}, {"voice/number-25", "voice/savings-more-coins-fish"}},
        {{&fish, 1}, {"voice/number-1", "voice/savings-more-coin-fish"}},
        {{&bear, 100},
         {"voice/number-1", "voice/number-hundred", "voice/savings-more-coins-decoration"}},
        {{&fish, 1790},
         {"voice/number-1", "voice/number-thousand", "voice/number-7", "voice/number-hundred",
          "voice/number-90", "voice/savings-more-coins-fish"}},
        {{&fish, 1005},
         {"voice/number-1", "voice/number-thousand", "voice/number-5",
          "voice/savings-more-coins-fish"}},
        {{}, {}},
    };
    // These cases fix the exact order of the clips. The sweep from 1 to 1800 after them checks
    // only that the files exist, and its ASSERT ends the test at the first one missing.
    for (const Case& c : cases) {
        EXPECT_EQ(SavingsClips(c.goal), c.clips) << c.goal.more;
        for (const std::string& clip : c.clips) EXPECT_TRUE(ClipMade(clip)) << clip;
    }
    // Every shortfall that a price can leave is said with clips the build makes.
    for (int32_t more = 1; more <= 1800; ++more)
        for (const std::string& clip : SavingsClips({&fish, more}))
            ASSERT_TRUE(ClipMade(clip)) << more << " " << clip;
}

}  // namespace
}  // namespace wr
