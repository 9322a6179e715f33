#pragma once
// The child's badges for time played, one for every half hour up to seven and a half hours, and
// the way into the words of each list.
#include <array>
#include <string>
#include <string_view>

#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

class AchievementsAndBadges final : public Behaviour {
  public:
    struct Badge {
        std::string_view name;
        float seconds;  // total play time at which it is earned
        std::string_view caption;
    };
    static constexpr std::array<Badge, 15> kBadges = {{
        {"ThirtyMinutes", 1800, "30 min"},
        {"SixtyMinutes", 3600, "1 hour"},
        {"NinetyMinutes", 5400, "1½ hours"},
        {"OneTwentyMinutes", 7200, "2 hours"},
        {"OneFiftyMinutes", 9000, "2½ hours"},
        {"ThreeHours", 10800, "3 hours"},
        {"ThreeHalfHours", 12600, "3½ hours"},
        {"FourHours", 14400, "4 hours"},
        {"FourHalfHours", 16200, "4½ hours"},
        {"FiveHours", 18000, "5 hours"},
        {"FiveHalfHours", 19800, "5½ hours"},
        {"SixHours", 21600, "6 hours"},
        {"SixHalfHours", 23400, "6½ hours"},
        {"SevenHours", 25200, "7 hours"},
        {"SenenHalfHours", 27000, "7½ hours"},
    }};

    std::array<Ref<Button>, 15> badges;  // in the order of kBadges
    float time = 0;                      // the current player's play time, seconds

    void LoadListAchievements(const std::string& listNumber);
    void LoadPlayerHome();

    void Awake() override;
    void Update() override;
};

// Lays out "Achievements".
void BuildAchievements(Screen& screen);

}  // namespace wr
