#pragma once
#include <array>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "words/word_counts.h"

// The ids of the game's sound clips: <asset dir>/<id>.ogg, made by tools/voice at build time. Ids
// under "voice/" are spoken, one at a time on the voice channel (Audio); "sfx/" ids are effects.
namespace wr::clips {

// The four entries of every activity's `congrats`.
inline constexpr std::array<std::string_view, 4> kCongrats{"voice/praise-1", "voice/praise-2",
                                                           "voice/praise-3", "voice/praise-4"};
// What each of them says (tools/voice/clips.tsv), shown on the praise overlay as it is spoken.
inline constexpr std::array<std::string_view, 4> kCongratsTexts{
    "Great job!", "Well done!", "You did it!", "Wow, super reading!"};
inline constexpr std::string_view kTryAgain = "voice/try-again";  // the quizzes' spoken `tryAgain`
inline constexpr std::string_view kSelectAPlayer = "voice/select-a-player";
inline constexpr std::string_view kEnterYourName = "voice/enter-your-name";

// Sound effects.
inline constexpr std::string_view kCoin = "sfx/coin";
inline constexpr std::string_view kGold = "sfx/gold";
inline constexpr std::string_view kTryAgainTone = "sfx/try-again";
inline constexpr std::string_view kClick = "sfx/click";
inline constexpr std::string_view kSplash = "sfx/splash";    // the maker's splash screen
inline constexpr std::string_view kLanding = "sfx/landing";  // the landing page's title tune

// "voice/word-007": the spoken word of a word index, 0 to 329.
inline std::string WordClip(int wordIndex) {
    char id[24];
    std::snprintf(id, sizeof id, "voice/word-%03d", wordIndex);
    return id;
}

// The letter name of a character of `alphabet`: both cases of a letter share one clip; the
// apostrophe and the blank have their own. Any other character has none (empty id).
inline std::string LetterClip(char32_t c) {
    if (c >= U'A' && c <= U'Z') c += U'a' - U'A';
    if (c >= U'a' && c <= U'z') return "voice/letter-" + std::string(1, char(c));
    if (c == U'\'') return "voice/letter-apostrophe";
    if (c == U' ') return "voice/letter-blank";
    return {};
}

// Every clip id above, for the tests that check the asset folder (the activities list theirs in
// ActivityClipIds()).
inline std::vector<std::string> AllClipIds() {
    std::vector<std::string> ids{
        std::string(kTryAgain), std::string(kSelectAPlayer), std::string(kEnterYourName),
        std::string(kCoin),     std::string(kGold),          std::string(kTryAgainTone),
        std::string(kClick),    std::string(kSplash),        std::string(kLanding)};
    for (std::string_view c : kCongrats) ids.emplace_back(c);
    for (int i = 0; i < kWordCount; ++i) ids.push_back(WordClip(i));
    for (char32_t c : std::u32string_view(U"abcdefghijklmnopqrstuvwxyz' "))
        ids.push_back(LetterClip(c));
    return ids;
}

}  // namespace wr::clips
