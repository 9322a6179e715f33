#include "activities/flash_cards/flash_cards.h"

#include <gtest/gtest.h>

#include "activities/activities.h"
#include "activities/frame/waypoint_mover.h"
#include "activity_fixture.h"
#include "engine/clips.h"
#include "engine/engine_fixture.h"

namespace wr {
namespace {

// The fake draws every random number at its lower bound: each fish comes in at (-300, -200)
// and the shark starts at (-640, -300), out of its reach.
struct FlashCardsTest : ActivityFixture {
    FlashCardsTest() {
        RegisterActivityScreens(registry);
        registry.Add("FlashCardQuiz", [](Screen&) {});
    }
    void SetUp() override { Open("FlashCards"); }
    Object& Shark() { return *engine.Find("Shark"); }
    Object* Fish() { return engine.Find("GreenFish"); }
    // The shark goes onto the fish, then away from where the next one comes in.
    void Bite() {
        ASSERT_NE(Fish(), nullptr);
        Shark().SetPosition(Fish()->position());
        Frames(3);
        Shark().SetPosition({600, 300, 0});
        Frames(1);
    }
    void Catch() {
        Seconds(0.65);  // the new fish's first moments
        Bite();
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
    Bite();
    EXPECT_EQ(FlipFlashCards::GetCount(), 0);
    EXPECT_NE(Fish(), nullptr);
    Seconds(0.5);  // past 0.6 s since the fish came
    Bite();
    EXPECT_EQ(FlipFlashCards::GetCount(), 1);
}

TEST_F(FlashCardsTest, AFishThatVanishesUncaughtIsReplacedWithTheSameWord) {
    Seconds(6.05);
    Catch();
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

TEST_F(FlashCardsTest, TheSharkFollowsOnlyAFingerThatStaysOrMoves) {
    auto screenPoint = [&](Vec2 design) {
        const Vec3 s = engine.camera().WorldToScreen({design.x, design.y, 0});
        return Vec2{s.x, s.y};
    };
    auto sharkAt = [&](Vec2 design) {
        const Vec3 p = Shark().position();
        return std::abs(p.x - design.x) < 1 && std::abs(p.y - design.y) < 1;
    };
    engine.input().PointerDown(-1, screenPoint({300, 200}));
    Frames(1);
    EXPECT_FALSE(sharkAt({300, 200}));  // a touch that has just begun
    Frames(1);
    EXPECT_TRUE(sharkAt({300, 200}));  // it stays
    engine.input().PointerMove(-1, screenPoint({-100, 50}));
    Frames(1);
    EXPECT_TRUE(sharkAt({-100, 50}));  // it moves
    engine.input().PointerUp(-1, screenPoint({500, -300}));
    Frames(1);
    EXPECT_TRUE(sharkAt({-100, 50}));  // a touch that ends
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
