/*
 * Checks the game's sound clips: first the ids built for words and letters, then the files
 * themselves, decoded through SDL_mixer. The file tests share one audio device, opened once for
 * the suite, and Decode reduces a clip to its length, peak and silent ends. Those figures are then
 * held against audibility limits, the length that Audio reports, and the time a screen allows for
 * its spoken directions.
 */
#include "engine/clips.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>

#include "activities/activities.h"
#include "activities/frame/activity.h"
#include "activities/mermaid/mermaid_spelling.h"
#include "engine/audio.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace wr::clips {
namespace {

TEST(ClipIds, WordsAndLettersNameTheirFiles) {
    EXPECT_EQ(WordClip(0), "voice/word-000");
    EXPECT_EQ(WordClip(313), "voice/word-313");
    // A capital gives the same file as its small letter, and the dash, which has no clip, gives an
    // empty id.
    const std::map<char32_t, std::string> letters{
        {U'a', "voice/letter-a"},           {U'C', "voice/letter-c"},     {U'z', "voice/letter-z"},
        {U'\'', "voice/letter-apostrophe"}, {U' ', "voice/letter-blank"}, {U'-', ""}};
    for (auto [c, id] : letters) EXPECT_EQ(LetterClip(c), id) << char(c);
    EXPECT_EQ(AllClipIds().size(), 9u + 4 + 330 + 28);
}

// A clip decoded to 16-bit mono at 22050 Hz, as the game plays it.
struct Decoded {
    double seconds = 0, peak = 0;             // peak as a fraction of full scale
    double leadSilence = 0, tailSilence = 0;  // seconds below -50 dB at either end
};

class AssetFolder : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Set before SDL_Init, which picks the driver, so the tests run on machines without a
        // sound device.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
        // Mix_LoadWAV converts clips to the format opened here, so the sample type and the 22050
        // in Decode must change together with it.
        ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    static std::string Dir() {
        const char* dir = std::getenv("WORDREEF_ASSET_DIR");
        return dir && *dir ? dir : WORDREEF_ASSET_DIR;
    }

    static bool Decode(std::string_view id, Decoded& out) {
        Mix_Chunk* chunk = Mix_LoadWAV((Dir() + "/" + std::string(id) + ".ogg").c_str());
        if (chunk == nullptr) return false;
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t n = chunk->alen / sizeof(Sint16);
        // The threshold is about 103.5, so a sample of 104 in either direction counts as sound.
        const auto loud = [](Sint16 s) { return std::abs(s) > 32767 * 0.00316; };  // -50 dB
        // The sounding part is [first, last). Without a loud sample both end at n, so the whole
        // clip counts as lead silence and none of it as tail.
        size_t first = 0, last = n;
        while (first < n && !loud(samples[first])) ++first;
        while (last > first && !loud(samples[last - 1])) --last;
        Sint16 peak = 0;
        for (size_t i = 0; i < n; ++i) peak = std::max<Sint16>(peak, Sint16(std::abs(samples[i])));
        out = {n / 22050.0, peak / 32767.0, first / 22050.0, (n - last) / 22050.0};
        Mix_FreeChunk(chunk);
        return true;
    }
};

TEST_F(AssetFolder, EveryClipIsThereAndAudible) {
    std::vector<std::string> ids = AllClipIds();
    for (std::string_view id : ActivityClipIds()) ids.emplace_back(id);
    for (const std::string& id : ids) {
        Decoded d;
        ASSERT_TRUE(Decode(id, d)) << id << ": " << Mix_GetError();
        EXPECT_GE(d.seconds, 0.02) << id;
        EXPECT_GT(d.peak, 0.3) << id << " is nearly silent";
        if (id.starts_with("voice/")) {
            // Trimmed: speech starts and ends within a tenth of a second of the clip's ends.
            EXPECT_LT(d.leadSilence, 0.1) << id;
            EXPECT_LT(d.tailSilence, 0.15) << id;
        }
    }
}

// The game knows when a clip ends without decoding it: from the file, as long as it sounds.
TEST_F(AssetFolder, EveryClipsLengthIsTheLengthItSoundsFor) {
    FakeClock clock;
    CapturingLog log;
    Audio audio(clock, log, Dir(), false);
    for (const std::string& id : AllClipIds()) {
        Decoded d;
        ASSERT_TRUE(Decode(id, d)) << id;
        EXPECT_NEAR(audio.Length(id), d.seconds, 0.001) << id;
    }
    EXPECT_EQ(audio.Length("voice/no-such-clip"), 0);
    // Comparing the whole log also shows that no clip in the loop above was logged as missing.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Sound clip not found: voice/no-such-clip"});
}

TEST_F(AssetFolder, DirectionsEndBeforeTheScreenSpeaksAgain) {
    // Keyed by clip id: activities with the same directions would share one entry, and the size
    // check below fails rather than let one wait hide another.
    std::map<std::string_view, double> waits{
        {MermaidSpelling::kSpellingLeadIn, MermaidSpelling::kLeadInSeconds}};
    size_t activities = 0;
    for (const Game& game : kGames)
        if (game.frame) {
            waits[game.frame->directions] = game.frame->directionsTime;
            ++activities;
        }
    ASSERT_EQ(waits.size(), activities + 1) << "two activities share their directions";
    for (auto [id, wait] : waits) {
        Decoded d;
        ASSERT_TRUE(Decode(id, d)) << id;
        // A wait of 5 s, for example, needs a clip shorter than 4.8 s.
        EXPECT_LT(d.seconds, wait - 0.2) << id;
    }
}

}  // namespace
}  // namespace wr::clips
