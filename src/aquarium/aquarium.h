#pragma once
// The aquarium screen's controller: the shop (prices, limits, what the panel shows, the buy
// operations) and the tank (every reward record of the player placed as a fish or decoration).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "aquarium/catalogue.h"
#include "core/reward.h"
#include "engine/behaviour.h"
#include "engine/screen.h"
#include "engine/ui.h"

namespace wr {

// The tank's area in the coordinates of its content holder (AddFishParent): x from the left wall
// to the right, y up from the middle of the water. A fish or decoration let go outside it is put
// back at its edge, so the child can always find it again.
inline constexpr float kTankWidth = 3000, kTankTop = 380, kTankFloor = -380;
// A bought decoration stands at x from kDecorMinX up to but not including kDecorEndX: the stretch
// of the tank that the child sees first.
inline constexpr int32_t kDecorMinX = 300, kDecorEndX = 1800;
Vec3 KeptInTank(Vec3 local);

// The record a fish object of the tank carries: a copy of the player's stored record, which it
// finds again by the creation time.
class CarriedFish final : public RewardFish {
  public:
    std::string_view ClassName() const override { return "RewardFish"; }
};
struct FishRecord final : Component {
    CarriedFish record;
};
struct DecorRecord final : Component {
    RewardDecor record;
};

class Aquarium final : public Behaviour {
  public:
    // The controller of the open aquarium screen; null while none is open.
    static Aquarium* a;

    // What one shop entry shows: bound when the screen is laid out.
    struct EntryPanel {
        Ref<Object> lock;  // the lock overlay, shown at scale 1, hidden at scale 0
        Ref<Text> info;
        Ref<Button> button;
        Ref<Text> cost;
        Ref<Image> reason;   // the lock's reason as a picture: a coin, the list badge...
        Ref<Image> padlock;  // hidden, with the lock's shade, on an entry the child owns
    };

    // Prices and minutes by their setting names ("CommonFishCostAmt"), from the catalogue's
    // defaults; a screen may change them before it opens.
    std::map<std::string, int32_t, std::less<>> settings;
    // How many of each kind the player owns ("numCommonFish", "numDecorCoral", "numFishFood"),
    // and the limits ("maxCommonFish", ..., "maxFishFood"). Rebuilt at every opening.
    std::map<std::string, int32_t, std::less<>> counters;
    std::map<std::string, int32_t, std::less<>> limits;
    int32_t highestLevelPassed = 0;
    static constexpr int32_t kMaxFishFood = 40;
    // Eggs rest from here rightwards: the food shaker stands over the tank's left end.
    static constexpr float kEggsFromX = 400;

    // Screen elements and templates, set by the layout.
    Ref<Object> AddFishParent;
    Ref<Object> algae;
    Ref<Text> coinsText;
    Ref<Text> shopCoinsText;  // the same count on the open shop's panel
    // The savings jar: filled as far as the coins reach toward the goal, which its label names
    // and its picture shows; hidden while there is no goal.
    struct SavingsJar {
        Ref<Object> jar;
        Ref<Object> glass;  // the inside of the jar, which the fill fills from the bottom up
        Ref<Object> fill;
        Ref<Text> label;
        Ref<Image> goal;
    } savingsJar;
    std::map<std::string, EntryPanel, std::less<>> panels;  // by buy operation
    Ref<Object> shopPanel;   // Back closes the open shop before it leaves the tank
    Ref<Text> foodLeftText;  // on the shaker: the portions bought in this visit not yet poured
    Template fishPrefab200x200;
    Template decorPrefabPlaceholder;
    Template dailyTreasureDecorPlaceholder;
    Template fishFoodPrefab;
    // The record components of the decoration and of the chest placed last.
    Ref<DecorRecord> GenericPrefab;
    Ref<DecorRecord> DailyTreasurePrefab;
    int32_t x = 0, y = 0;  // the position used by the last placement or purchase
    std::vector<std::shared_ptr<Reward>> myRewards;

    int32_t Setting(std::string_view name) const;
    int32_t Count(std::string_view counter) const;

    // The entry's buy operation ("BuyCommonFish"...); the shop's buttons call it.
    void Buy(const ShopEntry& entry);
    void UpdateLockIcons();

