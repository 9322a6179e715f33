#pragma once
// The fullest tank the shop's limits allow, with every list passed: 42 grown fish and the 19
// decorations (bought after the fish), in player 1's save of a harness of `screens`.
#include <functional>
#include <memory>

#include "aquarium/aquarium.h"
#include "core/game_manager.h"
#include "engine/harness.h"
#include "engine/renderer.h"

namespace wr {

struct FullTank {
    Harness h;
    GameManager gm{h.platform()};

    explicit FullTank(const std::function<void(ScreenRegistry&)>& screens = RegisterAquariumScreens)
        : h(screens) {
        h.random.AnswerUnscriptedWithLowerBound();  // the fish's places and swims
        GameManager::ResetClassWide();
        gm.Awake();
        gm.MakeNewUsers();
        gm.SetPlayer(1);
        User& player = *gm.GetPlayer();
        for (int list = 1; list <= kListCount; ++list) player.UnlockNextList(list);
        const DateTime grown = h.clock.Now().AddMinutes(-2000);
        for (const FishClassInfo& c : FishClasses()) {
            // Each class's limit with every list passed, its two species by turns.
            const int limit = c.fishClass == FishClass::Common      ? 12
                              : c.fishClass == FishClass::Popular   ? 9
                              : c.fishClass == FishClass::Rare      ? 8
                              : c.fishClass == FishClass::UltraRare ? 7
                                                                    : 6;
            std::vector<const Species*> species;
            for (const Species& s : AllSpecies())
                if (s.fishClass == c.fishClass) species.push_back(&s);
            for (int i = 0; i < limit; ++i) {
                const Species& s = *species[size_t(i) % species.size()];
                const DateTime made{grown.ticks + int64_t(player.GetRewardSize()) + 1};
                player.GetRewards().push_back(MakeFish(s, made));
            }
        }
        int place = 0;
        for (const ShopEntry& e : ShopEntries()) {
            if (e.family != Family::Decoration) continue;
            const DateTime made{grown.ticks + int64_t(player.GetRewardSize()) + 1};
            player.GetRewards().push_back(std::make_shared<RewardDecor>(
                std::string(e.creates[0]), e.price.value, e.minutes.value, made, made,
                300 + 80 * place++, -250));
        }
        gm.SetDateTimeOfLastSession();  // fed: the food stays where it is
        gm.Save();
    }
    // The tank open with 40 portions of food in it.
    void OpenWithFood() {
        h.Open("Aquarium");
        for (int i = 0; i < 40; ++i) Aquarium::a->InstantiateFishFood();
        h.Frames(2);
    }
    ~FullTank() { GameManager::ResetClassWide(); }

    static std::shared_ptr<Reward> MakeFish(const Species& s, DateTime made) {
        const std::string name(s.name);
        switch (s.fishClass) {
            case FishClass::Common:
                return std::make_shared<CommonFish>(name, 120, 60, made, made);
            case FishClass::Popular:
                return std::make_shared<PopularFish>(name, 360, 120, made, made);
            case FishClass::Rare:
                return std::make_shared<RareFish>(name, 750, 360, made, made);
            case FishClass::UltraRare:
                return std::make_shared<UltraRareFish>(name, 1800, 720, made, made);
            case FishClass::Legendary:
                break;
        }
        return std::make_shared<LegendaryFish>(name, 1000, 1080, made, made);
    }
};

}  // namespace wr
