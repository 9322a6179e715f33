#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "activities/activities.h"
#include "app/screens.h"
#include "core/game_manager.h"
#include "core/save_file.h"
#include "engine/engine.h"
#include "menus/notice.h"
#include "screens/timer.h"

namespace wr {

// The screens a game of the table registers, in name order.
inline std::vector<std::string> ScreensOf(const Game& game) {
    ScreenRegistry registry;
    game.registerScreens(registry);
    std::vector<std::string> names;
    registry.WrapEach([&](const std::string& name, ScreenRegistry::Builder builder) {
        names.push_back(name);
        return builder;
    });
    return names;
}

// The screens of every game of the table; with `playedOnly`, of those with an activity's frame,
// leaving out interim screens.
inline std::vector<std::string> GameScreens(bool playedOnly = false) {
    std::vector<std::string> names;
    for (const Game& game : kGames)
        if (game.frame || !playedOnly)
            for (std::string& name : ScreensOf(game)) names.push_back(std::move(name));
    return names;
}

// The selection screens, each once, in the table's order.
inline std::vector<std::string> SelectionScreens() {
    std::vector<std::string> names;
    for (const Game& game : kGames)
        if (std::find(names.begin(), names.end(), game.selection) == names.end())
            names.emplace_back(game.selection);
    return names;
}

// The selection screens, the learning games and the aquarium: where the fault tests play.
inline bool InTheGames(std::string_view screen) {
    static const std::vector<std::string> games = GameScreens();
    return screen.starts_with("Select") || screen == "Aquarium" ||
           std::find(games.begin(), games.end(), screen) != games.end();
}

// The whole game on a headless engine, every screen registered, with real random draws from a
// seed, where the other tests script theirs: a child meets draws that no test thought to queue.
struct FaultFixture : ::testing::Test {
    using Json = nlohmann::ordered_json;

    FakeClock clock;
    SystemRandom random{1};
    CapturingLog log;
    MemoryDataFolder dataFolder;
    RecordingAnalytics analytics;
    RecordingSystem system;
    ScreenRegistry registry;
    Audio audio{clock, log, "/nonexistent", false};
    Engine engine{{clock, random, log, dataFolder, analytics, system}, audio, registry};
    GameManager gm{engine.platform()};

    FaultFixture() {
        GameManager::ResetClassWide();
        gm.Awake();
        ShowSaveFailures(gm, engine);
        RegisterScreens(registry);
        Timer::Place(engine);
    }
    ~FaultFixture() override { GameManager::ResetClassWide(); }

    // Player 1's save file as the save tool writes it from JSON, after `edit` changed the record
    // of a fresh player; read back and chosen as the main menu does.
    void Player(const std::function<void(Json&)>& edit = {}) {
        gm.MakeNewUsers();
        gm.Save();
        Json save = SaveToJson(DecodePlayerData(*dataFolder.Read("playerInfo.dat")));
        save["allUsers"][0]["name"] = "Mia";
        if (edit) edit(save["allUsers"][0]);
        const PlayerData data = SaveFromJson(save);
        dataFolder.Write(
            "playerInfo.dat",
            EncodePlayerData(data.allUsers, data.isDataTransferedToUsers, data.isRewardFixed));
        gm.Load();
        gm.SetPlayer(1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            clock.Advance(1.0 / 60);
            engine.Frame();
        }
    }
    void Seconds(double s) { Frames(static_cast<int>(std::lround(s * 60))); }
    void Open(std::string_view name) {
        engine.LoadScreen(name);
        Frames(1);
    }
    void Finger(void (Input::*phase)(int64_t, Vec2), Vec2 design) {
        const Vec3 s = engine.camera().WorldToScreen({design.x, design.y, 0});
        (engine.input().*phase)(-1, {s.x, s.y});
        Frames(1);
    }
    void TapAt(Vec2 design) {
        Finger(&Input::PointerDown, design);
        Finger(&Input::PointerUp, design);
    }
    bool Tap(std::string_view name) {
        Object* o = engine.Find(name);
        if (!o) return false;
        TapAt({o->position().x, o->position().y});
        return true;
    }

    // A child's finger: taps, drags, long presses, the Back key and pauses, drawn from `finger`.
    std::mt19937 finger;
    Vec2 AnyPoint() {
        std::uniform_real_distribution<float> x(-960, 960), y(-540, 540);
        return {x(finger), y(finger)};
    }
    // Mostly where something is drawn, as a child aims at pictures; sometimes anywhere.
    Vec2 Target() {
        std::vector<Vec2> drawn;
        for (Screen* s : {&engine.screen(), &engine.persistent()})
            s->root().ForEach([&](Object& o) {
                if (o.ActiveInHierarchy() && o.size.x > 0 && o.size.y > 0)
                    drawn.push_back({o.position().x, o.position().y});
            });
        if (drawn.empty() || finger() % 5 == 0) return AnyPoint();
        return drawn[finger() % drawn.size()];
    }
    std::string Show(Vec2 p) {
        std::ostringstream out;
        out << int(p.x) << " " << int(p.y);
        return out.str();
    }

    // One random action; returns what it did, as a script line would say it.
    std::string Act() {
        const int kind = static_cast<int>(finger() % 100);
        if (kind < 45) {
            const Vec2 at = Target();
            TapAt(at);
            return "tap-at " + Show(at);
        }
        if (kind < 65) {
            const Vec2 from = Target(), to = finger() % 2 ? Target() : AnyPoint();
            const int steps = 2 + static_cast<int>(finger() % 12);
            Finger(&Input::PointerDown, from);
            for (int i = 1; i <= steps; ++i)
                Finger(&Input::PointerMove, from + (to - from) * (float(i) / float(steps)));
            Finger(&Input::PointerUp, to);
            return "drag " + Show(from) + " to " + Show(to);
        }
        if (kind < 75) {
            const Vec2 at = Target();
            const int frames = 30 + static_cast<int>(finger() % 150);
            Finger(&Input::PointerDown, at);
            Frames(frames);
            Finger(&Input::PointerUp, at);
            return "hold " + Show(at) + " for " + std::to_string(frames) + " frames";
        }
        if (kind < 82) {
            engine.input().PressBack();
            Frames(1);
            return "back";
        }
        const int frames = 10 + static_cast<int>(finger() % 300);
        Frames(frames);
        return "wait " + std::to_string(frames) + " frames";
    }

    // The log lines that tell of a fault: a screen that could not be built or was never made,
    // a controller or a timed step that ended with an error.
    std::vector<std::string> Faults() const {
        std::vector<std::string> found;
        for (const auto* lines : {&log.lines, &log.warnings})
            for (const std::string& line : *lines)
                if (line.find("could not be built") != std::string::npos ||
                    line.find("not built yet") != std::string::npos ||
                    line.find("ended with an error") != std::string::npos)
                    found.push_back(line);
        return found;
    }
};

}  // namespace wr
