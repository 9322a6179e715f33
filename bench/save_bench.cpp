// The save file on a full state: three players with 40 rewards and 20 queue entries each.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/game_manager.h"
#include "core/save_file.h"

namespace wr {
namespace {

// Gives each player 40 rewards one minute apart, word statuses running through 0 to 5, and the
// queue words 0, 3, 6 and so on up to 57. The emplace replaces any list already there, so the
// state starts from no users.
void Fill(GameManager& gm, Platform& platform) {
    gm.allUsers.emplace();
    const DateTime t = DateTime::FromCivil(2026, 3, 1, 8, 30);
    for (int s = 1; s <= 3; ++s) {
        auto u = std::make_shared<User>(s, platform);
        gm.allUsers->push_back(u);
        gm.SetPlayer(s);
        u->SetName("Player " + std::to_string(s));
        for (int i = 0; i < 3; ++i) u->SetListStatusToPassed(i);
        for (int i = 0; i < kWordCount; ++i) u->SetPlayerWordStatus(i, i % 6);
        for (int i = 0; i < 40; ++i) {
            const DateTime at = t.AddMinutes(i);
            // Every fourth reward is a decoration: 10 of the 40, against 30 fish, so the file
            // holds both kinds of record.
            if (i % 4 == 0) {
                u->AddReward(std::make_shared<RewardDecor>("Reward " + std::to_string(i), i, 30, at,
                                                           at, i, i));
            } else {
                u->AddReward(
                    std::make_shared<CommonFish>("Reward " + std::to_string(i), i, 30, at, at));
            }
        }
        for (int i = 0; i < 20; ++i) u->AddWordToPriorityQueue(i * 3);
    }
}

struct FullState {
    // Without a folder the saves go to the fake one; a given folder takes its place and nothing
    // else changes. The caller keeps it alive as long as this object.
    explicit FullState(DataFolder* folder = nullptr)
        : platform{
              fake.clock,     fake.random,       fake.log,   folder ? *folder : fake.dataFolder,
              fake.analytics, fake.screenLoader, fake.system} {
        gm.Awake();
        Fill(gm, platform);
    }
    ~FullState() { GameManager::ResetClassWide(); }
    // The order of these three matters: platform is built from parts of fake and gm from platform,
    // and they are destroyed in reverse.
    FakePlatform fake;
    Platform platform;
    GameManager gm{platform};
};

void SaveEncode(benchmark::State& state) {
    FullState full;
    size_t bytes = 0;
    for (auto _ : state) {
        const Bytes file = EncodePlayerData(full.gm.allUsers, false, false);
        bytes = file.size();
        // Keeps the compiler from dropping an encoding whose contents are not read.
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["fileBytes"] = static_cast<double>(bytes);
}
BENCHMARK(SaveEncode);

void SaveDecode(benchmark::State& state) {
    FullState full;
    // Encoded once before the loop, so that only decoding is timed.
    const Bytes file = EncodePlayerData(full.gm.allUsers, false, false);
    for (auto _ : state) {
        PlayerData data = DecodePlayerData(file);
        benchmark::DoNotOptimize(data.allUsers->data());
    }
    state.counters["fileBytes"] = static_cast<double>(file.size());
}
BENCHMARK(SaveDecode);

// The whole save as the game does it: encode, temporary file, flush, rename over the old one.
void SaveFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "wordreef-save-bench";
    // Declared before full, so it is destroyed after the manager that writes to it.
    FileDataFolder folder(dir);
    FullState full(&folder);
    for (auto _ : state) {
        if (!full.gm.Save()) state.SkipWithError("the save failed");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(SaveFile)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wr