    // The cheapest fish or decoration that the lists passed, the limits and what the child owns
    // let them buy but their coins do not yet: what the savings jar fills toward.
    struct SavingsGoal {
        const ShopEntry* entry = nullptr;  // null: nothing is out of reach by coins alone
        int32_t more = 0;                  // the coins still missing
    };
    SavingsGoal CheapestOutOfReach() const;
    // Says the one thing to do here, by the tank's state: feed a hungry fish, else tap what is
    // ready, else visit the shop when it has something the coins buy, else play for the jar's
    // goal. A new call starts the directions again; a press ends them.
    void SpeakDirections();
    std::vector<std::string> DirectionsClips() const;
    // "Play to earn 25 more coins for a fish!": what the savings jar says when tapped.
    std::vector<std::string> GoalClips() const;
    // Says the clips one after the other, in place of the directions.
    void Speak(std::vector<std::string> clips);

    void Instantiate(const RewardFish& r);
    void Instantiate(const RewardDecor& r);
    void InstantiateDailyTreasure(const std::string& n, int32_t c, int32_t m, DateTime cdt,
                                  DateTime upt, int32_t x, int32_t y);
    // A portion of food by the press that made it: 300 pixels right of it and 100 above.
    void InstantiateFishFood();
    // The shaker pours the portions bought in this visit, one a shake: false when none is left.
    // With the first portion poured while a fish is hungry, the pointing hand shows the drag.
    bool PourFishFood();
    int32_t FoodLeft() const { return Count("numFishFood") - foodPoured_; }
    void LoadPlayerHome();
    void LoadNextGame();
    // Swimming fish pass in front of what rests on the sand, its labels too, and food in front
    // of them: kept so after every placing and hatching.
    void SwimmersInFront();

    void Awake() override;
    void Start() override;
    void Update() override;
    ~Aquarium() override;

  private:
    void FindHighestLevelPassed();
    // The five fish limits and the food's with `L` lists passed.
    static std::map<std::string, int32_t, std::less<>> LimitsAt(int32_t L);
    void SetLimits();
    void CountAndPlace(const std::shared_ptr<Reward>& r);
    void BuyDecoration(const ShopEntry& e);
    void BuyFish(const ShopEntry& e);
    void BuyFishFood(const ShopEntry& e);
    // Why the entry cannot be bought now, as its info label says it; empty when it can.
    std::string Reason(const ShopEntry& e) const;
    void ShowEntry(const ShopEntry& e, const std::string& reason);
    void ShowSavingsJar();
    bool AnyFishHungry() const;
    Object* FirstHungryFish() const;
    // The clip that names what is ready to hatch, finish or open ("voice/aquarium-egg-ready"),
    // or empty when nothing is.
    std::string ReadyClip() const;
    void ShowFoodLeft();
    int32_t foodPoured_ = 0;
    bool foodShown_ = false;   // the pointing hand has shown the drag to a hungry fish
    uint64_t directions_ = 0;  // the task speaking the directions
    // Eggs rest on the sand with a label above them, as decorations do: each egg is moved along
    // the sand until it stands clear of them, so no two labels overlap. ClearSpot is the nearest
    // such x to the right of `at` within [within.x, within.y) (wrapping round), or the roomiest
    // one when that stretch is full.
    void RestEggsApart();
    float ClearSpot(Vec3 at, const Object* self, Vec2 within) const;
    // The coin count of the bar, kept up with every change (a chest's payout too).
    void ShowCoins();
    int32_t shownCoins_ = -1;
    // Set where placing renamed a record (the hunger test) without saving; the opening saves.
    bool renamedUnsaved_ = false;
};

// The clip that says aloud why a shop entry is locked, from the text its info label shows.
std::string ReasonClip(std::string_view reason);
// The savings jar's label, "25 more coins for a fish", and the clips that say it.
std::string SavingsText(const Aquarium::SavingsGoal& goal);
std::vector<std::string> SavingsClips(const Aquarium::SavingsGoal& goal);

// Lays out the screen "Aquarium".
void BuildAquarium(Screen& screen);
void RegisterAquariumScreens(ScreenRegistry& registry);

}  // namespace wr
