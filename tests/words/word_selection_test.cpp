// The choice of the five current words, the passing scan and the review check.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "core/save_file.h"
#include "platform/platform.h"
#include "words/word_list.h"

namespace wr {
namespace {

using Ranges = std::vector<std::pair<int, int>>;
using Words = std::vector<int32_t>;

// Notes every whole-number range asked for and answers from the script, which fails an unscripted
// draw.
class RecordingRandom final : public Random {
  public:
    int Range(int lo, int hi) override {
        ranges.emplace_back(lo, hi);
        return script.Range(lo, hi);
    }
    float Range(float lo, float hi) override { return script.Range(lo, hi); }

    ScriptedRandom script;
    Ranges ranges;
};

// A live game manager with three fresh records, slot 1 selected, and a word list as the
// game-selection screen has one.
class WordSelection : public ::testing::Test {
  protected:
    WordSelection() {
        GameManager::ResetClassWide();
        manager.Awake();
        manager.MakeNewUsers();
        manager.SetPlayer(1);
    }
    ~WordSelection() override { GameManager::ResetClassWide(); }

    void Draws(const std::vector<int>& values) {
        for (int v : values) random.script.PushInt(v);
    }
    void SetStatus(int first, int last, int status) {
        for (int i = first; i <= last; ++i) manager.SetPlayerWordStatus(i, status);
    }
    void Queue(int first, int count) {
        for (int i = first; i < first + count; ++i) manager.AddWordToPriorityQueue(i);
    }
    Words QueueWords() {
        Words words;
        for (int k = 0; k < manager.GetPriorityCount(); ++k)
            words.push_back(manager.GetPriorityWordIndexByIndex(k));
        return words;
    }
    // Every list complete and passed, and review mode on.
    void FinishAllLists() {
        SetStatus(0, 329, 3);
        wl.SetCurrentWordList();
        manager.SetReviewMode(true);
        fake.analytics.events.clear();
    }
    Words Choose() {
        wl.SetFivePracticeWords();
        return {manager.CurrentWord.begin(), manager.CurrentWord.end()};
    }
    int Saves() const { return fake.dataFolder.writeCount; }

