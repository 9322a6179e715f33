// The game manager's save file: writing it, reading it back, mending what a loadable file
// lacks, and keeping an unreadable one aside.
#include "core/save_file.h"

#include <algorithm>
#include <string_view>

#include "core/game_manager.h"
#include "core/nrbf/graph.h"

namespace wr {

namespace {

constexpr std::string_view kFileName = "playerInfo.dat";

}  // namespace

// ---- what a load mends ----

std::vector<int32_t> SlotsWithoutRecord(const std::vector<std::shared_ptr<User>>& users) {
    std::vector<int32_t> slots;
    for (int32_t slot = 1; slot <= 3; ++slot) {
        if (std::none_of(users.begin(), users.end(),
                         [slot](const auto& u) { return u->GetSlot() == slot; }))
            slots.push_back(slot);
    }
    return slots;
}

std::vector<std::string> MendPlayerData(PlayerData& data) {
    std::vector<std::string> lines;
    if (!data.allUsers) return lines;
    const auto& users = *data.allUsers;
    for (size_t i = 0; i < users.size(); ++i) {
        const std::string at = "allUsers[" + std::to_string(i) + "]";
        const int32_t slot = users[i]->GetSlot();
        if (slot < 1 || slot > 3) {
            lines.push_back(at + " has slot " + std::to_string(slot) +
                            ", outside 1 to 3: kept, never chosen");
        } else if (std::any_of(users.begin(), users.begin() + static_cast<long>(i),
                               [slot](const auto& u) { return u->GetSlot() == slot; })) {
            lines.push_back(at + " repeats slot " + std::to_string(slot) + ": kept, never chosen");
        }
        for (const std::string& array : users[i]->FillShortArrays())
            lines.push_back(at + "." + array + " is shorter than its size: filled up");
        // A count below zero would take a payment and never pay out again.
        if (int32_t& coins = users[i]->playerCoins; coins < 0) {
            lines.push_back(at + ".playerCoins is " + std::to_string(coins) + ": set to 0");
            coins = 0;
        }
    }
    for (int32_t slot : SlotsWithoutRecord(users))
        lines.push_back("no record has slot " + std::to_string(slot) + ": a fresh one is made");
    return lines;
}

// ---- the game manager's file ----

bool GameManager::Save() {
    platform.log.Line("Save");
    if (WriteFile()) return true;
    if (onSaveFailed) onSaveFailed();
    return false;
}

void GameManager::RetrySave() {
    if (saveFailing) WriteFile();
}

bool GameManager::WriteFile() {
    try {
        platform.dataFolder.Write(
            kFileName, EncodePlayerData(allUsers, isDataTransferedToUsers, isRewardFixedNow));
        saveFailing = false;
    } catch (const DataFolderError& e) {
        // The folder's write leaves the previous file whole; the game goes on and says so.
        platform.log.Warning(std::string("Save failed: ") + e.what());
        saveFailing = true;
    }
    return !saveFailing;
}

void GameManager::Load() {
    platform.log.Line("Load");
    if (!platform.dataFolder.Exists(kFileName)) return;
    platform.log.Line("File Exists");
    PlayerData data;
    try {
        const std::optional<Bytes> bytes = platform.dataFolder.Read(kFileName);
        if (!bytes) throw nrbf::FormatError("the file cannot be opened");
        data = DecodePlayerData(*bytes);
    } catch (const std::exception& e) {
        platform.log.Line(std::string("Catch Load fail ") + e.what());
        throw std::runtime_error(std::string("the save file cannot be read: ") + e.what());
    }
    mendedAtLoad.clear();
    if (data.allUsers) {
        // Every screen works on every file that loads: each slot has its record, each record
        // its arrays in full.
        mendedAtLoad = MendPlayerData(data);
        for (const std::string& line : mendedAtLoad) platform.log.Line(line);
        for (const auto& u : *data.allUsers) u->SetPlatform(platform);
        for (int32_t slot : SlotsWithoutRecord(*data.allUsers))
            data.allUsers->push_back(std::make_shared<User>(slot, platform));
        allUsers = std::move(data.allUsers);
    } else {
        platform.log.Line("All Users is Null");
        MakeNewUsers();
    }
    isDataTransferedToUsers = data.isDataTransferedToUsers;
    isRewardFixedNow = data.isRewardFixed;
    // Written back at once, so that the next start finds nothing to mend.
    if (!mendedAtLoad.empty()) Save();
}

std::string GameManager::DeleteFile() {
    // Only a file that failed to load is given up: it is kept beside the new one.
    const std::string aside = MoveAside(platform.dataFolder, kFileName, platform.clock.Now());
    if (aside.empty())
        platform.log.Warning(
            "Cannot move the unreadable save file aside; the next save replaces it");
    else
        platform.log.Line("Moved the unreadable save file to " + aside);
    return aside;
}

}  // namespace wr
