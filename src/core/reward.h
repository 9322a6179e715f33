#pragma once
// A fish or decoration that a player bought. The stored record lives in the player's reward
// list; an object on the aquarium screen carries a copy that finds the stored record again by
// its creation time and writes every change of name, growth start and place into both.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace wr {

class Reward {
  public:
    virtual ~Reward() = default;
    // The concrete class, as the save file names it ("CommonFish", "RewardDecor", ...).
    virtual std::string_view ClassName() const = 0;

    // This record's own name, whatever the stored record says.
    std::string GetName() const { return rewardName.value_or(""); }
    int32_t GetCost() const { return cost; }
    int32_t GetUpdateMinutes() const { return updateMinutes; }
    DateTime GetCreateDateTime() const { return createDateTime; }
    DateTime GetUpdateStartTime() const { return updateStartTime; }

    // Renames the stored record with this creation time and this record, then saves.
    void SetName(const std::string& n);
    // The same without the save, for a change whose steps save once together. False when the
    // name was that already.
    bool Rename(const std::string& n);
    // Restarts the growth clock of the stored record created at `cd` and of this record; no save.
    void SetUpdateStartTime(DateTime ust, DateTime cd);

    // The stored fields, in the order the save file keeps them. A name may be absent in a file.
    std::optional<std::string> rewardName;
    int32_t cost = 0;           // coins paid
    DateTime createDateTime;    // the record's identity
    int32_t updateMinutes = 0;  // length of the growth clock
    int32_t myX = 0;            // a decoration's place in the tank; 0 for fish
    int32_t myY = 0;
    DateTime updateStartTime;  // start of the growth clock

  protected:
    Reward() = default;
    // The current player's stored record with the same creation time as this one, if any.
    Reward* Stored() const;
};

class RewardFish : public Reward {
  public:
    RewardFish() = default;
    // A new reward bought now: the growth clock starts first, then the creation time is read.
    RewardFish(std::string n, int32_t c, int32_t um);
    RewardFish(std::string n, int32_t c, int32_t um, DateTime dt, DateTime ct);

    void TransferInfo(std::string n, int32_t c, int32_t um, DateTime dt, DateTime ct);
    void SetCost(int32_t c) { cost = c; }
    void SetUpdateMinutes(int32_t m) { updateMinutes = m; }
    // Hides Reward::GetName: the stored record's name, else this record's own.
    std::string GetName() const;
};

class CommonFish final : public RewardFish {
  public:
    using RewardFish::RewardFish;
    CommonFish() = default;
    CommonFish(std::string n, int32_t c, int32_t um, DateTime dt, DateTime ct);
    std::string_view ClassName() const override { return "CommonFish"; }
};

class PopularFish final : public RewardFish {
  public:
    using RewardFish::RewardFish;
    std::string_view ClassName() const override { return "PopularFish"; }
};

class RareFish final : public RewardFish {
  public:
    using RewardFish::RewardFish;
    std::string_view ClassName() const override { return "RareFish"; }
};

class UltraRareFish final : public RewardFish {
  public:
    using RewardFish::RewardFish;
    std::string_view ClassName() const override { return "UltraRareFish"; }
};

class LegendaryFish final : public RewardFish {
  public:
    using RewardFish::RewardFish;
    std::string_view ClassName() const override { return "LegendaryFish"; }
};

// A fish-like decoration kind; the shop never sells one, old files may hold one.
class SwimmingDecor final : public RewardFish {
  public:
    using RewardFish::RewardFish;
    std::string_view ClassName() const override { return "SwimmingDecor"; }
};

class RewardDecor final : public Reward {
  public:
    RewardDecor() = default;
    // A new decoration placed now: the creation time is read first, then the growth clock starts.
    RewardDecor(std::string n, int32_t c, int32_t um, int32_t x, int32_t y);
    RewardDecor(std::string n, int32_t c, int32_t um, DateTime dt, DateTime ct, int32_t x,
                int32_t y);
    std::string_view ClassName() const override { return "RewardDecor"; }

    // The creation time comes before the start time here, unlike RewardFish::TransferInfo.
    void TransferInfo(std::string n, int32_t c, int32_t um, DateTime ct, DateTime upt, int32_t x,
                      int32_t y);
    void SetCost(int32_t c) { cost = c; }
    void SetUpdateMinutes(int32_t m) { updateMinutes = m; }
    // Hides Reward::GetName: the stored record's name, else this record's own.
    std::string GetName() const;
    int32_t GetMyX() const;
    int32_t GetMyY() const;
    // Moves the stored record and this one, then saves: once for both, a drop is one change.
    void SetPlace(int32_t x, int32_t y);
    RewardDecor* GetReward() { return this; }
};

}  // namespace wr