    FakePlatform fake;
    RecordingRandom random;
    Platform platform{fake.clock,        random,     fake.log, fake.dataFolder, fake.analytics,
                      fake.screenLoader, fake.system};
    GameManager manager{platform};
    WordList wl;
};

TEST_F(WordSelection, ANewPlayerGetsThreeNewWordsAndTwoDrawnFromList1) {
    manager.SetPlayerWordStatus(7, 2);
    // Group 0 draws 1 (already chosen), group 3 is closed and keeps 1, then 5 and 7.
    Draws({0, 1, 3, 0, 5, 0, 7});

    EXPECT_EQ(Choose(), (Words{0, 1, 2, 5, 7}));
    EXPECT_EQ(random.ranges, (Ranges{{0, 7}, {0, 9}, {0, 7}, {0, 7}, {0, 9}, {0, 7}, {0, 9}}));
    // New words and drawn words at status 1 or less are queued; word 7 at 2 is not.
    EXPECT_EQ(QueueWords(), (Words{5, 2, 1, 0}));
    EXPECT_EQ(Saves(), 1);
    EXPECT_TRUE(fake.log.Contains("ReviewMode Count: 5"));
    EXPECT_FALSE(fake.log.Contains("Check Review Mode"));
    EXPECT_FALSE(fake.log.Contains("All current word spots should be full"));
}

struct QueueSizeCase {
    int queued;
    Words expected;
};

// Test listings show a case by its queue size, not as a dump of its bytes.
void PrintTo(const QueueSizeCase& c, std::ostream* os) {
    *os << c.queued << " queued";
}

class NewWordLimit : public WordSelection, public ::testing::WithParamInterface<QueueSizeCase> {};

// The queue holds words 100, 101, ... with the newest at the front. New words go to its front
// too, so the queue words that take free places are the ones behind them.
TEST_P(NewWordLimit, FollowsTheQueueSizeAndTheQueueFillsFreePlacesBeforeTheDraw) {
    Queue(100, GetParam().queued);
    Draws({0, 5, 0, 6});
    EXPECT_EQ(Choose(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    WordSelection, NewWordLimit,
    ::testing::Values(QueueSizeCase{0, {0, 1, 2, 5, 6}}, QueueSizeCase{6, {0, 1, 2, 5, 6}},
                      QueueSizeCase{7, {0, 1, 106, 5, 6}}, QueueSizeCase{14, {0, 1, 113, 5, 6}},
                      QueueSizeCase{15, {0, 114, 113, 112, 5}}),
    [](const auto& info) { return "Queued" + std::to_string(info.param.queued); });

TEST_F(WordSelection, PracticeWordsComeFirstAsTheyStand) {
    manager.GetPlayer()->SetPracticeWords(40, 7, 7, 200, 3);
    EXPECT_EQ(Choose(), (Words{40, 7, 7, 200, 3}));
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_EQ(manager.GetPriorityCount(), 0);
    EXPECT_TRUE(fake.log.Contains("Practice Words: 200"));
    EXPECT_EQ(Saves(), 1);

    manager.GetPlayer()->SetPracticeWords(-1, 50, -1, -1, 60);
    EXPECT_EQ(Choose(), (Words{50, 60, 0, 1, 2}));
    EXPECT_TRUE(fake.log.Contains("All current word spots should be full"));
}

TEST_F(WordSelection, WordsAtFourOrFiveAreNeverNew) {
    SetStatus(0, 1, 4);
    manager.SetPlayerWordStatus(2, 5);
    manager.SetPlayerWordStatus(3, 3);
    Draws({0, 6, 0, 7});
    EXPECT_EQ(Choose(), (Words{3, 4, 5, 6, 7}));
}

TEST_F(WordSelection, WithoutACurrentListAllFivePlacesAreDrawn) {
    // Every list complete, but review mode stays off until the next review check.
    SetStatus(0, 329, 3);
    Draws({2, 80, 3, 130, 6, 300, 0, 5, 1, 35});
    EXPECT_EQ(Choose(), (Words{80, 130, 300, 5, 35}));
    EXPECT_EQ(wl.CurrentWordListReferences[0], -1);
    EXPECT_EQ(manager.GetPriorityCount(), 0);
    EXPECT_EQ(fake.analytics.events.size(), 33u);
}

TEST_F(WordSelection, ReviewModeWithAFullQueueTakesTheFrontOfTheQueueAndDoesNotSave) {
    FinishAllLists();
    Queue(300, 15);  // front: 314, 313, ...
    const int savesBefore = Saves();

    EXPECT_EQ(Choose(), (Words{314, 313, 312, 311, 310}));
    EXPECT_TRUE(fake.log.Contains("Word List Review Mode ON"));
    EXPECT_TRUE(fake.log.Contains("Priority List is Full so choose all words from there"));

    // A queue word that is already a practice word uses up its pass.
    manager.SetPracticeWord(0, 312);
    EXPECT_EQ(Choose(), (Words{312, 314, 313, 311, 310}));
    EXPECT_TRUE(random.ranges.empty());
    EXPECT_EQ(Saves(), savesBefore);
}

TEST_F(WordSelection, ReviewModeDrawsThePlacesThatARepeatingQueueLeavesFree) {
    FinishAllLists();
    // An older save file whose queue holds one word five times.
    nlohmann::ordered_json save = SaveToJson(PlayerData{manager.allUsers});
    auto& queue = save["allUsers"][0]["priorityQueueWordList"];
    for (int i = 0; i < 15; ++i)
        queue.push_back({{"priority", 15}, {"index", i < 5 ? 300 : 300 + i}});
    manager.allUsers = SaveFromJson(save).allUsers;
    for (const auto& user : *manager.allUsers) user->SetPlatform(platform);
    manager.SetPlayer(1);
    Draws({6, 320, 6, 321, 6, 322, 6, 323});

    EXPECT_EQ(Choose(), (Words{300, 320, 321, 322, 323}));
}

TEST_F(WordSelection, ReviewModeWithAShortQueueDrawsAllFivePlaces) {
    FinishAllLists();
    Queue(0, 3);
    Draws({6, 300, 2, 128, 0, 28, 1, 78, 5, 230});

    EXPECT_EQ(Choose(), (Words{300, 128, 28, 78, 230}));
    EXPECT_EQ(random.ranges, (Ranges{{0, 7},
                                     {280, 329},
                                     {0, 7},
                                     {80, 129},
                                     {0, 7},
                                     {0, 29},
                                     {0, 7},
                                     {30, 79},
                                     {0, 7},
                                     {230, 279}}));
    EXPECT_EQ(manager.GetPriorityCount(), 3);  // known words are not queued
    EXPECT_EQ(Saves(), 1);
}

struct GroupCase {
    const char* name;
    std::vector<int> passed;  // lists passed, in this order
    int review;               // a list then put back in review, 0 for none
    std::vector<int> draws;
    Ranges ranges;
    int32_t word;      // the word that takes the one free place
    int32_t maxIndex;  // the game manager's MaxIndex afterwards, 0 when not set by the draw
};

void PrintTo(const GroupCase& c, std::ostream* os) {
    *os << c.name;
}

class ReviewDraw : public WordSelection, public ::testing::WithParamInterface<GroupCase> {};

// A closed group leaves the last drawn word, 0 on a fresh word list, to be tried again.
TEST_P(ReviewDraw, OpensEachGroupByItsFirstListAndDrawsBelowItsUpperBound) {
    const GroupCase& c = GetParam();
    for (int list : c.passed) manager.UnlockNextList(list);
    if (c.review != 0) manager.SetListStatus(c.review, "review");
    manager.CurrentWord = {100, 101, 102, 103, -1};
    Draws(c.draws);

    wl.SetRandomWord(4);

    EXPECT_EQ(random.ranges, c.ranges);
    EXPECT_EQ(manager.CurrentWord[4], c.word);
    if (c.maxIndex != 0) {
        EXPECT_EQ(manager.GetMaxIndex(), c.maxIndex);
    }
}

std::vector<int> ListsUpTo(int last) {
    std::vector<int> lists(last);
    std::ranges::generate(lists, [n = 0]() mutable { return ++n; });
    return lists;
}

INSTANTIATE_TEST_SUITE_P(
    WordSelection, ReviewDraw,
    ::testing::Values(
        GroupCase{"Group0NewPlayer", {}, 0, {0, 8}, {{0, 7}, {0, 9}}, 8, 9},
        GroupCase{"Group0List1", {1}, 0, {0, 8}, {{0, 7}, {0, 9}}, 8, 9},
        GroupCase{"Group0Lists1And2", {1, 2}, 0, {0, 18}, {{0, 7}, {0, 19}}, 18, 19},
        GroupCase{"Group0Lists1To3", ListsUpTo(3), 0, {0, 28}, {{0, 7}, {0, 29}}, 28, 29},
        GroupCase{"Group1Closed", ListsUpTo(3), 0, {1}, {{0, 7}}, 0, 0},
        GroupCase{"Group1List4", ListsUpTo(4), 0, {1, 38}, {{0, 7}, {30, 39}}, 38, 39},
        GroupCase{"Group1StopsAtAGap", {1, 2, 3, 4, 5, 7}, 0, {1, 48}, {{0, 7}, {30, 49}}, 48, 49},
        GroupCase{"Group1Lists4To8", ListsUpTo(8), 0, {1, 78}, {{0, 7}, {30, 79}}, 78, 79},
        GroupCase{"Group1List4InReview", ListsUpTo(4), 4, {1}, {{0, 7}}, 0, 0},
        GroupCase{"Group2Closed", ListsUpTo(8), 0, {2}, {{0, 7}}, 0, 0},
        GroupCase{"Group2List9", ListsUpTo(9), 0, {2, 128}, {{0, 7}, {80, 129}}, 128, 0},
        GroupCase{"Group3", ListsUpTo(14), 0, {3, 130}, {{0, 7}, {130, 179}}, 130, 0},
        GroupCase{"Group4", ListsUpTo(19), 0, {4, 228}, {{0, 7}, {180, 229}}, 228, 0},
        GroupCase{"Group5", ListsUpTo(24), 0, {5, 230}, {{0, 7}, {230, 279}}, 230, 0},
        GroupCase{"Group6Closed", ListsUpTo(28), 0, {6}, {{0, 7}}, 0, 0},
        GroupCase{"Group6", ListsUpTo(29), 0, {6, 328}, {{0, 7}, {280, 329}}, 328, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordSelection, TheReviewCheckRunsAtTheFifthChoiceAndThenEveryFourth) {
    manager.GetPlayer()->SetPracticeWords(0, 1, 2, 3, 4);  // no draws needed
    std::vector<int> counts;
    std::vector<int> checks;
    for (int choice = 1; choice <= 13; ++choice) {
        fake.log.Clear();
        Choose();
        for (int count = 1; count <= 5; ++count)
            if (fake.log.Contains("ReviewMode Count: " + std::to_string(count)))
                counts.push_back(count);
        if (fake.log.Contains("Check Review Mode")) checks.push_back(choice);
    }
    EXPECT_EQ(counts, (std::vector<int>{5, 4, 3, 2, 1, 4, 3, 2, 1, 4, 3, 2, 1}));
    EXPECT_EQ(checks, (std::vector<int>{5, 9, 13}));
    EXPECT_EQ(manager.GetPlayer()->GetReviewModeCount(), 5);
}

struct ScanCase {
    const char* name;
    std::vector<int> complete;
    std::vector<int> events;  // "listNumber" of each "passedList", in order
    int32_t currentList;
};

void PrintTo(const ScanCase& c, std::ostream* os) {
    *os << c.name;
}

class PassingScan : public WordSelection, public ::testing::WithParamInterface<ScanCase> {};

TEST_P(PassingScan, PassesCompleteListsInOrderUpToTheFirstIncompleteOne) {
    for (int list : GetParam().complete) SetStatus(10 * (list - 1), 10 * list - 1, 3);

    wl.SetCurrentWordList();
    wl.SetCurrentWordList();  // a second scan reports nothing more

    std::vector<int> events;
    for (const auto& e : fake.analytics.events) {
        EXPECT_EQ(e.name, "passedList");
        events.push_back(std::get<int32_t>(e.parameters.at(0).second));
    }
    EXPECT_EQ(events, GetParam().events);
    EXPECT_EQ(wl.myWordListInt, GetParam().currentList);
}

INSTANTIATE_TEST_SUITE_P(WordSelection, PassingScan,
                         ::testing::Values(ScanCase{"List1", {1}, {1}, 2},
                                           ScanCase{"Lists1And2", {1, 2}, {1, 2}, 3},
                                           ScanCase{"List5AloneWaits", {5}, {}, 1},
                                           ScanCase{"AllLists", ListsUpTo(33), ListsUpTo(33), 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordSelection, TheScanTakesTheCurrentListsWordsAndStatuses) {
    SetStatus(0, 9, 3);
    manager.SetPlayerWordStatus(12, 2);
    wl.SetCurrentWordList();

    EXPECT_EQ(manager.GetListStatus(1), "passed");
    EXPECT_EQ(manager.GetListStatus(2), "unlocked");
    EXPECT_EQ(manager.GetListStatus(3), "locked");
    EXPECT_EQ(wl.CurrentWordListReferences[0], 10);
    EXPECT_EQ(wl.CurrentWordListReferences[9], 19);
    EXPECT_EQ(wl.CurrentWordListStatus[2], 2);
    EXPECT_EQ(wl.CurrentWordListStatus[3], -1);
    EXPECT_EQ(wl.minIndex, 10);
    EXPECT_EQ(wl.maxIndex, 19);
    EXPECT_TRUE(fake.log.Contains("Checking list number 2"));
    EXPECT_FALSE(fake.log.Contains("Checking list number 3"));
    EXPECT_EQ(std::ranges::count(fake.log.lines, "Words Passed = 10"), 1);
}

TEST_F(WordSelection, TheReviewCheckMovesListsBetweenPassedAndReview) {
    SetStatus(0, 19, 3);
    wl.SetCurrentWordList();  // passes lists 1 and 2
    manager.SetPlayerWordStatus(12, 2);
    manager.SetPlayerWordStatus(13, 1);
    manager.SetPlayerWordStatus(14, 0);
    manager.SetReviewMode(true);

    wl.CheckReviewMode();
    EXPECT_EQ(manager.GetListStatus(1), "passed");
    EXPECT_EQ(manager.GetListStatus(2), "review");
    EXPECT_FALSE(manager.GetReviewMode());
    EXPECT_EQ(QueueWords(), (Words{14, 13}));  // in word order, each to the front
    EXPECT_TRUE(fake.log.Contains("Set Review Mode to FALSE"));
    EXPECT_EQ(wl.listNumber, 33);

    SetStatus(12, 14, 3);
    wl.CheckReviewMode();
    EXPECT_EQ(manager.GetListStatus(2), "passed");
    EXPECT_EQ(fake.analytics.events.size(), 2u);  // no event for a return from review

    // Review mode needs every list complete, passed or not.
    SetStatus(0, 329, 3);
    wl.CheckReviewMode();
    EXPECT_TRUE(manager.GetReviewMode());
    EXPECT_TRUE(fake.log.Contains("Set Review Mode to TRUE"));
    EXPECT_EQ(manager.GetListStatus(3), "unlocked");
    EXPECT_EQ(fake.analytics.events.size(), 2u);
}

}  // namespace
}  // namespace wr
