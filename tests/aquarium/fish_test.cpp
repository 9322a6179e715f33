// Fish in the tank: swimming, turning, hatching, feeding, and what their labels show.
#include "aquarium/aquarium_fixture.h"

namespace wr {
namespace {

using Json = AquariumFixture::Json;

struct FishTest : AquariumFixture {
    // One fish of this record, alone in the tank.
    FishSwimAquarium& Only(Json record, double minutesSinceFed = 0) {
        // 33 lists passed and no coins. The player comes first, as the tank makes its fish from
        // that player's records. With minutesSinceFed at 0 the fish is not hungry; tests below
        // pass 10 or 30 for a hungry one.
        Player(33, 0, {std::move(record)}, minutesSinceFed);
        Open("Aquarium");
        // at(0) throws when the tank holds no fish. The reference belongs to the tank just opened,
        // so take a new one after another Open.
        return *InTank("SmallFish").at(0)->Get<FishSwimAquarium>();
    }
    std::string Label(FishSwimAquarium& fish) { return fish.countDownText->text; }
};

// The lengths add up: 120 straight steps, then bobbing for half of upDownRange, 200 / 2 = 100. The
// step that finds countStraight at 220 still bobs, so steps 120 to 220 give 101 bobs. The next one
// finds 221, past 120 + 100, and starts over.
TEST_F(FishTest, AStretchOfStraightStepsThenHalfACycleOfBobbingThenANewStretch) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("CommonFish", "Green Fish", 100));
    fish.upDownRange = 200;
    fish.randStraight = 120;
    fish.countStraight = 0;
    fish.count = 1;    // no new draw on the first bob step
    // The fish rises while its place in the cycle is below rand. From 1 the count gets to about
    // 102 here, below both 1000 and the range of 200, so no new cycle begins.
    fish.rand = 1000;  // every bob step rises
    Object& o = fish.object();
    int bobs = 0;
    for (int step = 0; step < 221; ++step) {
        const Vec3 before = o.localPosition;
        fish.SwimStep();
        EXPECT_NE(o.localPosition.x, before.x) << step;  // sideways on every step
        if (o.localPosition.y != before.y) ++bobs;
        // Checked both ways: y must hold on steps 0 to 119 and must change on each step from 120,
        // which the total alone would not show.
        EXPECT_EQ(o.localPosition.y == before.y, step < 120) << step;
    }
    EXPECT_EQ(bobs, 101);
    EXPECT_EQ(fish.countStraight, 221);
    // Scripted just before the step that should draw, so that no earlier step can use it up. 137
    // differs from the old 120 and so shows in randStraight.
    fake.random.PushInt(137);
    fish.SwimStep();
    EXPECT_EQ(fish.countStraight, 0);
    EXPECT_EQ(fish.randStraight, 137);
}

// A count of 20 with a range of 10 stands at the start of a cycle. The draw of 0.5 is scaled by
// the range, 0.5 * 10 = 5, and that step leaves y alone. The next step is at place 1, below 5, and
// rises by 0.5.
TEST_F(FishTest, ABobStepAtTheStartOfACycleDrawsANewRiseAndStaysLevel) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("CommonFish", "Green Fish", 100));
    fish.upDownRange = 10;
    fish.randStraight = 0;
    fish.countStraight = 0;
    fish.count = 20;
    fake.random.PushReal(0.5f);
    const float y = fish.object().localPosition.y;
    fish.SwimStep();
    EXPECT_FLOAT_EQ(fish.rand, 5);
    EXPECT_EQ(fish.object().localPosition.y, y);
    EXPECT_EQ(fish.count, 21);
    fish.SwimStep();  // 1 < 5: up
    EXPECT_FLOAT_EQ(fish.object().localPosition.y, y + 0.5f);
}

TEST_F(FishTest, EggsAndFishWithNoRangeStayWhereTheyAre) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& egg = Only(Record("RareFish", "Crab Egg"));
    const Vec3 at = egg.object().localPosition;
    Seconds(2);
    EXPECT_EQ(egg.object().localPosition, at);
    egg.moveSpeed = 100;  // a speed alone does not move it
    Seconds(1);
    EXPECT_EQ(egg.object().localPosition, at);
}

