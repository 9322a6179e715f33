#include "activities/flash_cards/flash_cards.h"

#include <gtest/gtest.h>

#include <cmath>

#include "activities/activities.h"
#include "activities/frame/waypoint_mover.h"
#include "activity_fixture.h"
#include "engine/clips.h"
#include "engine/engine_fixture.h"

namespace wr {
namespace {

// Every draw not queued answers its lower bound, as each test here asks before the screen opens:
// the first fish comes in at the right side (it swims left), later ones at the left side, all at
// y -200; the shark starts near (-640, -300).
struct FlashCardsTest : ActivityFixture {
    FlashCardsTest() {
        RegisterActivityScreens(registry);
        registry.Add("FlashCardQuiz", [](Screen&) {});
    }
    void SetUp() override {
        fake.random.AnswerUnscriptedWithLowerBound();
        Open("FlashCards");
    }
    Object& Shark() { return *engine.Find("Shark"); }
    Object* Fish() { return engine.Find("GreenFish"); }
    // Runs frames until a fish swims and its first moments are past.
    void NextFish() {
        for (int frame = 0; !Fish() && frame < 600; ++frame) Frames(1);
        ASSERT_NE(Fish(), nullptr);
        Seconds(0.65);
    }
    void Catch() {
        NextFish();
        DragOnto("Shark", "GreenFish");
    }
    // A finger pressed on the shark and held; the shark goes where it moves.
    void Grab() {
        engine.input().PointerDown(-1, OnScreen(Shark().position()));
        Frames(1);
    }
    void MoveFinger(Vec3 to) {
        engine.input().PointerMove(-1, OnScreen(to));
        Frames(1);
    }
    void LetGo() {
        engine.input().PointerUp(-1, OnScreen(Shark().position()));
        Frames(1);
    }
    Vec2 OnScreen(Vec3 design) {
        const Vec3 s = engine.camera().WorldToScreen(design);
        return {s.x, s.y};
    }
    std::vector<std::string> WordsSpoken() {
        std::vector<std::string> words;
        for (const auto& p : audio.played())
            if (p.id.rfind("voice/word-", 0) == 0) words.push_back(p.id);
        return words;
    }
};

TEST_F(FlashCardsTest, ElevenFishSayTheFiveWordsTwiceAndTheFirstAgainThenOneCoinAndTheQuiz) {
    EXPECT_TRUE(Played(kFlashCards.directions));
    EXPECT_EQ(Fish(), nullptr);
    Seconds(6.05);
    ASSERT_NE(Fish(), nullptr);
    const std::string first = TextOf("Text");
    for (int i = 0; i < 10; ++i) Catch();
    EXPECT_EQ(FlipFlashCards::GetCount(), 10);
    EXPECT_EQ(gm.GetCoins(), 0);
    const float playTime = gm.GetTime();
    Catch();

    std::vector<std::string> expected;
    for (int c = 0; c < 11; ++c) expected.push_back(clips::WordClip(kWords[c % 5]));
    EXPECT_EQ(WordsSpoken(), expected);
    EXPECT_EQ(first, gm.wl.SightWords[kWords[0]]);
    EXPECT_EQ(gm.GetCoins(), 1);
    EXPECT_EQ(Stored(1)->playerCoins, 1);
    EXPECT_EQ(TextOf("coinText"), "1");
    EXPECT_FALSE(Played(clips::kCoin));
    Seconds(1);
    EXPECT_EQ(Fish(), nullptr);  // no twelfth fish
    EXPECT_TRUE(Shown("CongratsCanvas"));
    Seconds(2.1);
    EXPECT_EQ(ScreenName(), "FlashCardQuiz");
    EXPECT_GT(gm.GetTime(), playTime);
    EXPECT_EQ(gm.GetCoins(), 1);
}

TEST_F(FlashCardsTest, AFishCannotBeCaughtInItsFirstMomentsButIsOnceTheyArePast) {
    Seconds(6.05);
    DragOnto("Shark", "GreenFish");
    EXPECT_EQ(FlipFlashCards::GetCount(), 0);
    EXPECT_NE(Fish(), nullptr);
    Drag("Shark", {-600, -300});
    Seconds(0.5);  // past 0.6 s since the fish came
    DragOnto("Shark", "GreenFish");
    EXPECT_EQ(FlipFlashCards::GetCount(), 1);
}

// A shark the child does not steer, or let go of too long ago, lets the fish swim through it.
TEST_F(FlashCardsTest, OnlyASharkBeingDraggedOrJustLetGoCatches) {
    struct Case {
        const char* what;
        bool dragged;
        double sinceRelease;  // seconds from letting go to the fish's arrival
        int catches;
    };
    for (const Case& c : {Case{"resting", false, 0, 0}, Case{"held", true, 0, 1},
                          Case{"just let go", true, 0.3, 1}, Case{"let go", true, 0.7, 0}}) {
        SCOPED_TRACE(c.what);
        Open("FlashCards");
        Seconds(6.05);
        NextFish();
        if (c.dragged) {
            Grab();
            MoveFinger({0, 200, 0});
            if (c.sinceRelease > 0) {
                LetGo();
                Seconds(c.sinceRelease);
            }
        }
        const Ref<Object> fish = Fish();
        fish->SetPosition(Shark().position());
        Frames(2);
        EXPECT_EQ(FlipFlashCards::GetCount(), c.catches);
        EXPECT_EQ(!fish, c.catches == 1);
        if (c.dragged && c.sinceRelease == 0) LetGo();
    }
}

// A graze once counted a catch and left the fish swimming beside the next one.
TEST_F(FlashCardsTest, ACatchTakesTheFishAwayInItsFrameAndTheNextComesAfterTheWord) {
    Seconds(6.05);
    NextFish();
    Grab();
    const Vec3 fish = Fish()->position();
    // Closer each frame until the shark's edge meets the fish's.
    for (float gap = 400; gap > 0 && FlipFlashCards::GetCount() == 0; gap -= 10) {
        MoveFinger({fish.x - gap, fish.y, 0});
        if (FlipFlashCards::GetCount() == 1) {
            EXPECT_EQ(Fish(), nullptr);
        }
    }
    EXPECT_EQ(FlipFlashCards::GetCount(), 1);
    EXPECT_EQ(Fish(), nullptr);
    EXPECT_TRUE(WordsSpoken().empty() || WordsSpoken().size() == 1);
    Frames(1);
    // The word is said before any fish comes.
    while (!Fish()) Frames(1);
    ASSERT_EQ(WordsSpoken().size(), 2u);
    EXPECT_LE(audio.played().back().end, fake.clock.SecondsSinceStart());
    Seconds(2);
    LetGo();
    EXPECT_EQ(FlipFlashCards::GetCount(), 1);
    EXPECT_EQ(engine.screen().FindAllWithTag("GreenFish").size(), 1u);
}

// Wherever the shark waits, a new fish comes in from a side and out of its reach.
TEST_F(FlashCardsTest, ANewFishComesInFromASideOutOfTheSharksReach) {
    for (Vec3 shark : {Vec3{860, -200, 0}, Vec3{-860, -200, 0}, Vec3{0, 0, 0}}) {
        SCOPED_TRACE(shark.x);
        Open("FlashCards");
        Seconds(2);  // the pointing hand has carried the shark
        Shark().SetPosition(shark);
        Seconds(4.05);
        ASSERT_NE(Fish(), nullptr);
        const Vec3 at = Fish()->position();
        EXPECT_NEAR(std::abs(at.x), FlipFlashCards::kEntryX, 5);  // a frame or two in
        EXPECT_GE(std::hypot(at.x - shark.x, at.y - shark.y), FlipFlashCards::kReach);
        // It swims toward the middle and stays on the water.
        Seconds(1);
        EXPECT_LT(std::abs(Fish()->position().x), std::abs(at.x));
    }
}

TEST_F(FlashCardsTest, DuringTheDirectionsThePointingHandCarriesTheSharkIntoTheWater) {
    const Vec3 start = Shark().position();
    Frames(1);
    const Object* hand = engine.Find("PointingHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_NEAR(hand->position().x, start.x, 1);
    Seconds(2);
    EXPECT_NEAR(Shark().position().x, 0, 1);
    EXPECT_NEAR(Shark().position().y, 0, 1);
    EXPECT_NEAR(hand->position().x, Shark().position().x, 1);
    EXPECT_EQ(FlipFlashCards::GetCount(), 0);
}

TEST_F(FlashCardsTest, ATapOnTheFishSaysItsWordAndCatchesNothing) {
    Seconds(6.05);
    NextFish();
    const size_t before = WordsSpoken().size();
    Tap("GreenFish");
    EXPECT_EQ(WordsSpoken().size(), before + 1);
    EXPECT_EQ(WordsSpoken().back(), clips::WordClip(kWords[0]));
    EXPECT_EQ(FlipFlashCards::GetCount(), 0);
    EXPECT_NE(Fish(), nullptr);
}

TEST_F(FlashCardsTest, AFishThatVanishesUncaughtIsReplacedWithTheSameWord) {
    Seconds(6.05);
    Catch();
    NextFish();
    const std::string word = TextOf("Text");
    Fish()->Destroy();
    Frames(2);
    ASSERT_NE(Fish(), nullptr);
    EXPECT_EQ(TextOf("Text"), word);
    EXPECT_TRUE(fake.log.Contains("Update Green Fish"));
    EXPECT_EQ(FlipFlashCards::GetCount(), 1);
}

TEST_F(FlashCardsTest, TheFirstFishSwimsLeftAndALaterOneTurnsWithItsLabelStillReadable) {
    Seconds(6.05);
    const float x = Fish()->position().x;
    Seconds(1);
    EXPECT_NEAR(Fish()->position().x, x - 50, 1.5);
    EXPECT_FALSE(Fish()->turned);

    fake.random.PushInt(0);  // the next fish draws the direction toward positive x
    Catch();
    Object& fish = *Fish();
    EXPECT_TRUE(fish.turned);
    Frames(1);
    const Object& label = *engine.Find("Text");
    EXPECT_FALSE(label.WorldMatrix().Mirrored());
    const float before = fish.position().x;
    Seconds(1);
    EXPECT_NEAR(fish.position().x, before + 50, 1.5);

    // At the side of the tank it turns back, and the label with it.
    fish.SetPosition({830, 0, 0});
    Frames(3);
    EXPECT_FALSE(fish.turned);
    EXPECT_FALSE(label.WorldMatrix().Mirrored());
    EXPECT_TRUE(label.turned == fish.turned);
}

TEST_F(FlashCardsTest, TheSharkFollowsOnlyAFingerThatPressedItAndStaysOrMoves) {
    auto sharkAt = [&](Vec3 design) {
        const Vec3 p = Shark().position();
        return std::abs(p.x - design.x) < 1 && std::abs(p.y - design.y) < 1;
    };
    const Vec3 start = Shark().position();
    engine.input().PointerDown(-1, OnScreen({300, 200, 0}));  // away from the shark
    Frames(2);
    EXPECT_TRUE(sharkAt(start));
    engine.input().PointerUp(-1, OnScreen({300, 200, 0}));
    Frames(1);

    const Vec3 grip = start + Vec3{60, 40, 0};
    engine.input().PointerDown(-1, OnScreen(grip));
    Frames(1);
    EXPECT_TRUE(sharkAt(start));  // a touch that has just begun
    Frames(1);
    EXPECT_TRUE(sharkAt(grip));  // it stays
    MoveFinger({-100, 50, 0});
    EXPECT_TRUE(sharkAt({-100, 50, 0}));  // it moves
    engine.input().PointerUp(-1, OnScreen({500, -300, 0}));
    Frames(1);
    EXPECT_TRUE(sharkAt({-100, 50, 0}));  // a touch that ends
}

TEST_F(FlashCardsTest, AWordOutsideTheTableIsReadAsTheFirstWord) {
    gm.CurrentWord[0] = 9000;
    Seconds(6.05);
    EXPECT_EQ(TextOf("Text"), "a");
    EXPECT_EQ(WordsSpoken(), std::vector<std::string>{clips::WordClip(0)});
}

TEST_F(FlashCardsTest, InTheAquariumTheSwimmerLeavesTheLabelAlone) {
    registry.Add("Aquarium", [](Screen& s) {
        Object& fish = s.Create("Fish");
        fish.Add<FlashCardFish>();
        Object& label = s.Create("FishLabel", &fish);
        label.SetTag("Text");
        label.Add<Text>("Nemo");
    });
    for (int draw : {250, -120, 120, 1}) fake.random.PushInt(draw);  // place, stretch, direction
    Open("Aquarium");
    Frames(5);
    EXPECT_EQ(TextOf("FishLabel"), "Nemo");
    const Vec3 at = engine.Find("Fish")->localPosition;
    EXPECT_FLOAT_EQ(at.y, -120);  // a straight stretch first
    EXPECT_LT(at.x, 250);         // placed at 250 and swimming left
}

struct WaypointMoverTest : EngineFixture {
    WaypointMoverTest() {
        registry.Add("Trail", [](Screen& s) {
            Object& trail = s.Create("CoinTrail");
            Object& turn = s.Create("Turn");
            turn.localPosition = {300, 0, 0};
            Object& end = s.Create("End");
            end.SetTag("EndCoinTrail");
            end.localPosition = {300, 400, 0};
            WaypointMover& mover = trail.Add<WaypointMover>();
            mover.movableObject = [](Object& coin) { coin.SetName("Coin"); };
            mover.parentObject = &trail;
            mover.myWaypoints = {&turn, &end};
            mover.moveSpeed = 600;  // 10 units a frame
        });
        engine.LoadScreen("Trail");
        Frames(1);
    }
    WaypointMover& Mover() { return *engine.Find("CoinTrail")->Get<WaypointMover>(); }
};

TEST_F(WaypointMoverTest, ACoinFliesPointByPointAndTheEndOfTheTrailTakesIt) {
    Mover().CreateCoinThenMove();
    const Object* coin = engine.Find("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_NEAR(coin->position().x, 10, 1e-3);  // the first step at once
    Frames(30);
    EXPECT_NEAR(coin->position().x, 300, 1e-3);  // on the turn, then up toward the end
    EXPECT_NEAR(coin->position().y, 10, 1e-3);
    Frames(39);
    EXPECT_EQ(engine.Find("Coin"), nullptr);
    EXPECT_EQ(Mover()._myWaypointIndex, 2u);
}

TEST_F(WaypointMoverTest, AMoverThatIsNoCoinMakesNone) {
    Mover().isCoin = false;
    Mover().CreateCoinThenMove();
    EXPECT_EQ(engine.Find("Coin"), nullptr);
    EXPECT_FALSE(Mover().isMoving);
}

}  // namespace
}  // namespace wr
