#pragma once
// The one object that lives for the whole run: the three player records, the current player,
// the five current words and the mermaid word counter. Screens reach it through `gm`.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/progress_record.h"
#include "core/reward.h"
#include "core/user.h"
#include "platform/platform.h"
#include "words/word_list.h"

namespace wr {

class GameManager {
  public:
    explicit GameManager(Platform& platform);
    ~GameManager();
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    // The live game manager; null until the first one is awake. Not owned: the app owns it.
    static GameManager* gm;
    static std::string mermaidWord;
    static int32_t mermaidWordNumber;  // which of the five current words the spelling is on
    static int32_t mermaidWordIndex;
    // Back to the start of a run: no live manager, counter 0. For tests.
    static void ResetClassWide();

    // When the screen that carries a manager opens: the first one becomes `gm` and lives on;
    // false for a second one, which its screen then destroys.
    bool Awake();

    void LoadScene(const std::string& scene);
    void SetPreviousScene(const std::string& previousScene) { myPreviousScene = previousScene; }
    const std::string& GetPreviousScene() const { return myPreviousScene; }

    // The save file playerInfo.dat; defined in save_file.cpp. Save() is false when the file could
    // not be written: the previous file is kept, a warning logged, and onSaveFailed told. The
    // records held are then newer than the file and stay the truth: the next change writes them,
    // or RetrySave.
    bool Save();
    // Writes the records again when the last save could not be written; quietly, as no change of
    // the child's asked for it. The game calls it every kSaveRetrySeconds.
    void RetrySave();
    bool SaveFailing() const { return saveFailing; }
    static constexpr double kSaveRetrySeconds = 30;
    // Reads the file into the records; what it had to mend is kept in mendedAtLoad, and saved.
    void Load();
    // Moves the file that failed to load aside; the name it now has, or "" when it stayed.
    std::string DeleteFile();
    // What the last Load mended in the file, one line each; empty when it was whole.
    std::vector<std::string> mendedAtLoad;

    // The first record with that slot (1 to 3) becomes current; none when no record has it. Its
    // start times in the future become now, and are saved (TakeFutureTimesAsNow).
    void SetPlayer(int32_t slot);
    const std::shared_ptr<User>& GetPlayer() const { return currentUser; }
    std::string GetPlayerNameBySlot(int32_t i);
    std::string GetCurrentPlayerName() { return currentUser->GetName(); }
    void SetPlayerName(const std::string& name);

    // The current player's record.
    int32_t GetCoins() const { return currentUser->playerCoins; }
    // Pays (negative) or earns (positive) and saves; a payment beyond the coins ends at 0.
    void SetCoins(int32_t addCoin);
    // The same change of the coins without the save, for a change whose steps save once
    // together. Throws "You don't have enough coins" as SetCoins does, changing nothing.
    void ChangeCoins(int32_t addCoin);
    // A purchase as one change: the price taken as SetCoins takes it, the record (none for
    // food) added to the current player's rewards, then one save. A price that cannot be paid
    // throws and changes nothing.
    void Buy(int32_t price, std::shared_ptr<Reward> record);
    void AddTwentyCoins() { currentUser->AddCoins(20); }
    void AddTime(float addTime) { currentUser->AddTime(addTime); }
    float GetTime() const { return currentUser->GetTime(); }
    void SetDateTimeOfLastSession() { currentUser->UpdateDateTimeOfLastSession(); }
    double GetHoursSinceLastSession() const { return currentUser->GetHoursSinceLastSession(); }
    double GetMinutesSinceLastSession() const { return currentUser->GetMinutesSinceLastSession(); }
    int32_t GetReviewModeCount();
    void ResetReviewModeCount();
    void DecreaseReviewModeCount();
    void SetReviewMode(bool isReviewMode) { currentUser->SetReviewMode(isReviewMode); }
    bool GetReviewMode() const { return currentUser->GetReviewMode(); }
    void AddReward(std::shared_ptr<Reward> r) { currentUser->AddReward(std::move(r)); }
    // `playerNum` is the position in allUsers, 0 to 2.
    void AddRewardToPlayerNumber(int32_t playerNum, std::shared_ptr<Reward> r);
    int32_t GetWordStatus(int32_t index) { return currentUser->GetWordStatus(index); }
    int32_t GetPlayerWordStatus(int32_t index) { return currentUser->GetPlayerWordStatus(index); }
    void SetPlayerWordStatus(int32_t index, int32_t status) {
        currentUser->SetPlayerWordStatus(index, status);
    }
    // Steps a word status within 0 to 5; a step below 0 leaves it as it was. No save.
    void UpdatePlayerWordStatus(int32_t index, int32_t amountDecreaseIncrease);
    int32_t GetPracticeWord(int32_t index) { return currentUser->GetPracticeWord(index); }
    void SetPracticeWord(int32_t i, int32_t index) { currentUser->SetPracticeWord(i, index); }
    bool AddPracticeWord(int32_t index) { return currentUser->AddPracticeWord(index); }
    void RemovePracticeWord(int32_t place) { currentUser->RemovePracticeWord(place); }
    std::string GetListStatus(int32_t listNum) { return currentUser->GetListStatus(listNum); }
    // Only to "review" or "passed", and never for a "locked" list.
    void SetListStatus(int32_t listNum, const std::string& newStatus);
    void UnlockNextList(int32_t listNum) { currentUser->UnlockNextList(listNum); }
    void AddWordToPriorityQueue(int32_t index) { currentUser->AddWordToPriorityQueue(index); }
    void DecreaseWordPriority(int32_t index) { currentUser->DecreaseWordPriority(index); }
    int32_t GetPriorityCount() const { return currentUser->GetPriorityCount(); }
    int32_t GetPriorityWordIndexByIndex(int32_t index) {
        return currentUser->GetPriorityWordIndexByIndex(index);
    }