TEST_F(FishTest, DirectionsTurnTheFishAndOnlyATurnBackCounterTurnsTheLabels) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("CommonFish", "Green Fish", 100));
    Object& o = fish.object();
    Object& label = *Part(o, "countDownText");
    o.turned = false, label.turned = false;
    // SetDirection(0) asks for a drawn direction, and a drawn 0 is drawn again: 0, 0, then 1 gives
    // direction 1.
    fake.random.PushInt(0);
    fake.random.PushInt(0);
    fake.random.PushInt(1);
    fish.SetDirection(0);
    EXPECT_EQ(fish.direction, 1);
    EXPECT_FALSE(o.turned);  // already facing left
    // From 1 to -1 the fish turns and the label's flag stays as it was. Going back to 1 in the
    // next call clears the fish's flag and sets the label's.
    fish.SetDirection(-1);
    EXPECT_TRUE(o.turned);
    EXPECT_FALSE(label.turned);
    fish.SetDirection(1);
    EXPECT_FALSE(o.turned);
    EXPECT_TRUE(label.turned);
    // Touching a side reverses the direction, so this pair goes from 1 to -1 and back to 1. The
    // flags must then read as they did before it.
    fish.OnTriggerEnter(*Part(*Aquarium::a->AddFishParent, "SideOfTank"));
    fish.OnTriggerEnter(*Part(*Aquarium::a->AddFishParent, "SideOfTank"));
    EXPECT_EQ(fish.direction, 1);
    EXPECT_FALSE(o.turned);
    EXPECT_TRUE(label.turned);
}

TEST_F(FishTest, TheTopAndBottomOfTheTankPushTheFishBack) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("CommonFish", "Green Fish", 100));
    Object& top = *Part(*Aquarium::a->AddFishParent, "TopOfTank");
    const float y = fish.object().localPosition.y;
    fish.OnTriggerEnter(top);
    // One contact moves the fish down by 30 * 0.02 * 0.7 = 0.42.
    EXPECT_NEAR(fish.object().localPosition.y, y - 30 * 0.02f * 0.7f, 1e-3);
    // Stay pushes just as Enter does, here upward by the same 0.42, so the fish is back at its
    // first height.
    fish.OnTriggerStay(*Part(*Aquarium::a->AddFishParent, "BottomOfTank"));
    EXPECT_NEAR(fish.object().localPosition.y, y, 1e-3);
}

TEST_F(FishTest, PressingAFinishedEggHatchesItsSpecies) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // What a press must make of each egg. The values belong to the species, not to the fish class:
    // Seahorse and Octopus are both UltraRareFish, yet differ in scale, speed and range.
    struct Case {
        std::string_view cls, egg, grown, picture;
        float scale;
        int32_t moveSpeed, upDownRange;
        float horizontalAllowed;
    };
    const Case cases[] = {
        {"CommonFish", "Green Fish Egg Done", "Green Fish", "GreenFishI", 1, 150, 200, 1},
        {"CommonFish", "Orange Jellyfish Egg Done", "Orange Jellyfish", "OrangeJellyfish", 1, 75,
         400, 0.05f},
        {"PopularFish", "Starfish Egg Done", "Starfish", "Starfish", 1, 10, 10, 1},
        {"RareFish", "Crab Egg Done", "Crab", "Crab", 1, 20, 10, 1},
        {"UltraRareFish", "Seahorse Egg Done", "Seahorse", "Seahorse", 1.5f, 75, 200, 0.1f},
        {"UltraRareFish", "Octopus Egg Done", "Octopus", "Octopus", 1, 50, 100, 0.1f},
        {"LegendaryFish", "Stingray Egg Done", "Stingray", "Stingray", 1, 50, 100, 1},
    };
    for (const Case& c : cases) {
        // At 2000 minutes old, each egg is past the 1080 it needs. Each pass replaces the player
        // and reopens the tank, so the fish is looked up anew.
        FishSwimAquarium& fish = Only(Record(c.cls, c.egg, 2000, 1080));
        Object& o = fish.object();
        fish.OnPointerDown({});
        EXPECT_EQ(o.Get<Image>()->sprite, c.picture);
        EXPECT_EQ(o.localScale, (Vec3{c.scale, c.scale, 1})) << c.egg;
        EXPECT_EQ(fish.moveSpeed, c.moveSpeed);
        EXPECT_EQ(fish.upDownRange, c.upDownRange);
        EXPECT_FLOAT_EQ(fish.horizontalAllowed, c.horizontalAllowed) << c.egg;
        EXPECT_EQ(fish.direction, 1);
        EXPECT_EQ(StoredNames(), std::vector<std::string>{std::string(c.grown)});
        const auto stored = Stored(1);
        EXPECT_EQ(stored->GetRewards().at(0)->GetName(), c.grown);  // saved at once
    }
    EXPECT_TRUE(Played("voice/tank-fish-hatched"));
}

