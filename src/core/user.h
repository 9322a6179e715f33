#pragma once
// One player's record: name, coins, play time, list and word statuses, practice words, review
// mode, rewards and the priority queue of words that need practice. Three exist, one per slot.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reward.h"
#include "core/word.h"
#include "platform/platform.h"
#include "words/word_counts.h"

namespace wr {

class User {
  public:
    // A fresh record for slot `s`; `platform` gives it the clock, the log and analytics.
    User(int32_t s, Platform& platform);

    // Records read from the save file get their platform here; it is not stored in the file.
    void SetPlatform(Platform& platform) { platform_ = &platform; }
    // Arrays read from a file that are shorter than their size get, in the places they lack,
    // what a fresh record holds. Returns the stored names of the arrays filled up.
    std::vector<std::string> FillShortArrays();

    int32_t GetSlot() const { return slot; }
    // The name, or "Empty" (stored first) when it is absent or empty.
    std::string GetName();
    void SetName(const std::string& n) { name = n; }
    // True while the name is absent or empty, before GetName() fills in "Empty".
    bool IsNameMissing() const { return !name || name->empty(); }

    // Unchecked but for the ends of 32 bits, where the sum stops rather than wraps.
    void AddCoins(int32_t amt);
    void ResetCoins() { playerCoins = 0; }
    int32_t GetCoins() const { return playerCoins; }
    void AddEnergy(int32_t amt) { playerEnergy += amt; }
    void ResetEnergy() { playerEnergy = 0; }
    int32_t GetEnergy() const { return playerEnergy; }
    void AddTime(float time) { playerTime += time; }
    float GetTime() const { return playerTime; }

    void UpdateDateTimeOfLastSession();
    double GetHoursSinceLastSession() const;
    // Whole minutes, cut toward zero; negative when the device clock went back.
    int32_t GetMinutesSinceLastSession() const;

    void SetReviewMode(bool isReview);
    bool GetReviewMode() const;
    void ResetPlayerReviewMode() { playerReviewMode = false; }
    void ResetReviewModeCount() { checkReviewModeCount = 5; }
    void DecreaseReviewModeCount();
    int32_t GetReviewModeCount() const { return checkReviewModeCount; }

    int32_t GetWordStatus(int32_t index);
    int32_t GetPlayerWordStatus(int32_t index) { return GetWordStatus(index); }
    void SetPlayerWordStatus(int32_t index, int32_t status);
    int32_t GetPracticeWord(int32_t index);
    void SetPracticeWord(int32_t i, int32_t index);
    void SetPracticeWords(int32_t one, int32_t two, int32_t three, int32_t four, int32_t five);
    const std::vector<int32_t>& GetPracticeWords();
    // The parent's choice of practice words. `index` goes into the first free slot unless one
    // before it holds the word already; while the fifth slot is taken nothing changes and the log
    // says "Practice List is Full". False when refused so.
    bool AddPracticeWord(int32_t index);
    // Takes out the word at `place` (1 to 5): the words after it move up one place and the last
    // filled slot becomes free.
    void RemovePracticeWord(int32_t place);

    // List progression: statuses "unlocked", "locked", "passed", "review".
    std::string GetListStatus(int32_t listNum);
    // `index` is the list's position (list number - 1); a "locked" list is left alone.
    void SetListStatusToReview(int32_t index);
    void SetListStatusToPassed(int32_t index);
    // Marks list `listNum` passed; the first time, reports "passedList" and unlocks the next.
    void UnlockNextList(int32_t listNum);

    // Adds to the end of the reward list and saves the game.
    void AddReward(std::shared_ptr<Reward> myReward);
    // The same without the save, for a change whose steps save once together (a purchase).
    void KeepReward(std::shared_ptr<Reward> myReward);
    void RemoveReward(const std::shared_ptr<Reward>& myReward);
    int32_t GetRewardSize() const { return static_cast<int32_t>(playerRewardList.size()); }
    std::vector<std::shared_ptr<Reward>>& GetRewards();
    std::shared_ptr<Reward> GetNewestReward() const;
    // The first record created at the same tick as `cD`; null (and logged) when there is none.
    std::shared_ptr<Reward> GetRewardByCreateDate(DateTime cD) const;

    void AddWordToPriorityQueue(int32_t index);
    void DecreaseWordPriority(int32_t index);
    int32_t GetPriorityCount() const { return static_cast<int32_t>(priorityQueueWordList.size()); }
    int32_t GetPriorityWordIndexByIndex(int32_t index);

    // Read and written directly by the play timer, the coin screen and the parent portal.
    float playerTime = 0;
    int32_t playerCoins = 0;

  private:
    friend class SaveFileSchema;  // the save file reads and writes every stored field
    User() = default;

    std::vector<std::string>& Lists();
    std::vector<int32_t>& WordStatuses();
    std::vector<int32_t>& PracticeWords();
    Log& DevLog() const { return platform_->log; }

    // Fields the save file keeps, in its order (playerTime and playerCoins above). Arrays that
    // an older file may lack are absent until first used.
    int32_t slot = 0;
    std::optional<std::string> name;
    bool playerReviewMode = false;
    std::optional<std::vector<int32_t>> playerPracticeWord;
    std::optional<std::vector<std::string>> playerList;
    DateTime playerDateTimeOfLastSession;
    std::optional<std::vector<int32_t>> playerWordStatus;
    int32_t playerEnergy = 0;
    std::vector<std::shared_ptr<Reward>> playerRewardList;
    std::vector<Word> priorityQueueWordList;
    int32_t checkReviewModeCount = 0;

    Platform* platform_ = nullptr;
};

}  // namespace wr
