#pragma once
#include <memory>

#include "platform/analytics.h"
#include "platform/clock.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/screen_loader.h"
#include "platform/system.h"

namespace wr {

// Everything the game's rules need from the outside world, handed down from main().
struct Platform {
    Clock& clock;
    Random& random;
    Log& log;
    DataFolder& dataFolder;
    Analytics& analytics;
    ScreenLoader& screenLoader;
    System& system;
};

// The test doubles of every service, wired into one Platform.
struct FakePlatform {
    FakePlatform() = default;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    FakeClock clock;
    ScriptedRandom random;
    CapturingLog log;
    MemoryDataFolder dataFolder;
    RecordingAnalytics analytics;
    RecordingScreenLoader screenLoader;
    RecordingSystem system;
    Platform platform{clock, random, log, dataFolder, analytics, screenLoader, system};
};

}  // namespace wr
