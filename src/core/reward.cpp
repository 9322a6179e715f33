/*
 * Keeps two copies of a bought reward in step: the object a screen holds and the record in the
 * current player's list. Stored() looks the record up by creation time on each call, so no pointer
 * to it outlives a method. The setters write both copies, and the getters that prefer the record
 * fall back on the object's own fields when there is none. SetName and SetPlace save at once,
 * while Rename and SetUpdateStartTime leave that to their caller. GameManager::gm must be set,
 * with a current player, before a lookup.
 */
#include "core/reward.h"

#include <utility>

#include "core/game_manager.h"

namespace wr {

namespace {

User& CurrentPlayer() {
    return *GameManager::gm->GetPlayer();
}
DateTime Now() {
    return GameManager::gm->platform.clock.Now();
}

}  // namespace

Reward* Reward::Stored() const {
    return CurrentPlayer().GetRewardByCreateDate(createDateTime).get();
}

void Reward::SetName(const std::string& n) {
    Rename(n);
    GameManager::gm->Save();
}

bool Reward::Rename(const std::string& n) {
    Reward* stored = Stored();
    // Compared before either copy is written, and with both: if this copy says "Nemo" but the
    // record says "Dory", a rename to "Nemo" still counts as a change. An absent name differs from
    // any text, the empty one included.
    const bool changed = rewardName != n || (stored && stored->rewardName != n);
    if (stored) stored->rewardName = n;
    rewardName = n;
    return changed;
}

void Reward::SetUpdateStartTime(DateTime ust, DateTime cd) {
    GameManager::gm->platform.log.Line("REWARD SETUPDATESTARTTIME ust: " + ust.ToString() +
                                       " cd: " + cd.ToString());
    // The record is looked up by `cd`, not by this object's own creation time. This object takes
    // the new start even when no record matches.
    if (auto stored = CurrentPlayer().GetRewardByCreateDate(cd)) stored->updateStartTime = ust;
    updateStartTime = ust;
}

RewardFish::RewardFish(std::string n, int32_t c, int32_t um) {
    rewardName = std::move(n);
    cost = c;
    updateStartTime = Now();
    updateMinutes = um;
    createDateTime = Now();
}

RewardFish::RewardFish(std::string n, int32_t c, int32_t um, DateTime dt, DateTime ct) {
    rewardName = std::move(n);
    cost = c;
    updateStartTime = dt;
    updateMinutes = um;
    createDateTime = ct;
}

void RewardFish::TransferInfo(std::string n, int32_t c, int32_t um, DateTime dt, DateTime ct) {
    updateStartTime = dt;
    rewardName = std::move(n);
    cost = c;
    createDateTime = ct;
    updateMinutes = um;
}

std::string RewardFish::GetName() const {
    const Reward* stored = Stored();
    return (stored ? stored : this)->Reward::GetName();
}

CommonFish::CommonFish(std::string n, int32_t c, int32_t um, DateTime dt, DateTime ct)
    : RewardFish(std::move(n), c, um, dt, ct) {
    GameManager::gm->platform.log.Line("Transfer Info Constructor");
}

RewardDecor::RewardDecor(std::string n, int32_t c, int32_t um, int32_t x, int32_t y) {
    cost = c;
    rewardName = std::move(n);
    updateMinutes = um;
    createDateTime = Now();
    updateStartTime = Now();
    myX = x;
    myY = y;
}

RewardDecor::RewardDecor(std::string n, int32_t c, int32_t um, DateTime dt, DateTime ct, int32_t x,
                         int32_t y) {
    cost = c;
    rewardName = std::move(n);
    updateMinutes = um;
    createDateTime = ct;
    updateStartTime = dt;
    myX = x;
    myY = y;
}

void RewardDecor::TransferInfo(std::string n, int32_t c, int32_t um, DateTime ct, DateTime upt,
                               int32_t x, int32_t y) {
    updateStartTime = upt;
    rewardName = std::move(n);
    cost = c;
    createDateTime = ct;
    updateMinutes = um;
    myX = x;
    myY = y;
}

std::string RewardDecor::GetName() const {
    const Reward* stored = Stored();
    if (!stored) return Reward::GetName();
    GameManager::gm->platform.log.Line("Reward was NOT null");
    return stored->Reward::GetName();
}

int32_t RewardDecor::GetMyX() const {
    const Reward* stored = Stored();
    return (stored ? stored : this)->myX;
}

int32_t RewardDecor::GetMyY() const {
    const Reward* stored = Stored();
    return (stored ? stored : this)->myY;
}

void RewardDecor::SetPlace(int32_t x, int32_t y) {
    if (Reward* stored = Stored()) {
        stored->myX = x;
        stored->myY = y;
    }
    myX = x;
    myY = y;
    GameManager::gm->Save();
}

}  // namespace wr
