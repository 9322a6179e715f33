// Decorations: countdowns, finishing, dragging, the daily treasure chest, and the time left.
#include <algorithm>

#include "aquarium/aquarium_fixture.h"
#include "aquarium/countdown.h"
#include "aquarium/tank_effects.h"
#include "core/game_error.h"

namespace wr {
namespace {

using Json = AquariumFixture::Json;

TEST(TimeLeftTest, TextsAndTheMomentTheWaitIsOver) {
    const DateTime now = DateTime::FromCivil(2026, 1, 5, 10, 0, 0);
    struct Case {
        double secondsLeft;
        std::string_view text;  // "" when the wait is over
    };
    // The text is hours and minutes with the seconds cut off: 3930 seconds are 1:05 and 30 seconds
    // over. The wait counts as over once less than a whole minute is left, so 60 seconds still
    // read 0:01 while 59 are up.
    const Case cases[] = {
        {3600 + 5 * 60 + 30, "1:05"},
        {59 * 60 + 59, "0:59"},
        {10 * 60, "0:10"},
        {3 * 3600 + 40, "3:00"},
        {2 * 3600 + 59 * 60, "2:59"},
        {60, "0:01"},
        {59, ""},
        {0, ""},
        {-20 * 60, ""},
        {25 * 3600 + 10 * 60, "25:10"},  // a whole day is not taken as over
        {24 * 3600 + 30, "24:00"},
    };
    for (const Case& c : cases) {
        // The end of the wait is set directly as a moment, so a negative secondsLeft puts it in
        // the past.
        RewardDecor r("Decor Coral Build", 120, 0, now.AddSeconds(c.secondsLeft), now, 0, 0);
        const TimeLeft left = TimeLeftOf(r, now);
        EXPECT_EQ(left.Up(), c.text.empty()) << c.secondsLeft;
        if (!left.Up()) {
            EXPECT_EQ(left.Text(), c.text) << c.secondsLeft;
        }
    }
}

struct DecorTest : AquariumFixture {
    // Opens the aquarium of a player whose sole reward is this record and returns its component.
    // The reference belongs to that opened tank, so drop it once another screen is opened. A
    // record that makes an object of another name, such as a finished treasure chest, makes at(0)
    // throw.
    Decor& Only(Json record) {
        Player(33, 0, {std::move(record)});
        Open("Aquarium");
        return *InTank("Decor").at(0)->Get<Decor>();
    }
    std::string Label(Decor& d) { return d.countDownText->text; }
};

TEST_F(DecorTest, ABuildSiteCountsDownAndIsDoneWhenItsTimeIsUp) {
    struct Case {
        std::string_view name;
        double minutesAgo;
        std::string_view label, nameAfter;
        float labelScale;
        std::string_view picture;
    };
    // The wait is 30 minutes, so 31 minutes ago is just past its end, and a new site reads 0:29 as
    // soon as part of its first minute is gone. Being done adds " Done" to the stored name of the
    // coral and the spin wheel, but not to that of the energy machine. A finished decoration hides
    // its label by scaling it to zero.
    const Case cases[] = {
        {"Decor Coral Build", 0, "0:29", "Decor Coral Build", 1, "Present1"},
        {"Decor Coral Build", 31, "Done", "Decor Coral Build Done", 1, "Present1Done"},
        {"Spin Wheel Build", 31, "Done", "Spin Wheel Build Done", 1, "DailySpinWheel"},
        {"Decor Energy Machine Build", 31, "Done", "Decor Energy Machine Build", 1,
         "EnergyMachine"},
        {"Decor Coral", 31, "", "Decor Coral", 0, "DecorCoral"},
    };
    for (const Case& c : cases) {
        Decor& decor = Only(Record("RewardDecor", c.name, c.minutesAgo, 30, 500, -250));
        EXPECT_EQ(Label(decor), c.label) << c.name;
        EXPECT_EQ(StoredNames(), std::vector<std::string>{std::string(c.nameAfter)});
        EXPECT_EQ(decor.countDownText->object().localScale.x, c.labelScale) << c.name;
        EXPECT_EQ(decor.object().localScale.x, 1);  // the picture itself stays
        EXPECT_EQ(decor.object().Get<Image>()->sprite, c.picture) << c.name;
    }
}

TEST_F(DecorTest, PressingAFinishedBuildSiteShowsTheDecoration) {
    Decor& coral = Only(Record("RewardDecor", "Decor Coral Build Done", 40, 30, 500, -250));
    // The press turns the stored "Decor Coral Build Done" into "Decor Coral" and changes the
    // picture with it.
    TapObject(coral.object());
    EXPECT_EQ(coral.object().Get<Image>()->sprite, "DecorCoral");
    const auto stored = Stored(1);
    EXPECT_EQ(stored->GetRewards().at(0)->GetName(), "Decor Coral");
    EXPECT_EQ(stored->GetRewards().at(0)->myX, 500);  // the plain press stored its place
}

TEST_F(DecorTest, DecorationsWithNoFinishedFormStayBuildSitesButShowWhatTheyAre) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Spin Wheel Build Done", "DailySpinWheel"},
        {"Fish Race Build Done", "FishRace"},
        {"Decor Energy Machine Build", "EnergyMachine"},
        {"Decor Submarine Build Done", "DecorSubmarine"},
        {"Decor Bubble Volcano Build", "BubbleVolcano"},
        {"Decor Pirate Ship Build Done", "DecorPirateShip"}};
    for (auto [name, picture] : cases) {
        // Made 300 minutes ago with a wait of 240, so the time is up for all of them, whether or
        // not the name already ends in " Done".
        Decor& decor = Only(Record("RewardDecor", name, 300, 240, 500, -250));
        EXPECT_EQ(decor.object().Get<Image>()->sprite, picture);
        TapObject(decor.object());
        EXPECT_EQ(StoredNames(), std::vector<std::string>{std::string(name)});
        EXPECT_EQ(Label(decor), "Done");
    }
}