    void SetCurrentWord(int32_t cWIndex, int32_t newValue) { CurrentWord.at(cWIndex) = newValue; }
    int32_t GetCurrentWordIndex(int32_t cWIndex) const { return CurrentWord.at(cWIndex); }
    void ResetMermaidWordNumber() { mermaidWordNumber = 0; }
    void IncrementMermaidWordNumber() { ++mermaidWordNumber; }
    int32_t GetMermaidWordNumber() const { return mermaidWordNumber; }
    const std::string& GetMermaidWord();
    // Fails with "Done with mermaid words" once the counter has passed the fifth word.
    int32_t GetMermaidWordIndex();
    void SetMaxIndex(int32_t max) { MaxIndex = max; }
    // 0 means not set, and is read as 29.
    int32_t GetMaxIndex();

    Platform& platform;
    // The daily record beside the save: play of each day, the daily limits, the volume.
    ProgressRecord progress{platform};
    // Told after every save that could not be written, wherever it was asked for, so that the
    // screen on view can say so; play goes on.
    std::function<void()> onSaveFailed;
    WordList wl;
    // The five current words, asked by every activity; -1 marks an empty place.
    std::array<int32_t, kCurrentWords> CurrentWord{};
    std::string myPreviousScene;  // a screen name one screen leaves for the next
    // The three records, slots 1 to 3; absent until the save file has been read.
    std::optional<std::vector<std::shared_ptr<User>>> allUsers;
    // allUsers <- three new records, for slots 1, 2 and 3.
    void MakeNewUsers();

  private:
    // The record the game chooses for `slot`: the first with it, for slots 1 to 3 only.
    std::shared_ptr<User> RecordOfSlot(int32_t slot) const;

    int32_t MaxIndex = 0;
    int32_t myPlayerSlot = 0;
    std::shared_ptr<User> currentUser;  // an element of allUsers, chosen by SetPlayer
    // Kept from the save file and written back unchanged.
    bool isDataTransferedToUsers = false;
    bool isRewardFixedNow = false;
    bool saveFailing = false;
    // Growth starts later than an hour and a minute from now (a chest's next turn starts an hour
    // ahead), and a last-session time later than a minute from now, were written by a clock that
    // was ahead and has been put right since: each becomes now (true when one did).
    // Left as they were, eggs, chests and hunger would wait for the clock to catch up with them.
    bool TakeFutureTimesAsNow(User& user);
    // The save's write itself: false, with a warning, when it could not be written.
    bool WriteFile();
};

}  // namespace wr