// A fish swims in front of what rests on the sand, so a "Done" label never covers it.
TEST_F(FishTest, SwimmingFishPassInFrontOfWhatRestsAndHatchedOnesJoinThem) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // The bear is 40 minutes into a build of 30, so opening the tank finishes it, and it is found
    // below under its "Done" name.
    Player(
        1, 0,
        {Record("CommonFish", "Green Fish", 300), Record("CommonFish", "Green Fish Egg Done", 90),
         Record("RewardDecor", "Valentine Bear Build", 40, 30, 800, -250)});
    Open("Aquarium");
    // Index among the parent's children; a later child is drawn in front. For an object that is no
    // child, the result is the number of children, one past the last index.
    auto place = [&](const Object* o) {
        const auto& all = aquarium().AddFishParent->children();
        return std::find_if(all.begin(), all.end(), [o](auto& c) { return c.get() == o; }) -
               all.begin();
    };
    Object& fish = *FishNamed("Green Fish");
    Object& egg = *FishNamed("Green Fish Egg Done");
    Object& bear = *DecorNamed("Valentine Bear Build Done");
    EXPECT_GT(place(&fish), place(&bear));
    EXPECT_LT(place(&egg), place(&bear));
    // Eggs rest clear of the food shaker at the tank's left end.
    EXPECT_GE(egg.localPosition.x, Aquarium::kEggsFromX);
    // Hatching keeps the same object and only moves it among its parent's children, so the
    // reference can still be used.
    egg.Get<FishSwimAquarium>()->OnPointerDown({});
    EXPECT_GT(place(&egg), place(&bear));
}

TEST_F(FishTest, PressingAFishThatIsNoFinishedEggOnlyHoldsIt) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("LegendaryFish", "Dolphin Egg"));
    // A tap is a press and a release: the press must not hatch an egg without "Done" in its name,
    // and the release must clear isMoving.
    TapObject(fish.object());
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Dolphin Egg"});
    EXPECT_FALSE(fish.isMoving);
}

TEST_F(FishTest, AHungryFishEatsFoodAndTheLastOneFedRestartsTheHungerClock) {
    fake.random.AnswerUnscriptedWithLowerBound();
    Player(
        33, 0,
        {Record("LegendaryFish", "Dolphin", 2000, 1080), Record("CommonFish", "Green Fish", 100)},
        30);
    Open("Aquarium");
    Object& dolphin = *FishNamed("Dolphin Hungry");
    Object& green = *FishNamed("Green Fish Hungry");
    // Called directly, this makes food though none was bought; tapping the button of the same name
    // does not, as the next test shows.
    Aquarium::a->InstantiateFishFood();
    Object& food = *InTank("FishFood").at(0);
    // Baseline for exact write counts. It is raised by one for each expected save and not read
    // again, so the later check also proves that making food and the meal refused by the fed
    // dolphin write nothing.
    int writes = fake.dataFolder.writeCount;
    dolphin.Get<FishSwimAquarium>()->OnCollisionEnter(food);
    EXPECT_EQ(fake.dataFolder.writeCount, ++writes);
    EXPECT_TRUE(food.destroyed());
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Dolphin", "Green Fish Hungry"}));
    EXPECT_GE(gm.GetMinutesSinceLastSession(), 30);  // one fish is still hungry
    // A minute passes so that a restart at the second meal can be told from one at the first: the
    // former gives 0 minutes, the latter would give 1.
    fake.clock.AddTicks(DateTime::kTicksPerMinute);
    Aquarium::a->InstantiateFishFood();
    Object& more = *InTank("FishFood").back();
    dolphin.Get<FishSwimAquarium>()->OnCollisionEnter(more);  // fed: it leaves the food
    EXPECT_FALSE(more.destroyed());
    green.Get<FishSwimAquarium>()->OnCollisionEnter(more);
    // The last fish fed and the hunger clock's new start are one change.
    EXPECT_EQ(fake.dataFolder.writeCount, ++writes);
    EXPECT_TRUE(more.destroyed());
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Dolphin", "Green Fish"}));
    EXPECT_EQ(gm.GetMinutesSinceLastSession(), 0);
    EXPECT_EQ(Stored(1)->GetMinutesSinceLastSession(), 0);  // saved with it
}

