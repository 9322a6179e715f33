/*
 * Holds the players' records and the one now playing, and applies changes to coins, rewards and
 * word progress. GetPlayerNameBySlot loads the records when there are none yet, and SetPlayer then
 * picks the current one. The coin, word and list methods work on that record without checking it,
 * so SetPlayer must have found one first.
 */
#include "core/game_manager.h"

#include <algorithm>
#include <limits>

#include "core/game_error.h"

namespace wr {

GameManager* GameManager::gm = nullptr;
std::string GameManager::mermaidWord;
int32_t GameManager::mermaidWordNumber = 0;
int32_t GameManager::mermaidWordIndex = 0;

GameManager::GameManager(Platform& platform) : platform(platform) {}

void GameManager::MakeNewUsers() {
    allUsers = {std::make_shared<User>(1, platform), std::make_shared<User>(2, platform),
                std::make_shared<User>(3, platform)};
}

// Clears the shared pointer only if it is this manager, so the end of a second one leaves the
// first in place.
GameManager::~GameManager() {
    if (gm == this) gm = nullptr;
}

void GameManager::ResetClassWide() {
    gm = nullptr;
    mermaidWord.clear();
    mermaidWordNumber = 0;
    mermaidWordIndex = 0;
}

// The first manager to wake becomes the shared one; a later one gets false.
bool GameManager::Awake() {
    if (gm == nullptr) gm = this;
    return gm == this;
}

void GameManager::LoadScene(const std::string& scene) {
    platform.screenLoader.LoadScreen(scene);
}

// Matches the slot number each record carries, not its position in the list. Gives null before
// loading, outside 1 to 3, or without a match.
std::shared_ptr<User> GameManager::RecordOfSlot(int32_t slot) const {
    if (!allUsers || slot < 1 || slot > 3) return nullptr;
    for (const auto& user : *allUsers)
        if (user->GetSlot() == slot) return user;
    return nullptr;
}

void GameManager::SetPlayer(int32_t slot) {
    myPlayerSlot = slot;
    platform.log.Line("SetPlayer");
    currentUser = RecordOfSlot(slot);
    if (currentUser && TakeFutureTimesAsNow(*currentUser)) Save();
}

bool GameManager::TakeFutureTimesAsNow(User& user) {
    const DateTime now = platform.clock.Now();
    // An emptied chest starts its next turn an hour ahead; a minute's grace on top of that.
    const DateTime latestStart = now.AddMinutes(61);
    bool changed = false;
    for (const auto& reward : user.GetRewards()) {
        // With the clock at 12:00 the limit is 13:01: a chest emptied just now, starting at 13:00,
        // is left alone, while a start at 13:02 becomes 12:00.
        if (reward->updateStartTime.ticks > latestStart.ticks) {
            platform.log.Line("The growth of " + reward->GetName() + " started at " +
                              reward->updateStartTime.ToString() + ", in the future: now");
            reward->updateStartTime = now;
            changed = true;
        }
    }
    if (user.GetHoursSinceLastSession() * 60 < -1) {
        platform.log.Line("The last session lies in the future: now");
        user.UpdateDateTimeOfLastSession();
        changed = true;
    }
    return changed;
}

std::string GameManager::GetPlayerNameBySlot(int32_t i) {
    if (!allUsers) {
        Load();
        platform.log.Line("Error: Did not load correctly");
    }
    // No file to load (the first save could not be written): the players still get their
    // records, kept in memory for as long as nothing can be saved.
    if (!allUsers) MakeNewUsers();
    const std::shared_ptr<User> user = RecordOfSlot(i);
    if (!user) return "Player Not Valid";
    if (user->IsNameMissing()) {
        user->GetName();  // stores "Empty"
        Save();
    }
    return user->GetName();
}

void GameManager::SetPlayerName(const std::string& name) {
    currentUser->SetName(name);
    Save();
}

// Adds to the balance, despite its name. If ChangeCoins throws, nothing is saved.
void GameManager::SetCoins(int32_t addCoin) {
    ChangeCoins(addCoin);
    Save();
}

// The payment and the new record share one save, so the file does not get one without the other.
void GameManager::Buy(int32_t price, std::shared_ptr<Reward> record) {
    ChangeCoins(-price);
    if (record) currentUser->KeepReward(std::move(record));
    Save();
}

// A charge above the balance leaves 0: 3 coins and -5 give 0. A gain stops at the largest 32-bit
// value, 2147483647. Saving is left to the caller.
void GameManager::ChangeCoins(int32_t addCoin) {
    // In 64 bits, so that no sum can overflow.
    const int64_t sum = int64_t{currentUser->playerCoins} + addCoin;
    if (addCoin < 0 && sum < 0) {
        currentUser->playerCoins = 0;
    } else if (sum < 0) {
        throw GameError("You don't have enough coins");
    } else {
        currentUser->playerCoins =
            static_cast<int32_t>(std::min<int64_t>(sum, std::numeric_limits<int32_t>::max()));
    }
}

int32_t GameManager::GetReviewModeCount() {
    platform.log.Line("GM GetReviewModeCount: " +
                      std::to_string(currentUser->GetReviewModeCount()));
    return currentUser->GetReviewModeCount();
}

void GameManager::ResetReviewModeCount() {
    platform.log.Line("GM ResetReviewModeCount");
    currentUser->ResetReviewModeCount();
}

void GameManager::DecreaseReviewModeCount() {
    platform.log.Line("GM DecreaseReviewModeCount");
    currentUser->DecreaseReviewModeCount();
}

// `playerNum` is a position counted from 0, not a slot from 1 to 3. Throws if no records are
// loaded or the position is out of range.
void GameManager::AddRewardToPlayerNumber(int32_t playerNum, std::shared_ptr<Reward> r) {
    allUsers.value().at(playerNum)->AddReward(std::move(r));
}

// A result above 5 is stored as 5, but one below 0 is dropped: 4 plus 3 gives 5, while 1 minus 2
// stays 1.
void GameManager::UpdatePlayerWordStatus(int32_t index, int32_t amountDecreaseIncrease) {
    // In 64 bits, as the coins: a status read from a file may lie anywhere in 32 bits.
    const int64_t v = int64_t{currentUser->GetWordStatus(index)} + amountDecreaseIncrease;
    if (v > 5) {
        currentUser->SetPlayerWordStatus(index, 5);
    } else if (v >= 0) {
        currentUser->SetPlayerWordStatus(index, static_cast<int32_t>(v));
    }
}

// A locked list stays locked, and a status other than "review" or "passed" is ignored.
void GameManager::SetListStatus(int32_t listNum, const std::string& newStatus) {
    if (currentUser->GetListStatus(listNum) == "locked") return;
    if (newStatus == "review") {
        currentUser->SetListStatusToReview(listNum - 1);
    } else if (newStatus == "passed") {
        currentUser->SetListStatusToPassed(listNum - 1);
    }
}

// Two lookups: mermaidWordNumber picks an entry of CurrentWord, and that entry is the index into
// SightWords. The reference is to the shared mermaidWord, so the next call can change what it
// reads.
const std::string& GameManager::GetMermaidWord() {
    mermaidWord = wl.SightWords.at(CurrentWord.at(mermaidWordNumber));
    return mermaidWord;
}

int32_t GameManager::GetMermaidWordIndex() {
    if (mermaidWordNumber >= 5) throw GameError("Done with mermaid words");
    mermaidWordIndex = CurrentWord.at(mermaidWordNumber);
    return mermaidWordIndex;
}

// 0 counts as not set and is replaced by 29 on the first read.
int32_t GameManager::GetMaxIndex() {
    if (MaxIndex == 0) MaxIndex = 29;
    return MaxIndex;
}

}  // namespace wr
