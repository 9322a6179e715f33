#include "activities/quizzes/chest_quiz.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "activities/quizzes/chest_quiz_screens.h"
#include "activity_fixture.h"
#include "engine/clips.h"

namespace wr {
namespace {

struct QuizScreen {
    const char* name;
    const char* controller;
    double directionsTime;
};
constexpr QuizScreen kChestQuiz{"FlashCardQuiz", "FlipFlashCardQuiz", 6};
constexpr QuizScreen kCrabQuiz{"QuizHidingCrab", "QuizCrabHiding", 3.5};
void PrintTo(const QuizScreen& s, std::ostream* os) {
    *os << s.name;
}

struct QuizFixture : ActivityFixture {
    QuizScreen screen = kChestQuiz;

    QuizFixture() {
        RegisterFlashCardQuiz(registry);
        RegisterQuizHidingCrab(registry);
        registry.Add("Aquarium", [](Screen&) {});
    }
    ChestQuiz& Quiz() { return *engine.Find(screen.controller)->Get<ChestQuiz>(); }

    // The deals of one question, so that question c shows the words of places c, c + 1 and
    // c + 2 (mod 5) and puts the spoken word on chest c mod 3 + 1.
    void QueueQuestion(int c) {
        std::vector<int> others;
        for (int p = 0; p < 5; ++p)
            if (p != c % 5) others.push_back(p);
        QueueDeal(others, {(c + 1) % 5, (c + 2) % 5});
        const int correct = c % 3 + 1, other1 = correct % 3 + 1, other2 = other1 % 3 + 1;
        QueueDeal<int>({1, 2, 3}, {correct, other1, other2});
    }
    void Start(QuizScreen which) {
        screen = which;
        QueueQuestion(0);
        Open(screen.name);
        Seconds(screen.directionsTime + 0.4);  // the first word, and input open
    }
    void TapChest(int n) { Tap("ClickedFlashCard" + std::to_string(n)); }
    // 'C': the right chest at the first try; 'W': a wrong chest first, then the right one.
    void Answer(char kind) {
        if (kind == 'W') {
            TapChest(Quiz().randomCard1);
            Seconds(0.4);
        }
        // The tenth first-try answer, or the 21st question, ends the quiz.
        const bool last = (kind == 'C' && Quiz().numCorrect == 9) || Quiz().count == 20;
        fake.random.PushInt(0);            // the praise
        if (last) fake.random.PushInt(0);  // and that of the congratulation sequence
        TapChest(Quiz().correctCard);
        if (!last) QueueQuestion(Quiz().count);  // asked 1.5 s later
        Seconds(1.6);
    }
    int Status(int place) { return gm.GetPlayerWordStatus(gm.CurrentWord[place]); }
    void SetStatuses(int status) {
        for (int32_t w : gm.CurrentWord) gm.SetPlayerWordStatus(w, status);
    }
    std::set<std::string> CardWords() {
        std::set<std::string> words;
        for (int n = 1; n <= 3; ++n) words.insert(TextOf("flashCardText" + std::to_string(n)));
        return words;
    }
};

struct ScoringCase {
    const char* answers;
    int coins;
    bool over;
    int numCorrect;
    std::array<int, 5> statuses;  // of the five words, each from 3
};

// Streak coins after every third first-try answer in a row, one more with the tenth; a late
// answer resets the streak, does not count, and takes a step off the word.
const ScoringCase kScoring[] = {
    {"CCCCCCCCCC", 4, true, 10, {5, 5, 5, 5, 5}},
    {"CCWCCC", 1, false, 5, {5, 4, 2, 4, 4}},
    // No tenth first-try answer: the 21st question ends the quiz, without the end coin.
    {"CCCCCCCCCWWWWWWWWWWWW", 3, true, 9, {2, 3, 3, 3, 1}},
};

struct QuizScoringTest : QuizFixture, ::testing::WithParamInterface<std::tuple<QuizScreen, int>> {};

TEST_P(QuizScoringTest, AnswersScoreTheWordsPayCoinsAndEndTheQuiz) {
    const auto& [which, caseIndex] = GetParam();
    const ScoringCase& c = kScoring[caseIndex];
    SetStatuses(3);
    const int coins = gm.GetCoins();
    Start(which);
    for (const char* a = c.answers; *a; ++a) Answer(*a);

    EXPECT_EQ(gm.GetCoins() - coins, c.coins);
    EXPECT_EQ(Quiz().numCorrect, c.numCorrect);
    for (int place = 0; place < 5; ++place) EXPECT_EQ(Status(place), c.statuses[place]) << place;
    EXPECT_EQ(Shown("CongratsCanvas"), c.over);
    if (c.over) {
        // Saved when the quiz ended, before the screen changes.
        EXPECT_EQ(ScreenName(), which.name);
        EXPECT_EQ(Stored(1)->GetPlayerWordStatus(gm.CurrentWord[0]), c.statuses[0]);
        EXPECT_EQ(Stored(1)->GetCoins(), gm.GetCoins());
        Seconds(3);
        EXPECT_EQ(ScreenName(), "Aquarium");
        EXPECT_EQ(gm.GetPreviousScene(), "SelectAFish");
    } else {
        EXPECT_EQ(ScreenName(), which.name);
    }
}

INSTANTIATE_TEST_SUITE_P(, QuizScoringTest,
                         ::testing::Combine(::testing::Values(kChestQuiz, kCrabQuiz),
                                            ::testing::Range(0, 3)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).controller) + "_" +
                                    kScoring[std::get<1>(info.param)].answers;
                         });

