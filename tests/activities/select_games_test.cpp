/*
 * Opens the game-selection screens and checks what a tap on them leads to: the clip heard, the
 * recorded play time, the words chosen and the screen that follows. The fixture registers the
 * activity screens, and the tests then move time on by frames or seconds, because a game opens
 * after the clip with its name has run out. The words in gm are what connects a selection screen
 * to the game after it, so the order of opening, choosing and tapping matters. The tests at the
 * end use no fixture: they check the button layout as plain geometry and look for the spoken clips
 * on disk.
 */
#include "activities/frame/select_games.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "activities/activities.h"
#include "activities/frame/activity_clips.h"
#include "activity_fixture.h"
#include "engine/asset_dir.h"

namespace wr {
namespace {

struct SelectGamesTest : ActivityFixture {
    // The clips' lengths are read from the asset folder: a game opens when its name is heard.
    SelectGamesTest() : ActivityFixture(AssetDir()) { RegisterActivityScreens(registry); }
    // Ten seconds of play on the screen before a button is pressed.
    void OpenAndPlay(std::string_view name) {
        Open(name);
        Seconds(10);
    }
};

TEST_F(SelectGamesTest, TheFirstSelectionChoosesTheFiveWordsOneFrameAfterItOpens) {
    gm.SetPracticeWord(0, 42);
    // Minus one marks a slot nobody has chosen yet; zero would not do, as it is the index of the
    // word "a".
    gm.CurrentWord.fill(-1);
    const int writes = fake.dataFolder.writeCount;
    // The frames after Load are counted by hand: after the first the prompt plays and the words
    // are still -1, after the second they are chosen.
    Load("SelectFirstGame");
    Frames(1);
    EXPECT_FALSE(Shown("LoadingCanvas"));
    EXPECT_TRUE(Played(clips::kSelectFirstGame));
    EXPECT_EQ(gm.CurrentWord[0], -1);
    Frames(1);
    EXPECT_EQ(gm.CurrentWord[0], 42);
    for (int32_t w : gm.CurrentWord) EXPECT_GE(w, 0);
    // All the chosen words together cost one write.
    EXPECT_EQ(fake.dataFolder.writeCount, writes + 1);
}

TEST_F(SelectGamesTest, EachGameButtonSaysItsGameStopsTheTimerAndLoadsItsScreen) {
    // Fixed draws make the chosen words repeatable, and the Mermaid row depends on them: its
    // screen number follows from the first word.
    fake.random.AnswerUnscriptedWithLowerBound();
    struct Case {
        const char* screen;
        const char* button;
        std::string_view clip;
        const char* next;
        bool timerStopped;
    };
    const Case cases[] = {
        {"SelectFirstGame", "LoadFishFlashCards", "voice/game-flash-cards", "FlashCards", true},
        {"SelectFirstGame", "LoadMatchingShells", "voice/game-matching-shells", "MatchingShells",
         true},
        {"SelectFirstGame", "LoadMermaid", "voice/game-mermaid", "Mermaid3", true},  // "the"
        {"SelectFirstGame", "LoadPlayerHome", {}, "PlayerHome", false},
        {"SelectSecondGame", "LoadSandSpelling", "voice/game-sand-spelling", "SandSpelling", true},
        {"SelectThirdGame", "LoadTreasureChestQuiz", "voice/game-treasure-chest", "FlashCardQuiz",
         true},
        {"SelectThirdGame", "LoadQuizHidingCrab", "voice/game-hiding-crab", "QuizHidingCrab", true},
        {"SelectThirdGame", "LoadPlayerHome", {}, "PlayerHome", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        OpenAndPlay(c.screen);
        const float playTime = gm.GetTime();
        Tap(c.button);
        EXPECT_TRUE(c.clip.empty() || Played(c.clip));
        // A stopped timer shows as a larger recorded time after the tap; the way home must leave
        // the time as it was.
        EXPECT_EQ(gm.GetTime() > playTime, c.timerStopped);
        if (!c.clip.empty()) {
            // The game's name is heard before the game begins; taps meanwhile are kept off.
            EXPECT_TRUE(Shown("LoadingCanvas"));
            const double name = audio.Length(c.clip);
            // The waits below sit 0.05 seconds on either side of the clip's end. With a clip of
            // 1.2 seconds, the old screen must still stand at 1.15 and the next one at 1.25.
            ASSERT_GT(name, 0.3);
            Seconds(name - 0.05);
            EXPECT_EQ(ScreenName(), c.screen);
            Seconds(0.1);
        }
        EXPECT_EQ(ScreenName(), c.next);
    }
}

TEST_F(SelectGamesTest, TheMermaidOpensTheScreenForTheLengthOfTheFirstWord) {
    fake.random.AnswerUnscriptedWithLowerBound();
    // The screen number is the count of characters, spaces included: "Santa Claus" is 5 + 1 + 5 =
    // 11.
    const std::pair<int32_t, const char*> cases[] = {
        {0, "Mermaid1"},     // "a"
        {311, "Mermaid9"},   // "Christmas"
        {313, "Mermaid11"},  // "Santa Claus"
        {9000, "Mermaid1"},  // no word of the table: read as the first, "a"
    };
    for (const auto& [word, screen] : cases) {
        Open("SelectFirstGame");
        Frames(1);  // the words are chosen
        gm.CurrentWord[0] = word;
        // Raised first, so that the zero checked below proves a reset and not an untouched
        // counter.
        gm.IncrementMermaidWordNumber();
        Tap("LoadMermaid");
        Seconds(audio.Length("voice/game-mermaid") + 0.1);
        EXPECT_EQ(ScreenName(), screen) << word;
        EXPECT_EQ(gm.GetMermaidWordNumber(), 0);
    }
}

TEST_F(SelectGamesTest, SandSpellingMovesOnToTheQuizzesTwoSecondsAfterItOpens) {
    Open("SandSpelling");
    EXPECT_TRUE(Played(clips::kSandSpelling));
    Seconds(1.9);
    EXPECT_EQ(ScreenName(), "SandSpelling");
    Seconds(0.15);
    EXPECT_EQ(ScreenName(), "SelectThirdGame");
    EXPECT_TRUE(Played(clips::kSelectThirdGame));
}

TEST(GameButtons, UpToSixStandOnTheScreenApartAndBelowTheTitle) {
    // A place holds the button's centre and full size, so an edge lies half a size away; y grows
    // upwards.
    const auto left = [](const GameButtonPlace& p) { return p.at.x - p.size.x / 2; };
    const auto right = [](const GameButtonPlace& p) { return p.at.x + p.size.x / 2; };
    const auto bottom = [](const GameButtonPlace& p) { return p.at.y - p.size.y / 2; };
    const auto top = [](const GameButtonPlace& p) { return p.at.y + p.size.y / 2; };
    for (int count = 1; count <= 6; ++count) {
        float leftmost = 0, rightmost = 0;
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(::testing::Message() << "button " << i << " of " << count);
            const GameButtonPlace a = PlaceGameButton(i, count);
            EXPECT_GE(left(a), -960 + 100);
            EXPECT_LE(right(a), 960 - 100);
            EXPECT_GE(bottom(a), -540 + 60);
            EXPECT_LE(top(a), 400 - 75);  // the title's lower edge
            EXPECT_GE(std::min(a.size.x, a.size.y), 300);
            leftmost = std::min(leftmost, left(a));
            rightmost = std::max(rightmost, right(a));
            for (int j = 0; j < i; ++j) {
                const GameButtonPlace b = PlaceGameButton(j, count);
                // Two buttons are apart if a gap of 40 lies between them on one axis; buttons in
                // different rows may share the same x range.
                const bool apart = right(b) + 40 <= left(a) || right(a) + 40 <= left(b) ||
                                   top(b) + 40 <= bottom(a) || top(a) + 40 <= bottom(b);
                EXPECT_TRUE(apart) << "button " << j;
            }
        }
        EXPECT_FLOAT_EQ(leftmost, -rightmost) << count << " buttons stand in the middle";
    }
}

TEST(ActivityClips, EveryPhraseOfTheActivitiesWasSpokenByTheBuild) {
    for (std::string_view id : ActivityClipIds())
        EXPECT_TRUE(std::filesystem::exists(std::string(WORDREEF_ASSET_DIR) + "/" +
                                            std::string(id) + ".ogg"))
            << id;
}

}  // namespace
}  // namespace wr
