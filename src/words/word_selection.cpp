// The choice of the five current words at each visit of the game-selection screen, with the
// two scans over all lists that it runs: the passing scan and the review check.
#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/game_manager.h"
#include "words/word_list.h"

namespace wr {

namespace {

bool IsChosen(const std::array<int32_t, kCurrentWords>& current, int32_t word) {
    return std::find(current.begin(), current.end(), word) != current.end();
}

// Words of list `list` that the player knows (status above 2).
int CountKnown(GameManager& gm, int list) {
    int known = 0;
    for (int i = kWordsPerList * (list - 1); i < kWordsPerList * list; ++i)
        if (gm.GetWordStatus(i) > 2) ++known;
    return known;
}

// Only "passed" opens a word group; a list in review does not.
bool IsPassed(GameManager& gm, int list) {
    return gm.GetListStatus(list) == "passed";
}

// How many lists, starting at `first` and ending at `last` at most, are passed one after another.
int PassedInARow(GameManager& gm, int first, int last) {
    int count = 0;
    while (first + count <= last && IsPassed(gm, first + count)) ++count;
    return count;
}

// First list of each of the seven word groups, and the last list of the first two, whose upper
// bound grows list by list.
constexpr std::array<int, 7> kGroupFirstList = {1, 4, 9, 14, 19, 24, 29};
constexpr std::array<int, 2> kGroupLastList = {3, 8};

// Draws a word group, then a word of it if the group is open; nothing when it is not.
std::optional<int32_t> DrawReviewWord(GameManager& gm) {
    Random& random = gm.platform.random;
    const int group = random.Range(0, static_cast<int>(kGroupFirstList.size()));
    const int firstList = kGroupFirstList[group];
    const int firstWord = kWordsPerList * (firstList - 1);
    if (group > 0 && !IsPassed(gm, firstList)) return std::nullopt;
    if (group < static_cast<int>(kGroupLastList.size())) {
        // Group 0 always draws, from list 1 at least.
        const int lists = std::max(1, PassedInARow(gm, firstList, kGroupLastList[group]));
        gm.SetMaxIndex(firstWord + kWordsPerList * lists - 1);
        return random.Range(firstWord, gm.GetMaxIndex());
    }
    return random.Range(firstWord, firstWord + 49);
}

// Words from the front of the priority queue go into the free places: at most `passes` queue
// positions are looked at, and a word already chosen uses up its pass. Returns the new count of
// filled places.
int32_t TakeQueueWords(GameManager& gm, int32_t n, int passes) {
    int32_t k = 0;
    for (int pass = 0; pass < passes; ++pass) {
        const int32_t w = gm.GetPriorityWordIndexByIndex(k);
        if (w == -1) break;
        if (IsChosen(gm.CurrentWord, w)) {
            ++k;
            continue;
        }
        if (n == kCurrentWords) break;
        gm.CurrentWord[n++] = w;
        gm.platform.log.Line("Practice Words: " + std::to_string(w));
        ++k;
    }
    return n;
}

// Queue size 15 or more allows one new word, 7 to 14 two, fewer three.
int NewWordLimit(int32_t queued, int32_t full) {
    if (queued >= full) return 1;
    return queued >= full / 2 ? 2 : 3;
}

}  // namespace

void WordList::SetFivePracticeWords() {
    GameManager& gm = *GameManager::gm;
    Log& log = gm.platform.log;

    gm.DecreaseReviewModeCount();
    const int32_t reviewCount = gm.GetPlayer()->GetReviewModeCount();
    log.Line("ReviewMode Count: " + std::to_string(reviewCount));
    if (reviewCount <= 1) {
        CheckReviewMode();
        gm.ResetReviewModeCount();
    }
    SetCurrentWordList();

    auto& current = gm.CurrentWord;
    current.fill(-1);
    int32_t n = 0;
    for (int place = 0; place < kCurrentWords; ++place) {
        const int32_t word = gm.GetPracticeWord(place);
        if (word < 0) continue;
        current[n++] = word;
        log.Line("Practice Words: " + std::to_string(word));
    }

    if (gm.GetReviewMode()) {
        log.Line("Word List Review Mode ON");
        if (gm.GetPriorityCount() >= numWordInQueue) {
            log.Line("Priority List is Full so choose all words from there");
            n = TakeQueueWords(gm, n, kCurrentWords);
            // Every activity looks its words up by these places, so none may stay empty; a
            // queue that repeats words (as an old save file may hold) leaves some free.
            if (n < kCurrentWords) CheckRandomWords(n);
            // The queue's words are the whole choice; what changed is saved with the next save.
            return;
        }
        CheckRandomWords(n);
    } else if (n < kCurrentWords) {
        const int limit = NewWordLimit(gm.GetPriorityCount(), numWordInQueue);
        int taken = 0;
        if (CurrentWordListReferences[0] != -1) {
            for (int j = 0; j < kWordsPerList && taken < limit && n < kCurrentWords; ++j) {
                const int32_t word = CurrentWordListReferences[j];
                if (CurrentWordListStatus[j] >= 4 || IsChosen(current, word)) continue;
                current[n++] = word;
                gm.AddWordToPriorityQueue(word);
                ++taken;
            }
        }
        // The front of the queue holds the words practised least successfully: they take the
        // free places before the random review, so weak words come back soon while the review
        // draw still keeps passed lists in view.
        n = TakeQueueWords(gm, n, kCurrentWords - n);
        if (n == kCurrentWords) {
            log.Line("All current word spots should be full");
        } else {
            CheckRandomWords(n);
        }
    }
    gm.Save();
}

void WordList::SetCurrentWordList() {
    GameManager& gm = *GameManager::gm;
    SetAllSightWords();
    myWordListInt = 0;
    for (int list = 1; list <= kListCount; ++list) {
        listNumber = list;
        gm.platform.log.Line("Checking list number " + std::to_string(list));
        if (CountKnown(gm, list) < kWordsPerList) {
            myWordListInt = list;
            break;
        }
        gm.platform.log.Line("Words Passed = 10");
        gm.UnlockNextList(list);
    }
    SetCurrentWordListReferences(myWordListInt);
}

void WordList::SetCurrentWordListReferences(int32_t list) {
    if (list == 0) {
        CurrentWordListReferences[0] = -1;
        return;
    }
    GameManager& gm = *GameManager::gm;
    minIndex = kWordsPerList * (list - 1);
    maxIndex = kWordsPerList * list - 1;
    if (gm.GetReviewMode()) return;
    for (int j = 0; j < kWordsPerList; ++j) {
        CurrentWordListReferences[j] = minIndex + j;
        CurrentWordListStatus[j] = gm.GetWordStatus(minIndex + j);
    }
}

void WordList::CheckReviewMode() {
    GameManager& gm = *GameManager::gm;
    Log& log = gm.platform.log;
    log.Line("Check Review Mode");
    myWordListInt = 0;
    int complete = 0;
    for (int list = 1; list <= kListCount; ++list) {
        listNumber = list;
        if (CountKnown(gm, list) == kWordsPerList) {
            ++complete;
            if (gm.GetListStatus(list) == "review") gm.SetListStatus(list, "passed");
        } else if (IsPassed(gm, list)) {
            gm.SetListStatus(list, "review");
            gm.SetReviewMode(false);
            for (int i = kWordsPerList * (list - 1); i < kWordsPerList * list; ++i)
                if (gm.GetWordStatus(i) <= 1) gm.AddWordToPriorityQueue(i);
        }
    }
    const bool allComplete = complete == kListCount;
    log.Line(allComplete ? "Set Review Mode to TRUE" : "Set Review Mode to FALSE");
    gm.SetReviewMode(allComplete);
}

void WordList::CheckRandomWords(int32_t count) {
    SetRandomWord(count);
}

void WordList::SetRandomWord(int32_t count) {
    GameManager& gm = *GameManager::gm;
    auto& current = gm.CurrentWord;
    while (count < kCurrentWords) {
        // A closed group leaves the last drawn word in place, and it is tried again.
        if (const auto drawn = DrawReviewWord(gm)) randomWordReference = *drawn;
        if (IsChosen(current, randomWordReference)) continue;
        current[count++] = randomWordReference;
        if (gm.GetWordStatus(randomWordReference) <= 1)
            gm.AddWordToPriorityQueue(randomWordReference);
    }
}

}  // namespace wr