// While the directions are spoken the cards already show the first question's words; its word
// is said, and a tap taken, only once the directions are over.
TEST_F(QuizFixture, TheCardsStandReadyThroughTheDirectionsAndTheWordComesAfterThem) {
    for (QuizScreen which : {kChestQuiz, kCrabQuiz}) {
        SCOPED_TRACE(which.name);
        screen = which;
        QueueQuestion(0);
        const size_t heard = audio.played().size();
        Open(screen.name);
        Frames(1);
        EXPECT_EQ(CardWords().size(), 3u);
        EXPECT_EQ(CardWords().count(Quiz().correctWord), 1u);
        EXPECT_EQ(CardWords().count(""), 0u);
        const std::string word = clips::WordClip(gm.CurrentWord[0]);
        auto said = [&] {
            const std::vector<std::string> ids = PlayedSince(heard);
            return std::count(ids.begin(), ids.end(), word);
        };
        TapChest(Quiz().correctCard);
        Seconds(screen.directionsTime - 0.2);
        EXPECT_EQ(said(), 0);
        EXPECT_EQ(Quiz().numCorrect, 0);
        Seconds(0.6);
        EXPECT_EQ(said(), 1);
    }
}

TEST_F(QuizFixture, QuestionsRunThroughTheFiveWordsInOrderAndAWrongTapKeepsTheQuestion) {
    Start(kChestQuiz);
    std::vector<int> places{Quiz().correctWordReference};
    TapChest(Quiz().randomCard1);
    Seconds(2);
    EXPECT_EQ(Quiz().correctWordReference, 0);
    EXPECT_EQ(TimesPlayed(clips::kTryAgain), 1);
    EXPECT_EQ(PlayedSince().back(), clips::WordClip(gm.CurrentWord[0]));  // said again
    for (int i = 0; i < 6; ++i) {
        Answer('C');
        places.push_back(Quiz().correctWordReference);
        EXPECT_EQ(CardWords().size(), 3u);
        EXPECT_EQ(TextOf("flashCardText" + std::to_string(Quiz().correctCard)), Quiz().correctWord);
    }
    EXPECT_EQ(places, (std::vector<int>{0, 1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(TimesPlayed(clips::WordClip(gm.CurrentWord[0])), 3);
}

TEST_F(QuizFixture, ATapWithinTheLockIsIgnoredAndASecondTapOnTheOpenedChestIsNoSecondAnswer) {
    SetStatuses(3);
    Start(kChestQuiz);
    TapChest(Quiz().randomCard1);
    TapChest(Quiz().correctCard);  // two frames after the wrong one: inside the 0.3 s lock
    EXPECT_EQ(Quiz().numberOfAttempts, 1);
    EXPECT_EQ(Quiz().count, 0);
    Seconds(0.4);

    fake.random.PushInt(0);
    QueueQuestion(1);
    TapChest(Quiz().correctCard);  // a late answer: one step off
    Seconds(0.4);
    TapChest(Quiz().correctCard);  // the chest still stands open with its gold
    EXPECT_EQ(Status(0), 2);
    EXPECT_EQ(Quiz().count, 1);
}

TEST_F(QuizFixture, ReplayAudioSpeaksTheQuestionsWordAgain) {
    Start(kChestQuiz);
    const std::string word = clips::WordClip(gm.CurrentWord[0]);
    EXPECT_EQ(TimesPlayed(word), 1);
    Tap("ReplayAudio");
    EXPECT_EQ(TimesPlayed(word), 2);
}

TEST_F(QuizFixture, TheSameWordTwiceAmongTheFiveIsNeverShownAsAWrongCard) {
    gm.CurrentWord = {7, 7, 21, 64, 120};  // "the" twice
    // The first of the other places, each time: place 1, were it not left out for its "the".
    for (int draw : {0, 0, 0, 0}) fake.random.PushInt(draw);
    Open(kChestQuiz.name);
    Seconds(6.4);
    EXPECT_EQ(Quiz().randomWord1Reference, 2);
    EXPECT_EQ(CardWords(), (std::set<std::string>{"the", "be", "like"}));
}

TEST_F(QuizFixture, WhereOnlyTheSpokenWordIsLeftEveryCardShowingItIsRight) {
    gm.CurrentWord = {7, 7, 7, 7, 21};
    SetStatuses(3);
    QueueDeal<int>({1, 2, 3, 4}, {1, 4});
    QueueDeal<int>({1, 2, 3}, {1, 2, 3});
    Open(kChestQuiz.name);
    Seconds(6.4);
    ASSERT_EQ(TextOf("flashCardText2"), "the");  // place 1, on chest randomCard1
    fake.random.PushInt(0);                      // the praise
    TapChest(2);
    EXPECT_EQ(Quiz().numCorrect, 1);
    EXPECT_EQ(gm.GetPlayerWordStatus(7), 4);
    EXPECT_EQ(TimesPlayed(clips::kTryAgain), 0);
}

TEST_F(QuizFixture, TheCrabHidesInTheRightChestAndAWrongChestStaysOpenAndEmpty) {
    screen = kCrabQuiz;
    QueueQuestion(0);
    Open(kCrabQuiz.name);
    Seconds(3.4);
    EXPECT_EQ(TimesPlayed(clips::WordClip(gm.CurrentWord[0])), 0);
    Seconds(0.2);
    EXPECT_EQ(TimesPlayed(clips::WordClip(gm.CurrentWord[0])), 1);
    Seconds(0.3);

    auto& quiz = static_cast<QuizCrabHiding&>(Quiz());
    const auto open = [&](int n) { return !quiz._animator[n - 1]->GetBool("isClosed"); };
    const auto crabShown = [&](int n) { return quiz.crab[n - 1]->localScale.x == 1; };
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(open(n) || crabShown(n)) << n;

    const int wrong = quiz.randomCard1, right = quiz.correctCard;
    TapChest(wrong);
    Seconds(0.4);
    EXPECT_TRUE(open(wrong));
    EXPECT_FALSE(crabShown(wrong));
    fake.random.PushInt(0);
    QueueQuestion(1);
    TapChest(right);
    EXPECT_TRUE(open(wrong) && open(right));
    for (int n = 1; n <= 3; ++n) {
        EXPECT_EQ(crabShown(n), n == right) << n;
    }
    Seconds(1.1);  // CloseChest
    for (int n = 1; n <= 3; ++n) EXPECT_FALSE(open(n) || crabShown(n)) << n;
}

TEST_F(QuizFixture, TheTreasureChestOpensWithGoldForTheRightWordAndEmptyForAWrongOne) {
    Start(kChestQuiz);
    auto& quiz = Quiz();
    const int wrong = quiz.randomCard1, right = quiz.correctCard;
    TapChest(wrong);
    Seconds(0.4);
    EXPECT_TRUE(quiz._animator[wrong - 1]->GetBool("isClosed"));  // open, empty
    EXPECT_FALSE(quiz._animator[wrong - 1]->GetBool("isGold"));
    fake.random.PushInt(0);
    QueueQuestion(1);
    TapChest(right);
    EXPECT_TRUE(quiz._animator[right - 1]->GetBool("isGold"));
    Seconds(1.1);
    for (const Ref<Animator>& chest : quiz._animator) EXPECT_FALSE(chest->GetBool("isClosed"));
}

}  // namespace
}  // namespace wr
