#pragma once
// The numbers of the game's words, which the word lists, the player record, the clips and the
// screens agree on.

namespace wr {

inline constexpr int kWordCount = 330;  // sight words, word indexes 0 to 329
inline constexpr int kWordsPerList = 10;
inline constexpr int kListCount = kWordCount / kWordsPerList;  // word lists 1 to 33
// The current words a player practises at a time, and the practice words a parent may set.
inline constexpr int kCurrentWords = 5;

}  // namespace wr
