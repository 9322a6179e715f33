#pragma once
// The save file playerInfo.dat: the three player records as one .NET remoting binary graph.
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <span>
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

// The whole save as JSON, for the save tool: the stored members by their stored names.
nlohmann::ordered_json SaveToJson(const PlayerData& data);
// Throws, naming the place, on JSON that is not a save.
PlayerData SaveFromJson(const nlohmann::ordered_json& json);

}  // namespace wr
