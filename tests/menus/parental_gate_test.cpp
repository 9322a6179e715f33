/*
 * Tests the gate that asks for a two-digit number written in words, placed alone on a small
 * screen. SetUp opens it with 47 as its number and a callback that counts passes in passed. Each
 * question takes the next number pushed to the fake random source, so a test pushes the following
 * number before it enters the digit that completes a wrong answer.
 */
#include "screens/parental_gate.h"

#include <gtest/gtest.h>

#include "engine/engine_fixture.h"
#include "menus/menu_clips.h"

namespace wr {
namespace {

struct ParentalGateTest : EngineFixture {
    ParentalGate* gate = nullptr;
    int passed = 0;

    void SetUp() override {
        // The screen's factory hands out the gate, so the pointer is null until Menu has been
        // built.
        registry.Add("Menu", [this](Screen& s) { gate = &ParentalGate::Place(s); });
        engine.LoadScreen("Menu");
        Frames(1);
        fake.random.PushInt(47);
        gate->Open([this] { ++passed; });
        Frames(1);
    }
    void Press(std::string_view key) {
        const Vec3 p = engine.Find(std::string("ParentalGate") + std::string(key))->position();
        TapAt({p.x, p.y});
    }
    // Splits the number into its tens and units keys, 47 into Key4 and Key7, so it suits 10 to 99
    // only.
    void Enter(int number) {
        Press("Key" + std::to_string(number / 10));
        Press("Key" + std::to_string(number % 10));
    }
    std::string TextOf(std::string_view name) {
        return engine.Find(std::string("ParentalGate") + std::string(name))->Get<Text>()->text;
    }
};

TEST_F(ParentalGateTest, TheNumberInWordsOnTheKeypadLetsAnAdultThrough) {
    EXPECT_TRUE(audio.WasPlayed(menu_clips::kForGrownUps));
    EXPECT_EQ(TextOf("Question"), "Please enter the number forty-seven");
    EXPECT_EQ(TextOf("Entry"), "__");
    Press("Key4");
    EXPECT_EQ(TextOf("Entry"), "4_");
    fake.random.PushInt(38);
    // 41 is judged as soon as its second digit is in, which clears the entry and asks for 38.
    Press("Key1");  // a slip
    EXPECT_EQ(TextOf("Entry"), "__");
    EXPECT_EQ(TextOf("Question"), "Please enter the number thirty-eight");
    EXPECT_EQ(passed, 0);
    ASSERT_TRUE(gate->IsOpen());
    // A slip is said kindly and a new number asked; the digits can also be taken back.
    EXPECT_EQ(TextOf("Message"), "That is not the number. Please try this one.");
    Press("Key3");
    Press("Delete");
    EXPECT_EQ(TextOf("Entry"), "__");
    Enter(38);
    EXPECT_EQ(passed, 1);
    EXPECT_FALSE(gate->IsOpen());
}

TEST_F(ParentalGateTest, ThreeWrongAnswersCloseTheGateWithoutPassing) {
    for (int next : {38, 90}) fake.random.PushInt(next);  // asked after the first two slips
    for (int i = 0; i < ParentalGate::kTries; ++i) {
        ASSERT_TRUE(gate->IsOpen()) << "try " << i + 1;
        // One above the answer is wrong for each question here: 48, 39, then 91. The last slip
        // closes the gate, so no further number is needed.
        Enter(gate->answer() + 1);
    }
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_EQ(passed, 0);

    for (int next : {21, 55}) fake.random.PushInt(next);  // the question and the next
    gate->Open([this] { ++passed; });                     // a new opening starts the count again
    Frames(1);
    EXPECT_EQ(TextOf("Message"), "");
    // Had the three old slips still counted, this one would not leave the gate open.
    Enter(22);
    EXPECT_TRUE(gate->IsOpen());
}

TEST_F(ParentalGateTest, TheRedXAndBackBothCloseTheGate) {
    Press("Close");
    EXPECT_FALSE(gate->IsOpen());
    fake.random.PushInt(60);
    gate->Open([this] { ++passed; });
    Frames(1);
    EXPECT_TRUE(ParentalGate::IsOpenOn(engine.screen()));
    engine.input().PressBack();
    Frames(1);
    EXPECT_FALSE(gate->IsOpen());
    EXPECT_FALSE(ParentalGate::IsOpenOn(engine.screen()));
    EXPECT_EQ(passed, 0);
}

TEST_F(ParentalGateTest, TheGateKeepsTapsFromTheScreenBelow) {
    EXPECT_EQ(engine.ObjectAt({20, 20})->name(), "ParentalGate");
    gate->Close();
    // The screen holds nothing but the gate, so once it is closed the point hits no object.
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