TEST_F(FishTest, TheShakerPoursTheFoodBoughtAndAHungryFishEatsIt) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("RareFish", "Turtle", 400, 360), 10);
    fish.upDownRange = 0;  // keep it still where the food is dropped
    // None bought: the shaker sends the child to the shop's food.
    EXPECT_EQ(TextOf("FishFoodLeft"), "0");
    Tap("InstantiateFishFood");
    EXPECT_TRUE(InTank("FishFood").empty());
    EXPECT_TRUE(Played("voice/shop-food-costs-a-coin"));
    EXPECT_TRUE(Shown("ShopPanel"));
    gm.ChangeCoins(2);
    aquarium().UpdateLockIcons();
    Tap("BuyFishFood");
    EXPECT_EQ(TextOf("FishFoodLeft"), "1");
    // Buying food leaves the shop open, so it is closed before the shaker is used.
    Tap("CloseShop");

    Tap("InstantiateFishFood");
    EXPECT_EQ(TextOf("FishFoodLeft"), "0");
    Object& food = *InTank("FishFood").at(0);
    const Vec3 shaker = engine.Find("InstantiateFishFood")->position();
    EXPECT_NEAR(food.position().x, shaker.x + 300, 1);
    EXPECT_NEAR(food.position().y, shaker.y + 100, 1);
    // The pointing hand shows the drag to the hungry fish.
    Object* hand = engine.Find("PointingHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->position().x, food.position().x, 1);
    Seconds(2);
    EXPECT_NEAR(hand->position().x, fish.object().position().x, 1);
    // Positions count from the middle of a 1920 by 1080 screen and the pointer from its corner,
    // hence + 960 and + 540. Press, move and release share the pointer id -1, which makes them one
    // drag.
    engine.input().PointerDown(-1, {food.position().x + 960, food.position().y + 540});
    Frames(1);
    const Vec3 target = fish.object().position();
    engine.input().PointerMove(-1, {target.x + 960, target.y + 540});
    Frames(3);
    engine.input().PointerUp(-1, {target.x + 960, target.y + 540});
    Frames(3);
    EXPECT_TRUE(InTank("FishFood").empty());
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Turtle"});
    EXPECT_TRUE(Played("voice/tank-fish-fed"));
    // The one portion bought is poured: the next shake pours nothing.
    Tap("InstantiateFishFood");
    EXPECT_TRUE(InTank("FishFood").empty());
}

TEST_F(FishTest, ThePointingHandStaysOnTheScreenForAFishOutOfView) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("RareFish", "Turtle", 400, 360), 10);
    fish.upDownRange = 0;
    fish.object().localPosition.x = 2800;  // far along the tank, out of view
    gm.ChangeCoins(1);
    aquarium().UpdateLockIcons();
    Buy("BuyFishFood");
    Tap("InstantiateFishFood");
    Seconds(2);
    const Object* hand = engine.Find("PointingHand");
    ASSERT_NE(hand, nullptr);
    // Confirms the premise: positions count from the middle of the screen, so an x above half its
    // width is out of view.
    EXPECT_GT(fish.object().position().x, Camera::kDesignWidth / 2);
    // The hand must stop at least 100 short of the right edge, below 860 when half the width is
    // 960.
    EXPECT_LT(hand->position().x, Camera::kDesignWidth / 2 - 100);
}

TEST_F(FishTest, AFishLetGoOutsideTheTankIsPutBackAtItsEdge) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("CommonFish", "Green Fish", 100));
    fish.upDownRange = 0;
    Object& o = fish.object();
    o.localPosition = {1000, 0, 10};
    const Vec3 p = o.position();
    engine.input().PointerDown(-1, {p.x + 960, p.y + 540});
    Frames(1);
    engine.input().PointerMove(-1, {5, 1075});  // the top left corner of the screen
    Frames(2);
    EXPECT_TRUE(fish.isMoving);
    // Scrolling is off while a fish is held, or the same drag would also move the tank. The
    // release turns it on again.
    EXPECT_FALSE(engine.Find("AquariumCanvasGroup")->Get<ScrollView>()->horizontal);
    engine.input().PointerUp(-1, {5, 1075});
    Frames(1);
    EXPECT_FALSE(fish.isMoving);
    EXPECT_TRUE(engine.Find("AquariumCanvasGroup")->Get<ScrollView>()->horizontal);
    EXPECT_EQ(o.localPosition.x, 5);         // the left edge of the screen is inside the tank
    EXPECT_LE(o.localPosition.y, kTankTop);  // the top of the screen is above it
    // With the line above, this puts the fish within 5 of the top edge; only y is corrected, x
    // stays where the pointer left it.
    EXPECT_GT(o.localPosition.y, kTankTop - 5);
}

