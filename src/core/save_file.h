#pragma once
// The save file playerInfo.dat: the three player records as one .NET remoting binary graph.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/user.h"
#include "platform/data_folder.h"

namespace wr {

// The root of the file.
struct PlayerData {
    std::optional<std::vector<std::shared_ptr<User>>> allUsers;
    bool isDataTransferedToUsers = false;
    bool isRewardFixed = false;
};

Bytes EncodePlayerData(const std::optional<std::vector<std::shared_ptr<User>>>& allUsers,
                       bool isDataTransferedToUsers, bool isRewardFixed);
// Throws on a file that cannot be read. Records come back without a platform (User::SetPlatform).
PlayerData DecodePlayerData(std::span<const uint8_t> bytes);

// Slots from 1 to 3 that no record has; a load gives each a fresh record.
std::vector<int32_t> SlotsWithoutRecord(const std::vector<std::shared_ptr<User>>& users);
// What a load mends in a save that reads but lacks what the screens need, one line each: arrays
// shorter than their size (filled up here), coins below zero (set to 0 here), slots without a
// record, and records whose slot repeats or lies outside 1 to 3, which stay in the file but are
// never chosen.
std::vector<std::string> MendPlayerData(PlayerData& data);

// The whole save as JSON, for the save tool: the stored members by their stored names.
nlohmann::ordered_json SaveToJson(const PlayerData& data);
// Throws, naming the place, on JSON that is not a save.
PlayerData SaveFromJson(const nlohmann::ordered_json& json);

}  // namespace wr
