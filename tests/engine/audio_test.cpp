/*
 * Checks which clips sound, when they start and when they end, by playing real clips on a fake
 * clock and reading the list of plays that Audio keeps. The rules under test are that one voice
 * speaks at a time, that effects run beside it, and that a button's word is heard out before the
 * voice that follows it. Tests reach Audio directly, through screens that speak as they start, or
 * through a tapped button. VoiceOverlap searches the finished list for voices that sounded
 * together, and it has its own test at the end.
 */
#include "engine/audio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "engine/behaviour.h"
#include "engine/clips.h"
#include "engine/engine_fixture.h"
#include "engine/widgets.h"

namespace wr {
namespace {

constexpr double kFrame = 1.0 / 60;
const std::string kDirections = "voice/directions-flash-cards";
const std::string kWord = clips::WordClip(7);
const std::string kButtonWord = "voice/menu-play", kOtherButtonWord = "voice/menu-stop";
const std::string kPrompt = "voice/select-first-game";
const std::string kEffect(clips::kCoin);

// Says `clip` as it starts; with `untilSilent`, notes the time once the voice has fallen silent.
struct Speaker : Behaviour {
    std::string clip;
    // Owned by the test and written by the task, so it must outlive the screen; null means that
    // nobody is waiting.
    double* silentAt = nullptr;
    Speaker(std::string clip, double* silentAt) : clip(std::move(clip)), silentAt(silentAt) {}
    void Start() override {
        engine().audio().Play(clip);
        // Started after Play, so that there is already a voice to wait for.
        if (silentAt) StartTask(WaitForSilence(engine(), silentAt));
    }
    // Takes what it needs as parameters, which are kept in the coroutine's own frame, so it does
    // not rely on the Speaker after it has been suspended.
    static Task WaitForSilence(Engine& engine, double* at) {
        co_await engine.audio().UntilSilent();
        *at = engine.time();
    }
};

// The game's own clips, so that each has its true length.
struct AudioTest : EngineFixture {
    AudioTest() : EngineFixture(WORDREEF_ASSET_DIR) {}
    void SetUp() override {
        // The tests step through the clips in fixed times such as 0.1 s, so each clip must be
        // longer than that; a clip that is not found would have length 0 and make many checks
        // meaningless.
        for (const std::string& id :
             {kDirections, kWord, kButtonWord, kOtherButtonWord, kPrompt, kEffect})
            ASSERT_GT(audio.Length(id), 0.2) << id;
        ASSERT_GT(audio.Length(kDirections), 3.0);
    }
    double Now() const { return fake.clock.SecondsSinceStart(); }
    // The last time `id` was played.
    const Audio::Played& Heard(std::string_view id) {
        // Searches from the newest play backwards, because a clip may be played several times in
        // one test. When there is none, the test fails but still gets a valid, blank entry to
        // refer to.
        for (size_t i = audio.played().size(); i-- > 0;)
            if (audio.played()[i].id == id) return audio.played()[i];
        ADD_FAILURE() << id << " was not played";
        static const Audio::Played none{};
        return none;
    }
    bool Whole(std::string_view id) {
        const Audio::Played& p = Heard(id);
        // Compared exactly: a clip stopped even slightly early does not count as whole.
        return p.end == p.time + audio.Length(id);
    }
    void Speaks(const std::string& name, const std::string& clip, double* silentAt = nullptr) {
        // The clip is captured by value, since the screen is built later, after this call has
        // returned.
        registry.Add(name, [clip, silentAt](Screen& s) {
            s.Create("Speaker").Add<Speaker>(clip, silentAt);
        });
    }
};

TEST_F(AudioTest, ANewVoiceStopsTheOneSpeakingWhileEffectsNeitherStopNorAreStopped) {
    audio.Play(kDirections);
    Seconds(1);
    audio.Play(kEffect);
    EXPECT_TRUE(audio.Speaking());
    Seconds(0.1);
    // The fake clock stands still between this reading and Play, so the end of the directions and
    // the start of the word can be compared for equality.
    const double tapped = Now();
    audio.Play(kWord);  // the word a child asked for
    Seconds(0.1);
    audio.Play(kEffect);
    Seconds(3);

    EXPECT_EQ(Heard(kDirections).end, tapped);
    EXPECT_EQ(Heard(kWord).time, tapped);
    EXPECT_TRUE(Whole(kWord));
    // Heard would find only the last effect; both have to run their full length.
    for (const Audio::Played& p : audio.played())
        if (p.id == kEffect) {
            EXPECT_EQ(p.end, p.time + audio.Length(kEffect));
        }
    EXPECT_FALSE(audio.Speaking());
    EXPECT_EQ(VoiceOverlap(audio.played()), "");

    // The sound log: the directions stop before the word starts, at the same moment.
    std::stringstream log;
    audio.WriteLog(log);
    std::vector<std::string> lines;
    for (std::string line; std::getline(log, line);)
        lines.push_back(line.substr(line.find(' ') + 1));
    // Each play writes two lines, one as it starts and one as it stops. The time before the first
    // space was cut off above, so lines can be compared as text.
    ASSERT_EQ(lines.size(), 2 * audio.played().size());
    const auto at = [&](const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) - lines.begin();
    };
    // A start line holds only the clip's id. The stop must come directly before it, and if both
    // lines were missing the two sides would still differ by one, so the check would fail.
    EXPECT_EQ(at("stop " + kDirections) + 1, at(kWord)) << log.str();
    EXPECT_LT(at(kWord), at("stop " + kWord));
}

// A parent turns the voice off: no voice clip sounds or reaches the sound log, and the screens'
// steps keep their time; the effects go on; turned up again, the voice speaks.
TEST_F(AudioTest, AVoiceTurnedOffIsNotPlayedYetKeepsItsTime) {
    audio.Play(kDirections);
    Seconds(0.5);
    const double off = Now();
    // The first volume is the voice's, the second the effects'.
    audio.SetVolume(0, 0.25f);
    audio.Play(kWord);  // stops the directions, as a word always does, and says nothing
    EXPECT_TRUE(audio.Speaking());
    audio.Play(kEffect);
    // Ends 0.1 s before the silent word would have finished; the next step of 0.2 s ends 0.1 s
    // after it.
    Seconds(audio.Length(kWord) - 0.1);
    EXPECT_TRUE(audio.Speaking());
    Seconds(0.2);
    EXPECT_FALSE(audio.Speaking());
    EXPECT_EQ(Heard(kDirections).end, off);
    EXPECT_FALSE(audio.WasPlayed(kWord));
    EXPECT_TRUE(Whole(kEffect));

    // Now the other way round: the voice is on and the effects are off, so the effect played next
    // adds no entry and the count below stays at 1.
    audio.SetVolume(1, 0);
    audio.Play(kEffect);
    audio.Play(kWord);
    Seconds(0.1);
    EXPECT_TRUE(audio.WasPlayed(kWord));
    EXPECT_EQ(std::count_if(audio.played().begin(), audio.played().end(),
                            [&](const Audio::Played& p) { return p.id == kEffect; }),
              1);
    EXPECT_EQ(VoiceOverlap(audio.played()), "");
}

TEST_F(AudioTest, AScreensVoiceStopsWhenTheScreenEndsAndItsEffectsPlayOn) {
    Speaks("Directions", kDirections);
    registry.Add("Next", [](Screen&) {});
    engine.LoadScreen("Directions");
    Frames(1);
    audio.Play(kEffect);
    Seconds(0.1);
    // The screen ends without a frame passing, so the voice must stop at exactly this time.
    const double left = Now();
    engine.LoadScreen("Next");
    EXPECT_FALSE(audio.Speaking());
    Seconds(1);
    EXPECT_EQ(Heard(kDirections).end, left);
    EXPECT_TRUE(Whole(kEffect));
}

// A button says its word; what it opens, a screen or a question on the same one, speaks after.
TEST_F(AudioTest, AButtonsWordIsHeardWholeAndWhatItOpensSpeaksAfterIt) {
    Speaks("Next", kPrompt);
    for (bool opensScreen : {true, false}) {
        registry.Add("Menu", [this, opensScreen](Screen& s) {
            widgets::BigButton(s, {.name = "PlayButton",
                                   .size = {400, 200},
                                   .sound = kButtonWord,
                                   .onClick = [this, opensScreen] {
                                       if (opensScreen)
                                           engine.LoadScreen("Next");
                                       else
                                           audio.Play(kPrompt);
                                   }});
        });
        engine.LoadScreen("Menu");
        Frames(1);
        TapAt({0, 0});
        EXPECT_TRUE(audio.Speaking());
        // Long enough for both clips one after the other, with half a second to spare.
        Seconds(audio.Length(kButtonWord) + audio.Length(kPrompt) + 0.5);

        SCOPED_TRACE(opensScreen ? "a screen" : "a question");
        EXPECT_TRUE(Whole(kButtonWord));
        const double wordEnd = Heard(kButtonWord).end;
        EXPECT_GE(Heard(kPrompt).time, wordEnd);
        // The prompt may start on the first frame after the word has ended, so one and a half
        // frames allow for that but not for a second one.
        EXPECT_LT(Heard(kPrompt).time, wordEnd + kFrame * 1.5);
        EXPECT_TRUE(Whole(kPrompt));
        EXPECT_EQ(VoiceOverlap(audio.played()), "");
    }
}

TEST_F(AudioTest, OnlyAnotherButtonsWordCutsAWordAndAScreenEndDropsWhatWaitsForIt) {
    registry.Add("Next", [](Screen&) {});
    audio.PlayButtonWord(kButtonWord);
    Frames(1);
    audio.Play(kWord);  // waits for the word
    // Cuts the first button's word at once and also drops the word waiting behind it, which is why
    // kWord is never played.
    audio.PlayButtonWord(kOtherButtonWord);
    const double cut = Now();
    Seconds(2);
    EXPECT_EQ(Heard(kButtonWord).end, cut);
    EXPECT_FALSE(audio.WasPlayed(kWord));

    audio.PlayButtonWord(kButtonWord);
    audio.Play(kPrompt);
    // The end of the screen drops the waiting prompt, while the button's word sounds on to its
    // end.
    engine.LoadScreen("Next");
    EXPECT_TRUE(audio.Speaking());
    Seconds(2);
    EXPECT_TRUE(Whole(kButtonWord));
    EXPECT_FALSE(audio.WasPlayed(kPrompt));
    EXPECT_EQ(VoiceOverlap(audio.played()), "");
}

TEST_F(AudioTest, AStepCanWaitForTheVoiceToFallSilent) {
    // Below any time the engine gives, so -1 means that the task has not come past its wait.
    double silentAt = -1;
    Speaks("Directions", kDirections, &silentAt);
    engine.LoadScreen("Directions");
    Frames(1);
    Seconds(audio.Length(kDirections) - 0.2);
    EXPECT_EQ(silentAt, -1);
    Seconds(0.5);
    const double end = Heard(kDirections).end;
    EXPECT_GE(silentAt, end);
    EXPECT_LT(silentAt, end + kFrame * 1.5);
}

TEST_F(AudioTest, WithoutARecordNothingIsKeptAndTheVoiceStillSpeaksOneAtATime) {
    Audio game(fake.clock, fake.log, WORDREEF_ASSET_DIR, false);
    for (int i = 0; i < 1000; ++i) game.Play(i % 2 ? kWord : kEffect);
    game.PlayButtonWord(kButtonWord);
    // Record was not called on this Audio, so a thousand plays leave nothing in the list, yet the
    // voice is still followed.
    EXPECT_TRUE(game.played().empty());
    EXPECT_TRUE(game.Speaking());
}

// The system clock runs on between two readings within a frame.
struct RunningClock final : Clock {
    mutable double seconds = 0;
    DateTime Now() const override { return {}; }
    // Each reading is a microsecond later than the last, so no two are equal. The counter is
    // mutable because the interface makes this method const.
    double SecondsSinceStart() const override { return seconds += 1e-6; }
    float FrameSeconds() const override { return 0; }
};

TEST_F(AudioTest, OnARunningClockAVoiceStopsNoLaterThanTheNextStarts) {
    RunningClock running;
    Audio game(running, fake.log, WORDREEF_ASSET_DIR, false);
    game.Record();
    game.Play(kDirections);
    game.Play(kWord);
    game.PlayButtonWord(kButtonWord);
    game.PlayButtonWord(kOtherButtonWord);
    // If the old voice's stop were read from the clock after the new one's start, they would
    // overlap by at least a microsecond and be found here.
    EXPECT_EQ(VoiceOverlap(game.played()), "");
}

TEST(VoiceOverlapTest, FindsTwoVoicesThatSoundTogetherAndIgnoresEffects) {
    struct Case {
        const char* name;
        std::vector<Audio::Played> played;
        bool overlap;
    };
    // A play is given as id, start and end. Voices that only touch, as when one ends at 1 and the
    // next starts at 1, do not overlap. In the last case the effect stands between the two voices
    // in the list, so comparing neighbours alone would miss that voice/a lasts until 3 while
    // voice/b starts at 2.
    const std::vector<Case> cases{
        {"one after the other", {{"voice/a", 0, 1}, {"voice/b", 1, 2}}, false},
        {"cut short", {{"voice/a", 0, 0.4}, {"voice/b", 0.4, 2}}, false},
        {"an effect over a voice",
         {{"voice/a", 0, 1}, {"sfx/coin", 0.5, 1.5}, {"voice/b", 1, 2}},
         false},
        {"the second starts early", {{"voice/a", 0, 1}, {"voice/b", 0.5, 2}}, true},
        {"an effect between them",
         {{"voice/a", 0, 3}, {"sfx/coin", 1, 1.2}, {"voice/b", 2, 4}},
         true},
    };
    for (const Case& c : cases) {
        const std::string found = VoiceOverlap(c.played);
        EXPECT_EQ(!found.empty(), c.overlap) << c.name << ": " << found;
        if (c.overlap) {
            EXPECT_TRUE(found.find("voice/a") != found.npos && found.find("voice/b") != found.npos)
                << found;
        }
    }
}

}  // namespace
}  // namespace wr
