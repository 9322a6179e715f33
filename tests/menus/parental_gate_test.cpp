#include "menus/parental_gate.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"

namespace wr {
namespace {

struct ParentalGateTest : EngineFixture {
    ParentalGate* gate = nullptr;
    int passed = 0;

    void SetUp() override {
        registry.Add("Menu", [this](Screen& s) { gate = &ParentalGate::Place(s); });
        engine.LoadScreen("Menu");
        Frames(1);
        gate->Open([this] { ++passed; });
        Frames(1);
    }
    Vec2 At(std::string_view name) {
        const Vec3 p = engine.Find(name)->position();
        return {p.x, p.y};
    }
    void Hold(double seconds) {
        const Vec3 s =
            engine.camera().WorldToScreen({At("ParentalGateHold").x, At("ParentalGateHold").y, 0});
        engine.input().PointerDown(-1, {s.x, s.y});
        Seconds(seconds);
        engine.input().PointerUp(-1, {s.x, s.y});
        Frames(1);
    }
    bool Asking() {
        return engine.Find("ParentalGateNumberStep")->Get<CanvasGroup>()->interactable;
    }
    int PlaceOf(int number) {
        for (int i = 0; i < 3; ++i)
            if (gate->choices()[i] == number) return i + 1;
        return 0;
    }
};

TEST_F(ParentalGateTest, HoldingThreeSecondsThenTheNumberInWordsLetsAnAdultThrough) {
    fake.random.PushInt(47);
    fake.random.PushInt(2);  // the answer in the third place
    Hold(3.1);
    ASSERT_TRUE(Asking());
    EXPECT_EQ(engine.Find("ParentalGateQuestion")->Get<Text>()->text, "Tap the number forty-seven");
    EXPECT_EQ(gate->choices(), (std::array<int, 3>{74, 57, 47}));
    EXPECT_EQ(engine.Find("ParentalGateChoice3Text")->Get<Text>()->text, "47");
    Tap(At("ParentalGateChoice3"));
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(gate->IsOpen());
}

TEST_F(ParentalGateTest, LettingGoEarlyStartsTheHoldAgain) {
    Hold(2.5);
    EXPECT_FALSE(Asking());
    Hold(2.5);
    EXPECT_FALSE(Asking());
    Tap(At("ParentalGateHold"));
    EXPECT_FALSE(Asking());
    Hold(3.1);
    EXPECT_TRUE(Asking());
}

TEST_F(ParentalGateTest, AWrongNumberOrTheRedXClosesTheGateWithoutPassing) {
    fake.random.PushInt(33);  // digits alike: the look-alikes are 43 and 23
    fake.random.PushInt(0);
    Hold(3.1);
    EXPECT_EQ(gate->choices(), (std::array<int, 3>{33, 43, 23}));
    Tap(At("ParentalGateChoice2"));
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(passed, 0);

    gate->Open([this] { ++passed; });
    Frames(1);
    EXPECT_TRUE(gate->IsOpen());
    EXPECT_FALSE(Asking());
    Tap(At("ParentalGateClose"));
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(passed, 0);
}

TEST_F(ParentalGateTest, TheGateKeepsTapsFromTheScreenBelow) {
    EXPECT_EQ(engine.ObjectAt({20, 20})->name(), "ParentalGate");
    gate->Close();
    EXPECT_EQ(engine.ObjectAt({20, 20}), nullptr);
}

TEST(NumberInWords, WritesTheNumbersOfTheGate) {
    const std::pair<int, const char*> cases[] = {{13, "thirteen"},
                                                 {21, "twenty-one"},
                                                 {47, "forty-seven"},
                                                 {90, "ninety"},
                                                 {99, "ninety-nine"}};
    for (auto [n, words] : cases) EXPECT_EQ(NumberInWords(n), words) << n;
}

}  // namespace
}  // namespace wr
