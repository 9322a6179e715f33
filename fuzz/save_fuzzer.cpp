// Any bytes at all, read as a save file: the reader either gives records or throws FormatError.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>

#include "core/nrbf/graph.h"
#include "core/save_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        const wr::PlayerData read = wr::DecodePlayerData({data, size});
        // What was read must write again and read back to the same records.
        const wr::Bytes again =
            wr::EncodePlayerData(read.allUsers, read.isDataTransferedToUsers, read.isRewardFixed);
        const wr::PlayerData back = wr::DecodePlayerData(again);
        if (wr::SaveToJson(back) != wr::SaveToJson(read)) __builtin_trap();
    } catch (const wr::nrbf::FormatError&) {
    }
    return 0;
}
