/*
 * Keeps one player's progress: coins, practice slots, word and list statuses, rewards, and a queue
 * of words to repeat. The practice, list and status arrays can be absent, so methods reach them
 * through PracticeWords, Lists and WordStatuses, which create them with starting values when
 * needed. FillShortArrays does the other repair, lengthening arrays that are present but short.
 * AddReward and RemoveReward save at once through GameManager::gm, which must be set by then; the
 * other changes here do not save. Times and analytics need platform_, which the constructor sets.
 */
#include "core/user.h"

#include <algorithm>
#include <limits>

#include "core/game_manager.h"

namespace wr {

namespace {

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

std::vector<std::string> StartingLists() {
    std::vector<std::string> lists(kListCount, "locked");
    lists[0] = "unlocked";
    return lists;
}

}  // namespace

// Only the address of the platform is kept, so it must outlive the user. A -1 in
// playerPracticeWord marks a free slot.
User::User(int32_t s, Platform& platform)
    : slot(s),
      name("Empty"),
      playerPracticeWord(std::vector<int32_t>(kCurrentWords, -1)),
      playerList(StartingLists()),
      playerDateTimeOfLastSession(platform.clock.Now()),
      playerWordStatus(std::vector<int32_t>(kWordCount, -1)),
      platform_(&platform) {
    DevLog().Line("User Constructor for " + std::to_string(s));
    DevLog().Line("Constructor name: " + *name);
}

// Returns the names of the arrays it lengthened, so an empty result means nothing changed. Absent
// arrays are left to the accessors. Without the added entries, the checked at() calls below would
// throw on a short array.
std::vector<std::string> User::FillShortArrays() {
    std::vector<std::string> filled;
    if (playerPracticeWord && playerPracticeWord->size() < kCurrentWords) {
        playerPracticeWord->resize(kCurrentWords, -1);
        filled.emplace_back("playerPracticeWord");
    }
    if (playerList && playerList->size() < kListCount) {
        const std::vector<std::string> fresh = StartingLists();
        // Only the missing tail is copied, so existing statuses stay. A list of 3 gets entries 3
        // and up, all locked; the unlocked first entry is used only when the list was empty.
        playerList->insert(playerList->end(), fresh.begin() + std::ssize(*playerList), fresh.end());
        filled.emplace_back("playerList");
    }
    if (playerWordStatus && playerWordStatus->size() < kWordCount) {
        playerWordStatus->resize(kWordCount, -1);
        filled.emplace_back("playerWordStatus");
    }
    return filled;
}

std::string User::GetName() {
    // The default is stored as well as returned, so the name is present from here on.
    if (IsNameMissing()) name = "Empty";
    return *name;
}

void User::AddCoins(int32_t amt) {
    // The sum is made in 64 bits, where it cannot overflow, and then held to the int32 range:
    // 2147483600 plus 100 gives 2147483647. A negative amount takes coins away and may bring the
    // total below zero.
    playerCoins = static_cast<int32_t>(std::clamp<int64_t>(int64_t{playerCoins} + amt,
                                                           std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max()));
}

void User::UpdateDateTimeOfLastSession() {
    playerDateTimeOfLastSession = platform_->clock.Now();
}

double User::GetHoursSinceLastSession() const {
    // The cast comes before the division, so 90 minutes gives 1.5 hours and not 1.
    return static_cast<double>(TicksBetween(platform_->clock.Now(), playerDateTimeOfLastSession)) /
           DateTime::kTicksPerHour;
}

int32_t User::GetMinutesSinceLastSession() const {
    // Integer division cuts toward zero, as the whole-minute rule wants, also when negative.
    const int64_t minutes = TicksBetween(platform_->clock.Now(), playerDateTimeOfLastSession) /
                            DateTime::kTicksPerMinute;
    const auto result = static_cast<int32_t>(std::clamp<int64_t>(
        minutes, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    DevLog().Line("Minutes: " + std::to_string(result));
    return result;
}

void User::SetReviewMode(bool isReview) {
    DevLog().Line(std::string("User set review mode to ") + TrueFalse(isReview));
    playerReviewMode = isReview;
}

bool User::GetReviewMode() const {
    DevLog().Line(std::string("User get review mode:") + TrueFalse(playerReviewMode));
    return playerReviewMode;
}

void User::DecreaseReviewModeCount() {
    // The count runs 5, 4, 3, 2, 1 and then 5 again, so it is never left at 0. A stored count of 0
    // or less also goes to 5.
    if (--checkReviewModeCount <= 0) checkReviewModeCount = 5;
}

std::vector<std::string>& User::Lists() {
    if (!playerList) playerList = StartingLists();
    return *playerList;
}

std::vector<int32_t>& User::WordStatuses() {
    if (!playerWordStatus) playerWordStatus = std::vector<int32_t>(kWordCount, -1);
    return *playerWordStatus;
}

std::vector<int32_t>& User::PracticeWords() {
    if (!playerPracticeWord) {
        DevLog().Line("Player Practice Words Null");
        playerPracticeWord = std::vector<int32_t>(kCurrentWords, -1);
    }
    return *playerPracticeWord;
}

int32_t User::GetWordStatus(int32_t index) {
    // at() throws for an index outside the list. A negative one turns into a huge unsigned
    // position and throws too.
    return WordStatuses().at(index);
}

void User::SetPlayerWordStatus(int32_t index, int32_t status) {
    WordStatuses().at(index) = status;
}

int32_t User::GetPracticeWord(int32_t index) {
    return PracticeWords().at(index);
}

void User::SetPracticeWord(int32_t i, int32_t index) {
    PracticeWords().at(i) = index;
}

// Replaces the whole list. The other methods expect kCurrentWords entries, so the number of
// arguments has to match that constant.
void User::SetPracticeWords(int32_t one, int32_t two, int32_t three, int32_t four, int32_t five) {
    playerPracticeWord = std::vector<int32_t>{one, two, three, four, five};
}

const std::vector<int32_t>& User::GetPracticeWords() {
    return PracticeWords();
}

bool User::AddPracticeWord(int32_t index) {
    std::vector<int32_t>& slots = PracticeWords();
    // Slots fill from the front and RemovePracticeWord closes gaps, so a taken last slot means
    // that the list is full.
    if (slots.at(kCurrentWords - 1) != -1) {
        DevLog().Line("Practice List is Full");
        return false;
    }
    // Only the slots before the first free one count: a word further on may come in twice.
    const auto free = std::find(slots.begin(), slots.end(), -1);
    // The check above found the last slot free, so free points at a real slot. A word already
    // present changes nothing and still returns true; false means only a full list.
    if (std::find(slots.begin(), free, index) == free) *free = index;
    return true;
}

// The place counts from 1. Later words move down one slot until a free slot or the end: with five
// slots, removing place 2 from 7, 8, 9, -1, -1 gives 7, 9, -1, -1, -1.
void User::RemovePracticeWord(int32_t place) {
    std::vector<int32_t>& slots = PracticeWords();
    for (int k = place; k <= kCurrentWords; ++k) {
        // The end is tested first, because at(k) would throw there.
        if (k == kCurrentWords || slots.at(k) == -1) {
            slots.at(k - 1) = -1;
            return;
        }
        slots.at(k - 1) = slots[k];
    }
}

std::string User::GetListStatus(int32_t listNum) {
    return Lists().at(listNum - 1);
}

// The index counts from 0 here and in SetListStatusToPassed, while GetListStatus and
// UnlockNextList count from 1. A locked list stays locked.
void User::SetListStatusToReview(int32_t index) {
    std::string& status = Lists().at(index);
    if (status != "locked") status = "review";
}

void User::SetListStatusToPassed(int32_t index) {
    std::string& status = Lists().at(index);
    if (status != "locked") status = "passed";
}

void User::UnlockNextList(int32_t listNum) {
    std::vector<std::string>& lists = Lists();
    std::string& status = lists.at(listNum - 1);
    const std::string n = std::to_string(listNum);
    DevLog().Line("List Status: " + status);
    // A reviewed list becomes passed and then leaves through the next check, so it sends no second
    // event and unlocks nothing.
    if (status == "review") {
        DevLog().Line("Word List " + n + " was review status");
        status = "passed";
    }
    if (status == "passed") {
        DevLog().Line("Word List " + n + " already passed");
        return;
    }
    DevLog().Line("Word List " + n + " just passed off!!!!");
    // Once the status below is passed, another call returns before this point, so repeating the
    // call does not send the event again.
    platform_->analytics.Send("passedList", {{"listNumber", listNum},
                                             {"totalGameTime", playerTime},
                                             {"currentNumCoins", playerCoins},
                                             {"numOfRewards", GetRewardSize()}});
    status = "passed";
    for (int32_t next = listNum + 1; next <= kListCount; ++next) {
        std::string& later = lists.at(next - 1);  // an older file may hold fewer lists
        if (later.empty()) later = "unlocked";
        if (later == "locked" || later == "unlocked") {
            lists[listNum] = "unlocked";
            return;
        }
    }
}

void User::AddReward(std::shared_ptr<Reward> myReward) {
    KeepReward(std::move(myReward));
    GameManager::gm->Save();
}

void User::KeepReward(std::shared_ptr<Reward> myReward) {
    playerRewardList.push_back(std::move(myReward));
}

// Pointers are compared, so an equal but separate reward stays in the list. The save happens even
// when nothing was removed.
void User::RemoveReward(const std::shared_ptr<Reward>& myReward) {
    std::erase(playerRewardList, myReward);
    GameManager::gm->Save();
}

std::vector<std::shared_ptr<Reward>>& User::GetRewards() {
    for (const auto& reward : playerRewardList)
        DevLog().Line("User rewards list:" + reward->GetName());
    return playerRewardList;
}

// KeepReward appends, so the last entry is the newest.
std::shared_ptr<Reward> User::GetNewestReward() const {
    return playerRewardList.empty() ? nullptr : playerRewardList.back();
}

std::shared_ptr<Reward> User::GetRewardByCreateDate(DateTime cD) const {
    for (const auto& reward : playerRewardList)
        if (reward->createDateTime == cD) return reward;
    DevLog().Line("No Reward Found!");
    return nullptr;
}

// A new word goes to the front. One already queued keeps its place and priority.
void User::AddWordToPriorityQueue(int32_t index) {
    auto& queue = priorityQueueWordList;
    if (std::any_of(queue.begin(), queue.end(),
                    [&](const Word& w) { return w.GetIndex() == index; }))
        return;
    queue.insert(queue.begin(), Word(index));
}

void User::DecreaseWordPriority(int32_t index) {
    auto& queue = priorityQueueWordList;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        // The index is tested first, so only the matching word loses priority. The loop must stop
        // after the erase, which makes the iterator invalid.
        if (it->GetIndex() == index && it->DecreasePriority() == 0) {
            queue.erase(it);
            break;
        }
    }
    // Words that compare equal keep their order, so among them the one added last stays ahead.
    std::stable_sort(queue.begin(), queue.end(),
                     [](const Word& a, const Word& b) { return a.CompareTo(&b) < 0; });
}

int32_t User::GetPriorityWordIndexByIndex(int32_t index) {
    auto& queue = priorityQueueWordList;
    const auto at = static_cast<size_t>(index);
    if (index < 0 || at >= queue.size()) return -1;
    // Reading can change the queue: an entry with index -1 is dropped and the next one moves into
    // its place. With 4, -1, 9, asking for position 1 returns 9. The size is checked again below
    // because the dropped entry may have been the last.
    if (queue[at].GetIndex() == -1) queue.erase(queue.begin() + index);
    return at < queue.size() ? queue[at].GetIndex() : -1;
}

}  // namespace wr
