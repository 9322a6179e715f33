// wordreef-save: looks into and mends save files, for parents and support.
//   wordreef-save dump FILE    the whole save as JSON on standard output
//   wordreef-save write FILE   a save file from that JSON on standard input
//   wordreef-save check FILE   exit 0 when the file loads (with a warning line naming what the
//                              game mends in it), 1 with the reason when it does not
#include <exception>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "core/save_file.h"
#include "platform/data_folder.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

wr::FileDataFolder FolderOf(const std::filesystem::path& path) {
    return wr::FileDataFolder(path.has_parent_path() ? path.parent_path() : ".");
}

wr::PlayerData Decode(const std::filesystem::path& path) {
    std::optional<wr::Bytes> bytes = FolderOf(path).Read(path.filename().string());
    if (!bytes) throw std::runtime_error("cannot be read");
    return wr::DecodePlayerData(*bytes);
}

void Run(std::string_view command, const std::filesystem::path& path) {
    if (command == "dump") {
        std::cout << wr::SaveToJson(Decode(path)).dump(2) << '\n';
    } else if (command == "check") {
        wr::PlayerData data = Decode(path);
        std::cout << path.string() << " loads\n";
        std::string mended;
        for (const std::string& line : wr::MendPlayerData(data))
            mended += (mended.empty() ? "" : "; ") + line;
        if (!mended.empty())
            std::cerr << "wordreef-save: " << path.string() << ": warning: " << mended << '\n';
    } else {
        const std::string text((std::istreambuf_iterator<char>(std::cin)), {});
        const wr::PlayerData data = wr::SaveFromJson(nlohmann::ordered_json::parse(text));
        // The folder's write replaces the file whole or not at all.
        FolderOf(path).Write(
            path.filename().string(),
            wr::EncodePlayerData(data.allUsers, data.isDataTransferedToUsers, data.isRewardFixed));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view command = argc == 3 ? argv[1] : "";
    if (command != "dump" && command != "write" && command != "check") {
        std::cerr << "usage: wordreef-save dump|write|check FILE\n";
        return kUsage;
    }
    try {
        Run(command, argv[2]);
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "wordreef-save: " << argv[2] << ": " << e.what() << '\n';
        return kFailed;
    }
}
