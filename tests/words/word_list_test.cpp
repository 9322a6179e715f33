/*
 * Checks the table of 330 sight words, which forms 33 lists of ten, along with its refill rule and
 * the starting values of a new WordList. Word p of list n, with p from 0 and n from 1, stands at
 * (n - 1) * 10 + p, so index 136 is place 6 of list 14.
 */
#include "words/word_list.h"

#include <gtest/gtest.h>

#include <set>

namespace wr {
namespace {

TEST(WordListTest, TheWordsStandAtTheirIndexes) {
    const WordList wl;
    struct Case {
        int index;
        const char* word;
    };
    // "way" stands at both 78 and 309, so a word may recur in different lists and a search by text
    // isn't unique.
    const Case cases[] = {{0, "a"},       {9, "you"},         {15, "I"},
                          {136, "saw"},   {194, "goes"},      {195, "far"},
                          {214, "don't"}, {311, "Christmas"}, {313, "Santa Claus"},
                          {78, "way"},    {309, "way"},       {329, "wind"}};
    for (const Case& c : cases) EXPECT_EQ(wl.SightWords[c.index], c.word) << c.index;
    EXPECT_EQ(wl.SightWords[313].size(), 11u);
}

TEST(WordListTest, EveryListHoldsTenDifferentWords) {
    const WordList wl;
    for (int list = 0; list < 33; ++list) {
        std::set<std::string> words;
        for (int place = 0; place < 10; ++place) {
            const std::string& word = wl.SightWords[list * 10 + place];
            EXPECT_FALSE(word.empty()) << list * 10 + place;
            words.insert(word);
        }
        // The set drops repeats, so a size of 10 proves them all different.
        EXPECT_EQ(words.size(), 10u) << "list " << list + 1;
    }
}

TEST(WordListTest, ARefillHappensOnlyWhenTheFirstWordIsNotInPlace) {
    WordList wl;
    // With "a" still at index 0 the refill does nothing, and this change survives.
    wl.SightWords[5] = "changed";
    wl.SetAllSightWords();
    EXPECT_EQ(wl.SightWords[5], "changed");

    wl.SightWords[0] = "the";
    wl.SetAllSightWords();
    EXPECT_EQ(wl.SightWords[0], "a");
    EXPECT_EQ(wl.SightWords[5], "of");

    // Empties every entry, the first included, so the refill runs.
    wl.SightWords = {};
    wl.SetAllSightWords();
    EXPECT_EQ(wl.SightWords[329], "wind");
}

TEST(WordListTest, ANewWordListStartsWithTheChoiceAtRest) {
    const WordList wl;
    EXPECT_EQ(wl.CurrentWordListReferences, (std::array<int32_t, 10>{}));
    EXPECT_EQ(wl.CurrentWordListStatus, (std::array<int32_t, 10>{}));
    EXPECT_EQ(wl.myWordListInt, 0);
    EXPECT_EQ(wl.randomWordReference, 0);
    EXPECT_EQ(wl.numWordInQueue, 15);
}

}  // namespace
}  // namespace wr
