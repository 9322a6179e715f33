// Coins paid where they cannot be kept: a record whose count was edited below zero, and a data
// folder that is full or read-only during naming, a game and a purchase.
#include <gtest/gtest.h>

#include "activities/quizzes/chest_quiz.h"
#include "aquarium/aquarium.h"
#include "fault_fixture.h"

namespace wr {
namespace {

struct PaymentsTest : FaultFixture {
    FlipFlashCardQuiz& Quiz() {
        return *engine.Find("FlipFlashCardQuiz")->Get<FlipFlashCardQuiz>();
    }
    void OpenQuiz() {
        gm.CurrentWord = {7, 21, 64, 120, 301};
        Open("FlashCardQuiz");
        Seconds(7);  // the directions, then the first word
    }
    // Taps the chest with the spoken word and waits for the next question.
    void AnswerRight() {
        ASSERT_TRUE(Tap("ClickedFlashCard" + std::to_string(Quiz().correctCard)));
        Seconds(2);
    }
    std::string SlotText(int slot) {
        return engine.Find("player" + std::to_string(slot) + "Text")->Get<Text>()->text;
    }
    std::optional<std::string> Notice() {
        Object* text = engine.Find("NoticeText");
        if (!text) return std::nullopt;
        return text->Get<Text>()->text;
    }
};

TEST_F(PaymentsTest, AQuizGoesOnWhenThePlayersCoinsAreBelowZero) {
    Player([](Json& user) { user["playerCoins"] = -5; });
    OpenQuiz();
    for (int n = 0; n < 3; ++n) AnswerRight();  // three in a row pay a coin
    EXPECT_EQ(Faults(), std::vector<std::string>{});
    EXPECT_EQ(Quiz().count, 3);
    for (int n = 3; n < 10; ++n) AnswerRight();
    Seconds(3);
    EXPECT_EQ(Faults(), std::vector<std::string>{});
    EXPECT_EQ(engine.screenName(), "Aquarium");  // ten right answers end the quiz
}

TEST_F(PaymentsTest, AFullDiskLetsTheGameAndTheShopGoOnAndSaysSoKindly) {
    Player([](Json& user) {
        user["playerCoins"] = 100;
        user["playerList"][0] = "passed";
    });
    const Bytes kept = *dataFolder.Read("playerInfo.dat");
    dataFolder.failWrites = true;

    OpenQuiz();
    for (int n = 0; n < 3; ++n) AnswerRight();
    EXPECT_EQ(gm.GetCoins(), 101);
    EXPECT_EQ(Notice(), std::string(kSaveFailedNotice));
    EXPECT_EQ(Quiz().count, 3);  // the quiz asks on

    Open("Aquarium");
    Aquarium::a->Buy(*EntryNamed("BuyCommonFish"));
    EXPECT_EQ(gm.GetCoins(), 71);
    EXPECT_EQ(gm.GetPlayer()->GetRewards().size(), 1u);
    EXPECT_EQ(Notice(), std::string(kSaveFailedNotice));
    for (int n = 0; n < 20; ++n) Act();  // and the child plays on in the tank
    EXPECT_EQ(Faults(), std::vector<std::string>{});
    EXPECT_EQ(*dataFolder.Read("playerInfo.dat"), kept);  // the last good file stays whole

    // With room on the disk again, the next save keeps all of it.
    dataFolder.failWrites = false;
    ASSERT_TRUE(gm.Save());
    GameManager reader(engine.platform());
    reader.Load();
    EXPECT_EQ(reader.allUsers->at(0)->playerCoins, gm.GetCoins());
    EXPECT_EQ(reader.allUsers->at(0)->GetRewards().size(), gm.GetPlayer()->GetRewards().size());
}

TEST_F(PaymentsTest, ANameCoinsAndAPurchaseOnAFullDiskOutliveTheMainMenuAndAreSavedWithRoom) {
    Open("Home");  // the first start writes the file
    dataFolder.failWrites = true;
    ASSERT_TRUE(Tap("PlayButton"));
    ASSERT_TRUE(Tap("CheckMemorySlot2"));
    ASSERT_EQ(engine.screenName(), "EnterName");
    engine.Find("inputField")->Get<InputField>()->text = "Leo";
    ASSERT_TRUE(Tap("SetPlayerName"));
    EXPECT_EQ(Notice(), std::string(kSaveFailedNotice));
    OpenQuiz();
    for (int n = 0; n < 3; ++n) AnswerRight();
    gm.GetPlayer()->SetListStatusToPassed(0);  // the shop sells to a player with a list passed
    gm.SetCoins(40);
    Open("Aquarium");
    Aquarium::a->Buy(*EntryNamed("BuyCommonFish"));
    const int32_t coins = gm.GetCoins();
    EXPECT_EQ(coins, 11);

    // The main menu, and back to the players.
    Open("Home");
    ASSERT_TRUE(Tap("PlayButton"));
    EXPECT_EQ(SlotText(2), "Leo");
    ASSERT_TRUE(Tap("CheckMemorySlot2"));
    EXPECT_EQ(gm.GetCurrentPlayerName(), "Leo");
    EXPECT_EQ(gm.GetCoins(), coins);
    EXPECT_EQ(gm.GetPlayer()->GetRewards().size(), 1u);

    // With room on the disk again, all of it is saved without waiting for a change.
    dataFolder.failWrites = false;
    Seconds(GameManager::kSaveRetrySeconds + 1);
    GameManager reader(engine.platform());
    reader.Load();
    User& leo = *reader.allUsers->at(1);
    EXPECT_EQ(leo.GetName(), "Leo");
    EXPECT_EQ(leo.playerCoins, coins);
    EXPECT_EQ(leo.GetRewardSize(), 1);
}

}  // namespace
}  // namespace wr