TEST_F(DecorTest, TheSparkleOfANewDecorationLeavesItToTheFinger) {
    Player(1, 100);
    Open("Aquarium");
    Tap("OpenShop");
    // The draws are x and then y, and must be queued before the tap that buys the bear.
    for (int draw : {1000, -250}) fake.random.PushInt(draw);  // the bear's place
    Tap("BuyValentineBear");
    Object& bear = *InTank("Decor").at(0);
    const Vec3 at = engine.camera().WorldToScreen(bear.position());
    const Object* hit = engine.ObjectAt({at.x, at.y});
    ASSERT_NE(hit, nullptr);
    // A part of the bear may be hit as well as the bear itself. Anything else lying on top, such
    // as a separate effect, would take the press and keep the bear from being dragged.
    EXPECT_TRUE(hit == &bear || hit->parent() == &bear) << hit->name();
}

TEST_F(DecorTest, AReleasedDecorationStoresItsPlaceCutTowardZero) {
    Decor& decor = Only(Record("RewardDecor", "Decor Coral", 40, 30, 500, -250));
    // Rounding would store -13 and 86 here; cutting toward zero gives -12 and 85.
    decor.object().localPosition = {-12.7f, 85.9f, 10};
    decor.OnPointerDown({});
    // Counted after the press, so that the one write expected below belongs to the release.
    const int writes = fake.dataFolder.writeCount;
    decor.OnPointerUp({});
    EXPECT_EQ(fake.dataFolder.writeCount, writes + 1);  // the move is one change
    const auto stored = Stored(1);
    EXPECT_EQ(stored->GetRewards().at(0)->myX, -12);
    EXPECT_EQ(stored->GetRewards().at(0)->myY, 85);
}

