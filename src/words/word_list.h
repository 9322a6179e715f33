#pragma once
// The sight words in their 33 lists of ten, and the working data of the choice of the five
// current words. Each screen that needs one has its own; the choice reaches the game manager
// through GameManager::gm.
#include <array>
#include <cstdint>
#include <string>

#include "words/word_counts.h"

namespace wr {

class WordList {
  public:
    WordList() { SetAllSightWords(); }

    // Writes the whole sequence unless it is already in place (the first word is "a").
    void SetAllSightWords();

    // The choice of the five current words; defined in word_selection.cpp.
    void SetFivePracticeWords();
    void SetCurrentWordList();
    void SetCurrentWordListReferences(int32_t myWordListInt);
    void CheckReviewMode();
    void CheckRandomWords(int32_t count);
    void SetRandomWord(int32_t count);

    std::array<std::string, kWordCount> SightWords;

    // The current list's ten word indexes; a first entry of -1 means there is none.
    std::array<int32_t, kWordsPerList> CurrentWordListReferences{};
    // The word statuses of those ten words, read at the same time.
    std::array<int32_t, kWordsPerList> CurrentWordListStatus{};
    int32_t listNumber = 0;     // the list a scan examined last
    int32_t myWordListInt = 0;  // the current list; 0 when every list is complete
    int32_t minIndex = 0;       // first and last word index of the current list
    int32_t maxIndex = 0;
    int32_t randomWordReference = 0;  // the word drawn last; kept between draws
    int32_t numWordInQueue = 15;      // queue entries at which the priority queue counts as full
};

}  // namespace wr