TEST_F(FishTest, AGreenFishEggCountsDownAndIsDoneWithLessThanAMinuteLeft) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // Set before the purchase, so that the egg's 60 minutes run from exactly 10:00:00 to 11:00:00.
    fake.clock.SetNow(DateTime::FromCivil(2026, 1, 5, 10, 0, 0));
    Player(11, 200);
    Open("Aquarium");
    Buy("BuyGreenFish");
    FishSwimAquarium& egg = *InTank("SmallFish").at(0)->Get<FishSwimAquarium>();
    // The time left is cut to whole minutes. At 10:00:30 there are 59 and a half left, shown as
    // 0:59; at 10:58:30 one and a half, shown as 0:01. At 10:59:01 only 59 seconds are left, which
    // cut to 0, so the egg is done before the full hour.
    struct Case {
        int minute, second;
        std::string_view label, name, picture;
    };
    const Case cases[] = {{0, 30, "0:59", "Green Fish Egg", "Egg1"},
                          {58, 30, "0:01", "Green Fish Egg", "Egg1"},
                          {59, 1, "Done", "Green Fish Egg Done", "Egg1Cracked"}};
    for (const Case& c : cases) {
        fake.clock.SetNow(DateTime::FromCivil(2026, 1, 5, 10, c.minute, c.second));
        Frames(1);
        EXPECT_EQ(Label(egg), c.label);
        EXPECT_EQ(StoredNames(), std::vector<std::string>{std::string(c.name)});
        EXPECT_EQ(egg.object().Get<Image>()->sprite, c.picture);
    }
    const auto stored = Stored(1);
    EXPECT_EQ(stored->GetRewards().at(0)->GetName(), "Green Fish Egg Done");
}

TEST_F(FishTest, WhatAFishShowsByItsName) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // The label's text and whether it is shown are separate: the hungry turtle's label is shown
    // with no text in it.
    struct Case {
        std::string_view name;
        double minutesSinceFed;
        std::string_view label;
        bool labelShown;
        bool bubbleShown;
        std::string_view picture;
    };
    const Case cases[] = {{"Turtle", 0, "", false, false, "TurtleLevel1"},
                          {"Turtle", 10, "", true, true, "TurtleLevel1"},  // hungry: empty label
                          // Ready: nothing to wait for, so no hourglass.
                          {"Turtle Egg Done", 0, "Done", true, false, "Egg3Cracked"}};
    for (const Case& c : cases) {
        FishSwimAquarium& fish = Only(Record("RareFish", c.name, 400, 360), c.minutesSinceFed);
        Frames(1);
        EXPECT_EQ(Label(fish), c.label) << c.name;
        // Parts are shown and hidden by their scale: 1 is visible, 0 is hidden.
        EXPECT_EQ(Bubble(fish.object())->localScale.x, c.bubbleShown ? 1 : 0) << c.name;
        EXPECT_EQ(Part(fish.object(), "countDownText")->localScale.x, c.labelShown ? 1 : 0);
        EXPECT_EQ(fish.object().localScale.x, 1);
        EXPECT_EQ(fish.object().Get<Image>()->sprite, c.picture) << c.name;
    }
}

TEST_F(FishTest, TransferRewardCopiesOnlyFishRecords) {
    fake.random.AnswerUnscriptedWithLowerBound();
    FishSwimAquarium& fish = Only(Record("CommonFish", "Green Fish", 100));
    // A copy to compare with after the calls. The qualified name calls Reward's own GetName,
    // whatever a derived class makes of it.
    const std::string before = fish.rewardFish().Reward::GetName();
    fish.TransferReward(SwimmingDecor("Decor Submarine", 1, 1));
    fish.TransferReward(RewardDecor("Decor Coral", 1, 1, 0, 0));
    EXPECT_EQ(fish.rewardFish().Reward::GetName(), before);
}

}  // namespace
}  // namespace wr