TEST_F(DecorTest, ADecorationDraggedPastTheSandStaysInTheTank) {
    Decor& decor = Only(Record("RewardDecor", "Decor Coral", 40, 30, 1000, -250));
    const Vec3 p = decor.object().position();
    // World positions have their origin in the middle of a 1920 by 1080 screen, pointer positions
    // in its lower left corner, hence the 960 and 540.
    engine.input().PointerDown(-1, {p.x + 960, p.y + 540});
    Frames(1);
    // A height of 2 pixels is -538 in the world, below the tank floor, so y is held at kTankFloor
    // while x follows the finger from 1000 to 1100.
    engine.input().PointerMove(-1, {p.x + 960 + 100, 2});  // the bottom of the screen
    Frames(2);
    engine.input().PointerUp(-1, {p.x + 960 + 100, 2});
    Frames(1);
    const auto stored = Stored(1);
    EXPECT_EQ(stored->GetRewards().at(0)->myX, 1100);
    EXPECT_EQ(stored->GetRewards().at(0)->myY, int(kTankFloor));
    // Opened afresh, so the place now comes from the stored record and not from the object that
    // was dragged.
    Open("Aquarium");
    EXPECT_EQ(InTank("Decor").at(0)->localPosition, (Vec3{1100, kTankFloor, 10}));
}

TEST_F(DecorTest, ATapOnAnEggOrBuildSiteStillWaitingSaysItIsNotReady) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // Releases 100 pixels from where it pressed, which must count as a move and not as a tap.
    auto drag = [&](Object& o) {
        const Vec3 p = o.position();
        engine.input().PointerDown(-1, {p.x + 960, p.y + 540});
        Frames(1);
        engine.input().PointerMove(-1, {p.x + 960 + 100, p.y + 540});
        Frames(2);
        engine.input().PointerUp(-1, {p.x + 960 + 100, p.y + 540});
        Frames(1);
    };
    // Counts over everything played since the test began, so the expected numbers add up: 0, then
    // 1 for the site, then 2 for the egg.
    auto said = [&] {
        return std::count_if(audio.played().begin(), audio.played().end(),
                             [](const Audio::Played& p) { return p.id == kNotReadyClip; });
    };
    // Silent: a finished site, a drag of a waiting one, a grown fish.
    TapObject(Only(Record("RewardDecor", "Decor Coral Build", 31, 30, 1000, -250)).object());
    drag(Only(Record("RewardDecor", "Decor Coral Build", 0, 30, 1000, -250)).object());
    Player(33, 0, {Record("CommonFish", "Green Fish", 100)});
    Open("Aquarium");
    TapObject(*InTank("SmallFish").at(0));
    EXPECT_EQ(said(), 0);

    TapObject(Only(Record("RewardDecor", "Decor Coral Build", 0, 30, 1000, -250)).object());
    EXPECT_EQ(said(), 1);
    Player(33, 0, {Record("CommonFish", "Green Fish Egg")});
    Open("Aquarium");
    TapObject(*InTank("SmallFish").at(0));
    EXPECT_EQ(said(), 2);
}

TEST_F(DecorTest, AFinishedChestBecomesTheChestObjectAtTheSamePlace) {
    Decor& site =
        Only(Record("RewardDecor", "Daily Treasure Chest Build Done", 130, 120, 800, -240));
    // The tap removes the build site, so site must not be used after this line; the chest is a new
    // object and is looked up by its own name.
    TapObject(site.object());
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Daily Treasure Chest"});
    ASSERT_EQ(InTank("DailyTreasureChest").size(), 1u);
    Object& chest = *InTank("DailyTreasureChest")[0];
    EXPECT_EQ(chest.localPosition, (Vec3{800, -240, 10}));
    EXPECT_TRUE(InTank("Decor").empty());  // the build site made way for it
    // The chest gets one frame to update before its animation and label are read.
    Frames(1);
    EXPECT_EQ(chest.Get<Animator>()->GetBool("isIdle"), true);
    EXPECT_EQ(TextOf("countDownText"), "Open");
}

