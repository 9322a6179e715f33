#pragma once
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "aquarium/aquarium.h"
#include "aquarium/decor.h"
#include "aquarium/fish_swim_aquarium.h"
#include "core/save_file.h"
#include "menus/menu_fixture.h"
#include "screens/timer.h"

namespace wr {

// The aquarium on a headless engine, for player 1, whose save file a test writes through the
// save tool's JSON: the lists passed, the coins and the reward records it holds.
struct AquariumFixture : MenuFixture {
    using Json = nlohmann::ordered_json;

    AquariumFixture() {
        RegisterAquariumScreens(registry);
        registry.Add("PlayerHome", [](Screen&) {});
        registry.Add("SelectFirstGame", [](Screen&) {});
    }

    // A reward record as the save tool writes it, made `minutesAgo` minutes before now.
    Json Record(std::string_view cls, std::string_view name, double minutesAgo = 0,
                int32_t updateMinutes = 60, int32_t x = 0, int32_t y = 0) {
        const DateTime at = fake.clock.Now().AddMinutes(-minutesAgo);
        const Json time = {{"ticks", at.ticks + int64_t(++made_)}, {"kind", 2}};
        return {{"class", cls},
                {"rewardName", name},
                {"cost", 120},
                {"createDateTime", time},
                {"updateMinutes", updateMinutes},
                {"myX", x},
                {"myY", y},
                {"updateStartTime", time}};
    }

    // Player 1 with lists 1 to `passed` passed, `coins` coins and these records, fed
    // `minutesSinceFed` minutes ago; read back as the main menu reads the file.
    void Player(int passed, int32_t coins, const std::vector<Json>& rewards = {},
                double minutesSinceFed = 0) {
        FreshSave();
        Json save = SaveToJson(DecodePlayerData(*fake.dataFolder.Read("playerInfo.dat")));
        Json& user = save["allUsers"][0];
        user["name"] = "Mia";
        for (int n = 0; n < passed; ++n) user["playerList"][n] = "passed";
        if (passed < kListCount) user["playerList"][passed] = "unlocked";
        user["playerCoins"] = coins;
        user["playerRewardList"] = rewards;
        user["playerDateTimeOfLastSession"]["ticks"] =
            fake.clock.Now().AddMinutes(-minutesSinceFed).ticks;
        const PlayerData data = SaveFromJson(save);
        fake.dataFolder.Write(
            "playerInfo.dat",
            EncodePlayerData(data.allUsers, data.isDataTransferedToUsers, data.isRewardFixed));
        gm.Load();
        gm.SetPlayer(1);
    }

    Aquarium& aquarium() { return *Aquarium::a; }
    void Buy(std::string_view operation) { aquarium().Buy(*EntryNamed(operation)); }

    // The names of the player's stored records, in list order.
    std::vector<std::string> StoredNames() {
        std::vector<std::string> names;
        for (const auto& r : gm.GetPlayer()->GetRewards()) names.push_back(r->GetName());
        return names;
    }
    // The objects of the tank with this name (fish "SmallFish", decorations "Decor").
    std::vector<Object*> InTank(std::string_view name) {
        std::vector<Object*> found;
        for (auto& child : aquarium().AddFishParent->children())
            if (child->name() == name && !child->destroyed()) found.push_back(child.get());
        return found;
    }

    // The tank object that carries the record of this name.
    Object* FishNamed(std::string_view name) {
        for (Object* o : InTank("SmallFish"))
            if (o->Get<FishRecord>()->record.Reward::GetName() == name) return o;
        return nullptr;
    }
    Object* DecorNamed(std::string_view name) {
        for (Object* o : InTank("Decor"))
            if (o->Get<DecorRecord>()->record.Reward::GetName() == name) return o;
        return nullptr;
    }
    static Object* Part(Object& o, std::string_view name) {
        Object* found = nullptr;
        o.ForEach([&](Object& part) {
            if (part.name() == name) found = &part;
        });
        return found;
    }
    static Object* Bubble(Object& fish) { return Part(fish, "ThoughtBubble"); }
    // Press and release on an object of the tank, by where it stands.
    void TapObject(Object& o) {
        const Vec3 p = o.position();
        TapAt({p.x, p.y});
    }

  private:
    int made_ = 0;  // keeps the records' creation times apart
};

}  // namespace wr