TEST_F(DecorTest, TheChestPaysFiveCoinsThenWaitsThreeHours) {
    Player(33, 0, {Record("RewardDecor", "Daily Treasure Chest", 130, 120, 800, -240)});
    Open("Aquarium");
    Object& chest = *InTank("DailyTreasureChest").at(0);
    struct Case {
        double minutesLater;  // since the first payout
        int32_t coins;        // after a tap
    };
    // The wait is 180 minutes, but it is over once less than a minute is left. At 179 minutes
    // exactly 60 seconds remain and nothing is paid; at 179.1 there are 54 and the second five
    // coins come. That payment starts a new wait, so 179.2 pays nothing.
    const Case cases[] = {{0, 5}, {0, 5}, {178, 5}, {179, 5}, {179.1, 10}, {179.2, 10}};
    const DateTime opened = fake.clock.Now();
    for (const Case& c : cases) {
        // Set from the same starting moment for each row, so the minutes in the table don't add
        // up.
        fake.clock.SetNow(opened.AddMinutes(c.minutesLater));
        TapObject(chest);
        EXPECT_EQ(gm.GetCoins(), c.coins) << c.minutesLater;
    }
    fake.clock.SetNow(opened.AddMinutes(179.2).AddSeconds(1));
    Frames(1);
    // Seven seconds after the second payment, 2 hours, 59 minutes and 53 seconds remain, shown
    // without the seconds.
    EXPECT_EQ(TextOf("countDownText"), "2:59");
    EXPECT_EQ(Stored(1)->GetCoins(), 10);
    EXPECT_TRUE(Played("sfx/coin"));
}

TEST_F(DecorTest, AChestWhosePaymentFailsUsesUpNoTurn) {
    Player(33, 0, {Record("RewardDecor", "Daily Treasure Chest", 130, 120, 800, -240)});
    Open("Aquarium");
    Decor& chest = *InTank("DailyTreasureChest").at(0)->Get<Decor>();
    // The start time, the file and the coins are noted so that a failed payment can be shown to
    // have changed none of them.
    const DateTime due = gm.GetPlayer()->GetRewards().at(0)->GetUpdateStartTime();
    const Bytes saved = *fake.dataFolder.Read("playerInfo.dat");
    gm.GetPlayer()->playerCoins = -50;  // a count no payment can lift above zero
    EXPECT_THROW(chest.OnPointerDown({}), GameError);
    EXPECT_EQ(gm.GetCoins(), -50);
    EXPECT_EQ(gm.GetPlayer()->GetRewards().at(0)->GetUpdateStartTime(), due);
    EXPECT_EQ(*fake.dataFolder.Read("playerInfo.dat"), saved);

    gm.GetPlayer()->playerCoins = 0;
    const int writes = fake.dataFolder.writeCount;
    chest.OnPointerDown({});  // the turn is still there
    // The coins and the new start time go out in a single write, so the file can't hold one
    // without the other.
    EXPECT_EQ(fake.dataFolder.writeCount, writes + 1);
    EXPECT_EQ(Stored(1)->GetCoins(), 5);
    EXPECT_GT(Stored(1)->GetRewards().at(0)->GetUpdateStartTime().ticks, due.ticks);
}

TEST_F(DecorTest, FoodOnAFishThatIsNotHungryStaysAndCanBeDraggedAgain) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // Player is called without minutesSinceFed, so the last feeding is now and the crab is not
    // hungry.
    Player(33, 0, {Record("RareFish", "Crab", 400, 360)});
    Open("Aquarium");
    Object& crab = *InTank("SmallFish").at(0);
    // Stops the crab's swimming up and down, which could carry it away from the food laid on it.
    crab.Get<FishSwimAquarium>()->upDownRange = 0;
    Aquarium::a->InstantiateFishFood();
    Object& food = *InTank("FishFood").at(0);
    food.SetPosition(crab.position());
    Frames(3);
    // An assertion that ends the test, because the lines below go on using the food object.
    ASSERT_FALSE(food.destroyed());
    const Vec3 p = food.position();
    engine.input().PointerDown(-1, {p.x + 960, p.y + 540});
    Frames(1);
    engine.input().PointerMove(-1, {p.x + 960 + 200, p.y + 540});
    Frames(2);
    engine.input().PointerUp(-1, {p.x + 960 + 200, p.y + 540});
    Frames(1);
    EXPECT_NEAR(food.position().x, p.x + 200, 1);
    EXPECT_EQ(StoredNames(), std::vector<std::string>{"Crab"});
}

TEST_F(DecorTest, ThePickAFishScreenMayShowOneFishOnAllThreeButtons) {
    // An empty screen is enough, as the test looks at nothing but its name after the tap.
    registry.Add("Aquarium", [](Screen&) {});
    // Each button takes one draw, in order, and draws may repeat: 2 is JellyfishOrange every time,
    // so three twos fill all the buttons with it.
    const std::pair<std::array<int, 3>, std::array<std::string_view, 3>> cases[] = {
        {{2, 2, 2}, {"JellyfishOrange", "JellyfishOrange", "JellyfishOrange"}},
        {{0, 1, 3}, {"GreenFish", "Jellyfish", "JellyfishBlue"}}};
    for (const auto& [draws, pictures] : cases) {
        // Queued before Open, because the pictures are drawn while the screen opens.
        for (int d : draws) fake.random.PushInt(d);
        Open("SelectAFish");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(engine.Find("Button" + std::to_string(i + 1))->Get<Image>()->sprite,
                      pictures[size_t(i)]);
    }
    EXPECT_TRUE(Played("voice/pick-a-fish"));
    Tap("Button2");
    EXPECT_EQ(ScreenName(), "Aquarium");
}

TEST_F(DecorTest, ThePickAFishScreenLeadsHomeByTheHouseAndByBack) {
    fake.random.AnswerUnscriptedWithLowerBound();
    Open("SelectAFish");
    Tap("LoadPlayerHome");
    EXPECT_EQ(ScreenName(), "PlayerHome");
    Open("SelectAFish");
    engine.input().PressBack();
    Frames(2);
    EXPECT_EQ(ScreenName(), "PlayerHome");
}

TEST_F(DecorTest, APressOnFoodBesideTheChestDragsTheFoodAlone) {
    // The chest is made when its build site is finished, after the food: it lies above it.
    Decor& site = Only(Record("RewardDecor", "Daily Treasure Chest Build Done", 0, 0, 700, -250));
    aquarium().InstantiateFishFood();
    Object& food = *InTank("FishFood").at(0);
    // The food is 100 to the right of the chest's centre and 100 below it, so about 141 away: a
    // test by the square would give the press to the chest, one by the round leaves it to the
    // food.
    food.localPosition = {800, -350, 10};  // within the chest's square, outside its round
    // Tapped after the food was made, since the chest has to be the later object for it to lie
    // above.
    TapObject(site.object());
    Object& chest = *engine.Find("DailyTreasureChest");
    const Vec3 chestAt = chest.position(), from = food.position();
    auto screen = [&](Vec3 world) {
        const Vec3 s = engine.camera().WorldToScreen(world);
        return Vec2{s.x, s.y};
    };
    engine.input().PointerDown(-1, screen(from));
    Frames(1);
    // Four steps of 50 lift the finger by 200 in all, with a frame after each so that the drag can
    // follow.
    for (int i = 1; i <= 4; ++i) {
        engine.input().PointerMove(-1, screen(from + Vec3{0, 50.f * float(i), 0}));
        Frames(1);
    }
    engine.input().PointerUp(-1, screen(from + Vec3{0, 200, 0}));
    Frames(1);
    // The chest must not have moved at all, while for the food more than half of the finger's way
    // is proof enough that it was dragged.
    EXPECT_EQ(chest.position(), chestAt);
    EXPECT_GT(food.position().y, from.y + 100);
}

}  // namespace
}  // namespace wr
